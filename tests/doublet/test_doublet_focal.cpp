// The focal-length graph's arithmetic without a window: the sampled range and its 51 samples,
// the element powers, the read-out's range, the rubber band and the pan bars.
#include <gtest/gtest.h>

#include <cmath>

#include "doublet/DoubletFocal.h"

namespace orv::test {
namespace {

TEST(DoubletFocal, SamplesCoverTheViewWhereBothGlassesHaveData) {
    // The common data range runs from the larger of the first two values (320) to the smaller of
    // the last two (1014), so the factory view of 150 to 1060 nm is clipped to 320 to 1014.
    const DoubletLimits limits{320.0f, 280.0f, 2325.0f, 1014.0f};
    struct Case {
        float bottom, top;
        float low, high;
    };
    const Case cases[] = {
        {150.0f, 1060.0f, 320.0f, 1014.0f},  // the factory view: both limits take part
        {500.0f, 550.0f, 500.0f, 550.0f},    // a span of 50 nm
        {600.0f, 600.0f, 600.0f, 600.0f},    // a span of 0
        {1014.0f, 1060.0f, 1014.0f, 1014.0f},
    };
    std::vector<float> asked;
    // The callback records every wavelength it is asked for, which lets the test count
    // evaluations. Its value is 1 at 587.6 nm and changes slowly with wavelength.
    const FocalAt focal = [&](float nm) {
        asked.push_back(nm);
        return 1.0 + (nm - 587.6) * 1e-5;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom);
        asked.clear();
        const std::optional<SampleRange> range = FocalSampleRange(c.bottom, c.top, limits);
        ASSERT_TRUE(range);
        // Each sample asks the callback once, so 51 values are evaluated even when the span is 0
        // and all samples share 600 nm.
        const std::vector<FocalSample> s = SampleFocalCurve(range, kDoubletSampleCount, focal);
        ASSERT_EQ(s.size(), 51u);
        EXPECT_EQ(asked.size(), 51u);
        EXPECT_EQ(s.front().nm, c.low);
        EXPECT_EQ(s.back().nm, c.high);
        for (std::size_t i = 1; i < s.size(); ++i) EXPECT_GE(s[i].nm, s[i - 1].nm);
        // The middle sample's value is the callback's double narrowed to float.
        EXPECT_FLOAT_EQ(s[25].f, static_cast<float>(focal(s[25].nm)));
    }
    // A view wholly outside the common data range: no samples, nothing evaluated.
    asked.clear();
    EXPECT_FALSE(FocalSampleRange(150.0f, 300.0f, limits));
    EXPECT_FALSE(FocalSampleRange(1020.0f, 1060.0f, limits));
    EXPECT_TRUE(SampleFocalCurve(std::nullopt, kDoubletSampleCount, focal).empty());
    EXPECT_TRUE(asked.empty());
}

TEST(DoubletFocal, ElementPowersMakeTheAskedDoublet) {
    const double vA = 64.17, vB = 36.37;
    for (const double k : {2.0, -0.5}) {
        // An achromat: no change of power with wavelength.
        const std::optional<ElementPowers> a = SplitDoubletPower(vA, vB, k, 0.0);
        ASSERT_TRUE(a);
        // The split keeps two rules: the powers add up to k, and kA/vA + kB/vB equals k/V, or 0
        // when V is 0. For k = 2 and V = 0 these give kA ≈ 4.617 and kB ≈ −2.617.
        EXPECT_NEAR(a->kA + a->kB, k, 1e-12);
        EXPECT_NEAR(a->kA / vA + a->kB / vB, 0.0, 1e-12);
        // A pseudo glass of Abbe number 50 disperses as one lens of that glass would.
        const std::optional<ElementPowers> p = SplitDoubletPower(vA, vB, k, 50.0);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->kA + p->kB, k, 1e-12);
        EXPECT_NEAR(p->kA / vA + p->kB / vB, k / 50.0, 1e-12);
    }
    // With equal Abbe numbers the two rules cannot both hold for any split, so no powers come
    // back.
    EXPECT_FALSE(SplitDoubletPower(50.0, 50.0, 2.0, 0.0));
    // The pair's Abbe number is (middle − 1) / (third − first), here 0.5168 / 0.0081 ≈ 63.80.
    EXPECT_DOUBLE_EQ(PairAbbe(1.5143, 1.5168, 1.5224), 0.5168 / (1.5224 - 1.5143));
}

TEST(DoubletFocal, CaptionNamesTheDoublet) {
    const NumberLocale& loc = NumberLocale::Invariant();
    // A V of 0 leaves the V part out, and K is written in its shortest form.
    EXPECT_EQ(DoubletCaption("N-BK7", "F2", 2.0f, 0.0f, loc), "Focal Length  N-BK7 - F2   K=2");
    EXPECT_EQ(DoubletCaption("N-BK7", "F2", 0.5f, 40.0f, loc), "Focal Length  N-BK7 - F2   K=0.5   V=40");
}

TEST(DoubletFocal, ReadoutHasAValueOnlyWhereBothGlassesHaveData) {
    const DoubletLimits limits{320.0f, 350.0f, 2325.0f, 1014.0f};
    struct Case {
        float nm;
        bool defined;
    };
    // Both ends are inclusive: 350 and 1014 have a value, while 330 and 1015 do not.
    for (const Case c : {Case{300.0f, false}, Case{330.0f, false}, Case{350.0f, true}, Case{700.0f, true},
                         Case{1014.0f, true}, Case{1015.0f, false}, Case{2400.0f, false}}) {
        EXPECT_EQ(FocalReadoutDefined(c.nm, limits), c.defined) << c.nm;
    }
}

TEST(DoubletFocal, RubberBandInAnyDirectionAndItsLeastSize) {
    ScaleSet view;
    view.Left = 0.99f, view.Right = 1.01f, view.Top = 1060.0f, view.Bottom = 150.0f;
    // The corners may come in either order: the smaller focal length becomes Left and the larger
    // wavelength becomes Top.
    const std::optional<ScaleSet> down = DoubletBandView(view, 0.995, 800.0, 1.002, 400.0);
    const std::optional<ScaleSet> up = DoubletBandView(view, 1.002, 400.0, 0.995, 800.0);
    ASSERT_TRUE(down && up);
    EXPECT_EQ(*down, *up);
    EXPECT_FLOAT_EQ(down->Left, 0.995f);
    EXPECT_FLOAT_EQ(down->Right, 1.002f);
    EXPECT_FLOAT_EQ(down->Top, 800.0f);
    EXPECT_FLOAT_EQ(down->Bottom, 400.0f);
    // The least band lies between 0.00005 and 0.00011 wide and between 0.5 and 1 nm high.
    EXPECT_FALSE(DoubletBandView(view, 1.0, 800.0, 1.00005, 400.0));  // 0.00005 wide
    EXPECT_FALSE(DoubletBandView(view, 0.995, 800.0, 1.002, 800.5));  // 0.5 nm high
    EXPECT_TRUE(DoubletBandView(view, 1.0, 800.0, 1.00011, 801.0));
}

TEST(DoubletFocal, PanBarsRunOverTheFullExtents) {
    const FullExtents full{0.99f, 1.01f, 1060.0f, 150.0f};
    ScaleSet view;
    view.Left = 1.0f, view.Right = 1.004f, view.Top = 700.0f, view.Bottom = 500.0f;
    // Position 0 moves the view to the left and top edges of the extents and keeps its size, 0.004
    // wide and 200 nm high, so Right becomes 0.994 and Bottom 860.
    PanDoubletHorizontal(view, 0, full);
    PanDoubletVertical(view, 0, full);
    EXPECT_FLOAT_EQ(view.Left, 0.99f);
    EXPECT_NEAR(view.Right, 0.994f, 1e-6);
    EXPECT_FLOAT_EQ(view.Top, 1060.0f);
    EXPECT_FLOAT_EQ(view.Bottom, 860.0f);
    // Position 10000 moves the view to the far edges, Right 1.01 and Bottom 150, with the same
    // size.
    PanDoubletHorizontal(view, 10000, full);
    PanDoubletVertical(view, 10000, full);
    EXPECT_NEAR(view.Right, 1.01f, 1e-6);
    EXPECT_NEAR(view.Left, 1.006f, 1e-6);
    EXPECT_FLOAT_EQ(view.Bottom, 150.0f);
    EXPECT_FLOAT_EQ(view.Top, 350.0f);
    // A view as wide as the extents stays at their edge.
    view.Left = 0.99f, view.Right = 1.01f;
    PanDoubletHorizontal(view, 7000, full);
    EXPECT_FLOAT_EQ(view.Left, 0.99f);
}

}  // namespace
}  // namespace orv::test
