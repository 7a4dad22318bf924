// The P(F,d):V and n:density maps without a window: the point of a glass under the standard-line
// flags, the default views, the n:density extents and second-glass point, the normal line through
// K7 and F2, and the shared picking and marker rules on both axis directions.
#include <gtest/gtest.h>

#include <array>

#include "glassmaps/GraphNdDensityPlot.h"
#include "glassmaps/GraphPFdVdPlot.h"
#include "platform/runtime/NumberLocale.h"
#include "tests/views/ViewsFixture.h"

namespace orv::test {
namespace {

// Builds one glass's plotted values. P holds 0.2, 0.3, p2 and 0.5, so only its third entry varies,
// and the maps read that entry as the analysis P(F,d). Every within entry starts at -1, which the
// extrapolation test treats as not extrapolated; setting an entry to 0 marks that quantity
// extrapolated.
PlotValues Glass(float vd, float vAn, double pfd, double p2, float nd, float nMid, float density) {
    PlotValues v;
    v.Vd = vd;
    v.VAnalysis = vAn;
    v.PFd = pfd;
    v.P = {0.2, 0.3, p2, 0.5};
    v.nd = nd;
    v.nMid = nMid;
    v.density = density;
    v.within = {-1, -1, -1, -1, -1};
    return v;
}

// Only the three flags the two maps read are set, so every other flag keeps its default.
StandardLineFlags Flags(bool nd, bool vd, bool pfd) {
    StandardLineFlags f;
    f.IsNd = nd;
    f.IsVd = vd;
    f.IsPFd = pfd;
    return f;
}

TEST(PFdDensityPoints, EachMapTakesCatalogueOrAnalysisValuesByItsFlags) {
    const PlotValues g = Glass(64.17f, 63.9f, 0.6922, 0.7011, 1.5168f, 1.5203f, 2.51f);
    struct Case {
        StandardLineFlags flags;
        std::array<float, 2> pfd, density;
    } cases[] = {
        {Flags(true, true, true), {64.17f, 0.6922f}, {2.51f, 1.5168f}},
        {Flags(true, false, false), {63.9f, 0.7011f}, {2.51f, 1.5168f}},   // Long or Short off C or F
        {Flags(false, false, false), {63.9f, 0.7011f}, {2.51f, 1.5203f}},  // Mid off d
        {Flags(false, true, false), {64.17f, 0.7011f}, {2.51f, 1.5203f}},  // each flag for itself
    };
    for (const Case& c : cases) {
        // Both point functions are rebuilt for each case because the flags are fixed when each
        // function is made.
        const PointFunction pfd = PartialPoints(PartialMapPFd(), c.flags);
        const PointFunction nd = NdDensityPoints(c.flags);
        EXPECT_FLOAT_EQ(pfd.x(g), c.pfd[0]);
        EXPECT_FLOAT_EQ(pfd.y(g), c.pfd[1]);
        EXPECT_FLOAT_EQ(nd.x(g), c.density[0]);
        EXPECT_FLOAT_EQ(nd.y(g), c.density[1]);
    }
    // The n:density extents take the index at Mid whatever the flag.
    EXPECT_FLOAT_EQ(NdDensityExtentPoints().y(g), 1.5203f);
}

// The within slots these cases use are [0] for the index, [1] for V and [3] for P. The P(F,d) map
// flags a glass from slots 1 and 3, and n:density flags it from slot 0. The case with slot 1 set
// checks only the P(F,d) map.
TEST(PFdDensityPoints, ExtrapolatedByTheFlagsEachMapNeeds) {
    PlotValues g = Glass(60, 60, 0.7, 0.7, 1.6f, 1.6f, 3);
    const PointFunction pfd = PartialPoints(PartialMapPFd(), Flags(true, true, true));
    const PointFunction nd = NdDensityPoints(Flags(true, true, true));
    g.within = {-1, -1, -1, 0, -1};  // P(d,C)/P(F,d) extrapolated
    EXPECT_TRUE(pfd.Extrapolated(g));
    EXPECT_FALSE(nd.Extrapolated(g));
    g.within = {0, -1, -1, -1, -1};  // the index extrapolated
    EXPECT_FALSE(pfd.Extrapolated(g));
    EXPECT_TRUE(nd.Extrapolated(g));
    g.within = {-1, 0, -1, -1, -1};  // V extrapolated
    EXPECT_TRUE(pfd.Extrapolated(g));
}

// The x is always the second glass's own density, 3.2. With IsNd on, the y is its own nd, 1.6.
// With IsNd off, the y is the passed value, 1.61.
TEST(PFdDensityPoints, TheSecondGlassOnNdDensityTakesItsOwnDensityAndOnTheDLineItsOwnNd) {
    GlassRecord other;
    other.density = 3.2f;
    other.nd = 1.6f;
    float x = 0, y = 0;
    NdDensityOtherGlassPoint(other, 1.61f, Flags(true, true, true), x, y);
    EXPECT_EQ((std::array{x, y}), (std::array{3.2f, 1.6f}));
    NdDensityOtherGlassPoint(other, 1.61f, Flags(false, true, true), x, y);
    EXPECT_EQ((std::array{x, y}), (std::array{3.2f, 1.61f}));
}

using PFdDensityDefaults = ViewsTest;

// UseDLineSystem runs first, so the line flags the blocks are chosen from are the d-line ones. On
// P(F,d):V the left edge (95) exceeds the right (20), so V falls to the right. The n:density load
// steps are a separate set, and the window test expects the same steps on opening.
TEST_F(PFdDensityDefaults, FactoryViewsAndStepsOfBothMaps) {
    ScaleSet view;
    GridSteps steps;
    UseDLineSystem();
    ApplyScaleBlock(PartialDefaultBlock(PartialMapPFd(), TheCatalogueState().lineFlags), view, steps);
    EXPECT_EQ((std::array{view.Left, view.Right, view.Top, view.Bottom}), (std::array{95.0f, 20.0f, 0.77f, 0.63f}));
    EXPECT_FLOAT_EQ(steps.MajorX, 5.0f);
    EXPECT_FLOAT_EQ(steps.MinorX, 1.0f);
    EXPECT_FLOAT_EQ(steps.MajorY, 0.01f);
    EXPECT_FLOAT_EQ(steps.MinorY, 0.002f);
    ApplyScaleBlock(NdDensityDefaultBlock(PlotScalesOf(10), TheCatalogueState().lineFlags), view, steps);
    EXPECT_EQ((std::array{view.Left, view.Right, view.Top, view.Bottom}), (std::array{2.0f, 7.0f, 2.1f, 1.4f}));
    EXPECT_FLOAT_EQ(steps.MajorX, 1.0f);
    EXPECT_FLOAT_EQ(steps.MajorY, 0.05f);
    const GridSteps load = NdDensityLoadSteps();
    EXPECT_EQ((std::array{load.MajorX, load.MinorX, load.MajorY, load.MinorY}), (std::array{1.0f, 0.2f, 0.05f, 0.01f}));
}

// Cases run in order on shared state, and each one resets the wavelengths and both user flags
// before reading. On the d line, UserDefault picks block 1 or 2 for both maps. On the e line,
// P(F,d) takes ELine (9) but n:density takes block 4. With Short moved, P(F,d) takes block 3 or 4
// by UserDefaultCustom, while n:density still picks 1 or 2 by UserDefault. With Mid moved, both
// take block 4.
TEST_F(PFdDensityDefaults, BlockChosenByWavelengthsAndUserFlags) {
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
        {"e line", [] { UseELineSystem(); }, true, true, 9, 4},  // n:density has no e-line block
        {"short moved, factory custom", [] { MoveOne(3, 480.0f); }, true, false, 3, 2},
        {"short moved, user custom", [] { MoveOne(3, 480.0f); }, false, true, 4, 1},
        {"mid moved, user custom", [] { MoveOne(2, 550.0f); }, true, true, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wavelength change comes before the user flags and the read, so
        // TheCatalogueState().lineFlags reflects this case and not the previous one.
        c.waves();
        for (int type : {8, 10}) {
            PlotScalesOf(type).UserDefault = c.user;
            PlotScalesOf(type).UserDefaultCustom = c.userCustom;
        }
        const StandardLineFlags& f = TheCatalogueState().lineFlags;
        EXPECT_EQ(PartialDefaultBlock(PartialMapPFd(), f).Left, c.pfdLeft);
        EXPECT_EQ(NdDensityDefaultBlock(PlotScalesOf(10), f).Left, c.densityLeft);
    }
}

// Both views are shared by the picking and marker tests. The P(F,d) view is reversed in x, and the
// density view is not.
const ScaleSet kPFdView = View(95.0f, 20.0f, 0.77f, 0.63f);
const ScaleSet kDensityView = View(2.0f, 7.0f, 2.1f, 1.4f);

// The tolerance is a thirtieth of each span: 75/30 = 2.5 and 0.14/30 ≈ 0.00467. At 60.5 the
// distances to 60 and 61 are both 0.5, and the tie goes to the later glass, 12. Glass 13 sits on
// the left edge (95) and glass 14 on the bottom edge (0.63), so neither is offered. At y 0.705 the
// offset 0.005 exceeds 0.00467. At x 64 the nearest glass is 3 away, beyond 2.5.
TEST(PFdDensityPicking, AThirtiethOfEachSpanStrictEdgesAndTiesToTheLaterGlass) {
    // P(F,d):V: spans 75 and 0.14, so within 2.5 and 0.00467.
    const float xs[] = {60.0f, 61.0f, 95.0f, 50.0f};
    const float ys[] = {0.70f, 0.70f, 0.70f, 0.63f};
    const std::int32_t ids[] = {11, 12, 13, 14};
    struct Case {
        float x, y;
        std::int32_t id;
    } cases[] = {
        {60.0f, 0.70f, 11},  {60.5f, 0.70f, 12},  // half way between two: the later one
        {60.4f, 0.702f, 11}, {94.9f, 0.70f, 0},   // the glass on the left edge is not offered
        {50.0f, 0.631f, 0},  {60.0f, 0.705f, 0},  // on the bottom edge; too far up
        {64.0f, 0.70f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestGlass(xs, ys, ids, 4, c.x, c.y, kPFdView), c.id) << c.x << " " << c.y;
    // n:density: density grows to the right; spans 5 and 0.7.
    const float dx[] = {3.0f, 2.0f, 3.0f};
    const float dy[] = {1.6f, 1.6f, 1.6f};
    const std::int32_t did[] = {21, 22, 23};
    // Glasses 21 and 23 share a point, so the later one wins. Glass 22 sits on the left edge, 2.0,
    // and is not offered. With a count of 0, nothing is found and the result is 0.
    EXPECT_EQ(NearestGlass(dx, dy, did, 3, 3.1f, 1.61f, kDensityView), 23);
    EXPECT_EQ(NearestGlass(dx, dy, did, 3, 2.05f, 1.6f, kDensityView), 0);  // 2 is the left edge
    EXPECT_EQ(NearestGlass(dx, dy, did, 0, 3.0f, 1.6f, kDensityView), 0);
}

// The corner lies 45% of the marker's size from the point, toward higher values on both axes. In
// the P(F,d) view that gives 60 + 0.45·1.0 = 60.45 and 0.70 + 0.45·0.01 = 0.7045. The density view
// gives 3.0 − 0.045 = 2.955 on x. inside turns false once the corner passes an edge: 95.15 > 95,
// 0.7705 > 0.77, and 1.985 < 2.0.
TEST(PFdDensityPicking, MarkerCornerAtFortyFivePercentInsideTestOnTheCorner) {
    struct Case {
        ScaleSet view;
        float x, y, w, h;
        bool inside;
        float left, top;
    } cases[] = {
        // V falls to the right: left on the screen is the higher V.
        {kPFdView, 60.0f, 0.70f, 1.0f, 0.01f, true, 60.45f, 0.7045f},
        {kPFdView, 94.7f, 0.70f, 1.0f, 0.01f, false, 95.15f, 0.7045f},    // past the left edge
        {kPFdView, 60.0f, 0.766f, 1.0f, 0.01f, false, 60.45f, 0.7705f},   // above the top
        {kDensityView, 3.0f, 1.6f, 0.1f, 0.01f, true, 2.955f, 1.6045f},
        {kDensityView, 2.03f, 1.6f, 0.1f, 0.01f, false, 1.985f, 1.6045f},  // past the left edge
    };
    for (const Case& c : cases) {
        const MarkerPlace m = PlaceMarker(c.x, c.y, c.w, c.h, c.view);
        EXPECT_EQ(m.inside, c.inside) << c.x << " " << c.y;
        EXPECT_NEAR(m.left, c.left, 1e-4);
        EXPECT_NEAR(m.top, c.top, 1e-6);
    }
}

// With no glasses, the range stays at its starting value. The third glass has every within slot at
// 0, so its density 1.0 and nMid 1.41 are left out. What remains is x 4.0/3.0 from density and y
// 1.71/1.61 from nMid, not nd.
TEST(PFdDensityExtents, EmptyStaysAtPlusMinus1e30AndExtrapolatedGlassesAreLeftOut) {
    EXPECT_EQ(DataExtents(nullptr, nullptr, nullptr, 0, NdDensityExtentPoints()), PlotDataRange::Start());
    PlotValues v[3] = {Glass(60, 59, 0.70, 0.71, 1.60f, 1.61f, 3.0f), Glass(40, 39, 0.60, 0.61, 1.70f, 1.71f, 4.0f),
                       Glass(90, 89, 0.80, 0.81, 1.40f, 1.41f, 1.0f)};
    v[2].within = {0, 0, 0, 0, 0};
    const PointFunction extent = NdDensityExtentPoints();
    float xs[3], ys[3];
    for (int i = 0; i < 3; ++i) {
        xs[i] = extent.x(v[i]);
        ys[i] = extent.y(v[i]);
    }
    EXPECT_EQ(DataExtents(xs, ys, v, 3, extent), (PlotDataRange{4.0f, 3.0f, 1.71f, 1.61f}));
}

// The line runs through (60, 0.7) and (40, 0.6). The slope is b = 0.1/20 = 0.005 and the intercept
// is a = 0.7 − 0.005·60 = 0.4. Equal VAnalysis values leave no slope, so no line is returned.
// Setting both PFd to 0.1 shows the line reads P2 alone.
TEST(PFdDensityNormalLine, ThroughK7AndF2AtTheAnalysisWavelengthsWhateverTheFlags) {
    GlassRecord k7, f2;
    k7.VAnalysis = 60.0f;
    k7.P2 = 0.7;
    f2.VAnalysis = 40.0f;
    f2.P2 = 0.6;
    k7.PFd = f2.PFd = 0.1;  // the catalogue-line values play no part
    const auto line = PFdVdNormalLine(k7, f2);
    ASSERT_TRUE(line.has_value());
    EXPECT_NEAR(line->b, 0.005, 1e-9);
    EXPECT_NEAR(line->a, 0.4, 1e-6);
    f2.VAnalysis = 60.0f;
    EXPECT_FALSE(PFdVdNormalLine(k7, f2).has_value());
}

// The invariant number locale keeps the expected texts such as "2.1" independent of the user's
// decimal separator. It is restored before the base teardown.
class PFdDensityTexts : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        saved = UserNumberLocale();
        UserNumberLocale() = NumberLocale::Invariant();
    }
    void TearDown() override {
        UserNumberLocale() = saved;
        ViewsTest::TearDown();
    }
    NumberLocale saved;
};

// The limits show one decimal ("2.0", "7.0"). The caption with true differs only by a second space
// before "density".
TEST_F(PFdDensityTexts, DensityLimitsAndCaption) {
    const AxisLimitTexts t = NdDensityLimitTexts(kDensityView);
    EXPECT_EQ((std::array{t.Top, t.Bottom, t.Left, t.Right}), (std::array<std::string, 4>{"2.1", "1.4", "2.0", "7.0"}));
    UseDLineSystem();
    EXPECT_EQ(NdDensityCaption(false), "nd : density");
    EXPECT_EQ(NdDensityCaption(true), "nd :  density");
}

}  // namespace
}  // namespace orv::test
