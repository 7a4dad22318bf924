// The pair search against an independent calculation of the thin doublet, on a small fixture
// catalogue: what is stored in GlassPair, what is skipped, the transaction, the pair query and
// the reading of a glass by its identifier.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "catalogue/Dispersion.h"
#include "catalogue/SpectralLines.h"
#include "doublet/DoubletFocal.h"
#include "doublet/GlassPairs.h"
#include "doublet/PairEngine.h"
#include "doublet/PairLayout.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"
#include "tests/catalogue/CatalogueDbFixture.h"
#include "tests/doublet/PairFixture.h"
#include "tests/support/UnwritableFolder.h"

namespace orv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct StoredPair {
    long long glass2Id = 0;
    long long glassId = 0;
    double powerA = 0, powerB = 0, sum = 0, petzval = 0, dfS = 0, dfC = 0, dfF = 0, dfG = 0;
};

// The doublet of glasses a and b by the textbook split: an achromat has K_A/V_A + K_B/V_B = 0, a
// pseudo glass of Abbe number v has K_A/V_A + K_B/V_B = K/v; with K_A + K_B = K.
StoredPair Expected(const GlassRecord& a, const GlassRecord& b, double k, double v, const AnalysisWavelengths& w) {
    const auto n = [](const GlassRecord& g, const SpectralLine& line) { return RefractiveIndex(line, g); };
    const double vA = (n(a, w.Mid) - 1) / (n(a, w.Short) - n(a, w.Long));
    const double vB = (n(b, w.Mid) - 1) / (n(b, w.Short) - n(b, w.Long));
    const double chromatic = v == 0 ? 0.0 : k / v;
    const double kA = (chromatic - k / vB) / (1 / vA - 1 / vB);
    const double kB = k - kA;
    const auto powerAt = [&](const SpectralLine& line) {
        return kA * (n(a, line) - 1) / (n(a, w.Mid) - 1) + kB * (n(b, line) - 1) / (n(b, w.Mid) - 1);
    };
    const auto df = [&](const SpectralLine& line) { return std::fabs(1 - k / powerAt(line)); };
    StoredPair p;
    p.glassId = b.GlassID;
    p.powerA = std::fabs(kA);
    p.powerB = std::fabs(kB);
    p.sum = p.powerA + p.powerB;
    p.petzval = kA / n(a, w.Mid) + kB / n(b, w.Mid);
    p.dfS = df(w.VLong);
    p.dfC = df(w.Long);
    p.dfF = df(w.Short);
    p.dfG = df(w.VShort);
    return p;
}

void ExpectNear(double expected, double actual, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

class PairSearchTest : public CatalogueDbTest {
protected:
    virtual CatalogueContent Content() const { return PairCatalogue(); }

    void SetUp() override {
        CatalogueDbTest::SetUp();
        OpenCatalogue(Content());
        StartUp();
        // The glass of an unknown formula stays out of the selection unless a test wants it.
        ASSERT_TRUE(NewSelection(std::string(WholeTableSql) + "WHERE GlassID <> 9"));
        MoveTo(pairglass::NBK7);
        glassA = TheCatalogueState().currentGlass;
    }

    PairSearchOutcome StorePairs(float k, float v) {
        PairSearch search;
        search.glassA = &glassA;
        search.selection = &TheCatalogueState().glassCache;
        search.k = k;
        search.v = v;
        search.lines = TheCatalogueState().analysis;
        return StoreGlassPairs(db, search, lastRead);
    }
    std::int32_t Store(float k, float v) { return static_cast<std::int32_t>(StorePairs(k, v).pairs.size()); }

    std::vector<StoredPair> Stored() {
        Recordset rows = db.OpenRecordset("SELECT * FROM GlassPair ORDER BY Glass2ID", RecordsetType::Dynaset,
                                          {"GlassPair"});
        std::vector<StoredPair> out;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const auto d = [&](const char* f) { return rows.Field(f).ToDouble(); };
            out.push_back({rows.Field("Glass2ID").ToInteger(), rows.Field("GlassID").ToInteger(), d("powerA"),
                           d("PowerB"), d("SumPower"), d("Petzval"), d("df_s"), d("df_C"), d("df_F"), d("df_g")});
        }
        return out;
    }

    GlassRecord Glass(long long id) {
        GlassRecord g;
        EXPECT_TRUE(ReadGlassById(db, &data1.GetRecordset(), static_cast<std::int32_t>(id), g));
        return g;
    }

    GlassRecord glassA;
    GlassRecord lastRead;
};

TEST_F(PairSearchTest, StoresEveryPartnerAsTheIndependentCalculationGives) {
    struct Case {
        float k, v;
    };
    for (const Case c : {Case{1.0f, 0.0f}, Case{2.0f, 0.0f}, Case{-1.0f, 0.0f}, Case{0.5f, 40.0f}}) {
        SCOPED_TRACE(testing::Message() << "K " << c.k << " V " << c.v);
        EXPECT_EQ(Store(c.k, c.v), 4);
        const std::vector<StoredPair> rows = Stored();
        ASSERT_EQ(rows.size(), 4u);
        // N-BK7 itself and its coefficient twin have no split; the last-bit neighbour has one.
        const long long partners[] = {pairglass::K7, pairglass::F2, pairglass::Neighbour, pairglass::SF5};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const StoredPair& got = rows[i];
            EXPECT_EQ(got.glass2Id, static_cast<long long>(i + 1));
            ASSERT_EQ(got.glassId, partners[i]);
            if (got.glassId == pairglass::Neighbour) {
                EXPECT_TRUE(std::isfinite(got.powerA) && got.powerA > 1e3);  // a huge, but real, split
                continue;
            }
            const StoredPair want = Expected(glassA, Glass(got.glassId), c.k, c.v, TheCatalogueState().analysis);
            ExpectNear(want.powerA, got.powerA, "PowerA");
            ExpectNear(want.powerB, got.powerB, "PowerB");
            ExpectNear(want.sum, got.sum, "SumPower");
            ExpectNear(want.petzval, got.petzval, "Petzval");
            ExpectNear(want.dfS, got.dfS, "df_s");
            ExpectNear(want.dfC, got.dfC, "df_C");
            ExpectNear(want.dfF, got.dfF, "df_F");
            ExpectNear(want.dfG, got.dfG, "df_g");
        }
    }
    // The last glass the search read is the last of the selection.
    EXPECT_EQ(lastRead.GlassID, pairglass::SF5);
}

TEST_F(PairSearchTest, PowersScaleWithKAndTheFocalDifferencesDoNot) {
    Store(1.0f, 0.0f);
    const std::vector<StoredPair> one = Stored();
    Store(2.0f, 0.0f);
    const std::vector<StoredPair> two = Stored();
    Store(-1.0f, 0.0f);
    const std::vector<StoredPair> minus = Stored();
    ASSERT_EQ(one.size(), 4u);
    ASSERT_EQ(two.size(), 4u);
    ASSERT_EQ(minus.size(), 4u);
    for (std::size_t i = 0; i < one.size(); ++i) {
        SCOPED_TRACE(one[i].glassId);
        ExpectNear(2 * one[i].powerA, two[i].powerA, "PowerA");
        ExpectNear(2 * one[i].powerB, two[i].powerB, "PowerB");
        ExpectNear(2 * one[i].sum, two[i].sum, "SumPower");
        ExpectNear(2 * one[i].petzval, two[i].petzval, "Petzval");
        ExpectNear(-one[i].petzval, minus[i].petzval, "Petzval");
        ExpectNear(one[i].sum, minus[i].sum, "SumPower");
        for (const auto& rows : {two, minus}) {
            ExpectNear(one[i].dfS, rows[i].dfS, "df_s");
            ExpectNear(one[i].dfG, rows[i].dfG, "df_g");
        }
        // An achromat brings Long and Short to one focus.
        if (one[i].glassId != pairglass::Neighbour) ExpectNear(one[i].dfC, one[i].dfF, "df_C against df_F");
    }
}

TEST_F(PairSearchTest, NewAnalysisWavelengthsChangeEveryValue) {
    Store(1.0f, 30.0f);
    const std::vector<StoredPair> before = Stored();
    AnalysisWavelengths& w = TheCatalogueState().analysis;
    MakeSpectralLine(1014.0f, w.VLong);
    MakeSpectralLine(706.5f, w.Long);
    MakeSpectralLine(546.1f, w.Mid);
    MakeSpectralLine(480.0f, w.Short);
    MakeSpectralLine(404.7f, w.VShort);
    glassA = Glass(pairglass::NBK7);
    Store(1.0f, 30.0f);
    const std::vector<StoredPair> after = Stored();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(after[i].glassId);
        if (after[i].glassId != pairglass::Neighbour) {
            const StoredPair want = Expected(glassA, Glass(after[i].glassId), 1.0, 30.0, w);
            ExpectNear(want.powerA, after[i].powerA, "PowerA");
            ExpectNear(want.dfG, after[i].dfG, "df_g");
        }
        const double was[] = {before[i].powerA, before[i].powerB, before[i].sum, before[i].petzval,
                              before[i].dfS,    before[i].dfC,    before[i].dfF, before[i].dfG};
        const double is[] = {after[i].powerA, after[i].powerB, after[i].sum, after[i].petzval,
                             after[i].dfS,    after[i].dfC,    after[i].dfF, after[i].dfG};
        for (int k = 0; k < 8; ++k) EXPECT_NE(was[k], is[k]) << "column " << k;
    }
}

TEST_F(PairSearchTest, ASelectionOfGlassAAloneStoresNothing) {
    Store(1.0f, 0.0f);
    ASSERT_TRUE(NewSelection(std::string(WholeTableSql) + "WHERE GlassID = 3"));
    EXPECT_EQ(Store(1.0f, 0.0f), 0);
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(db.InTransaction());
}

// The pair catalogue with glasses that have no Abbe number at the analysis wavelengths, and two
// whose doublet has no power at the g line.
class PairSearchWithoutAbbeTest : public PairSearchTest {
protected:
    CatalogueContent Content() const override {
        CatalogueContent content = PairCatalogue();
        for (const CatalogueRow& row : {NoDispersionGlass(), MidIndexOneGlass(), LowAtGGlass(), LowAtGTooGlass()})
            content.glasses.push_back(row);
        return content;
    }
};

// A selected glass without an Abbe number cannot be a partner: it is left out and named with its
// cause, and the other glasses' pairs are stored as ever. When glass A has none, no pair is made.
TEST_F(PairSearchWithoutAbbeTest, GlassesWithoutAnAbbeNumberAreLeftOutAndNamed) {
    ASSERT_TRUE(NewSelection(std::string(WholeTableSql) + "WHERE GlassID <= 13"));
    MoveTo(pairglass::NBK7);
    glassA = TheCatalogueState().currentGlass;
    const PairSearchOutcome outcome = StorePairs(1.0f, 0.0f);
    std::vector<long long> partners;
    for (const StoredPair& p : Stored()) partners.push_back(p.glassId);
    EXPECT_EQ(partners, (std::vector<long long>{pairglass::K7, pairglass::F2, pairglass::Neighbour, pairglass::SF5}));
    EXPECT_EQ(outcome.pairs.size(), partners.size());
    EXPECT_FALSE(outcome.glassAWithoutAbbe.has_value());
    struct Want {
        const char* name;
        const char* source;
        AbbeGap gap;
    };
    const Want want[] = {{"ODD FORMULA", "QUILLMARSH", AbbeGap::EqualShortAndLong},
                         {"N-BK7 COPY", "SCHOTT", AbbeGap::EqualShortAndLong},
                         {"MID ONE", "QUILLMARSH", AbbeGap::MidIndexOne}};
    ASSERT_EQ(outcome.leftOut.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(outcome.leftOut[i].name, want[i].name);
        EXPECT_EQ(outcome.leftOut[i].source, want[i].source);
        EXPECT_EQ(outcome.leftOut[i].gap, want[i].gap) << want[i].name;
    }
    EXPECT_EQ(outcome.leftOut[0].n.shortWave, 0.0);
    EXPECT_EQ(outcome.leftOut[1].n.shortWave, 1.0);
    EXPECT_EQ(outcome.leftOut[2].n.mid, 1.0);
    EXPECT_GT(outcome.leftOut[2].n.shortWave, 1.0);
    EXPECT_EQ(lastRead.GlassID, pairglass::MidIndexOne);

    // Glass A without an Abbe number: the old pairs are deleted and none is made.
    for (const long long id : {pairglass::NoDispersion, pairglass::MidIndexOne}) {
        glassA = Glass(id);
        const PairSearchOutcome none = StorePairs(1.0f, 0.0f);
        ASSERT_TRUE(none.glassAWithoutAbbe.has_value()) << id;
        EXPECT_EQ(none.glassAWithoutAbbe->name, glassA.GlassName);
        EXPECT_TRUE(none.pairs.empty());
        EXPECT_TRUE(none.leftOut.empty());
        EXPECT_TRUE(Stored().empty());
        EXPECT_FALSE(db.InTransaction());
    }
}

TEST_F(PairSearchWithoutAbbeTest, AFailureMidSearchRollsBackAndLeavesTheOldRows) {
    Store(1.0f, 0.0f);
    const std::vector<StoredPair> old = Stored();
    ASSERT_FALSE(old.empty());
    // The two glasses whose n² falls below 1 at the g line make a doublet without power there: a
    // zero divisor after the pairs with the glasses before them were inserted.
    MoveTo(pairglass::LowAtG);
    glassA = TheCatalogueState().currentGlass;
    EXPECT_EQ(ErrorNumberOf([&] { Store(3.0f, 0.0f); }), err::DivisionByZero);
    EXPECT_FALSE(db.InTransaction());
    const std::vector<StoredPair> kept = Stored();
    ASSERT_EQ(kept.size(), old.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].powerA, old[i].powerA);
    // The next search runs in a transaction of its own.
    ASSERT_TRUE(NewSelection(std::string(WholeTableSql) + "WHERE GlassID <> 15"));
    MoveTo(pairglass::LowAtG);
    EXPECT_GT(Store(3.0f, 0.0f), 0);
}

// The error a search raises, or none.
std::optional<DbError> SearchError(const std::function<void()>& search) {
    try {
        search();
    } catch (const DbError& e) {
        return e;
    }
    return std::nullopt;
}

TEST_F(PairSearchTest, ACatalogueFolderThatCannotBeWrittenIsNamedAndNothingIsStored) {
    const std::filesystem::path catalogue = db.Name();
    const std::string folder = catalogue.parent_path().string() + "/";
    {
        testing_support::UnwritableFolder readOnly(catalogue.parent_path());
        ASSERT_TRUE(readOnly.RefusesNewFiles()) << "the folder must refuse a new file for this test to mean anything";
        const std::optional<DbError> e = SearchError([&] { Store(1.0f, 0.0f); });
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->Number(), dberr::ReadOnly);
        EXPECT_THAT(e->Description(), HasSubstr("The search cannot keep its pairs in the catalogue's table GlassPair."));
        EXPECT_THAT(e->Description(), HasSubstr("The folder \"" + folder + "\" cannot be written"));
        EXPECT_THAT(e->Description(), HasSubstr(catalogue.string()));
        EXPECT_THAT(e->Description(), Not(HasSubstr("unable to open database file")));
        EXPECT_FALSE(db.InTransaction());
    }
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(Store(1.0f, 0.0f), 4) << "with the folder writable again the search stores its pairs";
}

TEST_F(PairSearchTest, ACatalogueMovedAsideAndReplacedIsSaidSoAndBothFilesKeepTheirPairs) {
    Store(1.0f, 0.0f);
    const std::vector<StoredPair> first = Stored();
    ASSERT_EQ(first.size(), 4u);
    const std::filesystem::path catalogue = db.Name();
    const std::filesystem::path aside = catalogue.string() + ".moved";
    std::filesystem::rename(catalogue, aside);
    std::filesystem::copy_file(aside, catalogue);

    const std::optional<DbError> e = SearchError([&] { Store(2.0f, 0.0f); });
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->Number(), dberr::ReadOnly);
    EXPECT_THAT(e->Description(), HasSubstr("The catalogue file \"" + catalogue.string() + "\" was moved or replaced"));
    EXPECT_THAT(e->Description(), HasSubstr("nothing was written"));
    EXPECT_FALSE(db.InTransaction());
    // The file moved aside, which this connection still holds, keeps the first search's pairs...
    const std::vector<StoredPair> kept = Stored();
    ASSERT_EQ(kept.size(), first.size());
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].powerA, first[i].powerA);
    // ...and so does the file now at the catalogue's place.
    const fixtures::TableDump replaced = fixtures::ReadCatalogueTable(catalogue, fixtures::FixturePassword(), "GlassPair");
    EXPECT_EQ(replaced.rows.size(), first.size());
}

TEST_F(PairSearchTest, EqualAbbeNumbersAreSkippedAndAZeroDivisorRaises) {
    const AnalysisIndices a = IndicesAt(glassA, TheCatalogueState().analysis);
    const double vA = PairAbbeNumber(a);
    EXPECT_FALSE(ComputePair(a, vA, a, 1.0f, 0.0f).has_value());
    // A partner with no dispersion at all.
    AnalysisIndices flat = IndicesAt(Glass(pairglass::F2), TheCatalogueState().analysis);
    flat.shortWave = flat.longWave;
    EXPECT_EQ(ErrorNumberOf([&] { ComputePair(a, vA, flat, 1.0f, 0.0f); }), err::DivisionByZero);
}

TEST_F(PairSearchTest, ThePairQueryListsThePairsInTheOrderOfStoring) {
    Store(1.0f, 0.0f);
    const std::string sql = PairQueryText();
    EXPECT_EQ(sql.find("WHERE"), std::string::npos);
    EXPECT_NE(sql.find(" ORDER BY GlassPair.Glass2ID"), std::string::npos);
    EXPECT_EQ(sql.find("DISTINCTROW"), std::string::npos);
    Recordset rows = db.OpenRecordset(sql, RecordsetType::Dynaset, PairQueryTables());
    std::vector<std::string> names;
    for (; !rows.IsEOF(); rows.MoveNext()) names.push_back(rows.Field("GlassName").ToText());
    EXPECT_EQ(names, (std::vector<std::string>{"K7", "F2", "BK7 NEIGHBOUR", "SF5"}));
    // Order terms come first, the order of storing breaks their ties.
    Recordset bySum = db.OpenRecordset(PairQueryText(" ORDER BY [Source]"), RecordsetType::Dynaset, PairQueryTables());
    names.clear();
    for (; !bySum.IsEOF(); bySum.MoveNext()) names.push_back(bySum.Field("GlassName").ToText());
    EXPECT_EQ(names, (std::vector<std::string>{"BK7 NEIGHBOUR", "K7", "F2", "SF5"}));
}

TEST_F(PairSearchTest, EveryOrderTermSortsThePairQuery) {
    Store(1.0f, 0.0f);
    for (int key = 0; key < kPairSortKeys; ++key) {
        SCOPED_TRACE(key);
        Recordset rows = db.OpenRecordset(PairQueryText(PairOrderBy({key})), RecordsetType::Dynaset, PairQueryTables());
        EXPECT_EQ(rows.RecordCount(), 4);
        // Every bound field of the key is a column of the result.
        if (key >= 1) {
            EXPECT_GE(rows.FieldOrdinal(PairKeyColumn(key, TheCatalogueState().analysis).field), 0);
        }
    }
    const auto names = [&](const std::vector<int>& keys) {
        Recordset rows = db.OpenRecordset(PairQueryText(PairOrderBy(keys)), RecordsetType::Dynaset, PairQueryTables());
        std::vector<std::string> out;
        for (; !rows.IsEOF(); rows.MoveNext()) out.push_back(rows.Field("GlassName").ToText());
        return out;
    };
    EXPECT_EQ(names({0}), (std::vector<std::string>{"BK7 NEIGHBOUR", "F2", "K7", "SF5"}));
    // Vd ascending: SF5 32.21, F2, K7, the neighbour near N-BK7's 64.17.
    EXPECT_EQ(names({2}).front(), "SF5");
    EXPECT_EQ(names({2}).back(), "BK7 NEIGHBOUR");
}

// The pair catalogue with partners whose sort keys tie, differ only in letter case, are Null, or
// hold a text where a number belongs.
class PairRowsTest : public PairSearchTest {
protected:
    CatalogueContent Content() const override {
        CatalogueContent content = PairCatalogue(false);
        content.glasses.push_back(fixtures::SchottF2(10)
                                      .Set("GlassName", std::string("k7"))
                                      .Set("Source", std::string("hoya"))
                                      .Set("CR", std::string("a1"))
                                      .Set("Knoop", std::string("n/a"))
                                      .SetNull("Price"));
        content.glasses.push_back(fixtures::SchottF2(11)
                                      .Set("GlassName", std::string("F2"))
                                      .Set("CR", std::string("A1"))
                                      .Set("Status", std::string("o"))
                                      .SetNull("SchottName")
                                      .SetNull("Knoop"));
        content.glasses.push_back(fixtures::SchottF2(12).Set("GlassName", std::string("f2 b")).SetNull("CR"));
        return content;
    }

    // The Glass2ID of every row, in the rows' order: with Glass2ID unique, the whole order.
    static std::vector<long long> Order(Recordset rows) {
        std::vector<long long> ids;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) ids.push_back(rows.Field("Glass2ID").ToInteger());
        return ids;
    }
};

TEST_F(PairRowsTest, TheRowsHeldInMemoryAreThePairQuerysAndSortAsItSorts) {
    const std::vector<orv::StoredPair> pairs = StorePairs(1.0f, 0.0f).pairs;
    ASSERT_EQ(pairs.size(), 7u);
    const std::optional<Recordset> held = HeldPairRows(data1.GetRecordset(), pairs);
    ASSERT_TRUE(held.has_value());
    const Recordset read = db.OpenRecordset(PairQueryText(), RecordsetType::Dynaset, PairQueryTables());
    // The same columns, and row by row the same values of the same kinds.
    ASSERT_EQ(held->FieldCount(), read.FieldCount());
    ASSERT_EQ(held->RecordCount(), read.RecordCount());
    for (int c = 0; c < read.FieldCount(); ++c) {
        EXPECT_TRUE(EqualsNoCase(held->FieldName(c), read.FieldName(c))) << read.FieldName(c);
        for (long r = 0; r < read.RecordCount(); ++r) {
            const FieldValue& a = held->ValueAt(r, c);
            const FieldValue& b = read.ValueAt(r, c);
            EXPECT_EQ(a.GetKind(), b.GetKind()) << read.FieldName(c) << " row " << r;
            EXPECT_EQ(a.IsNull() ? std::string() : a.ToText(), b.IsNull() ? std::string() : b.ToText())
                << read.FieldName(c) << " row " << r;
        }
    }
    // Every key alone, and keys together: the order the query gives.
    std::vector<std::vector<int>> orders{{}};
    for (int key = 0; key < kPairSortKeys; ++key) orders.push_back({key});
    orders.push_back({15, 0});
    orders.push_back({20, 13, 3});
    orders.push_back({2, 12, 0});
    for (const std::vector<int>& keys : orders) {
        SCOPED_TRACE(PairOrderBy(keys));
        const Recordset sorted = held->Ordered(PairRowOrder(*held, keys));
        EXPECT_EQ(Order(sorted.Clone()),
                  Order(db.OpenRecordset(PairQueryText(PairOrderBy(keys)), RecordsetType::Dynaset, PairQueryTables())));
    }
    // The cases the fixture holds: a name in two cases, a tie, a Null, a text among numbers.
    EXPECT_EQ(Order(held->Ordered(PairRowOrder(*held, {0}))), (std::vector<long long>{3, 2, 6, 7, 1, 5, 4}));
    // Knoop: Nulls first, then the numbers (two equal), then the text "n/a".
    EXPECT_EQ(Order(held->Ordered(PairRowOrder(*held, {13}))), (std::vector<long long>{1, 2, 6, 7, 3, 4, 5}));
}

TEST_F(PairSearchTest, FocalSamplesAgreeWithAnIndependentCalculation) {
    CatalogueState& c = TheCatalogueState();
    c.otherGlass = Glass(pairglass::F2);
    const GlassRecord b = c.otherGlass;
    const AnalysisWavelengths& w = c.analysis;
    const auto n = [](const GlassRecord& g, double nm) {
        SpectralLine line;
        MakeSpectralLine(static_cast<float>(nm), line);
        return RefractiveIndex(line, g);
    };
    for (const float v : {0.0f, 45.0f}) {
        SCOPED_TRACE(v);
        c.doubletPower = 2.0f;
        c.doubletV = v;
        // The thin doublet's power at each wavelength, each element scaled by its (n - 1).
        const double vA = (n(glassA, w.Mid.Wave) - 1) / (n(glassA, w.Short.Wave) - n(glassA, w.Long.Wave));
        const double vB = (n(b, w.Mid.Wave) - 1) / (n(b, w.Short.Wave) - n(b, w.Long.Wave));
        const double kA = ((v == 0 ? 0.0 : 2.0 / v) - 2.0 / vB) / (1 / vA - 1 / vB);
        const double kB = 2.0 - kA;
        const auto expected = [&](double nm) {
            const double power = kA * (n(glassA, nm) - 1) / (n(glassA, w.Mid.Wave) - 1) +
                                 kB * (n(b, nm) - 1) / (n(b, w.Mid.Wave) - 1);
            return 2.0 / power;
        };
        const std::vector<FocalSample> s = SampleFocalCurve(
            FocalSampleRange(400.0f, 1000.0f, DoubletLimits{0.0f, 0.0f, 5000.0f, 5000.0f}), kDoubletSampleCount,
            [](float nm) { return DoubletRelativeFocalLength(MakeProbeLine(nm)); });
        ASSERT_EQ(s.size(), 51u);
        for (const FocalSample& p : s) EXPECT_NEAR(p.f, expected(p.nm), 2e-6) << p.nm;
        const double fLong = expected(w.Long.Wave), fShort = expected(w.Short.Wave);
        if (v == 0.0f)
            EXPECT_NEAR(fLong, fShort, 1e-9);  // an achromat brings Long and Short to one focus
        else
            EXPECT_GT(std::fabs(fLong - fShort), 1e-3);
    }
}

TEST_F(PairSearchTest, AGlassIsReadByItsIdentifierInOrOutOfTheSelection) {
    ASSERT_TRUE(NewSelection(std::string(WholeTableSql) + "WHERE GlassID = 3"));
    GlassRecord g;
    for (const long long id : {pairglass::NBK7, pairglass::SF5}) {
        ASSERT_TRUE(ReadGlassById(db, &data1.GetRecordset(), static_cast<std::int32_t>(id), g)) << id;
        EXPECT_EQ(g.GlassID, id);
    }
    EXPECT_EQ(g.GlassName, "SF5");
    // A glass the catalogue does not hold leaves the record as it was.
    EXPECT_FALSE(ReadGlassById(db, &data1.GetRecordset(), 6, g));
    EXPECT_FALSE(ReadGlassById(db, nullptr, 100000, g));
    EXPECT_EQ(g.GlassName, "SF5");
}

}  // namespace
}  // namespace orv::test
