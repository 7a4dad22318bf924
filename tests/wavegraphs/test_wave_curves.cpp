// What the wavelength graphs compute, without a window: curve lengths by UV limit, the dotted part,
// derivatives against numeric differences, auto-scale, grid lines, the rubber band, pan and zoom
// arithmetic, read-out texts and the transmittance values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "catalogue/SpectralLines.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/PlotZoom.h"
#include "wavegraphs/WaveCurves.h"

namespace orv::test {
namespace {

// Each test starts from the factory plot scales: the catalogue fixture sets up first, then the
// plot framework is reset and its scales built again, so a view changed by an earlier test cannot
// leak in.
class WaveCurvesTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        ResetPlotFramework();
        InitPlotScales();
    }
    // The plot framework is reset before the catalogue fixture tears down, the reverse of the
    // order in SetUp.
    void TearDown() override {
        ResetPlotFramework();
        CatalogueTest::TearDown();
    }
};

// n of a three-term Sellmeier glass at nm, written out independently of the evaluator.
double SellmeierIndex(const GlassRecord& g, double nm) {
    // Squares the wavelength in µm, then adds three Sellmeier terms with C[0..2] as numerators and
    // C[3..5] as poles; for example, 500 nm gives l2 = 0.25.
    const double l2 = (nm / 1000.0) * (nm / 1000.0);
    double n2 = 1.0;
    for (int i = 0; i < 3; ++i) n2 += g.C[i] * l2 / (l2 - g.C[i + 3]);
    return std::sqrt(n2);
}

// Returns n at the wavelength the spectral line actually carries and hands that wavelength back in
// exactNm. Callers take their step width from it rather than from the requested nm, which went
// through a float.
double IndexAt(const GlassRecord& g, double nm, double& exactNm) {
    SpectralLine line;
    MakeSpectralLine(static_cast<float>(nm), line);
    exactNm = line.Wave;
    return RefractiveIndex(line, g);
}

TEST_F(WaveCurvesTest, ACurveEndsAtTheLastGridPointAboveTheUvLimit) {
    struct Case {
        const char* colourCode;
        int points;
        double lastWave;
    };
    // Each case pairs a colour code with the expected point count and last grid wavelength. The
    // padded code shows that surrounding spaces still yield a result, and the final check shows
    // that the glass's own field is left as given.
    for (const Case& c : {Case{"", 56, 290}, Case{"33/29", 55, 300}, Case{" 48/44 ", 40, 450}}) {
        GlassRecord glass = NBK7();
        glass.CC = c.colourCode;
        WaveCurve curve;
        ComputeCurveValues(WaveQuantity::Index, glass, curve);
        ASSERT_TRUE(curve.Known);
        ASSERT_EQ(curve.Values.size(), static_cast<std::size_t>(c.points)) << "colour code '" << c.colourCode << "'";
        // The grid counts from 1 and Values[k-1] holds grid point k, so waveGrid[points] is the
        // wavelength of the last value.
        EXPECT_DOUBLE_EQ(TheCatalogueState().waveGrid[c.points].Wave, c.lastWave);
        EXPECT_NEAR(curve.Values.back(), SellmeierIndex(glass, c.lastWave), 1e-6);
        // The first value belongs to grid point 1 at 2500 nm, so curves run from the long-wave end
        // toward the UV.
        EXPECT_NEAR(curve.Values.front(), SellmeierIndex(glass, 2500), 1e-6);
        EXPECT_EQ(glass.CC, c.colourCode) << "the glass's code is not rewritten";
    }
}

TEST_F(WaveCurvesTest, SegmentsFromTheDataLimitOnAreDotted) {
    // Segments start at grid points 1 .. 55 of a 56-point curve.
    struct Case {
        float indexWvMax;
        int solid;
    };
    // A segment is solid only when its starting wavelength lies below the limit. A limit of 0
    // therefore leaves none solid, and 2600, above the 2500 nm start, makes all 55 solid.
    for (const Case& c : {Case{0, 0}, Case{1000, 40}, Case{2600, 55}}) {
        int solid = 0;
        for (int j = 1; j <= 55; ++j) solid += SegmentSolid(TheCatalogueState().waveGrid[j].Wave, c.indexWvMax) ? 1 : 0;
        EXPECT_EQ(solid, c.solid) << "IndexWvMax " << c.indexWvMax;
    }
    EXPECT_FALSE(SegmentSolid(1000, 1000)) << "the segment that starts at the limit is dotted";
    EXPECT_TRUE(SegmentSolid(975, 1000));
}

// The three glasses use different PolyType formulas, so each evaluator's first and second
// derivatives are checked against central differences over ±0.5 nm.
TEST_F(WaveCurvesTest, DerivativesOfEveryFormulaMatchNumericDifferences) {
    const std::vector<GlassRecord> glasses = {
        NBK7(),
        MakeGlass("SERIES", "X", "Scx", {0, 0, 0, 1e-4, 0.012, 2.27, -0.009, 1e-4, 0, 0}),
        MakeGlass("CAUCHY", "X", "Cau", {2.25, 0.011, 1.5e-4}),
    };
    for (const GlassRecord& glass : glasses) {
        WaveCurve first, second;
        ComputeCurveValues(WaveQuantity::FirstDerivative, glass, first);
        ComputeCurveValues(WaveQuantity::SecondDerivative, glass, second);
        for (int j : {5, 20, 40, 50}) {
            const double nm = TheCatalogueState().waveGrid[j].Wave;
            double a = 0, b = 0, m = 0;
            // a and b receive the exact wavelengths of the shifted lines. For nm = 1000 they are
            // near 1000.5 and 999.5, giving h of about 0.0005 µm.
            const double hi = IndexAt(glass, nm + 0.5, a);
            const double lo = IndexAt(glass, nm - 0.5, b);
            const double mid = IndexAt(glass, nm, m);
            const double h = (a - b) / 2000.0;  // µm
            const double d1 = (hi - lo) / (2.0 * h);
            const double d2 = (hi - 2.0 * mid + lo) / (h * h);
            EXPECT_NEAR(first.Values[j - 1], d1, 1e-4 * std::fabs(d1) + 1e-6) << glass.PolyType << " at " << nm;
            // The second difference divides by h², so it loses more precision than the first, and
            // its tolerance is looser.
            EXPECT_NEAR(second.Values[j - 1], d2, 2e-3 * std::fabs(d2) + 1e-4) << glass.PolyType << " at " << nm;
            EXPECT_LT(first.Values[j - 1], 0.0f) << "a dispersive glass has no flat derivative";
        }
    }
    // Evaluating these known formulas must not post any message to the fixture's list.
    EXPECT_TRUE(messages.empty());
}

TEST_F(WaveCurvesTest, AnUnknownFormulaGivesNoCurveAndNoMessage) {
    GlassRecord glass = NBK7();
    glass.PolyType = "Xyz";
    WaveCurve curve;
    // The stale value checks that an unknown formula clears the curve rather than leaving old
    // points behind.
    curve.Values = {1.0f};
    ComputeCurveValues(WaveQuantity::Index, glass, curve);
    EXPECT_FALSE(curve.Known);
    EXPECT_TRUE(curve.Values.empty());
    EXPECT_TRUE(messages.empty()) << "the window reports it, once";
}

TEST_F(WaveCurvesTest, AutoScaleRoundsTheCurveEnds) {
    struct Case {
        WaveQuantity quantity;
        float vLong, vShort;
        float top, bottom;
    };
    // Top and bottom land on hundredths at or beyond the curve's extremes. The derivative case,
    // where the long-wave end is the larger value, shows the bounds follow the values, not which
    // end they sit at.
    const Case cases[] = {
        {WaveQuantity::Index, 1.495f, 1.552f, 1.56f, 1.49f},
        {WaveQuantity::Index, 1.741f, 1.801f, 1.81f, 1.74f},
        {WaveQuantity::FirstDerivative, -0.019f, -0.316f, -0.01f, -0.32f},
        {WaveQuantity::SecondDerivative, -0.012f, 3.646f, 3.66f, -0.02f},
    };
    for (const Case& c : cases) {
        WaveCurve curve;
        curve.Known = true;
        curve.Values = {c.vLong, 0.5f * (c.vLong + c.vShort), c.vShort};
        ScaleSet view;
        view.Left = 150;
        view.Right = 2500;
        AutoScaleY(c.quantity, curve, view);
        EXPECT_NEAR(view.Top, c.top, 1e-6) << c.vLong << " / " << c.vShort;
        EXPECT_NEAR(view.Bottom, c.bottom, 1e-6) << c.vLong << " / " << c.vShort;
        // Auto-scale changes only the y range; the wavelength span stays as it was.
        EXPECT_EQ(view.Left, 150.0f);
        EXPECT_EQ(view.Right, 2500.0f);
    }
    ScaleSet untouched;
    untouched.Top = 2.1f;
    // A default WaveCurve is not Known and has no values, so nothing is scaled.
    AutoScaleY(WaveQuantity::Index, WaveCurve{}, untouched);
    EXPECT_EQ(untouched.Top, 2.1f) << "no curve, no new range";
}

ScaleSet View(float left, float right, float top, float bottom) {
    ScaleSet s;
    s.Left = left;
    s.Right = right;
    s.Top = top;
    s.Bottom = bottom;
    return s;
}

// Lists each multiple of step in [from, to], with 1e-9 slack so that `to` itself counts, and skips
// any value that is also a multiple of `except`. For example, step 50 over 150..2500 with except
// 250 gives 150, 200, 300, … and omits 250, 500, ….
std::vector<double> Multiples(double step, double from, double to, double except = 0.0) {
    std::vector<double> out;
    for (long k = std::lround(std::ceil(from / step)); k * step <= to + 1e-9; ++k) {
        const double v = k * step;
        if (except > 0.0 && std::fabs(std::remainder(v, except)) < 1e-9) continue;
        out.push_back(v);
    }
    return out;
}

// The order of the lines returned is not part of the contract, so a sorted copy is compared; the
// counts must match exactly.
void ExpectLines(const std::vector<double>& got, const std::vector<double>& want, double tolerance, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    std::vector<double> sorted = got;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(sorted[i], want[i], tolerance) << what << " " << i;
}

TEST_F(WaveCurvesTest, GridLinesOfTheFactoryViewAndOfAZoomedOne) {
    const GridSteps steps = GridStepsOf(PlotScalesOf(plottype::NWave).Sets[1]);
    EXPECT_FLOAT_EQ(steps.MinorX, 50.0f);
    EXPECT_FLOAT_EQ(steps.MinorY, 0.02f);

    // At 600 × 400 pixels both steps fit, so majors fall every 250 nm from 250 to 2500 and minors
    // on every other multiple of 50.
    const GridLines factory = PlotGridLines(View(150, 2500, 2.1f, 1.4f), steps, 600, 400);
    ExpectLines(factory.MajorX, Multiples(250, 150, 2500), 1e-9, "major x");
    ExpectLines(factory.MinorX, Multiples(50, 150, 2500, 250), 1e-6, "minor x");
    // The top edge line at 2.1 may fall out by single rounding; the others are all there.
    ASSERT_GE(factory.MajorY.size(), 7u);
    ASSERT_LE(factory.MajorY.size(), 8u);
    for (std::size_t i = 0; i < factory.MajorY.size(); ++i) EXPECT_NEAR(factory.MajorY[i], 1.4 + 0.1 * i, 1e-6);
    EXPECT_GE(factory.MinorY.size(), 28u);

    // In 500..600 the only multiple of 250 is 500, which leaves minors at 550 and 600. On y, 1.50
    // is a major, so of the 0.02 steps in 1.49..1.53 only 1.52 remains minor.
    const GridLines zoomed = PlotGridLines(View(500, 600, 1.53f, 1.49f), steps, 600, 400);
    ExpectLines(zoomed.MajorX, {500}, 1e-9, "zoomed major x");
    ExpectLines(zoomed.MinorX, {550, 600}, 1e-6, "zoomed minor x");
    ExpectLines(zoomed.MajorY, {1.5}, 1e-6, "zoomed major y");
    ExpectLines(zoomed.MinorY, {1.52}, 1e-6, "zoomed minor y");

    // Too few pixels for the minor steps: majors only.
    const GridLines coarse = PlotGridLines(View(150, 2500, 2.1f, 1.4f), steps, 150, 100);
    EXPECT_TRUE(coarse.MinorX.empty());
    EXPECT_TRUE(coarse.MinorY.empty());
}

TEST_F(WaveCurvesTest, AGridStepOfZeroOrFarTooFineStaysBounded) {
    // Zero steps must yield no lines rather than loop forever.
    const GridLines none = PlotGridLines(View(150, 2500, 2.1f, 1.4f), GridSteps{0, 0, 0, 0}, 600, 400);
    EXPECT_TRUE(none.MajorX.empty() && none.MajorY.empty());
    // Steps far finer than a pixel are capped at one line per four pixels plus one, yet the majors
    // are not dropped entirely.
    const GridLines fine = PlotGridLines(View(150, 2500, 2.1f, 1.4f), GridSteps{1e-4f, 2e-5f, 1e-7f, 2e-8f}, 600, 400);
    EXPECT_LE(fine.MajorX.size() + fine.MinorX.size(), 600u / 4 + 1);
    EXPECT_LE(fine.MajorY.size() + fine.MinorY.size(), 400u / 4 + 1);
    EXPECT_FALSE(fine.MajorX.empty());
}

TEST_F(WaveCurvesTest, ABandZoomsAlikeInEveryDirectionWithinTheFullExtents) {
    const FullExtents full = PlotTypeFullExtents(plottype::NWave);
    const ScaleSet start = View(150, 2500, 2.1f, 1.4f);
    // The same rectangle is dragged from each of its four corners; the result must not depend on
    // drag direction.
    const double corners[4][4] = {
        {500, 1.6, 900, 1.7}, {900, 1.7, 500, 1.6}, {500, 1.7, 900, 1.6}, {900, 1.6, 500, 1.7}};
    for (const auto& c : corners) {
        ScaleSet view = start;
        ASSERT_TRUE(BandView(c[0], c[1], c[2], c[3], 1.0f, 0.01f, full, view));
        EXPECT_FLOAT_EQ(view.Left, 500);
        EXPECT_FLOAT_EQ(view.Right, 900);
        EXPECT_FLOAT_EQ(view.Top, 1.7f);
        EXPECT_FLOAT_EQ(view.Bottom, 1.6f);
    }
    ScaleSet view = start;
    // The 1.0 and 0.01 arguments are the smallest width and height accepted. A refused band leaves
    // the view as it was, which the equality check after both refusals confirms.
    EXPECT_FALSE(BandView(500, 1.6, 500.5, 1.7, 1.0f, 0.01f, full, view)) << "narrower than 1 nm";
    EXPECT_FALSE(BandView(500, 1.6, 600, 1.605, 1.0f, 0.01f, full, view)) << "100 nm wide, 0.005 high";
    EXPECT_EQ(view, start);
    // Released outside the picture: kept within 150 .. 2500 and 1.4 .. 2.1.
    ASSERT_TRUE(BandView(2000, 1.5, 3200, 2.6, 1.0f, 0.01f, full, view));
    EXPECT_FLOAT_EQ(view.Right, 2500);
    EXPECT_FLOAT_EQ(view.Top, 2.1f);
    ASSERT_TRUE(BandView(400, 1.9, -50, 0.3, 1.0f, 0.01f, full, view));
    EXPECT_FLOAT_EQ(view.Left, 150);
    EXPECT_FLOAT_EQ(view.Bottom, 1.4f);
    // The transmittance graphs' band: at least 1 high, top at most 100, bottom at least 0.
    const FullExtents percent = PlotTypeFullExtents(plottype::IntTrans);
    // With a minimum height of 1.0, a 0.5-high band on the percent scale is refused. Bands that
    // cross 100 or 0 are clamped to those limits.
    EXPECT_FALSE(BandView(500, 50, 600, 50.5, 1.0f, 1.0f, percent, view));
    ASSERT_TRUE(BandView(500, 50, 600, 130, 1.0f, 1.0f, percent, view));
    EXPECT_FLOAT_EQ(view.Top, 100);
    ASSERT_TRUE(BandView(500, 50, 600, -20, 1.0f, 1.0f, percent, view));
    EXPECT_FLOAT_EQ(view.Bottom, 0);
}

TEST_F(WaveCurvesTest, PanBarsPutTheViewAtEitherEndOfTheFullExtents) {
    const FullExtents full = PlotTypeFullExtents(plottype::NWave);
    // A bar value of 0 or 10000 puts the 500 nm span at either end of 150..2500, giving 150..650
    // or 2000..2500. Vertically, 0 puts the top at 2.1 and keeps the 0.2 span, so the bottom is
    // 1.9.
    ScaleSet view = View(1000, 1500, 1.8f, 1.6f);
    PanHorizontal(view, 0, full);
    EXPECT_FLOAT_EQ(view.Left, 150);
    EXPECT_FLOAT_EQ(view.Right, 650);
    PanHorizontal(view, 10000, full);
    EXPECT_FLOAT_EQ(view.Left, 2000);
    EXPECT_FLOAT_EQ(view.Right, 2500);
    PanVertical(view, 0, full);
    EXPECT_FLOAT_EQ(view.Top, 2.1f);
    EXPECT_NEAR(view.Bottom, 1.9f, 1e-6);
    PanVertical(view, 10000, full);
    EXPECT_NEAR(view.Top, 1.6f, 1e-6);
    EXPECT_NEAR(view.Bottom, 1.4f, 1e-6);
    // The derivative graph's own extents: -1 .. 0.
    ScaleSet d = View(150, 2500, -0.2f, -0.4f);
    PanVertical(d, 10000, PlotTypeFullExtents(plottype::NDWave));
    EXPECT_NEAR(d.Bottom, -1.0f, 1e-6);
}

// Pan controls without widgets, for the zoom buttons' arithmetic.
struct NoBar : PanBarPort {
    void SetValue(int v) override { value = v; }
    int LargeChange() const override { return large; }
    void SetLargeChange(int page) override { large = page; }
    void SetSmallChange(int) override {}
    void SetVisible(bool on) override { visible = on; }
    int value = -1, large = 0;
    bool visible = false;
};
struct NoControls : PanControls {
    PanBarPort& HScrPan() override { return h; }
    PanBarPort& VScrPan() override { return v; }
    void SetZoomOutVisible(bool on) override { zoomOut = on; }
    // Counts each time the zoom code reports reaching a limit.
    void ShowZoomLimit() override { ++limitsShown; }
    NoBar h, v;
    bool zoomOut = false;
    int limitsShown = 0;
};

TEST_F(WaveCurvesTest, ZoomInOutAndTheRefusalBelowTheSmallestSpans) {
    NoControls controls;
    ScaleSet view = View(150, 2500, 2.1f, 1.4f);
    // Zoom-in keeps the centre and divides each half-span by 1.5. For x that is centre 1325 and
    // half 1175, giving about 541.7..2108.3; for y, centre 1.75 and half 0.35 put the top at about
    // 1.983.
    ASSERT_TRUE(ZoomIn(plottype::NWave, controls, view, 1.0f, 0.01f));
    EXPECT_NEAR(view.Left, 1325 - 1175 / 1.5, 0.01);
    EXPECT_NEAR(view.Right, 1325 + 1175 / 1.5, 0.01);
    EXPECT_NEAR(view.Top, 1.75 + 0.35 / 1.5, 1e-5);
    EXPECT_TRUE(controls.h.visible && controls.zoomOut);
    // Two zoom-outs reach the full extents again, and at that point the pan bar and the zoom-out
    // button are hidden.
    ASSERT_TRUE(ZoomOut(plottype::NWave, controls, view));
    ASSERT_TRUE(ZoomOut(plottype::NWave, controls, view));
    EXPECT_FLOAT_EQ(view.Left, 150);
    EXPECT_FLOAT_EQ(view.Right, 2500);
    EXPECT_FALSE(controls.h.visible || controls.zoomOut) << "at full extents";
    // The test takes the spans before zooming: 1.2 nm zooms once more, 0.8 is refused.
    ScaleSet small = View(1000, 1001.2f, 1.6f, 1.5f);
    ASSERT_TRUE(ZoomIn(plottype::NWave, controls, small, 1.0f, 0.01f));
    EXPECT_LT(std::fabs(small.Right - small.Left), 1.0f);
    const ScaleSet before = small;
    // 1.2 nm ÷ 1.5 leaves 0.8 nm, below the 1.0 minimum, so the next zoom is refused and the view
    // is unchanged.
    EXPECT_FALSE(ZoomIn(plottype::NWave, controls, small, 1.0f, 0.01f));
    EXPECT_EQ(small, before);
    ScaleSet flat = View(1000, 1100, 50.5f, 50.0f);
    EXPECT_FALSE(ZoomIn(plottype::IntTrans, controls, flat, 1.0f, 1.0f));
    // Two refusals, the nanometre one and the 0.5-high percent one, each report the limit once.
    EXPECT_EQ(controls.limitsShown, 2);
}

TEST_F(WaveCurvesTest, ReadOutTexts) {
    // The wavelength read-out has a leading space and rounds to three decimals, so 587.5618
    // becomes " 587.562".
    EXPECT_EQ(WavelengthReadout(1000), " 1000.");
    EXPECT_EQ(WavelengthReadout(587.5618), " 587.562");
    struct Case {
        double x;
        float uv;
        double value;
        const char* format;
        const char* text;
    };
    // Left of the UV limit or for NaN the read-out is "   ?", while at the limit itself a value
    // shows. The format drops the leading zero, so -0.316 reads "-.316" and zero reads ".", and
    // the digit count sets the rounding.
    const Case cases[] = {
        {250, 280, 1.53, "#.######", "   ?"},
        {280, 280, 1.5367891234, "#.######", "1.536789"},
        {500, 280, -0.316, "#.######", "-.316"},
        {500, 280, 0.0, "#.######", "."},
        {500, 280, 1.23456789, "#.#####", "1.23457"},
        {500, 280, std::nan(""), "#.######", "   ?"},
    };
    for (const Case& c : cases) EXPECT_EQ(IndexValueReadout(c.x, c.uv, c.value, c.format), c.text) << c.x;
}

TEST_F(WaveCurvesTest, TransmittanceValuesAndReadOut) {
    const TransmissionCurve curve({{300, 0.5f}, {400, -0.1f}, {500, 0.0f}, {700, 0.01f}});
    const TransmissionCurve usable = UsableTransmission(curve);
    ASSERT_EQ(usable.Count(), 3) << "the point with k < 0 is no data";
    EXPECT_EQ(usable[2].Wavelength, 500.0f);

    // Transmittance is 100·exp(-k·d). At d = 25 mm, k = 0.5 gives exp(-12.5), k = 0 gives 100, and
    // k = 0.01 gives exp(-0.25).
    const std::vector<PlotPoint> points = TransmittancePoints(usable, 25.0);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].Y, 100.0 * std::exp(-12.5), 1e-9);
    EXPECT_NEAR(points[1].Y, 100.0, 1e-9);
    EXPECT_NEAR(points[2].Y, 100.0 * std::exp(-0.25), 1e-5);
    // Thickness 0: flat at 100, or at 100·2n/(n² + 1) with the surfaces.
    for (const PlotPoint& p : TransmittancePoints(usable, 0.0)) EXPECT_DOUBLE_EQ(p.Y, 100.0);
    // For n = 1.5 the surface factor 2n/(n²+1) is 3/3.25, about 92.3 %, and that figure is the
    // read-out at k = 0.
    EXPECT_NEAR(TransmittancePercent(0.0, 0.0, ReflectionFactor(1.5)), 100.0 * 3.0 / 3.25, 1e-12);
    EXPECT_EQ(TransmittanceReadout(500, TransmittancePercent(0.0, 25.0, ReflectionFactor(1.5)), usable), "92.3");
    // A negative thickness or an overflowing exponential stays finite.
    EXPECT_TRUE(std::isfinite(TransmittancePercent(0.5, -5000.0)));
    // A thickness of -5000 at k = 0.5 would give exp(2500), which overflows; the result is held at
    // 1e9 instead.
    EXPECT_DOUBLE_EQ(TransmittancePercent(0.5, -5000.0), 1e9);

    // Left of the first data point the read-out is "0.0", inside the data it is the value to one
    // decimal, and past the last point, 700 nm here, it is "?".
    EXPECT_EQ(TransmittanceReadout(250, 42.0, usable), "0.0") << "left of the data";
    EXPECT_EQ(TransmittanceReadout(300, 42.04, usable), "42.0");
    EXPECT_EQ(TransmittanceReadout(700, 77.77, usable), "77.8");
    EXPECT_EQ(TransmittanceReadout(701, 77.0, usable), "?") << "right of the data";
}

}  // namespace
}  // namespace orv::test
