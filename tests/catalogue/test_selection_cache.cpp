#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <vector>
#include "catalogue/DerivedValues.h"
#include "catalogue/schema/GlassRowRules.h"
#include "tests/catalogue/CatalogueDbFixture.h"

namespace orv::test {
namespace {

// K7, F2 and glasses with ids 3, 5, 6, 9 and 12 (gaps between them), stored out of id order.
CatalogueContent SmallCatalogue() {
    CatalogueContent content;
    auto& g = content.glasses;
    // Published Sellmeier coefficients of N-SF6.
    g.push_back(fixtures::CompleteGlass(9, "N-SF6", "SCHOTT")
                    .Set("C1", 1.77931763).Set("C2", 0.338149866).Set("C3", 2.08734474)
                    .Set("C4", 0.0133714182).Set("C5", 0.0617533621).Set("C6", 174.01759));
    g.push_back(fixtures::SchottK7(1));
    g.push_back(fixtures::CompleteGlass(3, "N-BK7", "SCHOTT"));
    g.push_back(fixtures::SchottF2(2));
    g.push_back(fixtures::CompleteGlass(5, "BK7 HOYA", "HOYA").SetNull("C6"));
    g.push_back(fixtures::CompleteGlass(12, "LAST", "OHARA"));
    g.push_back(fixtures::CompleteGlass(6, "SIXTH", "OHARA"));
    return content;
}

class SelectionCacheTest : public CatalogueDbTest {
protected:
    void SetUp() override {
        CatalogueDbTest::SetUp();
        OpenCatalogue(SmallCatalogue());
        StartUp();
    }

    std::vector<int> CachedIds() {
        std::vector<int> ids;
        for (const GlassRecord& g : TheCatalogueState().glassCache) ids.push_back(g.GlassID);
        return ids;
    }
    int CurrentId() { return static_cast<int>(data1.GetRecordset().Field("GlassID").ToInteger()); }
};

TEST_F(SelectionCacheTest, StartUpHoldsTheWholeTableInRowOrder) {
    const CatalogueState& state = TheCatalogueState();
    EXPECT_EQ(GetCatalogueCount(), 7);
    EXPECT_EQ(GetSelectionCount(), 7);
    EXPECT_EQ(GetHighestGlassId(), 12);
    EXPECT_EQ(CachedIds(), (std::vector<int>{9, 1, 3, 2, 5, 12, 6}));
    for (int pos = 1; pos <= 7; ++pos) {
        EXPECT_EQ(state.glassCache[pos].CachePos, pos);
        EXPECT_EQ(GlassIdIndex(state.glassCache[pos].GlassID), pos);
    }
    // The selection cache reads a Null C6 as 0.
    EXPECT_EQ(state.glassCache[GlassIdIndex(5)].C[5], 0.0);
    // Every cached glass has its values at the analysis wavelengths, measured from K7 and F2.
    const GlassRecord& k7 = state.glassCache[GlassIdIndex(1)];
    EXPECT_NEAR(k7.dP3, 0.0, 1e-6);
    EXPECT_FLOAT_EQ(k7.VAnalysis, state.referenceGlasses[0].VAnalysis);
    const GlassRecord& sf6 = state.glassCache[GlassIdIndex(9)];
    EXPECT_LT(sf6.VAnalysis, 40.0f);
    EXPECT_GT(std::abs(sf6.dP3), 1e-3);
    EXPECT_EQ(sf6.WithinData, (std::array<std::int16_t, 5>{-1, -1, -1, -1, -1}));
    // The current glass is the first row.
    EXPECT_EQ(state.currentGlass.GlassID, 9);
    EXPECT_EQ(CurrentId(), 9);
}

TEST_F(SelectionCacheTest, ACacheOfThreeGlassesHasThreePositions) {
    ASSERT_TRUE(NewSelection("SELECT * FROM GlassData WHERE GlassID IN (3, 12, 6) ORDER BY GlassName DESC"));
    const CatalogueState& state = TheCatalogueState();
    EXPECT_EQ(GetSelectionCount(), 3);
    EXPECT_EQ(state.glassCache.Count(), 3);
    EXPECT_EQ(CachedIds(), (std::vector<int>{6, 3, 12}));
    EXPECT_EQ(ErrorNumberOf([&] { (void)state.glassCache[4]; }), err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { (void)state.glassCache[0]; }), err::SubscriptOutOfRange);
    for (const GlassRecord& g : state.glassCache) EXPECT_NE(g.nMid, 0.0f) << g.GlassName;
    EXPECT_EQ(GetCatalogueCount(), 7);
}

TEST_F(SelectionCacheTest, LongestNamesComeLongestFirstFromTheSelection) {
    const GlassCache& cache = TheCatalogueState().glassCache;
    std::vector<std::string_view> names = cache.LongestNames(4);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "BK7 HOYA");
    std::sort(names.begin() + 1, names.end());  // three of five characters, in no set order
    EXPECT_EQ(names, (std::vector<std::string_view>{"BK7 HOYA", "N-BK7", "N-SF6", "SIXTH"}));
    // A selection of fewer glasses than asked for gives all of them.
    ASSERT_TRUE(NewSelection("SELECT * FROM GlassData WHERE Source = 'OHARA'"));
    EXPECT_EQ(cache.LongestNames(6), (std::vector<std::string_view>{"SIXTH", "LAST"}));
}

TEST_F(SelectionCacheTest, GlassIdIndexOfGlassesInAndOutOfTheSelection) {
    ASSERT_TRUE(NewSelection("SELECT * FROM GlassData WHERE Source = 'OHARA' ORDER BY GlassID"));
    EXPECT_EQ(GlassIdIndex(6), 1);
    EXPECT_EQ(GlassIdIndex(12), 2);
    for (int id : {1, 2, 3, 4, 5, 9, 11}) EXPECT_EQ(GlassIdIndex(id), 0) << id;
    EXPECT_EQ(ErrorNumberOf([] { GlassIdIndex(13); }), err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([] { GlassIdIndex(0); }), err::SubscriptOutOfRange);
}

TEST_F(SelectionCacheTest, ANewSelectionKeepsTheCurrentGlassWhenItHoldsIt) {
    MoveTo(12);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 12);
    ASSERT_TRUE(NewSelection("SELECT * FROM GlassData WHERE GlassID > 4 ORDER BY GlassID"));
    EXPECT_EQ(CurrentId(), 12);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 12);
    EXPECT_EQ(TheCatalogueState().selectionSql, "SELECT * FROM GlassData WHERE GlassID > 4 ORDER BY GlassID");
    EXPECT_TRUE(messages.empty());

    // A selection without it stays on its first row.
    ASSERT_TRUE(NewSelection("SELECT * FROM GlassData WHERE GlassID < 4 ORDER BY GlassID DESC"));
    EXPECT_EQ(CurrentId(), 3);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 3);
    EXPECT_EQ(GetSelectionCount(), 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SelectionCacheTest, AnEmptySelectionIsDetectedAndThePreviousOneRestored) {
    EXPECT_FALSE(IsSelectionEmpty());
    data1.SetRecordSource("SELECT * FROM GlassData WHERE GlassID = 4");
    data1.Refresh();
    EXPECT_TRUE(IsSelectionEmpty());
    EXPECT_EQ(ErrorNumberOf([] { SelectionCount(); }), dberr::NoCurrentRecord);

    data1.SetRecordSource("SELECT * FROM GlassData WHERE GlassID = 5");
    data1.Refresh();
    EXPECT_FALSE(IsSelectionEmpty());
    EXPECT_EQ(SelectionCount(), 1);

    const std::vector<int> before = CachedIds();
    TheCatalogueState().selectionSql = WholeTableSql;
    EXPECT_FALSE(NewSelection("SELECT * FROM GlassData WHERE GlassName = 'NONE'"));
    EXPECT_EQ(CachedIds(), before);
    EXPECT_EQ(data1.RecordSource(), WholeTableSql);
    EXPECT_EQ(SelectionCount(), 7);

    TheCatalogueState().data1 = nullptr;
    EXPECT_TRUE(IsSelectionEmpty());
}

TEST_F(SelectionCacheTest, GoToGlassIdMovesTheSelectionOrSaysNoMatch) {
    GoToGlassId("6");
    EXPECT_EQ(CurrentId(), 6);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 6);
    GoToGlassId(" 2 ");
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 2);
    EXPECT_TRUE(messages.empty());

    for (const char* text : {"4", "13", "", "abc", "2.0", "2 OR 1=1", "3;", "-1", "99999999999"}) {
        SCOPED_TRACE(text);
        messages.clear();
        GoToGlassId(text);
        EXPECT_EQ(messages, std::vector<std::string>{"no match"});
        EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 2);
    }
    EXPECT_EQ(TheCatalogueState().goToGlassIdDepth, 0);
}

TEST_F(SelectionCacheTest, GoToGlassInSelectionMovesToTheCachedRow) {
    ASSERT_TRUE(NewSelection("SELECT * FROM GlassData WHERE GlassID > 2 ORDER BY GlassName DESC"));
    EXPECT_TRUE(GoToGlassInSelection(12));
    EXPECT_EQ(CurrentId(), 12);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 12);
    EXPECT_TRUE(GoToGlassInSelection(5));
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 5);
    // Outside the selection or the identifiers: nothing moves, no message.
    for (int id : {1, 4, 0, -1, 13}) EXPECT_FALSE(GoToGlassInSelection(id)) << id;
    EXPECT_EQ(CurrentId(), 5);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SelectionCacheTest, AGoToGlassIdStartedFromWithinOneDoesNothing) {
    int nested = 0;
    onReposition = [&] {
        ++nested;
        GoToGlassId("3");  // the reposition of the outer call leads back here
    };
    GoToGlassId("12");
    onReposition = nullptr;
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(CurrentId(), 12);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 12);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TheCatalogueState().goToGlassIdDepth, 0);
    // Later calls run again.
    GoToGlassId("3");
    EXPECT_EQ(CurrentId(), 3);

    // The counter is back at 0 when the move fails.
    onReposition = [] { throw RuntimeError(err::InvalidCall, "handler failed"); };
    EXPECT_EQ(ErrorNumberOf([] { GoToGlassId("5"); }), err::InvalidCall);
    onReposition = nullptr;
    EXPECT_EQ(TheCatalogueState().goToGlassIdDepth, 0);
}

TEST_F(SelectionCacheTest, CombosListTheSelectionWithGlassIdsAsItemData) {
    using Items = std::vector<std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(currentCombo.items, (Items{{"N-SF6", 9}, {"K7", 1}, {"N-BK7", 3}, {"F2", 2},
                                         {"BK7 HOYA", 5}, {"LAST", 12}, {"SIXTH", 6}}));
    EXPECT_EQ(otherCombo.clears, 0);  // no doublet power yet

    TheCatalogueState().doubletPower = 0.01f;
    ASSERT_TRUE(NewSelection("SELECT * FROM GlassData WHERE GlassID IN (12, 1, 5) ORDER BY GlassName"));
    const Items expected{{"BK7 HOYA", 5}, {"K7", 1}, {"LAST", 12}};
    EXPECT_EQ(currentCombo.items, expected);
    EXPECT_EQ(otherCombo.items, expected);
    // Item k - 1 is the glass at cache position k.
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(GlassIdIndex(currentCombo.items[k].second), static_cast<int>(k) + 1);
    for (bool refilling : currentCombo.refillingAtAdd) EXPECT_TRUE(refilling);
    for (bool refilling : otherCombo.refillingAtAdd) EXPECT_TRUE(refilling);
    EXPECT_FALSE(TheCatalogueState().comboRefilling);
    // The record set itself has not moved.
    EXPECT_EQ(CurrentId(), 5);
}

TEST_F(SelectionCacheTest, TheSecondGlassComboEndsQuietlyWithoutARecordSet) {
    otherCombo.items = {{"OLD", 7}};
    FillOtherGlassCombo(otherCombo, nullptr);
    EXPECT_EQ(otherCombo.items.size(), 1u);
    EXPECT_FALSE(TheCatalogueState().comboRefilling);

    const Recordset closed;
    FillOtherGlassCombo(otherCombo, &closed);
    EXPECT_EQ(otherCombo.items.size(), 1u);
    EXPECT_FALSE(TheCatalogueState().comboRefilling);

    otherCombo.failClear = true;
    FillOtherGlassCombo(otherCombo, &data1.GetRecordset());
    EXPECT_EQ(otherCombo.items.size(), 1u);
    EXPECT_FALSE(TheCatalogueState().comboRefilling);

    otherCombo.failClear = false;
    FillOtherGlassCombo(otherCombo, &data1.GetRecordset());
    EXPECT_EQ(otherCombo.items.size(), 7u);

    // The current-glass combo needs a row: it fails after clearing, with the flag back.
    data1.SetRecordSource("SELECT * FROM GlassData WHERE GlassID = 4");
    data1.Refresh();
    EXPECT_EQ(ErrorNumberOf([&] { FillCurrentGlassCombo(currentCombo, data1.GetRecordset()); }),
              dberr::NoCurrentRecord);
    EXPECT_TRUE(currentCombo.items.empty());
    EXPECT_FALSE(TheCatalogueState().comboRefilling);
}

TEST_F(SelectionCacheTest, RecomputationCoversTheHeldGlassesButNotTheSecondGlass) {
    CatalogueState& state = TheCatalogueState();
    state.taggedGlasses[0] = state.glassCache[GlassIdIndex(9)];
    state.taggedGlasses[2] = state.glassCache[GlassIdIndex(3)];
    state.taggedGlasses[2].GlassName.clear();  // a freed slot
    ASSERT_TRUE(table.FindFirst(find::FieldEquals("GlassID", FieldValue(3LL))));
    ReadGlassRecord(table, state.otherGlass, false);
    const GlassRecord otherBefore = state.otherGlass;
    const GlassRecord freedBefore = state.taggedGlasses[2];

    MakeSpectralLine(1013.98f, state.analysis.VLong);
    MakeSpectralLine(365.0146f, state.analysis.VShort);
    UpdateStandardLineFlags();
    RecomputeAllGlasses();

    // The references first, so every deviation is taken against them at the new wavelengths.
    for (const GlassRecord& g : {state.glassCache[GlassIdIndex(1)], state.glassCache[GlassIdIndex(2)]})
        for (double dev : {g.dP0, g.dP1, g.dP2, g.dP3}) EXPECT_NEAR(dev, 0.0, 1e-6) << g.GlassName;
    GlassRecord fresh = state.glassCache[GlassIdIndex(9)];
    ComputeDispersionProperties(fresh, false);
    EXPECT_EQ(state.glassCache[GlassIdIndex(9)], fresh);
    EXPECT_EQ(state.taggedGlasses[0].P3, fresh.P3);
    EXPECT_EQ(state.currentGlass.P3, fresh.P3);  // the current glass is N-SF6 too
    EXPECT_EQ(state.taggedGlasses[2], freedBefore);
    EXPECT_EQ(state.otherGlass, otherBefore);
    EXPECT_NE(state.otherGlass.P3, fresh.P3);
    EXPECT_NE(state.otherGlass.P0, state.glassCache[GlassIdIndex(state.otherGlass.GlassID)].P0);
}

TEST_F(SelectionCacheTest, TheCacheLoaderStopsAtAGlassIdBeyondTheHighest) {
    CatalogueState& state = TheCatalogueState();
    state.highestGlassId = 8;
    const Recordset rows = db.OpenRecordset("SELECT * FROM GlassData ORDER BY GlassID", RecordsetType::Dynaset, {schema::GlassData});
    EXPECT_EQ(ErrorNumberOf([&] { LoadGlassCache(rows); }), err::SubscriptOutOfRange);
    EXPECT_EQ(state.glassCache.Count(), 7);
    EXPECT_EQ(state.glassCache[5].GlassID, 6);
    EXPECT_EQ(state.glassCache[6].GlassName, "");  // not read
}

TEST_F(SelectionCacheTest, CountsNeedARowToCount) {
    const Recordset none = db.OpenRecordset("SELECT * FROM GlassData WHERE GlassID = 4", RecordsetType::Dynaset, {schema::GlassData});
    EXPECT_EQ(ErrorNumberOf([&] { LoadGlassCache(none); }), dberr::NoCurrentRecord);
    db.Execute("DELETE FROM GlassData");
    TheCatalogueState().highestGlassId = 12;
    FindHighestGlassId();  // the highest identifier of an empty table is 0
    EXPECT_EQ(GetHighestGlassId(), 0);
}

// The cache keeps each glass's row in the selection's record set: a glass is found there by its
// position, with no search, and its record built from that row is the one a read of the row gives.
TEST_F(SelectionCacheTest, EachCachedGlassLeadsToItsRowInTheSelection) {
    ASSERT_TRUE(NewSelection("SELECT * FROM GlassData WHERE GlassID <> 5 ORDER BY nd DESC"));
    const GlassCache& cache = TheCatalogueState().glassCache;
    Recordset& rows = data1.GetRecordset();
    const int id = rows.FieldOrdinal("GlassID");
    ASSERT_EQ(cache.Count(), 6);
    for (int pos = 1; pos <= cache.Count(); ++pos) {
        const long row = cache.RecordsetPosition(pos);
        EXPECT_EQ(rows.ValueAt(row, id).ToInteger(), cache.GlassIdAt(pos)) << pos;
        EXPECT_EQ(GlassIdIndex(cache.GlassIdAt(pos)), pos);
        Recordset at = rows.Clone();
        at.SetAbsolutePosition(row);
        GlassRecord read;
        ReadGlassRecord(at, read, false);
        const GlassRecord cached = cache.Record(pos);
        EXPECT_EQ(cached.GlassName, read.GlassName);
        EXPECT_EQ(cached.C, read.C);
        EXPECT_EQ(cached.TT, read.TT);
        EXPECT_EQ(cached.P3, read.P3);
        EXPECT_EQ(cached.WithinData, read.WithinData);
        EXPECT_EQ(cached.CachePos, pos);
        EXPECT_EQ(cache.Derived(pos).dP2, read.dP2);
    }
}

// A glass changed in place through the cache stays changed, and is recomputed like the others.
TEST_F(SelectionCacheTest, AGlassChangedInPlaceKeepsItsChanges) {
    CatalogueState& state = TheCatalogueState();
    const int pos = GlassIdIndex(3);
    state.glassCache[pos].GlassName = "RENAMED";
    state.glassCache[pos].nMid = -7.0f;
    EXPECT_EQ(state.glassCache.Record(pos).GlassName, "RENAMED");
    EXPECT_EQ(state.glassCache.Derived(pos).nMid, -7.0f);
    RecomputeAllGlasses();
    EXPECT_EQ(state.glassCache.Record(pos).GlassName, "RENAMED");
    GlassRecord n_bk7;
    ASSERT_TRUE(table.FindFirst(find::FieldEquals("GlassID", FieldValue(3LL))));
    ReadGlassRecord(table, n_bk7, false);
    EXPECT_EQ(state.glassCache.Derived(pos).nMid, n_bk7.nMid);
    // A new load reads every glass from its row again.
    LoadGlassCache(data1.GetRecordset());
    EXPECT_EQ(state.glassCache.Record(GlassIdIndex(3)).GlassName, "N-BK7");
}

// Glass identifiers as large as a 32-bit identifier goes: the map holds the identifiers of the
// glasses, not a slot for every identifier up to the largest.
TEST_F(CatalogueDbTest, GlassIdentifiersUpToTwoThousandMillion) {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(1));
    content.glasses.push_back(fixtures::CompleteGlass(2000000000, "HUGE ID", "OHARA"));
    content.glasses.push_back(fixtures::SchottF2(2));
    content.glasses.push_back(fixtures::CompleteGlass(1999999998, "NEAR IT", "HOYA"));
    OpenCatalogue(content);
    StartUp();
    EXPECT_EQ(GetHighestGlassId(), 2000000000);
    EXPECT_EQ(GlassIdIndex(2000000000), 2);
    EXPECT_EQ(GlassIdIndex(1999999998), 4);
    EXPECT_EQ(GlassIdIndex(1999999999), 0);
    EXPECT_EQ(GlassIdIndex(2), 3);
    EXPECT_EQ(ErrorNumberOf([] { GlassIdIndex(2000000001); }), err::SubscriptOutOfRange);
    EXPECT_EQ(TheCatalogueState().glassCache.Record(2).GlassName, "HUGE ID");
    GoToGlassId("2000000000");
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "HUGE ID");
}

// Rows whose texts are longer than a short text and beyond ASCII, and an optional coefficient
// that is no number (read as 0): the cache derives from each what a read of its row gives, and a
// glass whose formula it cannot evaluate is named in full.
TEST_F(CatalogueDbTest, TheCacheDerivesLongAndAccentedRowsAsTheirRowsRead) {
    const std::string longName = "A GLASS WHOSE NAME IS LONGER THAN ANY SHORT TEXT";
    const std::string longMaker = "A MAKER WHOSE NAME IS ALSO RATHER LONG";
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(fixtures::SchottK7(1));
    g.push_back(fixtures::SchottF2(2));
    g.push_back(fixtures::CompleteGlass(3, longName, longMaker).Set("PolyType", "Abc"));
    g.push_back(fixtures::CompleteGlass(4, "Glas \u00e4\u03bb", "S\u00fcd").Set("CC", "  40/37 "));
    g.push_back(fixtures::CompleteGlass(5, "TEXT C7", "HOYA").Set("C7", std::string("abc")).Set("C6", 150.0));
    g.push_back(fixtures::CompleteGlass(6, longName + " 2", "OHARA").Set("C4", 0.0061));
    OpenCatalogue(content);
    StartUp();
    // Named by the load and again by the recompute that follows it.
    EXPECT_EQ(messages, std::vector<std::string>(2, longName + " " + longMaker + "Not yet implemented"));

    const GlassCache& cache = TheCatalogueState().glassCache;
    ASSERT_EQ(cache.Count(), 6);
    for (int pos = 1; pos <= cache.Count(); ++pos) {
        Recordset at = table.Clone();
        at.SetAbsolutePosition(cache.RecordsetPosition(pos));
        GlassRecord read;
        ReadGlassRecord(at, read, false);
        const DerivedGlassValues kept = cache.Derived(pos);
        EXPECT_EQ(cache.GlassIdAt(pos), read.GlassID);
        EXPECT_EQ(kept.PFd, read.PFd) << read.GlassName;
        EXPECT_EQ(kept.nMid, read.nMid) << read.GlassName;
        EXPECT_EQ(kept.VAnalysis, read.VAnalysis) << read.GlassName;
        EXPECT_EQ((std::array<double, 8>{kept.P0, kept.P1, kept.P2, kept.P3, kept.dP0, kept.dP1, kept.dP2, kept.dP3}),
                  (std::array<double, 8>{read.P0, read.P1, read.P2, read.P3, read.dP0, read.dP1, read.dP2, read.dP3}))
            << read.GlassName;
        EXPECT_EQ(kept.WithinData, read.WithinData) << read.GlassName;
    }
    // The text C7 reads as 0, so this glass's index is that of C6 = 150 and no C7 term.
    EXPECT_NE(cache.Derived(GlassIdIndex(5)).nMid, cache.Derived(GlassIdIndex(6)).nMid);
    EXPECT_GT(cache.Derived(GlassIdIndex(5)).nMid, 1.5f);
    EXPECT_EQ(cache.Derived(GlassIdIndex(4)).WithinData[4], FlagTrue);
}

// A row with a Null in a required column stops the load there: the glasses before it are loaded,
// it keeps the columns read before nd, and the rows after it are not read.
TEST_F(CatalogueDbTest, TheCacheLoadStopsAtARowThatCannotBeRead) {
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(fixtures::SchottK7(1));
    g.push_back(fixtures::SchottF2(2));
    g.push_back(fixtures::CompleteGlass(3, "N-BK7", "SCHOTT"));
    g.push_back(fixtures::CompleteGlass(4, "NO ND", "HOYA").SetNull("nd"));
    g.push_back(fixtures::CompleteGlass(5, "AFTER", "OHARA"));
    OpenCatalogue(content);
    FindHighestGlassId();
    const Recordset rows = db.OpenRecordset("SELECT * FROM GlassData ORDER BY GlassID", RecordsetType::Dynaset, {schema::GlassData});
    EXPECT_EQ(ErrorNumberOf([&] { LoadGlassCache(rows); }), FaultErrorNumber(ValueFault::Null));

    const GlassCache& cache = TheCatalogueState().glassCache;
    ASSERT_EQ(cache.Count(), 5);
    EXPECT_EQ(GlassIdIndex(3), 3);
    EXPECT_NE(cache.Derived(3).PFd, 0.0);
    EXPECT_EQ(GlassIdIndex(4), 4);
    const GlassRecord stopped = cache.Record(4);
    EXPECT_EQ(stopped.GlassName, "NO ND");
    EXPECT_NE(stopped.GlassCode, 0);  // read before nd
    EXPECT_EQ(stopped.Vd, 0.0f);      // not read
    EXPECT_EQ(GlassIdIndex(5), 0);
    EXPECT_EQ(cache.Record(5).GlassName, "");
}

// Whole columns read what whole records give, for every kind of cached glass: loaded (one with
// a Null status and a kind code with text after its number), changed in place, held in part
// after a load that stopped, and without a row.
TEST_F(CatalogueDbTest, ColumnsReadWhatWholeRecordsGive) {
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(fixtures::SchottK7(1));
    g.push_back(fixtures::SchottF2(2));
    g.push_back(fixtures::CompleteGlass(3, "  N-BK7 ", "SCHOTT").SetNull("Status").Set("S1", std::string("8 melt")));
    g.push_back(fixtures::CompleteGlass(4, "OBSOLETE", "HOYA").Set("nd", 1.61).Set("Status", std::string("O")));
    g.push_back(fixtures::CompleteGlass(5, "NO ND", "HOYA").SetNull("nd"));
    g.push_back(fixtures::CompleteGlass(6, "AFTER", "OHARA"));
    OpenCatalogue(content);
    FindHighestGlassId();
    const Recordset rows = db.OpenRecordset("SELECT * FROM GlassData ORDER BY GlassID", RecordsetType::Dynaset, {schema::GlassData});
    EXPECT_EQ(ErrorNumberOf([&] { LoadGlassCache(rows); }), FaultErrorNumber(ValueFault::Null));
    GlassCache& cache = TheCatalogueState().glassCache;
    ASSERT_EQ(cache.Count(), 6);
    cache[GlassIdIndex(2)].nd = 1.75f;
    cache[GlassIdIndex(2)].Status = "A";
    ASSERT_EQ(GlassIdIndex(6), 0);  // the glass after the stop has no row

    std::vector<GlassRecord> records;
    for (int pos = 1; pos <= cache.Count(); ++pos) records.push_back(cache.Record(pos));
    auto expectColumn = [&](auto field, const char* name) {
        using T = std::remove_reference_t<decltype(records[0].*field)>;
        std::vector<T> values;
        cache.ReadColumn(field, values);
        ASSERT_EQ(values.size(), records.size()) << name;
        for (std::size_t k = 0; k < records.size(); ++k) EXPECT_EQ(values[k], records[k].*field) << name << " at " << k + 1;
    };
    expectColumn(&GlassRecord::nd, "nd");
    expectColumn(&GlassRecord::Vd, "Vd");
    expectColumn(&GlassRecord::nF_nC, "nF_nC");
    expectColumn(&GlassRecord::density, "density");
    expectColumn(&GlassRecord::IndexWvMax, "IndexWvMax");
    expectColumn(&GlassRecord::EMod, "EMod (from whole records)");
    expectColumn(&GlassRecord::PCs, "PCs");
    expectColumn(&GlassRecord::PdC, "PdC");
    expectColumn(&GlassRecord::PgF, "PgF");
    expectColumn(&GlassRecord::S1, "S1");
    expectColumn(&GlassRecord::GlassCode, "GlassCode (from whole records)");
    expectColumn(&GlassRecord::Status, "Status");
    expectColumn(&GlassRecord::SchottName, "SchottName (from whole records)");
    for (int pos = 1; pos <= cache.Count(); ++pos) {
        EXPECT_EQ(cache.NameAt(pos), records[static_cast<std::size_t>(pos - 1)].GlassName) << pos;
        EXPECT_EQ(cache.MakerAt(pos), records[static_cast<std::size_t>(pos - 1)].Source) << pos;
    }
    // The cases above are what they claim to be.
    EXPECT_EQ(records[1].nd, 1.75f);
    EXPECT_EQ(records[2].S1, 8);
    EXPECT_EQ(records[2].Status, "");
    EXPECT_EQ(records[3].Status, "O");
    EXPECT_EQ(records[4].GlassName, "NO ND");
    EXPECT_EQ(records[4].Vd, 0.0f);
}

// The identifier map on its own: identifiers set in any order, one set twice (the last wins).
TEST(GlassIdMap, SparseIdentifiersInAnyOrder) {
    GlassIdMap map;
    map.Reset(2000000000);
    const std::pair<int, std::int32_t> set[] = {{17, 1}, {2000000000, 2}, {3, 3}, {17, 4}, {1, 5}};
    for (const auto& [id, pos] : set) map.Set(id, pos);
    EXPECT_EQ(map.Upper(), 2000000000);
    const std::pair<int, std::int32_t> expected[] = {{1, 5}, {2, 0}, {3, 3}, {17, 4}, {18, 0}, {2000000000, 2}};
    for (const auto& [id, pos] : expected) EXPECT_EQ(map[id], pos) << id;
    map.Set(5, 6);  // after lookups, a further identifier is still found
    EXPECT_EQ(map[5], 6);
    EXPECT_EQ(ErrorNumberOf([&] { (void)map[0]; }), err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { map.Set(2000000001, 1); }), err::SubscriptOutOfRange);
    map.Reset(3);
    EXPECT_EQ(map[3], 0);
}

TEST(HasWildcard, PatternCharacters) {
    EXPECT_FALSE(HasWildcard("N-BK7"));
    EXPECT_FALSE(HasWildcard(""));
    EXPECT_TRUE(HasWildcard("N-BK*"));
    EXPECT_TRUE(HasWildcard("N-BK?"));
    EXPECT_TRUE(HasWildcard("N-SF#"));
}

// Glasses whose derivation reads more than the coefficients: an unknown formula code (its message
// names the glass), a Null C6 (read as 0) and a colour code with blanks around it whose UV limit,
// 370 nm, lies above the short analysis wavelength used below.
CatalogueContent FormulaCornerCases() {
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(fixtures::SchottK7(1));
    g.push_back(fixtures::SchottF2(2));
    g.push_back(fixtures::CompleteGlass(3, "N-SF6", "SCHOTT")
                    .Set("C1", 1.77931763).Set("C2", 0.338149866).Set("C3", 2.08734474)
                    .Set("C4", 0.0133714182).Set("C5", 0.0617533621).Set("C6", 174.01759));
    g.push_back(fixtures::CompleteGlass(4, "X1", "TEST").Set("PolyType", "Abc"));
    g.push_back(fixtures::CompleteGlass(5, "BK7 HOYA", "HOYA").SetNull("C6"));
    g.push_back(fixtures::CompleteGlass(6, "YELLOW", "OHARA").Set("CC", "  40/37 "));
    return content;
}

class CacheRecomputeTest : public CatalogueDbTest {
protected:
    void SetUp() override {
        CatalogueDbTest::SetUp();
        OpenCatalogue(FormulaCornerCases());
        StartUp();
    }
};

// A recompute after the analysis wavelengths change gives each cached glass the values that a
// fresh derivation of its row gives, and names a glass whose formula it cannot evaluate.
TEST_F(CacheRecomputeTest, EachGlassGetsWhatAFreshDerivationOfItsRowGives) {
    CatalogueState& state = TheCatalogueState();
    MakeSpectralLine(1013.98f, state.analysis.VLong);
    MakeSpectralLine(365.0146f, state.analysis.VShort);
    UpdateStandardLineFlags();
    messages.clear();
    RecomputeAllGlasses();
    EXPECT_EQ(messages, std::vector<std::string>{"X1 TESTNot yet implemented"});

    const GlassCache& cache = state.glassCache;
    ASSERT_EQ(cache.Count(), 6);
    for (int pos = 1; pos <= cache.Count(); ++pos) {
        GlassRecord fresh = cache.Record(pos);  // the row's values
        ComputeDispersionProperties(fresh, false);
        const DerivedGlassValues kept = cache.Derived(pos);
        EXPECT_EQ(kept.nMid, fresh.nMid) << fresh.GlassName;
        EXPECT_EQ(kept.VAnalysis, fresh.VAnalysis) << fresh.GlassName;
        EXPECT_EQ((std::array<double, 8>{kept.P0, kept.P1, kept.P2, kept.P3, kept.dP0, kept.dP1, kept.dP2, kept.dP3}),
                  (std::array<double, 8>{fresh.P0, fresh.P1, fresh.P2, fresh.P3, fresh.dP0, fresh.dP1, fresh.dP2,
                                         fresh.dP3}))
            << fresh.GlassName;
        EXPECT_EQ(kept.WithinData, fresh.WithinData) << fresh.GlassName;
    }
    const DerivedGlassValues yellow = cache.Derived(GlassIdIndex(6));
    EXPECT_EQ(yellow.WithinData[4], FlagFalse);  // 365 nm lies below its UV limit
    EXPECT_EQ(cache.Derived(GlassIdIndex(3)).WithinData[4], FlagTrue);
    EXPECT_EQ(cache.Derived(GlassIdIndex(4)).nMid, 0.0f);
    EXPECT_GT(cache.Derived(GlassIdIndex(5)).nMid, 1.5f);
}

}  // namespace
}  // namespace orv::test
