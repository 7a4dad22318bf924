// The Scales dialog's rules without its window: the values it opens on, the checks on typed
// values, what OK stores, and the texts of the boxes and the range note.
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "platform/runtime/NumberLocale.h"
#include "views/plot/ScalesRules.h"

namespace orv::test {
namespace {

// Every test runs under the invariant number locale. m_locale is set when the fixture is built,
// before SetUp replaces the locale, so TearDown puts back the locale that was in force before the
// test.
class ScalesRulesTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        UserNumberLocale() = NumberLocale::Invariant();
    }
    void TearDown() override {
        UserNumberLocale() = m_locale;
        ViewsTest::TearDown();
    }
    NumberLocale m_locale = UserNumberLocale();

    // Writes one stored scale set of a plot type in place. Its arguments go left, right, top,
    // bottom, gridX, gridY, which is not the x-then-y order that ExpectWork uses.
    static void PutUserSet(int type, int set, float left, float right, float top, float bottom, float gridX,
                           float gridY) {
        ScaleSet& s = PlotScalesOf(type).Sets[set];
        s.Left = left;
        s.Right = right;
        s.Top = top;
        s.Bottom = bottom;
        s.GridX = gridX;
        s.GridY = gridY;
    }
    // Compares the editor's working values with float tolerance: the x axis (left, right, grid)
    // first, then the y axis (top, bottom, grid).
    static void ExpectWork(const ScalesWork& w, float left, float right, float gridX, float top, float bottom,
                           float gridY) {
        EXPECT_FLOAT_EQ(w.Left, left);
        EXPECT_FLOAT_EQ(w.Right, right);
        EXPECT_FLOAT_EQ(w.GridX, gridX);
        EXPECT_FLOAT_EQ(w.Top, top);
        EXPECT_FLOAT_EQ(w.Bottom, bottom);
        EXPECT_FLOAT_EQ(w.GridY, gridY);
    }
};

TEST_F(ScalesRulesTest, OpensOnTheStoredFactoryOrELineSet) {
    ScalesEditor factory(plottype::NdVd);
    ExpectWork(factory.Work(), 95, 20, 5, 2.1f, 1.4f, 0.05f);
    EXPECT_FALSE(factory.Work().UserDefault);

    // With UserDefault set on the record, the editor opens on the User set written on the next
    // line, not on the factory view.
    PlotScalesOf(plottype::PdCVd).UserDefault = true;
    PutUserSet(plottype::PdCVd, scaleset::User, 90, 25, 0.36f, 0.24f, 10, 0.02f);
    ScalesEditor stored(plottype::PdCVd);
    ExpectWork(stored.Work(), 90, 25, 10, 0.36f, 0.24f, 0.02f);
    EXPECT_TRUE(stored.Work().UserDefault);

    // Under the e-line system the y values match neither the stored set nor the factory set, yet
    // the flag stays on. LoadFactoryScale then moves the y values to 0.37..0.23 and clears the
    // flag.
    UseELineSystem();
    ScalesEditor eLine(plottype::PdCVd);
    ExpectWork(eLine.Work(), 95, 20, 5, 0.52f, 0.45f, 0.01f);
    EXPECT_TRUE(eLine.Work().UserDefault) << "the flag still comes from the table";
    eLine.LoadFactoryScale();
    ExpectWork(eLine.Work(), 95, 20, 5, 0.37f, 0.23f, 0.01f);
    EXPECT_FALSE(eLine.Work().UserDefault);

    // A custom waveband reads set 3 (set 4 once its flag is set).
    MoveOne(2, 600.0f);
    // Only the x values differ from the plain factory view here (100..0 instead of 95..20); y
    // keeps 2.1..1.4 and the 0.05 grid.
    ScalesEditor custom(plottype::NdVd);
    ExpectWork(custom.Work(), 100, 0, 5, 2.1f, 1.4f, 0.05f);
}

TEST_F(ScalesRulesTest, RefusedValuesLeaveTheWorkingValuesAsTheyWere) {
    struct Case {
        const char* what;
        bool x;
        int index;
        float value;
    };
    // Plot type 1 at its factory view: left 95, right 20, x grid 5, top 2.1, bottom 1.4, y grid 0.05;
    // x bounds 0..5000, y bounds 1..10.
    const Case cases[] = {
        {"left reverses the axis", true, 0, 15},
        {"left equals the right edge", true, 0, 20},
        {"left above XMax", true, 0, 6000},
        {"left below XMin", true, 0, -1},
        {"right reverses the axis", true, 1, 100},
        {"right equals the left edge", true, 1, 95},
        {"x grid zero", true, 2, 0},
        {"x grid negative", true, 2, -5},
        {"x grid equal to the span", true, 2, 75},
        {"x grid above the span", true, 2, 80},
        {"top reverses the axis", false, 0, 1.2f},
        {"top equals the bottom", false, 0, 1.4f},
        {"top above YMax", false, 0, 10.5f},
        {"bottom below YMin", false, 1, 0.9f},
        {"bottom equals the top", false, 1, 2.1f},
        {"bottom reverses the axis", false, 1, 2.5f},
        {"y grid zero", false, 2, 0},
        {"y grid above the span", false, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScalesEditor e(plottype::NdVd);
        // The x flag chooses the axis. Index 0 is left or top, 1 is right or bottom, and 2 is that
        // axis's grid.
        EXPECT_FALSE(c.x ? e.AcceptXValue(c.index, c.value) : e.AcceptYValue(c.index, c.value));
        ExpectWork(e.Work(), 95, 20, 5, 2.1f, 1.4f, 0.05f);
        EXPECT_FALSE(e.Work().UserDefault);
        EXPECT_FALSE(e.Edited());
    }
}

// Accepting the value already in force returns true but sets neither Edited nor UserDefault. The
// first value that changes something sets both.
TEST_F(ScalesRulesTest, AcceptedValuesMarkAnEditOnlyWhenTheyChange) {
    ScalesEditor e(plottype::NdVd);
    EXPECT_TRUE(e.AcceptXValue(0, 95)) << "the value in force is acceptable";
    EXPECT_FALSE(e.Edited());
    EXPECT_FALSE(e.Work().UserDefault);

    EXPECT_TRUE(e.AcceptXValue(0, 5000)) << "XMax itself is allowed";
    EXPECT_TRUE(e.Edited());
    EXPECT_TRUE(e.Work().UserDefault);
    EXPECT_TRUE(e.AcceptXValue(0, 60));
    // A grid of 39.5 is accepted because it is below the span of 60 - 20 = 40.
    EXPECT_TRUE(e.AcceptXValue(2, 39.5f));
    // Narrowing the span below the grid step keeps the grid step.
    EXPECT_TRUE(e.AcceptXValue(1, 40));
    ExpectWork(e.Work(), 60, 40, 39.5f, 2.1f, 1.4f, 0.05f);
    // With bottom at 1.0 the y span becomes 2.1 - 1.0 = 1.1, so a y grid of 0.2 is accepted.
    EXPECT_TRUE(e.AcceptYValue(1, 1.0f)) << "YMin itself is allowed";
    EXPECT_TRUE(e.AcceptYValue(2, 0.2f));
    ExpectWork(e.Work(), 60, 40, 39.5f, 2.1f, 1.0f, 0.2f);
}

// OK after an edit writes the working view into set 2, turns UserDefault on and makes
// StoredSetNumber report 2. A later editor opens on that stored left of 90. Storing the factory
// view turns the flag off and reports set 1 again.
TEST_F(ScalesRulesTest, OkStoresEditsAndDefaultsRestoresTheFactoryView) {
    ScalesEditor edited(plottype::NdVd);
    ASSERT_TRUE(edited.AcceptXValue(0, 90));
    edited.StoreUserScale();
    const PlotScaleRec& rec = PlotScalesOf(plottype::NdVd);
    EXPECT_TRUE(rec.UserDefault);
    EXPECT_FLOAT_EQ(rec.Sets[2].Left, 90);
    EXPECT_FLOAT_EQ(rec.Sets[2].Right, 20);
    EXPECT_FLOAT_EQ(rec.Sets[2].GridY, 0.05f);
    EXPECT_EQ(StoredSetNumber(plottype::NdVd), 2);

    ScalesEditor defaults(plottype::NdVd);
    ExpectWork(defaults.Work(), 90, 20, 5, 2.1f, 1.4f, 0.05f);
    defaults.LoadFactoryScale();
    defaults.StoreUserScale();
    EXPECT_FALSE(rec.UserDefault);
    EXPECT_EQ(StoredSetNumber(plottype::NdVd), 1);
    EXPECT_FLOAT_EQ(rec.Sets[2].Left, 90) << "the old user values stay, unread";
}

TEST_F(ScalesRulesTest, ELineOkWithoutAnEditLeavesTheStandardUserSetAlone) {
    PlotScaleRec& rec = PlotScalesOf(plottype::PdCVd);
    rec.UserDefault = true;
    PutUserSet(plottype::PdCVd, scaleset::User, 90, 25, 0.36f, 0.24f, 10, 0.02f);
    // A full copy of the record, so the comparison after OK checks every field.
    const PlotScaleRec before = rec;
    UseELineSystem();

    ScalesEditor e(plottype::PdCVd);
    // Re-entering the value already shown is not an edit, so the OK that follows writes nothing.
    EXPECT_TRUE(e.AcceptYValue(0, 0.52f)) << "passing through the top box re-applies its value";
    e.StoreUserScale();
    EXPECT_EQ(rec, before);

    // After a real edit, OK writes the e-line bottom of 0.45 into set 2 along with the new top,
    // replacing the stored 0.24.
    ScalesEditor edit(plottype::PdCVd);
    ASSERT_TRUE(edit.AcceptYValue(0, 0.55f));
    edit.StoreUserScale();
    EXPECT_TRUE(rec.UserDefault);
    EXPECT_FLOAT_EQ(rec.Sets[2].Top, 0.55f);
    EXPECT_FLOAT_EQ(rec.Sets[2].Bottom, 0.45f) << "an edited OK stores the whole e-line view";
}

// With the waveband moved, OK turns on UserDefaultCustom instead of UserDefault and writes set 4.
// Its right edge of 0 comes from the 100..0 custom view the editor opened on.
TEST_F(ScalesRulesTest, CustomWavebandEditsSetsThreeAndFourOnly) {
    MoveOne(2, 600.0f);
    ScalesEditor e(plottype::NdVd);
    ASSERT_TRUE(e.AcceptXValue(0, 80));
    e.StoreUserScale();
    const PlotScaleRec& rec = PlotScalesOf(plottype::NdVd);
    EXPECT_TRUE(rec.UserDefaultCustom);
    EXPECT_FALSE(rec.UserDefault);
    EXPECT_FLOAT_EQ(rec.Sets[4].Left, 80);
    EXPECT_FLOAT_EQ(rec.Sets[4].Right, 0);
    EXPECT_FLOAT_EQ(rec.Sets[2].Left, 0) << "set 2 was never written";
}

TEST_F(ScalesRulesTest, BoxTextsRoundToThreeOrFourDecimals) {
    EXPECT_EQ(ScaleEdgeText(95.0f), "95.0");
    EXPECT_EQ(ScaleEdgeText(1.4f), "1.4");
    EXPECT_EQ(ScaleEdgeText(0.12345f), "0.123");
    EXPECT_EQ(ScaleGridText(0.05f), "0.05");
    EXPECT_EQ(ScaleGridText(0.00123f), "0.0012");
}

// Surrounding spaces are trimmed. 3.5e38 is refused because it is above the largest float, and
// "1,5" fails because SetUp chose the invariant locale.
TEST_F(ScalesRulesTest, EntriesBeyondTheFloatRangeOrNotFiniteAreRefused) {
    EXPECT_FLOAT_EQ(ParseScaleEntry("2.5").value_or(-1), 2.5f);
    EXPECT_FLOAT_EQ(ParseScaleEntry(" -40 ").value_or(0), -40.0f);
    for (const char* text : {"", "abc", "1e39", "-1e39", "3.5e38", "inf", "nan", "1,5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseScaleEntry(text).has_value());
    }
}

// A filled range lists the y name first and then the x name, each running from low to high in
// edge-text format, so 95 prints as "95.0".
TEST_F(ScalesRulesTest, RangeNoteIsEmptyUnlessAGlassQualified) {
    EXPECT_EQ(RangeNoteText(PlotDataRange{}, "Vd", "nd"), "");
    EXPECT_EQ(RangeNoteText(PlotDataRange::Start(), "Vd", "nd"), "") << "no glass inside the data";
    const PlotDataRange r{95.0f, 20.5f, 2.003f, 1.457f};
    EXPECT_EQ(RangeNoteText(r, "Vd", "nd"),
              "Range of values for selected glasses\n    nd: 1.457 -> 2.003\n    Vd: 20.5 -> 95.0");
}

}  // namespace
}  // namespace orv::test
