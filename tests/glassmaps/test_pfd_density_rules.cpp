// The P(F,d):V and n:density maps without a window: plotted points, default views, nearest glass,
// marker placement, extents, normal line, band, pan, the power answer and the texts.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/SelectionCache.h"
#include "glassmaps/GraphNdDensityPlot.h"
#include "glassmaps/GraphPFdVdPlot.h"
#include "tests/glassmaps/GlassMapsPFdFixture.h"
#include "views/PlotZoom.h"

namespace orv::test {
namespace {

const MapGlass kGlass{7, 64.17f, 63.9f, 0.6922, 0.7011, 1.5168f, 1.5203f, 2.51f};

StandardLineFlags Flags(bool nd, bool vd, bool pfd, bool eLine = false) {
    StandardLineFlags f;
    f.IsNd = nd;
    f.IsVd = vd;
    f.IsPFd = pfd;
    f.IsELineSet = eLine;
    return f;
}

TEST(GlassMapsPFdPoints, EachMapTakesCatalogueOrAnalysisValuesByItsFlags) {
    const GlassRecord g = kGlass.Record();
    struct Case {
        StandardLineFlags flags;
        MapPoint pfd;
        MapPoint density;
    } cases[] = {
        {Flags(true, true, true), {64.17f, 0.6922f}, {2.51f, 1.5168f}},
        {Flags(true, false, false), {63.9f, 0.7011f}, {2.51f, 1.5168f}},    // Long or Short off C or F
        {Flags(false, false, false), {63.9f, 0.7011f}, {2.51f, 1.5203f}},   // Mid off d
        {Flags(false, true, false), {64.17f, 0.7011f}, {2.51f, 1.5203f}},   // each flag on its own
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PFdVdMap().Point(g, c.flags), c.pfd);
        EXPECT_EQ(NdDensityMap().Point(g, c.flags), c.density);
        // The n:density extents take the index at Mid whatever the flag.
        EXPECT_EQ(NdDensityMap().ExtentPoint(g, c.flags), (MapPoint{2.51f, 1.5203f}));
    }
}

TEST(GlassMapsPFdPoints, InsideDataFollowsTheFlagsEachMapNeeds) {
    GlassRecord g = kGlass.Record();
    g.WithinData = {FlagTrue, FlagTrue, FlagFalse, FlagFalse, FlagFalse};  // P(d,C)/P(F,d) extrapolated
    EXPECT_FALSE(PFdVdMap().InsideData(g));
    EXPECT_TRUE(NdDensityMap().InsideData(g));
    g.WithinData = {FlagFalse, FlagTrue, FlagTrue, FlagTrue, FlagTrue};  // index extrapolated
    EXPECT_TRUE(PFdVdMap().InsideData(g));
    EXPECT_FALSE(NdDensityMap().InsideData(g));
}

TEST(GlassMapsPFdPoints, OtherGlassOnNdDensityTakesItsOwnDensityAndOnTheDLineItsOwnNd) {
    GlassRecord other = kGlass.Record();
    other.density = 3.2f;
    other.nd = 1.6f;
    EXPECT_EQ(NdDensityOtherGlassPoint(other, 1.61f, Flags(true, true, true)), (MapPoint{3.2f, 1.6f}));
    EXPECT_EQ(NdDensityOtherGlassPoint(other, 1.61f, Flags(false, true, true)), (MapPoint{3.2f, 1.61f}));
}

using GlassMapsPFdDefaults = GlassMapsPFdTest;

TEST_F(GlassMapsPFdDefaults, FactoryViewsAndStepsOfBothMaps) {
    ScaleSet view;
    MapGridSteps steps;
    UseDLineSystem();
    ApplyDefaultBlock(PFdVdDefaultBlock(PlotScalesOf(8), Catalogue().lineFlags), view, steps);
    EXPECT_EQ((std::array{view.Left, view.Right, view.Top, view.Bottom}), (std::array{95.0f, 20.0f, 0.77f, 0.63f}));
    EXPECT_FLOAT_EQ(steps.MajorX, 5.0f);
    EXPECT_FLOAT_EQ(steps.MinorX, 1.0f);
    EXPECT_FLOAT_EQ(steps.MajorY, 0.01f);
    EXPECT_FLOAT_EQ(steps.MinorY, 0.002f);
    ApplyDefaultBlock(NdDensityDefaultBlock(PlotScalesOf(10), Catalogue().lineFlags), view, steps);
    EXPECT_EQ((std::array{view.Left, view.Right, view.Top, view.Bottom}), (std::array{2.0f, 7.0f, 2.1f, 1.4f}));
    EXPECT_EQ(steps, (MapGridSteps{1.0f, 0.2f, 0.05f, 0.01f}));
    EXPECT_EQ(NdDensityLoadSteps(), (MapGridSteps{1.0f, 0.2f, 0.05f, 0.01f}));
}

TEST_F(GlassMapsPFdDefaults, BlockChosenByWavelengthsAndUserFlags) {
    // Each block is told apart by its left edge.
    for (int type : {8, 10}) {
        PlotScaleRec& rec = PlotScalesOf(type);
        for (int s = 1; s <= 4; ++s) rec.Sets[s].Left = static_cast<float>(s);
        rec.ELine.Left = 9.0f;
    }
    struct Case {
        const char* name;
        void (*waves)();
        bool user, userCustom;
        float pfdLeft, densityLeft;
    } cases[] = {
        {"d line, no user default", [] { UseDLineSystem(); }, false, true, 1, 1},
        {"d line, user default", [] { UseDLineSystem(); }, true, false, 2, 2},
        {"e line", [] { UseELineSystem(); }, true, true, 9, 4},
        {"short moved, factory custom", [] { MoveOne(3, 480.0f); }, true, false, 3, 2},
        {"short moved, user custom", [] { MoveOne(3, 480.0f); }, false, true, 4, 1},
        {"mid moved, user custom", [] { MoveOne(2, 550.0f); }, true, true, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.waves();
        for (int type : {8, 10}) {
            PlotScalesOf(type).UserDefault = c.user;
            PlotScalesOf(type).UserDefaultCustom = c.userCustom;
        }
        const StandardLineFlags& f = Catalogue().lineFlags;
        EXPECT_EQ(PFdVdDefaultBlock(PlotScalesOf(8), f).Left, c.pfdLeft);
        EXPECT_EQ(NdDensityDefaultBlock(PlotScalesOf(10), f).Left, c.densityLeft);
    }
}

const ScaleSet kPFdView = View(95.0f, 20.0f, 0.77f, 0.63f);
const ScaleSet kDensityView = View(2.0f, 7.0f, 2.1f, 1.4f);

TEST(GlassMapsPFdNearest, WindowOfAThirtiethStrictEdgesAndTiesToTheHigherPosition) {
    // P(F,d):V: spans 75 and 0.14, windows 2.5 and 0.00467.
    const MapPointSet pfd = PointsAt({{60.0f, 0.70f}, {61.0f, 0.70f}, {95.0f, 0.70f}, {50.0f, 0.63f}}, {11, 12, 13, 14});
    struct Case {
        float x, y;
        std::int32_t id;
    } pfdCases[] = {
        {60.0f, 0.70f, 11},   // on the glass
        {60.5f, 0.70f, 12},   // half way between two: the higher position
        {60.4f, 0.702f, 11},  // nearer the first
        {94.9f, 0.70f, 0},    // the glass on the left limit is not offered
        {50.0f, 0.631f, 0},   // nor the one on the bottom limit
        {60.0f, 0.705f, 0},   // farther than a thirtieth of the y span
        {64.0f, 0.70f, 0},    // farther than a thirtieth of the x span from either
    };
    for (const Case& c : pfdCases) EXPECT_EQ(NearestGlass(PFdVdMap(), pfd, c.x, c.y, kPFdView), c.id) << c.x << " " << c.y;

    // n:density: spans 5 and 0.7, density growing to the right.
    const MapPointSet nd = PointsAt({{3.0f, 1.6f}, {2.0f, 1.6f}, {3.0f, 1.6f}}, {21, 22, 23});
    EXPECT_EQ(NearestGlass(NdDensityMap(), nd, 3.1f, 1.61f, kDensityView), 23);  // same point: higher position
    EXPECT_EQ(NearestGlass(NdDensityMap(), nd, 2.05f, 1.6f, kDensityView), 0);   // 2 is the left limit
    EXPECT_EQ(NearestGlass(NdDensityMap(), PointsAt({}), 3.0f, 1.6f, kDensityView), 0);
}

TEST(GlassMapsPFdMarkers, CornerAtFortyFivePercentAndInsideTestOnTheCorner) {
    struct Case {
        const GlassMapTable* map;
        ScaleSet view;
        MapPoint point;
        float w, h;
        MarkerSpot spot;
    } cases[] = {
        // V falls to the right, so left on the screen is higher V.
        {&PFdVdMap(), kPFdView, {60.0f, 0.70f}, 1.0f, 0.01f, {true, 60.45f, 0.7045f}},
        {&PFdVdMap(), kPFdView, {94.7f, 0.70f}, 1.0f, 0.01f, {false, 95.15f, 0.7045f}},   // past the left edge
        {&PFdVdMap(), kPFdView, {60.0f, 0.7660f}, 1.0f, 0.01f, {false, 60.45f, 0.7705f}}, // above the top
        {&NdDensityMap(), kDensityView, {3.0f, 1.6f}, 0.1f, 0.01f, {true, 2.955f, 1.6045f}},
        {&NdDensityMap(), kDensityView, {2.03f, 1.6f}, 0.1f, 0.01f, {false, 1.985f, 1.6045f}},
    };
    for (const Case& c : cases) {
        const MarkerSpot s = PlaceMarker(*c.map, c.view, c.point, c.w, c.h);
        EXPECT_EQ(s.Inside, c.spot.Inside) << c.point.X << " " << c.point.Y;
        EXPECT_NEAR(s.Left, c.spot.Left, 1e-4);
        EXPECT_NEAR(s.Top, c.spot.Top, 1e-6);
    }
    EXPECT_FLOAT_EQ(ParkedMarkerTop(kPFdView), 0.847f);
    EXPECT_FLOAT_EQ(ParkedMarkerTop(kDensityView), 2.31f);
}

using GlassMapsPFdSelection = GlassMapsPFdTest;

TEST_F(GlassMapsPFdSelection, OtherGlassOutsideTheIdentifierRangeIsNotInTheSelection) {
    Select({{7}, {9}, {12}}, 50);
    EXPECT_EQ(OtherGlassPosition(9), 2);
    for (int id : {-1, 0, 8, 51, 32767}) EXPECT_EQ(OtherGlassPosition(id), 0) << id;
}

TEST_F(GlassMapsPFdSelection, ExtentsSkipGlassesOutsideTheirDataAndStartAtPlusMinus1e30) {
    UseDLineSystem();
    const StandardLineFlags& f = Catalogue().lineFlags;
    Select({});
    EXPECT_EQ(ComputeDataExtents(PFdVdMap(), Catalogue().glassCache, 0, f), PlotDataRange::Start());
    Select({{1, 60.0f, 59.0f, 0.70, 0.71, 1.60f, 1.61f, 3.0f},
            {2, 40.0f, 39.0f, 0.60, 0.61, 1.70f, 1.71f, 4.0f},
            {3, 90.0f, 89.0f, 0.80, 0.81, 1.40f, 1.41f, 1.0f, false}});
    const PlotDataRange pfd = ComputeDataExtents(PFdVdMap(), Catalogue().glassCache, 3, f);
    EXPECT_EQ(pfd, (PlotDataRange{60.0f, 40.0f, 0.70f, 0.60f}));
    const PlotDataRange nd = ComputeDataExtents(NdDensityMap(), Catalogue().glassCache, 3, f);
    EXPECT_EQ(nd, (PlotDataRange{4.0f, 3.0f, 1.71f, 1.61f}));  // the index at Mid, not nd
}

TEST_F(GlassMapsPFdSelection, PreparedPointsAreThePlottedPointsWithBlueOutsideTheData) {
    MoveOne(3, 480.0f);
    Select({{4, 60.0f, 59.0f, 0.70, 0.71, 1.60f, 1.61f, 3.0f}, {9, 40.0f, 39.0f, 0.60, 0.61, 1.70f, 1.71f, 4.0f, false}});
    const MapPointSet set = BuildMapPoints(PFdVdMap(), Catalogue().glassCache, 2, Catalogue().lineFlags,
                                           [](int pos) { return static_cast<ColourValue>(pos * 100); });
    EXPECT_EQ(set.X, (std::vector<float>{59.0f, 39.0f}));
    EXPECT_EQ(set.Y, (std::vector<float>{0.71f, 0.61f}));
    EXPECT_EQ(set.GlassId, (std::vector<std::int32_t>{4, 9}));
    EXPECT_EQ(set.Colour, (std::vector<ColourValue>{100, kOutsideDataColour}));
}

TEST(GlassMapsPFdNormalLine, ThroughK7AndF2AtTheAnalysisWavelengths) {
    GlassRecord k7, f2;
    k7.VAnalysis = 60.0f;
    k7.P2 = 0.7;
    f2.VAnalysis = 40.0f;
    f2.P2 = 0.6;
    // Catalogue-line values play no part.
    k7.PFd = f2.PFd = 0.1;
    const auto line = PFdVdNormalLine(k7, f2);
    ASSERT_TRUE(line.has_value());
    EXPECT_NEAR(line->Slope, 0.005, 1e-9);
    EXPECT_NEAR(line->Intercept, 0.4, 1e-6);
    EXPECT_NEAR(line->At(95.0), 0.875, 1e-6);
    f2.VAnalysis = 60.0f;
    EXPECT_FALSE(PFdVdNormalLine(k7, f2).has_value());
}

TEST(GlassMapsPFdBand, ViewInTheMapsDirectionClampedToTheFullExtents) {
    const FullExtents pfdFull{95.0f, 20.0f, 0.77f, 0.63f};
    const FullExtents ndFull{2.0f, 7.0f, 2.1f, 1.4f};
    auto edges = [](const ScaleSet& v) { return std::array{v.Left, v.Right, v.Top, v.Bottom}; };
    EXPECT_EQ(edges(BandView(PFdVdMap(), 50.0f, 0.65f, 60.0f, 0.70f, pfdFull)), (std::array{60.0f, 50.0f, 0.70f, 0.65f}));
    EXPECT_EQ(edges(BandView(PFdVdMap(), 60.0f, 0.70f, 10.0f, 0.50f, pfdFull)), (std::array{60.0f, 20.0f, 0.70f, 0.63f}));
    EXPECT_EQ(edges(BandView(NdDensityMap(), 3.0f, 1.6f, 2.5f, 1.7f, ndFull)), (std::array{2.5f, 3.0f, 1.7f, 1.6f}));
    EXPECT_EQ(edges(BandView(NdDensityMap(), 3.0f, 1.6f, 8.0f, 2.3f, ndFull)), (std::array{3.0f, 7.0f, 2.1f, 1.6f}));

    EXPECT_TRUE(BandIsClick(PFdVdMap(), 60.0f, 0.70f, 60.05f, 0.65f));   // x span below 0.1
    EXPECT_TRUE(BandIsClick(PFdVdMap(), 60.0f, 0.70f, 50.0f, 0.70005f)); // y span below 0.0001
    EXPECT_FALSE(BandIsClick(PFdVdMap(), 60.0f, 0.70f, 59.8f, 0.6998f));
    EXPECT_TRUE(BandIsClick(NdDensityMap(), 3.0f, 1.6f, 3.005f, 1.7f));
    EXPECT_FALSE(RightPressMoved(NdDensityMap(), 3.0f, 1.6f, 3.005f, 1.6005f));
    EXPECT_TRUE(RightPressMoved(NdDensityMap(), 3.0f, 1.6f, 3.0f, 1.602f));
}

TEST(GlassMapsPFdPan, BarValuesPutTheViewBetweenTheFullEdges) {
    const FullExtents pfdFull{95.0f, 20.0f, 0.77f, 0.63f};
    const FullExtents ndFull{2.0f, 7.0f, 2.1f, 1.4f};
    struct Case {
        const GlassMapTable* map;
        FullExtents full;
        ScaleSet view;
        int v;
        float left, right;
    } cases[] = {
        {&PFdVdMap(), pfdFull, View(80, 60, 0.7f, 0.65f), 0, 95, 75},
        {&PFdVdMap(), pfdFull, View(80, 60, 0.7f, 0.65f), 10000, 40, 20},
        {&PFdVdMap(), pfdFull, View(80, 60, 0.7f, 0.65f), 5000, 67.5f, 47.5f},
        {&NdDensityMap(), ndFull, View(3, 4, 2, 1.9f), 0, 2, 3},
        {&NdDensityMap(), ndFull, View(3, 4, 2, 1.9f), 10000, 6, 7},
        {&NdDensityMap(), ndFull, View(3, 4, 2, 1.9f), 5000, 4, 5},
    };
    for (Case c : cases) {
        PanHorizontal(*c.map, c.view, c.full, c.v);
        EXPECT_NEAR(c.view.Left, c.left, 1e-4);
        EXPECT_NEAR(c.view.Right, c.right, 1e-4);
    }
    ScaleSet v = View(80, 60, 0.72f, 0.65f);
    PanVertical(v, pfdFull, 10000);
    EXPECT_NEAR(v.Top, 0.70f, 1e-6);
    EXPECT_NEAR(v.Bottom, 0.63f, 1e-6);
    PanVertical(v, pfdFull, 0);
    EXPECT_NEAR(v.Top, 0.77f, 1e-6);
    EXPECT_NEAR(v.Bottom, 0.70f, 1e-6);

    // The inverse of the values the zoom gives the bars.
    RecordingPanControls bars;
    const ScaleSet zoomed = View(80, 60, 0.72f, 0.65f);
    SetPanBars(bars, zoomed, 95, 20, 75, 20, 0.77f, 0.14f, 0.07f);
    ScaleSet back = View(60, 40, 0.70f, 0.63f);
    PanHorizontal(PFdVdMap(), back, pfdFull, bars.h.value);
    PanVertical(back, pfdFull, bars.v.value);
    EXPECT_NEAR(back.Left, 80.0f, 0.01f);
    EXPECT_NEAR(back.Top, 0.72f, 1e-5);
}

TEST(GlassMapsPFdPower, AnswersCancelAPowerOrAreAskedAgain) {
    struct Case {
        const char* text;
        PowerAnswer::Kind kind;
        float value;
    } cases[] = {
        {"", PowerAnswer::Cancel, 0},     {"0", PowerAnswer::Cancel, 0},   {"abc", PowerAnswer::Cancel, 0},
        {"0.0x", PowerAnswer::Cancel, 0}, {"2", PowerAnswer::Power, 2},    {" 0.5 ", PowerAnswer::Power, 0.5f},
        {"-1.25", PowerAnswer::Power, -1.25f}, {"2x", PowerAnswer::NotANumber, 0}, {"1,5", PowerAnswer::NotANumber, 0},
    };
    for (const Case& c : cases) {
        const PowerAnswer a = ReadPowerAnswer(c.text);
        EXPECT_EQ(a.kind, c.kind) << c.text;
        EXPECT_EQ(a.value, c.value) << c.text;
    }
}

using GlassMapsPFdTexts = GlassMapsPFdTest;

TEST_F(GlassMapsPFdTexts, ReadoutLimitsAndCaptions) {
    EXPECT_EQ(ReadoutText(0.55f, PFdVdMap().ReadoutFormatY), ".55");
    EXPECT_EQ(ReadoutText(2.51f, NdDensityMap().ReadoutFormatX), "2.51");
    EXPECT_EQ(ReadoutText(64.1234567f, PFdVdMap().ReadoutFormatX), "64.12346");

    const AxisLimitTexts pfd = PFdVdLimitTexts(kPFdView);
    EXPECT_EQ((std::array{pfd.Top, pfd.Bottom, pfd.Left, pfd.Right}), (std::array<std::string, 4>{"0.77", "0.63", "95.0", "20.0"}));
    const AxisLimitTexts nd = NdDensityLimitTexts(kDensityView);
    EXPECT_EQ((std::array{nd.Top, nd.Bottom, nd.Left, nd.Right}), (std::array<std::string, 4>{"2.1", "1.4", "2.0", "7.0"}));

    UseDLineSystem();
    EXPECT_EQ(PFdVdCaption(false), "PFd : Vd");
    EXPECT_EQ(NdDensityCaption(false), "nd : density");
    EXPECT_EQ(NdDensityCaption(true), "nd :  density");
}

}  // namespace
}  // namespace orv::test
