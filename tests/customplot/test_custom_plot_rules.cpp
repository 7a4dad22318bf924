// The custom plot's rules without a window: default scales for each waveband and relative axes,
// axes checked on entry, picking, the range of defined values, the options dialog's entry and
// thickness rules, and the scales dialog's edits, Defaults and OK.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "customplot/CustomPlotRules.h"
#include "customplot/CustomScales.h"
#include "platform/runtime/NumberLocale.h"
#include "tests/views/ViewsFixture.h"
#include "views/plot/PlotPicking.h"
#include "views/plot/ScalesRules.h"

namespace orv::test {
namespace {

class CustomPlotRulesTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        UseDLineSystem();
    }
};

PlotAxisSpec Axis(short quantity, bool relative = false) {
    PlotAxisSpec a;
    a.nAxisType = quantity;
    a.bRelDisp = relative;
    return a;
}

TEST_F(CustomPlotRulesTest, DefaultScalesFollowTheQuantityTheWavebandAndTheRelativeSwitch) {
    ScaleSet v;
    GridSteps g;
    // Nothing stored: n across 1.4 to 2.1, V up from 20 to 95.
    LoadDefaultScale(Axis(param::Index), Axis(param::Abbe), v, g);
    EXPECT_FLOAT_EQ(v.Left, 1.4f);
    EXPECT_FLOAT_EQ(v.Right, 2.1f);
    EXPECT_FLOAT_EQ(v.Top, 95.0f);
    EXPECT_FLOAT_EQ(v.Bottom, 20.0f);
    EXPECT_FLOAT_EQ(g.MajorX, 0.05f);
    EXPECT_FLOAT_EQ(g.MinorX, 0.01f);
    EXPECT_FLOAT_EQ(g.MajorY, 5.0f);
    EXPECT_FLOAT_EQ(g.MinorY, 1.0f);
    // Relative PCs: the relative words on either axis; plain PCs its plain words.
    LoadDefaultScale(Axis(5, true), Axis(5, true), v, g);
    EXPECT_FLOAT_EQ(v.Left, -0.071f);
    EXPECT_FLOAT_EQ(v.Right, 0.028f);
    EXPECT_FLOAT_EQ(v.Top, 0.028f);
    EXPECT_FLOAT_EQ(v.Bottom, -0.071f);
    EXPECT_FLOAT_EQ(g.MajorX, 0.01f);
    LoadDefaultScale(Axis(5), Axis(param::Abbe), v, g);
    EXPECT_FLOAT_EQ(v.Left, 0.44f);
    // V across runs from high to low.
    LoadDefaultScale(Axis(param::Abbe), Axis(param::Index), v, g);
    EXPECT_FLOAT_EQ(v.Left, 95.0f);
    EXPECT_FLOAT_EQ(v.Right, 20.0f);

    // Moving the very long wavelength puts PCs in a custom waveband: its custom-waveband sets,
    // the user one while flagged; V stays on the standard lines and its standard set.
    MoveOne(0, 900.0f);
    ASSERT_TRUE(IsUserWavelengthParam(5));
    ASSERT_FALSE(IsUserWavelengthParam(param::Abbe));
    LoadDefaultScale(Axis(5), Axis(param::Abbe), v, g);
    EXPECT_FLOAT_EQ(v.Left, 0.4f);
    EXPECT_FLOAT_EQ(v.Right, 0.6f);
    EXPECT_FLOAT_EQ(v.Top, 95.0f);
    PlotScaleRec& pcs = ParamCatalogueOf(5);
    pcs.Sets[scaleset::UserCustom].Left = 0.45f;
    pcs.Sets[scaleset::User].Left = 0.47f;
    LoadDefaultScale(Axis(5), Axis(param::Abbe), v, g);
    EXPECT_FLOAT_EQ(v.Left, 0.4f) << "no user flag yet";
    pcs.UserDefault = true;
    LoadDefaultScale(Axis(5), Axis(param::Abbe), v, g);
    EXPECT_FLOAT_EQ(v.Left, 0.4f) << "the standard flag does not reach the custom waveband";
    pcs.UserDefaultCustom = true;
    LoadDefaultScale(Axis(5), Axis(param::Abbe), v, g);
    EXPECT_FLOAT_EQ(v.Left, 0.45f);
}

TEST_F(CustomPlotRulesTest, AxesFromOutsideAreCheckedOnEntry) {
    struct Case {
        PlotAxisSpec in;
        PlotAxisSpec out;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {{-1, 6, 10.0f, false}, {3, 6, 10.0f, false}},      // quantity below the range: the default
        {{21, 6, 10.0f, false}, {3, 6, 10.0f, false}},      // above it
        {{20, 6, 10.0f, false}, {20, 6, 10.0f, false}},     // the last one kept
        {{10, 0, 10.0f, false}, {10, 6, 10.0f, false}},     // column 0
        {{10, 13, 10.0f, false}, {10, 6, 10.0f, false}},    // column beyond the twelve
        {{10, 12, 10.0f, false}, {10, 12, 10.0f, false}},
        {{11, 1, 0.0f, false}, {11, 1, 10.0f, false}},      // thickness 0
        {{11, 1, -5.0f, false}, {11, 1, 10.0f, false}},     // negative
        {{11, 1, 1000.0f, false}, {11, 1, 1000.0f, false}},  // the largest kept
        {{11, 1, 1000.5f, false}, {11, 1, 10.0f, false}},
        {{11, 1, nan, false}, {11, 1, 10.0f, false}},
        {{3, 6, 10.0f, true}, {3, 6, 10.0f, false}},        // relative only for 5 to 8
        {{8, 6, 10.0f, true}, {8, 6, 10.0f, true}},
    };
    for (const Case& c : cases) {
        const PlotAxisSpec a = CheckedAxis(c.in, 3);
        SCOPED_TRACE(testing::Message() << c.in.nAxisType << " " << c.in.nTransField << " " << c.in.sTransWidth);
        EXPECT_EQ(a.nAxisType, c.out.nAxisType);
        EXPECT_EQ(a.nTransField, c.out.nTransField);
        EXPECT_EQ(a.sTransWidth, c.out.sTransWidth);
        EXPECT_EQ(a.bRelDisp, c.out.bRelDisp);
    }
}

TEST_F(CustomPlotRulesTest, PickingTakesTheNearestPlottedGlassWithinItsBox) {
    // n across 1.4 .. 2.1 (box 0.0233), V up 20 .. 95 (box 2.5).
    const ScaleSet view = View(1.4f, 2.1f, 95.0f, 20.0f);
    const std::vector<float> xs = {1.60f, 1.61f, 1.61f, 1.40f, 1.80f};
    const std::vector<float> ys = {60.0f, 61.0f, 61.0f, 50.0f, 40.0f};
    const std::vector<std::int32_t> ids = {11, 12, 13, 14, 15};
    struct Case {
        float x, y;
        std::int32_t id;
    };
    const Case cases[] = {
        {1.601f, 60.1f, 11},   // nearest
        {1.611f, 61.0f, 13},   // two at one point: the later position
        {1.41f, 50.0f, 0},     // the glass on the left edge is not plotted
        {1.80f, 42.6f, 0},     // 2.6 away in V: outside the box however close in n
        {1.80f, 42.4f, 15},
        {1.824f, 40.0f, 0},    // 0.024 away in n
        {1.75f, 80.0f, 0},     // nothing near
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestGlass(xs.data(), ys.data(), ids.data(), 5, c.x, c.y, view), c.id) << c.x << " " << c.y;
    // The same with V across, running from high to low.
    const ScaleSet reversed = View(95.0f, 20.0f, 2.1f, 1.4f);
    EXPECT_EQ(NearestGlass(ys.data(), xs.data(), ids.data(), 5, 60.5f, 1.6f, reversed), 11);
}

TEST_F(CustomPlotRulesTest, TheRangeComesFromDefinedValuesOnly) {
    const float xs[] = {-1.0f, 80.0f, 92.0f, -1.0f};
    const float ys[] = {1.5f, 1.7f, -1.0f, 1.6f};
    const std::uint8_t xDefined[] = {0, 1, 1, 0};
    const std::uint8_t yDefined[] = {1, 1, 0, 1};
    const PlotDataRange r = CustomDataExtents(xs, ys, xDefined, yDefined, 4);
    EXPECT_FLOAT_EQ(r.XMin, 80.0f);
    EXPECT_FLOAT_EQ(r.XMax, 92.0f);
    EXPECT_FLOAT_EQ(r.YMin, 1.5f);
    EXPECT_FLOAT_EQ(r.YMax, 1.7f);
    // No glass with a defined value: no range, and the note is empty.
    const std::uint8_t none[] = {0, 0, 0, 0};
    const PlotDataRange empty = CustomDataExtents(xs, ys, none, none, 4);
    EXPECT_EQ(RangeNoteText(empty, "Int. Trans", "nd"), "");
}

TEST_F(CustomPlotRulesTest, MarkersBandAndPanFollowTheAxisDirections) {
    // A marker's corner is left of and above the point on the screen, whichever way x runs.
    const CustomMarkerPlace rising = PlaceCustomMarker(1.6f, 60.0f, 0.01f, 1.0f, View(1.4f, 2.1f, 95.0f, 20.0f));
    EXPECT_TRUE(rising.inside);
    EXPECT_FLOAT_EQ(rising.left, 1.6f - 0.0045f);
    EXPECT_FLOAT_EQ(rising.top, 60.45f);
    const CustomMarkerPlace falling = PlaceCustomMarker(60.0f, 1.6f, 1.0f, 0.01f, View(95.0f, 20.0f, 2.1f, 1.4f));
    EXPECT_FLOAT_EQ(falling.left, 60.45f);
    EXPECT_FALSE(PlaceCustomMarker(1.6f, 94.9f, 0.01f, 1.0f, View(1.4f, 2.1f, 95.0f, 20.0f)).inside);

    // A band gives the same view drawn either way; with V across it still runs high to low.
    const ScaleSet a = CustomBandView(1.5f, 40.0f, 1.7f, 70.0f, param::Index);
    const ScaleSet b = CustomBandView(1.7f, 70.0f, 1.5f, 40.0f, param::Index);
    EXPECT_EQ(a, b);
    EXPECT_FLOAT_EQ(a.Left, 1.5f);
    EXPECT_FLOAT_EQ(a.Top, 70.0f);
    const ScaleSet v = CustomBandView(40.0f, 1.5f, 70.0f, 1.7f, param::Abbe);
    EXPECT_FLOAT_EQ(v.Left, 70.0f);
    EXPECT_FLOAT_EQ(v.Right, 40.0f);
    // A band narrower or lower than the zoom limits is a click.
    EXPECT_TRUE(CustomBandIsClick(1.5f, 40.0f, 1.5009f, 70.0f, 0.001f, 0.1f));
    EXPECT_TRUE(CustomBandIsClick(1.5f, 40.0f, 1.7f, 40.09f, 0.001f, 0.1f));
    EXPECT_FALSE(CustomBandIsClick(1.5f, 40.0f, 1.5011f, 40.11f, 0.001f, 0.1f));

    // Pan 0 and 10000 put the view at the two ends of the relative extents, its span kept.
    ScaleSet view = View(-0.02f, 0.0f, 0.01f, -0.01f);
    PanCustomHorizontal(view, Axis(5, true), 0);
    EXPECT_FLOAT_EQ(view.Left, -0.071f);
    EXPECT_FLOAT_EQ(view.Right - view.Left, 0.02f);
    PanCustomHorizontal(view, Axis(5, true), kPanBarMax);
    EXPECT_NEAR(view.Right, 0.028f, 1e-6);
    PanCustomVertical(view, Axis(5, true), 0);
    EXPECT_FLOAT_EQ(view.Top, 0.028f);
    PanCustomVertical(view, Axis(5, true), kPanBarMax);
    EXPECT_NEAR(view.Bottom, -0.071f, 1e-6);
    EXPECT_NEAR(view.Top - view.Bottom, 0.02f, 1e-6);
    // V across pans from its high end.
    ScaleSet vView = View(60.0f, 40.0f, 2.0f, 1.5f);
    PanCustomHorizontal(vView, Axis(param::Abbe), 0);
    EXPECT_FLOAT_EQ(vView.Left, 95.0f);
    EXPECT_FLOAT_EQ(vView.Right, 75.0f);
}

TEST_F(CustomPlotRulesTest, OptionsOpenWithUsableTransmissionFieldsAndCheckThickness) {
    struct Entry {
        short field;
        float width;
        short wantField;
        float wantWidth;
    };
    const Entry entries[] = {{0, 0.0f, 6, 10.0f}, {3, -5.0f, 3, -5.0f}, {12, 25.0f, 12, 25.0f}};
    for (const Entry& e : entries) {
        short field = e.field;
        float width = e.width;
        PrepareOptionsAxis(field, width);
        EXPECT_EQ(field, e.wantField);
        EXPECT_EQ(width, e.wantWidth);
    }
    // 1000 mm: refused across, accepted up; 0 refused on both.
    EXPECT_FALSE(IsAcceptedThickness(1000.0f, true));
    EXPECT_TRUE(IsAcceptedThickness(1000.0f, false));
    EXPECT_TRUE(IsAcceptedThickness(999.9f, true));
    EXPECT_FALSE(IsAcceptedThickness(0.0f, false));
    EXPECT_EQ(ThicknessRefusal(true), "Thickness must be >0mm and <1000mm.  Please try again.");
    EXPECT_EQ(ThicknessRefusal(false), "Thickness must be >0mm and <=1000mm.  Please try again.");
    EXPECT_EQ(ThicknessText(10.0f), "10.0mm");
    EXPECT_EQ(ThicknessText(-5.0f), "-5.0mm");
}

TEST_F(CustomPlotRulesTest, ScaleEdgesKeepTheDirectionDifferAndStayInTheAllowedRange) {
    CustomScalesEditor e(param::Abbe, false, param::Index, false);
    EXPECT_FLOAT_EQ(e.X().first, 95.0f);
    EXPECT_FLOAT_EQ(e.Y().first, 2.1f);
    EXPECT_FALSE(e.X().user);
    struct Case {
        bool x;
        int box;
        float value;
        bool taken;
    };
    // V across: 95 .. 20, allowed 0 .. 5000; n up: 2.1 .. 1.4, allowed 1 .. 3.
    const Case cases[] = {
        {true, 0, 10.0f, false},    // a left edge below the right one reverses the axis
        {true, 0, 20.0f, false},    // equal to the right edge
        {true, 0, 5000.0f, true},   // the allowed maximum itself
        {true, 0, 5000.5f, false},  // beyond it
        {true, 1, 0.0f, true},      // the allowed minimum itself
        {true, 2, 0.0f, false},     // a grid of 0
        {true, 2, 5000.0f, false},  // equal to the span (5000 - 0)
        {true, 2, 100.0f, true},
        {false, 1, 2.2f, false},    // a bottom above the top
        {false, 1, 0.9f, false},    // below the allowed range
        {false, 1, 1.0f, true},
        {false, 2, 1.2f, false},    // the span is now 1.1
        {false, 2, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.x ? "x" : "y") << c.box << " " << c.value);
        EXPECT_EQ(c.x ? e.AcceptX(c.box, c.value) : e.AcceptY(c.box, c.value), c.taken);
    }
    EXPECT_FLOAT_EQ(e.X().first, 5000.0f);
    EXPECT_FLOAT_EQ(e.X().second, 0.0f);
    EXPECT_FLOAT_EQ(e.X().grid, 100.0f);
    EXPECT_TRUE(e.X().user);
    EXPECT_FLOAT_EQ(e.Y().second, 1.0f);

    // OK stores each axis into its own record's words and sets the flags.
    e.Store();
    EXPECT_TRUE(ParamCatalogueOf(param::Abbe).UserDefault);
    EXPECT_FLOAT_EQ(ParamCatalogueOf(param::Abbe).Sets[scaleset::User].Left, 5000.0f);
    EXPECT_FLOAT_EQ(ParamCatalogueOf(param::Index).Sets[scaleset::User].Bottom, 1.0f);

    // Reopened it shows the user scales; Defaults then OK clears the flags and keeps the values.
    CustomScalesEditor again(param::Abbe, false, param::Index, false);
    EXPECT_FLOAT_EQ(again.X().first, 5000.0f);
    EXPECT_TRUE(again.X().user);
    again.Defaults();
    EXPECT_FLOAT_EQ(again.X().first, 95.0f);
    again.Store();
    EXPECT_FALSE(ParamCatalogueOf(param::Abbe).UserDefault);
    EXPECT_FALSE(ParamCatalogueOf(param::Index).UserDefault);
    EXPECT_FLOAT_EQ(ParamCatalogueOf(param::Abbe).Sets[scaleset::User].Left, 5000.0f);
}

TEST_F(CustomPlotRulesTest, OneQuantityOnBothAxesKeepsAHorizontalUserScale) {
    // A horizontal user scale and a vertical factory one in one record: the flag stays set.
    CustomScalesEditor e(param::Density, false, param::Density, false);
    ASSERT_TRUE(e.AcceptX(0, 3.0f));
    e.Store();
    const PlotScaleRec& rec = ParamCatalogueOf(param::Density);
    EXPECT_TRUE(rec.UserDefault);
    EXPECT_FLOAT_EQ(rec.Sets[scaleset::User].Left, 3.0f);
    EXPECT_FLOAT_EQ(rec.Sets[scaleset::User].Top, 7.0f) << "the vertical words as they were";
}

TEST_F(CustomPlotRulesTest, RelativeAxesEditAndStoreTheirRelativeWords) {
    CustomScalesEditor e(5, true, param::Abbe, false);
    EXPECT_FLOAT_EQ(e.X().first, -0.071f);
    EXPECT_EQ(e.XCaption(), "Relative PCs");
    EXPECT_FALSE(e.AcceptX(0, -101.0f));  // the relative range is -100 .. 100
    EXPECT_TRUE(e.AcceptX(0, -0.05f));
    e.Store();
    const PlotScaleRec& rec = ParamCatalogueOf(5);
    EXPECT_FLOAT_EQ(rec.Sets[scaleset::User].RelLeft, -0.05f);
    EXPECT_FLOAT_EQ(rec.Sets[scaleset::User].Left, 0.44f);
    // A transmittance is named by its short name.
    CustomScalesEditor t(param::IntTrans, false, param::TotTrans, false);
    EXPECT_EQ(t.XCaption(), "Int. Trans");
    EXPECT_EQ(t.YCaption(), "Tot. Trans");
}

}  // namespace
}  // namespace orv::test
