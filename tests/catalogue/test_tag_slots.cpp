// The tag slots: the stored text of a slot, finding a tagged glass in the selection, filling and
// freeing slots with their curves, and the hand-over buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/TagSlots.h"
#include "tests/catalogue/CatalogueDbFixture.h"

namespace orv::test {
namespace {

TEST(TaggedGlassSetting, StoredTextAndItsReading) {
    struct Case {
        std::string name, maker, stored;
    };
    const std::vector<Case> cases = {
        {"K7", "SCHOTT", "K7|SCHOTT"},
        {" K7 ", " SCHOTT", " K7 | SCHOTT"},  // neither part trimmed
        {"O'HARA'S TEST", "HOYA", "O'HARA'S TEST|HOYA"},
        {"A|B", "QUILL|MARSH", "A\\|B|QUILL\\|MARSH"},  // the separator inside a part is escaped
        {"C:\\GLASS\\", "X", "C:\\\\GLASS\\\\|X"},      // and so is the escape character
        {"K7", "", "K7|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(TaggedGlassSettingValue(c.name, c.maker), c.stored);
        std::string name = "old", maker = "old";
        ASSERT_TRUE(SplitTaggedGlassSetting(c.stored, name, maker));
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(maker, c.maker);
    }
    // A blank name stores the empty text, whatever the maker.
    EXPECT_EQ(TaggedGlassSettingValue("   ", "SCHOTT"), "");
    EXPECT_EQ(TaggedGlassSettingValue("", ""), "");
}

TEST(TaggedGlassSetting, ValuesThatNameNoSlotAreRefused) {
    for (const std::string value : {"", "   ", "K7", "K7|SCHOTT|X", "||", "K7\\|SCHOTT"}) {
        SCOPED_TRACE(value);
        std::string name = "kept", maker = "kept";
        EXPECT_FALSE(SplitTaggedGlassSetting(value, name, maker));
        EXPECT_EQ(name, "kept");
        EXPECT_EQ(maker, "kept");
    }
    // A backslash before any other character stays, as values stored without escapes had it.
    std::string name, maker;
    ASSERT_TRUE(SplitTaggedGlassSetting("A\\B|X\\", name, maker));
    EXPECT_EQ(name, "A\\B");
    EXPECT_EQ(maker, "X\\");
}

// K7, F2, two glasses of the selection (one with an apostrophe) whose curves differ when
// filtered, and a glass that later selections leave out.
CatalogueContent TagCatalogue() {
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(fixtures::SchottK7(1));
    g.push_back(fixtures::SchottF2(2));
    g.push_back(fixtures::CompleteGlass(3, "N-BK7", "SCHOTT").Set("T500", 1.5));
    g.push_back(fixtures::CompleteGlass(4, "O'HARA'S TEST", "HOYA").Set("T280", 0.0));
    g.push_back(fixtures::CompleteGlass(5, "LEFT OUT", "OHARA").Set("T500", 1.5));
    return content;
}

class TagSlotsTest : public CatalogueDbTest {
protected:
    void SetUp() override {
        CatalogueDbTest::SetUp();
        OpenCatalogue(TagCatalogue());
        StartUp();
    }

    // The glasses of the selection with the ids below the limit.
    void SelectBelow(int id) {
        ASSERT_TRUE(NewSelection(std::string(WholeTableSql) + "WHERE GlassID < " + std::to_string(id)));
    }

    static TransmissionCurve FilteredCurveOf(const std::string& name, const std::string& maker) {
        TransmissionCurve curve;
        LoadTransmissionCurveByName(name, maker, curve);
        return curve;
    }

    // The raw curve of a glass, read here from its row.
    TransmissionCurve RawCurveOf(long long id) {
        Recordset rows = data1.GetRecordset().Clone();
        EXPECT_TRUE(rows.FindFirst(find::FieldEquals("GlassID", FieldValue(id))));
        TransmissionCurve curve;
        ReadRawTransmissionCurve(rows, curve);
        return curve;
    }
};

TEST_F(TagSlotsTest, FindTaggedGlassReadsTheFilteredCurveOfTheSelectionsGlass) {
    std::int32_t id = -5;
    TransmissionCurve curve;
    // Name and maker compare without regard to case; an apostrophe is no quote.
    ASSERT_TRUE(FindTaggedGlass("o'hara's test", "Hoya", id, curve));
    EXPECT_EQ(id, 4);
    // A restored slot's curve is the one a slot tagged now gets: no inner zero, nothing above 1.
    EXPECT_EQ(curve, FilteredCurveOf("O'HARA'S TEST", "HOYA"));
    EXPECT_NE(curve, RawCurveOf(4));

    // Data1 stays where it was.
    EXPECT_EQ(data1.GetRecordset().Field("GlassID").ToInteger(), 1);

    const TransmissionCurve before = curve;
    EXPECT_FALSE(FindTaggedGlass("N-BK7", "HOYA", id, curve));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(curve, before);
    SelectBelow(5);
    EXPECT_FALSE(FindTaggedGlass("LEFT OUT", "OHARA", id, curve)) << "only the selection is searched";
}

TEST_F(TagSlotsTest, LoadTaggedGlassTakesTheCachedGlassWithItsDerivedValues) {
    CatalogueState& state = TheCatalogueState();
    ASSERT_TRUE(LoadTaggedGlass(2, "n-bk7", "schott"));
    const GlassRecord& tagged = state.taggedGlasses[2];
    const GlassRecord& cached = state.glassCache[GlassIdIndex(3)];
    EXPECT_EQ(tagged.GlassID, 3);
    EXPECT_EQ(tagged.GlassName, "N-BK7");
    EXPECT_EQ(tagged.CachePos, cached.CachePos);
    EXPECT_FLOAT_EQ(tagged.VAnalysis, cached.VAnalysis);
    EXPECT_NE(tagged.VAnalysis, 0.0f);
    EXPECT_EQ(state.taggedTransmission[2], FilteredCurveOf("N-BK7", "SCHOTT"));
    EXPECT_FALSE(IsTagSlotFree(2));

    // Nothing to tag: the slots stay as they were.
    const auto slotsBefore = state.taggedGlasses;
    const auto curvesBefore = state.taggedTransmission;
    EXPECT_FALSE(LoadTaggedGlass(0, "  ", "SCHOTT"));
    EXPECT_FALSE(LoadTaggedGlass(3, "K7", "SCHOTT"));
    EXPECT_FALSE(LoadTaggedGlass(-1, "K7", "SCHOTT"));
    EXPECT_FALSE(LoadTaggedGlass(1, "NO SUCH GLASS", "SCHOTT"));
    EXPECT_EQ(state.taggedGlasses, slotsBefore);
    EXPECT_EQ(state.taggedTransmission, curvesBefore);
}

TEST_F(TagSlotsTest, PutTaggedGlassTakesTheCurveByWhereTheGlassComesFrom) {
    CatalogueState& state = TheCatalogueState();
    // From the main window: the glass is the current glass, and its curve is copied.
    MoveTo(3);
    PutTaggedGlass(0, state.glassCache[GlassIdIndex(3)], false);
    EXPECT_EQ(state.taggedGlasses[0].GlassName, "N-BK7");
    EXPECT_EQ(state.taggedTransmission[0], state.currentTransmission);

    // From another window: the filtered curve from the whole catalogue, even for a glass the
    // selection lacks; the record given gets its values at the analysis wavelengths.
    SelectBelow(5);
    GlassRecord outside;
    LoadGlassByName("LEFT OUT", "OHARA", outside);
    outside.VAnalysis = 0.0f;
    PutTaggedGlass(1, outside, true);
    EXPECT_EQ(state.taggedGlasses[1].GlassID, 5);
    EXPECT_NEAR(state.taggedGlasses[1].VAnalysis, state.glassCache[GlassIdIndex(3)].VAnalysis, 1e-4);
    EXPECT_EQ(state.taggedTransmission[1], FilteredCurveOf("LEFT OUT", "OHARA"));
    EXPECT_NE(state.taggedTransmission[1], RawCurveOf(3));

    EXPECT_EQ(ErrorNumberOf([&] { PutTaggedGlass(3, outside, true); }), err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { FreeTaggedGlass(-1); }), err::SubscriptOutOfRange);
}

TEST_F(TagSlotsTest, FreeingASlotEmptiesOnlyItsName) {
    CatalogueState& state = TheCatalogueState();
    ASSERT_TRUE(LoadTaggedGlass(1, "N-BK7", "SCHOTT"));
    const GlassRecord before = state.taggedGlasses[1];
    const TransmissionCurve curve = state.taggedTransmission[1];
    FreeTaggedGlass(1);
    EXPECT_TRUE(IsTagSlotFree(1));
    GlassRecord expected = before;
    expected.GlassName.clear();
    EXPECT_EQ(state.taggedGlasses[1], expected);
    EXPECT_EQ(state.taggedTransmission[1], curve);

    // A free slot is not recomputed with the other glasses; a tagged one is.
    ASSERT_TRUE(LoadTaggedGlass(2, "N-BK7", "SCHOTT"));
    state.taggedGlasses[1].VAnalysis = state.taggedGlasses[2].VAnalysis = -7.0f;
    RecomputeAllGlasses();
    EXPECT_EQ(state.taggedGlasses[1].VAnalysis, -7.0f);
    EXPECT_NE(state.taggedGlasses[2].VAnalysis, -7.0f);
}

TEST_F(TagSlotsTest, TagBufferHandsOverACopy) {
    GlassRecord glass;
    LoadGlassByName("K7", "SCHOTT", glass);
    PutTagBuffer(glass);
    glass.GlassName = "changed after";
    GlassRecord out;
    GetTagBuffer(out);
    EXPECT_EQ(out.GlassName, "K7");
    EXPECT_EQ(out.GlassID, 1);
    out.GlassID = 99;
    GlassRecord again;
    GetTagBuffer(again);
    EXPECT_EQ(again.GlassID, 1);
}

}  // namespace
}  // namespace orv::test
