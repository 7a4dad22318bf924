// The glass maps' rules without a window: coordinates by graph type and line flags, default
// scales, picking, the data range, marker places, the rubber band, panning, the normal lines,
// the stored graph type and the doublet-power answer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "glassmaps/MapRules.h"
#include "tests/views/ViewsFixture.h"

namespace orv::test {
namespace {

PlotValues Glass(float nd, float vd, float nMid, float vAn) {
    PlotValues v;
    v.nd = nd;
    v.Vd = vd;
    v.nFnC = (nd - 1.0f) / vd;
    v.nMid = nMid;
    v.VAnalysis = vAn;
    v.PCs = 0.51;
    v.PdC = 0.30;
    v.PgF = 0.55;
    v.P = {0.61, 0.31, 0.71, 0.56};
    v.within = {-1, -1, -1, -1, -1};
    return v;
}

class MapRulesTest : public ViewsTest {};

TEST_F(MapRulesTest, NdVdCoordinatesFollowTheGraphTypeAndTheFlags) {
    UseDLineSystem();
    const PlotValues g = Glass(1.5f, 50.0f, 1.52f, 48.0f);
    struct Case {
        int type;
        float x, y;
    };
    // At the standard lines: catalogue nd, Vd and nF-nC.
    const Case standard[] = {{1, 50.0f, 1.5f}, {2, 50.0f, 1.0f / 1.5f}, {3, 1.0f / 50.0f, 1.5f},
                             {4, 1.0f / 50.0f, 1.0f / 1.5f}, {5, 0.5f / 50.0f, 1.5f}};
    for (const Case& c : standard) {
        SCOPED_TRACE(c.type);
        const PointFunction p = NdVdPoints(c.type, TheCatalogueState().lineFlags);
        EXPECT_FLOAT_EQ(p.x(g), c.x);
        EXPECT_FLOAT_EQ(p.y(g), c.y);
    }
    // Mid moved off d: n and V at the analysis wavelengths; dn = (n - 1) / V from them.
    MoveOne(2, 550.0f);
    const Case moved[] = {{1, 48.0f, 1.52f}, {4, 1.0f / 48.0f, 1.0f / 1.52f}, {5, 0.52f / 48.0f, 1.52f}};
    for (const Case& c : moved) {
        SCOPED_TRACE(c.type);
        const PointFunction p = NdVdPoints(c.type, TheCatalogueState().lineFlags);
        EXPECT_FLOAT_EQ(p.x(g), c.x);
        EXPECT_FLOAT_EQ(p.y(g), c.y);
    }
    // A V or n of 0 gives the reciprocal 0 and a dispersion of 0.
    const PlotValues zero = Glass(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(NdVdPoints(4, TheCatalogueState().lineFlags).x(zero), 0.0f);
    EXPECT_EQ(NdVdPoints(4, TheCatalogueState().lineFlags).y(zero), 0.0f);
    EXPECT_EQ(NdVdPoints(5, TheCatalogueState().lineFlags).x(zero), 0.0f);
}

TEST_F(MapRulesTest, PartialMapsTakeCatalogueOrAnalysisValuesByTheirOwnFlag) {
    UseDLineSystem();
    const PlotValues g = Glass(1.5f, 50.0f, 1.52f, 48.0f);
    EXPECT_FLOAT_EQ(PartialPoints(PartialMapPCs(), TheCatalogueState().lineFlags).y(g), 0.51f);
    EXPECT_FLOAT_EQ(PartialPoints(PartialMapPdC(), TheCatalogueState().lineFlags).y(g), 0.30f);
    EXPECT_FLOAT_EQ(PartialPoints(PartialMapPgF(), TheCatalogueState().lineFlags).y(g), 0.55f);
    EXPECT_FLOAT_EQ(PartialPoints(PartialMapPgF(), TheCatalogueState().lineFlags).x(g), 50.0f);
    // VLong off s: P(C,s) becomes P(Long, VLong) at catalogue Vd; the others keep their values.
    MoveOne(0, 900.0f);
    EXPECT_FLOAT_EQ(PartialPoints(PartialMapPCs(), TheCatalogueState().lineFlags).y(g), 0.61f);
    EXPECT_FLOAT_EQ(PartialPoints(PartialMapPCs(), TheCatalogueState().lineFlags).x(g), 50.0f);
    EXPECT_FLOAT_EQ(PartialPoints(PartialMapPgF(), TheCatalogueState().lineFlags).y(g), 0.55f);
    // Mid off d: P(C,s) keeps its catalogue value but V is taken at the analysis wavelengths.
    MoveOne(2, 550.0f);
    EXPECT_FLOAT_EQ(PartialPoints(PartialMapPCs(), TheCatalogueState().lineFlags).y(g), 0.51f);
    EXPECT_FLOAT_EQ(PartialPoints(PartialMapPCs(), TheCatalogueState().lineFlags).x(g), 48.0f);
    EXPECT_FLOAT_EQ(PartialPoints(PartialMapPdC(), TheCatalogueState().lineFlags).y(g), 0.31f);

    // Extrapolation is judged by V and the map's own P.
    PlotValues out = g;
    out.within[within::PVShortShort] = 0;
    EXPECT_TRUE(PartialPoints(PartialMapPgF(), TheCatalogueState().lineFlags).Extrapolated(out));
    EXPECT_FALSE(PartialPoints(PartialMapPCs(), TheCatalogueState().lineFlags).Extrapolated(out));
    EXPECT_FALSE(NdVdPoints(1, TheCatalogueState().lineFlags).Extrapolated(out));
    out.within[within::N] = 0;
    EXPECT_TRUE(NdVdPoints(1, TheCatalogueState().lineFlags).Extrapolated(out));
}

TEST_F(MapRulesTest, NormalLines) {
    GlassRecord k7, f2;
    k7.GlassID = 1;
    f2.GlassID = 2;
    k7.VAnalysis = 60.0f;
    f2.VAnalysis = 36.0f;
    k7.P0 = 0.50;
    f2.P0 = 0.44;  // slope 0.06 / 24 = 0.0025
    k7.P3 = 0.53;
    f2.P3 = 0.59;

    UseDLineSystem();
    auto line = PartialNormalLine(PartialMapPCs(), TheCatalogueState().lineFlags, k7, f2);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->a, 0.4029);
    EXPECT_DOUBLE_EQ(line->b, 0.002331);
    line = PartialNormalLine(PartialMapPgF(), TheCatalogueState().lineFlags, k7, f2);
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->b, -0.001682);  // rises to the right, where V falls

    // VLong off s: the P(C,s) line runs through K7 and F2 at the analysis wavelengths.
    MoveOne(0, 900.0f);
    line = PartialNormalLine(PartialMapPCs(), TheCatalogueState().lineFlags, k7, f2);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->b, 0.0025, 1e-12);
    EXPECT_NEAR(line->a + line->b * 60.0, 0.50, 1e-12);
    EXPECT_TRUE(PartialNormalLine(PartialMapPgF(), TheCatalogueState().lineFlags, k7, f2));

    // The e-line system clears the P flags: the reference line again.
    UseELineSystem();
    line = PartialNormalLine(PartialMapPgF(), TheCatalogueState().lineFlags, k7, f2);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->b, (0.53 - 0.59) / 24.0, 1e-12);

    // No line through references with one V, or with a reference missing.
    f2.VAnalysis = 60.0f;
    EXPECT_FALSE(PartialNormalLine(PartialMapPgF(), TheCatalogueState().lineFlags, k7, f2));
    f2.VAnalysis = 36.0f;
    f2.GlassID = 0;
    EXPECT_FALSE(PartialNormalLine(PartialMapPgF(), TheCatalogueState().lineFlags, k7, f2));
}

TEST_F(MapRulesTest, DefaultBlocks) {
    PlotScaleRec& nv = PlotScalesOf(1);
    PlotScaleRec& pgf = PlotScalesOf(9);
    UseDLineSystem();
    EXPECT_EQ(&NdVdDefaultBlock(1), &nv.Sets[1]);
    EXPECT_EQ(&PartialDefaultBlock(PartialMapPgF(), TheCatalogueState().lineFlags), &pgf.Sets[1]);
    nv.UserDefault = true;
    pgf.UserDefault = true;
    EXPECT_EQ(&NdVdDefaultBlock(1), &nv.Sets[2]);
    EXPECT_EQ(&PartialDefaultBlock(PartialMapPgF(), TheCatalogueState().lineFlags), &pgf.Sets[2]);
    // The e-line system: the n:V map keeps set 1 or 2, the partial-dispersion maps take ELine.
    UseELineSystem();
    EXPECT_EQ(&NdVdDefaultBlock(1), &nv.Sets[2]);
    EXPECT_EQ(&PartialDefaultBlock(PartialMapPgF(), TheCatalogueState().lineFlags), &pgf.ELine);
    // A custom waveband: set 3, or 4 while a user default is kept for it.
    MoveOne(2, 550.0f);
    EXPECT_EQ(&NdVdDefaultBlock(1), &nv.Sets[3]);
    nv.UserDefaultCustom = true;
    EXPECT_EQ(&NdVdDefaultBlock(1), &nv.Sets[4]);
    EXPECT_EQ(&PartialDefaultBlock(PartialMapPgF(), TheCatalogueState().lineFlags), &pgf.Sets[3]);

    ScaleSet view;
    GridSteps steps;
    ScaleSet block = View(95, 20, 2.1f, 1.4f);
    block.GridX = 5;
    block.GridY = 0.05f;
    ApplyScaleBlock(block, view, steps);
    EXPECT_EQ(view.Left, 95);
    EXPECT_EQ(view.Bottom, 1.4f);
    EXPECT_FLOAT_EQ(steps.MinorX, 1.0f);
    EXPECT_FLOAT_EQ(steps.MinorY, 0.01f);
}

TEST(MapGeometry, NearestGlassWithinItsBoxAndItsTie) {
    const ScaleSet view = View(90, 30, 2.0f, 1.4f);  // box: 2 across, 0.02 up
    // 0 and 2 lie at the same distance from (60, 1.7); the later one wins.
    std::vector<float> xs{61.0f, 60.0f, 59.0f, 62.0f, 90.0f};
    std::vector<float> ys{1.7f, 1.75f, 1.7f, 1.7f, 1.7f};
    std::vector<std::int32_t> ids{11, 12, 13, 14, 15};
    EXPECT_EQ(NearestGlass(xs.data(), ys.data(), ids.data(), 5, 60.0f, 1.7f, view), 13);
    // Exactly 1/30 of the view away does not count (62 is 2 away); nor does a glass on an edge.
    EXPECT_EQ(NearestGlass(xs.data() + 3, ys.data() + 3, ids.data() + 3, 2, 60.0f, 1.7f, view), 0);
    EXPECT_EQ(NearestGlass(xs.data() + 4, ys.data() + 4, ids.data() + 4, 1, 89.5f, 1.7f, view), 0);
    // Distances weigh both axes in fractions of the view: 0.01 up is 1/60 of the height,
    // 1.5 across 1/40 of the width.
    std::vector<float> xs2{61.5f, 60.0f};
    std::vector<float> ys2{1.7f, 1.71f};
    EXPECT_EQ(NearestGlass(xs2.data(), ys2.data(), ids.data(), 2, 60.0f, 1.7f, view), 12);
    // On a view whose x rises to the right the same holds.
    const ScaleSet rising = View(0.01f, 0.05f, 2.0f, 1.4f);
    std::vector<float> xs3{0.03f};
    EXPECT_EQ(NearestGlass(xs3.data(), ys.data(), ids.data(), 1, 0.031f, 1.7f, rising), 11);
}

TEST(MapGeometry, DataExtentsCountOnlyGlassesInsideTheirData) {
    std::vector<PlotValues> values(3, Glass(1.5f, 50.0f, 1.5f, 50.0f));
    values[1].within[within::V] = 0;
    std::vector<float> xs{40.0f, 90.0f, 60.0f};
    std::vector<float> ys{1.6f, 2.0f, 1.5f};
    const PointFunction p = NdVdPoints(1, StandardLineFlags{true, true});
    const PlotDataRange r = DataExtents(xs.data(), ys.data(), values.data(), 3, p);
    EXPECT_EQ(r, (PlotDataRange{60.0f, 40.0f, 1.6f, 1.5f}));
    values[0].within[within::N] = 0;
    values[2].within[within::N] = 0;
    EXPECT_EQ(DataExtents(xs.data(), ys.data(), values.data(), 3, p), PlotDataRange::Start());
}

TEST(MapGeometry, MarkerPlaceSitsOverThePointAndNeedsItsCornerInside) {
    const ScaleSet falling = View(90, 30, 2.0f, 1.4f);
    MarkerPlace m = PlaceMarker(60.0f, 1.7f, 2.0f, 0.02f, falling);
    EXPECT_TRUE(m.inside);
    EXPECT_FLOAT_EQ(m.left, 60.9f);  // left on the screen is the larger V
    EXPECT_FLOAT_EQ(m.top, 1.709f);
    const ScaleSet rising = View(30, 90, 2.0f, 1.4f);
    EXPECT_FLOAT_EQ(PlaceMarker(60.0f, 1.7f, 2.0f, 0.02f, rising).left, 59.1f);
    // A corner beyond an edge is outside, though the point itself is inside.
    EXPECT_FALSE(PlaceMarker(89.5f, 1.7f, 2.0f, 0.02f, falling).inside);
    EXPECT_FALSE(PlaceMarker(60.0f, 1.995f, 2.0f, 0.02f, falling).inside);
}

TEST(MapGeometry, BandViewAndItsThresholds) {
    const FullExtents full{95, 20, 2.1f, 1.4f};
    // A band 30 wide but 0.0005 high is a click on n:V type 1 (spans 0.1 and 0.001).
    EXPECT_TRUE(BandIsClick(60, 1.6f, 30, 1.6005f, 0.1f, 0.001f));
    EXPECT_FALSE(BandIsClick(60.5f, 1.5f, 60.0f, 1.5625f, 0.5f, 0.0625f));  // exactly the spans zooms
    // On a falling x the left edge is the larger V, whichever way the band was dragged.
    ScaleSet v = BandView(40, 1.5f, 60, 1.7f, true, full);
    EXPECT_EQ(v.Left, 60);
    EXPECT_EQ(v.Right, 40);
    EXPECT_EQ(v.Top, 1.7f);
    EXPECT_EQ(v.Bottom, 1.5f);
    v = BandView(0.03f, 1.5f, 0.01f, 1.7f, false, FullExtents{0.0f, 0.05f, 2.1f, 1.4f});
    EXPECT_EQ(v.Left, 0.01f);
    EXPECT_EQ(v.Right, 0.03f);
    // A band released outside the picture is kept within the full extents.
    v = BandView(50, 1.5f, 120, 0.5f, true, full);
    EXPECT_EQ(v.Left, 95);
    EXPECT_EQ(v.Right, 50);
    EXPECT_EQ(v.Bottom, 1.4f);
}

TEST(MapGeometry, PanBarsReachBothEndsWhicheverWayTheAxisRuns) {
    const FullExtents falling{95, 20, 2.1f, 1.4f};
    ScaleSet v = View(70, 50, 1.8f, 1.6f);
    PanHorizontal(v, falling, 0, true);
    EXPECT_EQ(v.Left, 95);
    EXPECT_EQ(v.Right, 75);
    PanHorizontal(v, falling, kPanBarMax, true);
    EXPECT_EQ(v.Left, 40);
    EXPECT_EQ(v.Right, 20);
    const FullExtents rising{0.0f, 0.05f, 2.1f, 1.4f};
    v = View(0.02f, 0.03f, 1.8f, 1.6f);
    PanHorizontal(v, rising, 0, false);
    EXPECT_FLOAT_EQ(v.Left, 0.0f);
    EXPECT_FLOAT_EQ(v.Right, 0.01f);
    PanHorizontal(v, rising, kPanBarMax, false);
    EXPECT_FLOAT_EQ(v.Right, 0.05f);
    PanVertical(v, falling, 0);
    EXPECT_FLOAT_EQ(v.Top, 2.1f);
    EXPECT_FLOAT_EQ(v.Bottom, 1.9f);
    PanVertical(v, falling, kPanBarMax);
    EXPECT_FLOAT_EQ(v.Bottom, 1.4f);
    EXPECT_FLOAT_EQ(v.Top, 1.6f);
}

TEST(MapGeometry, StoredGraphType) {
    struct Case {
        const char* text;
        int type;
        bool rewrite;
    };
    const Case cases[] = {{"1", 1, false}, {"3", 3, false}, {" 5", 5, false}, {"7", 1, true},
                          {"0", 1, true},  {"abc", 1, true}, {"", 1, true},    {"-1", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool rewrite = false;
        EXPECT_EQ(GraphTypeFromSetting(c.text, rewrite), c.type);
        EXPECT_EQ(rewrite, c.rewrite);
    }
}

}  // namespace
}  // namespace orv::test
