// The melt model: its four evaluators against published indices, its warnings and error paths,
// and the melt line's predictions.
#include <cmath>

#include "catalogue/Dispersion.h"
#include "catalogue/SpectralLines.h"
#include "tests/tables/MeltFixture.h"

namespace orv::test {
namespace {

// The published indices of N-BK7 at spectral lines of the maker's data sheet.
struct PublishedIndex {
    float nm;
    float n;
};
constexpr PublishedIndex kNBK7[] = {
    {365.0146f, 1.53627f}, {404.6561f, 1.53024f}, {435.8343f, 1.52668f}, {479.9914f, 1.52283f},
    {486.1327f, 1.52238f}, {546.0740f, 1.51872f}, {587.5618f, 1.51680f}, {643.8469f, 1.51472f},
    {656.2725f, 1.51432f}, {706.5188f, 1.51289f}, {852.11f, 1.50980f},   {1013.98f, 1.50731f},
    {1060.0f, 1.50669f},   {1529.6f, 1.50091f},   {1970.09f, 1.49495f},  {2325.42f, 1.48921f},
};

// BK7 in the six-term Schott power series of the maker's older catalogue.
GlassRecord SchottSeriesBK7() {
    return MakeGlass("BK7", "SCHOTT", "Sch",
                     {2.2718929, -1.0108077e-2, 1.0592509e-2, 2.0816965e-4, -7.6472538e-6, 4.9240991e-7});
}

// The same series in the extended formula: C6 the constant, C7 the λ² term, C5 .. C2 the
// negative powers λ⁻² .. λ⁻⁸.
GlassRecord ExtendedSeriesBK7() {
    return MakeGlass("BK7X", "SCHOTT", "Scx",
                     {0.0, 4.9240991e-7, -7.6472538e-6, 2.0816965e-4, 1.0592509e-2, 2.2718929, -1.0108077e-2,
                      0.0, 0.0, 0.0});
}

// A Cauchy glass through three given indices at 500, 1000 and 2000 nm (n² is quadratic in
// x = λ⁻² with x = 4, 1 and 0.25).
GlassRecord CauchyThrough(const std::string& name, double n500, double n1000, double n2000) {
    const double x[3] = {4.0, 1.0, 0.25};
    const double y[3] = {n500 * n500, n1000 * n1000, n2000 * n2000};
    double c[3] = {0.0, 0.0, 0.0};  // constant, x, x²
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        const double w = y[i] / ((x[i] - x[j]) * (x[i] - x[k]));
        c[0] += w * x[j] * x[k];
        c[1] -= w * (x[j] + x[k]);
        c[2] += w;
    }
    return MakeGlass(name, "TEST", "Cau", {c[0], c[1], c[2]});
}

TEST_F(MeltTest, EvaluatorsAgreeWithPublishedIndices) {
    const GlassRecord sellmeier = NBK7();
    for (const PublishedIndex& p : kNBK7) {
        SCOPED_TRACE(p.nm);
        EXPECT_NEAR(CalcSellmeierIndex(sellmeier, p.nm), p.n, 1.0e-5);
        EXPECT_EQ(CalcIndexAtWav(sellmeier, p.nm), CalcSellmeierIndex(sellmeier, p.nm));
    }
    // The older power series of BK7 over the visible lines, in both Schott forms.
    const GlassRecord series = SchottSeriesBK7();
    const GlassRecord extended = ExtendedSeriesBK7();
    for (int i = 1; i <= 9; ++i) {
        const PublishedIndex& p = kNBK7[i];
        SCOPED_TRACE(p.nm);
        EXPECT_NEAR(CalcSchottIndex(series, p.nm), p.n, 3.0e-5);
        EXPECT_NEAR(CalcSchottExtIndex(extended, p.nm), p.n, 3.0e-5);
        EXPECT_EQ(CalcIndexAtWav(series, p.nm), CalcSchottIndex(series, p.nm));
        EXPECT_EQ(CalcIndexAtWav(extended, p.nm), CalcSchottExtIndex(extended, p.nm));
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(pendingText.empty());
}

TEST_F(MeltTest, IndexBelowOneWarnsAndGivesOne) {
    // Deep in the infrared the λ² term of the series drives n² below 1 (at 12 µm n² is near 0.8).
    EXPECT_EQ(CalcSchottIndex(SchottSeriesBK7(), 12000.0f), 1.0f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].warning);
    EXPECT_EQ(shown[0].text,
              "Refractive index < 1\r\nis your wavelength selection forcing extrapolation\r\nin the dispersion "
              "equations?");
    // After the main window's load the line break holds a tab.
    port.lineBreak = [] { return std::string("\t\r\n"); };
    EXPECT_EQ(CalcIndexAtWav(ExtendedSeriesBK7(), 12000.0f), 1.0f);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text.substr(0, 23), "Refractive index < 1\t\r\n");
    EXPECT_TRUE(pendingText.empty());
}

TEST_F(MeltTest, CauchyIndexBetweenZeroAndOnePassesSilentlyButNotBelow) {
    EXPECT_EQ(CalcCauchyIndex(MakeGlass("Q", "TEST", "Cau", {0.25, 0.0, 0.0}), 600.0f), 0.5f);
    EXPECT_TRUE(shown.empty());
    for (double n2 : {0.0, -0.5}) {
        shown.clear();
        EXPECT_EQ(CalcIndexAtWav(MakeGlass("Q", "TEST", "Cau", {n2, 0.0, 0.0}), 600.0f), 1.0f);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].warning);
        EXPECT_EQ(shown[0].text,
                  "Refractive index <= 0\r\nis your wavelength selection forcing extrapolation\r\nin the "
                  "dispersion equations?");
    }
}

TEST_F(MeltTest, FormulaCodeIsComparedExactly) {
    for (const char* code : {"Xyz", "sel", "Sel ", ""}) {
        SCOPED_TRACE(code);
        shown.clear();
        GlassRecord glass = NBK7();
        glass.PolyType = code;
        EXPECT_EQ(CalcIndexAtWav(glass, 587.5618f), 0.0f);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, std::string("not yet implemented") + code);
        EXPECT_FALSE(shown[0].warning);
    }
}

TEST_F(MeltTest, EvaluatorTrapsItsOwnErrorAndLaterCallsReturnZero) {
    // λ² equal to a resonance term of the Sellmeier formula.
    EXPECT_EQ(CalcIndexAtWav(MakeGlass("P", "TEST", "Sel", {1.0, 0.0, 0.0, 0.25, 0.01, 100.0}), 500.0f), 0.0f);
    EXPECT_EQ(pendingProcedure, "CalcSellmeierIndex");
    EXPECT_EQ(pendingNumber, 11);
    // With the error pending every evaluator and operation gives 0 and shows nothing.
    const GlassRecord glass = NBK7();
    EXPECT_EQ(CalcIndexAtWav(glass, 587.5618f), 0.0f);
    EXPECT_EQ(CalcSellmeierIndex(glass, 587.5618f), 0.0f);
    EXPECT_EQ(CalcSchottIndex(SchottSeriesBK7(), 12000.0f), 0.0f);
    EXPECT_EQ(CalcSchottExtIndex(ExtendedSeriesBK7(), 587.5618f), 0.0f);
    EXPECT_EQ(CalcCauchyIndex(MakeGlass("Q", "TEST", "Cau", {0.0, 0.0, 0.0}), 600.0f), 0.0f);
    EXPECT_EQ(CalcIndexAtWav(MakeGlass("U", "TEST", "Xyz", {}), 600.0f), 0.0f);
    MeltData melt = TwoIndexMelt(486.1327f, 1.53f, 656.2725f, 1.52f);
    melt.MeltN = 1.52f;
    melt.MeltV = 60.0f;
    EXPECT_EQ(MeltIndexAtWavelength(glass, melt, 587.5618f), 0.0f);
    MeltIndicesFromNV(glass, melt);
    EXPECT_EQ(melt.Index[1], 1.53f);
    EXPECT_EQ(melt.Index[2], 1.52f);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(pendingProcedure, "CalcSellmeierIndex");

    // A Schott series at 0 nm divides by λ² = 0.
    ClearPending();
    EXPECT_EQ(CalcIndexAtWav(SchottSeriesBK7(), 0.0f), 0.0f);
    EXPECT_EQ(pendingProcedure, "CalcSchottIndex");
    EXPECT_EQ(pendingNumber, 11);
}

TEST_F(MeltTest, PredictionAtTheMeltWavelengthsIsTheMeltIndex) {
    const GlassRecord glass = NBK7();
    const MeltData cases[] = {
        TwoIndexMelt(486.1327f, 1.52300f, 656.2725f, 1.51500f),
        TwoIndexMelt(656.2725f, 1.51400f, 435.8343f, 1.52700f),
        TwoIndexMelt(404.6561f, 1.53100f, 1529.6f, 1.50050f),
    };
    for (const MeltData& melt : cases) {
        EXPECT_EQ(MeltIndexAtWavelength(glass, melt, melt.Wave[1]), melt.Index[1]);
        EXPECT_EQ(MeltIndexAtWavelength(glass, melt, melt.Wave[2]), melt.Index[2]);
    }
    EXPECT_TRUE(pendingText.empty());
}

TEST_F(MeltTest, MeltWithTheCatalogueIndicesGivesTheCatalogueIndexEverywhere) {
    const GlassRecord glass = NBK7();
    const float w1 = 486.1327f;
    const float w2 = 656.2725f;
    const MeltData melt = TwoIndexMelt(w1, CalcIndexAtWav(glass, w1), w2, CalcIndexAtWav(glass, w2));
    MeltMessageScope computation;
    for (int i = 0; i < 40; ++i) {
        const float nm = 365.0f + 50.0f * static_cast<float>(i);
        SCOPED_TRACE(nm);
        const float predicted = MeltIndexAtWavelength(glass, melt, nm);
        EXPECT_NEAR(predicted, CalcIndexAtWav(glass, nm), 5.0e-6);
        EXPECT_TRUE(std::isfinite(predicted));
    }
    EXPECT_TRUE(pendingText.empty());
    EXPECT_TRUE(shown.empty());
}

// m and c of the melt line at the analysis wavelengths, taken with the catalogue's own index
// routine in double precision.
struct Line {
    double m, c;
};
Line LineAtAnalysis(const GlassRecord& glass) {
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    auto pv = [&](const GlassRecord& g, double& p, double& v) {
        const double na = RefractiveIndex(a.Short, g), nb = RefractiveIndex(a.Long, g), nl = RefractiveIndex(a.Mid, g);
        p = (na - nl) / (na - nb);
        v = (nl - 1.0) / (na - nb);
    };
    double pK, vK, pF, vF, pG, vG;
    pv(K7(), pK, vK);
    pv(F2(), pF, vF);
    pv(glass, pG, vG);
    const double m = (pK - pF) / (vK - vF);
    return {m, pG - m * vG};
}

TEST_F(MeltTest, NAndVOfTheGlassItselfGiveItsOwnIndices) {
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    for (const GlassRecord& glass : {NBK7(), F2(), SchottSeriesBK7()}) {
        SCOPED_TRACE(glass.GlassName);
        const float nShort = CalcIndexAtWav(glass, static_cast<float>(a.Short.Wave));
        const float nLong = CalcIndexAtWav(glass, static_cast<float>(a.Long.Wave));
        const float nMid = CalcIndexAtWav(glass, static_cast<float>(a.Mid.Wave));
        MeltData melt;
        melt.Mode = 1;
        melt.Wave[1] = 111.0f;  // not read
        melt.MeltN = nMid;
        melt.MeltV = (nMid - 1.0f) / (nShort - nLong);
        MeltIndicesFromNV(glass, melt);
        EXPECT_NEAR(melt.Index[1], nShort, 2.0e-6);
        EXPECT_NEAR(melt.Index[2], nLong, 2.0e-6);
        EXPECT_EQ(melt.Wave[1], 111.0f);
        EXPECT_EQ(melt.Mode, 1);
    }
    EXPECT_TRUE(pendingText.empty());
}

TEST_F(MeltTest, RaisingMeltNShiftsIndexOneAlongTheLine) {
    const GlassRecord glass = NBK7();
    const Line line = LineAtAnalysis(glass);
    const float v = 63.0f;
    const float delta = 0.002f;
    MeltData low;
    low.Mode = 1;
    low.MeltN = 1.5150f;
    low.MeltV = v;
    MeltData high = low;
    high.MeltN = low.MeltN + delta;
    MeltIndicesFromNV(glass, low);
    MeltIndicesFromNV(glass, high);
    const double expectedShift = delta * (1.0 + (v * line.m + line.c) / v);
    EXPECT_NEAR(high.Index[1] - low.Index[1], expectedShift, 1.0e-6);
    EXPECT_NEAR(low.Index[1] - low.Index[2], (low.MeltN - 1.0) / v, 1.0e-6);
    EXPECT_NEAR(high.Index[1] - high.Index[2], (high.MeltN - 1.0) / v, 1.0e-6);
    // And the melt's own P at the analysis wavelengths lies on the line P = c + m V.
    const double p = (high.Index[1] - high.MeltN) / (static_cast<double>(high.Index[1]) - high.Index[2]);
    EXPECT_NEAR(p, line.c + line.m * v, 1.0e-4);
}

TEST_F(MeltTest, WarningsAndUnknownCodesAreShownOncePerComputation) {
    // An unknown code: nine evaluations per prediction, 40 predictions, one message.
    GlassRecord unknown = NBK7();
    unknown.PolyType = "Xyz";
    const MeltData melt = TwoIndexMelt(486.1327f, 1.523f, 656.2725f, 1.515f);
    EXPECT_EQ(MeltIndexAtWavelength(unknown, melt, 587.5618f), 0.0f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "not yet implementedXyz");
    ClearPending();  // the zero index difference the unknown glass causes
    shown.clear();
    {
        MeltMessageScope table;
        for (int i = 0; i < 40; ++i) {
            MeltIndexAtWavelength(unknown, melt, 400.0f + 10.0f * static_cast<float>(i));
            ClearPending();
        }
    }
    EXPECT_EQ(shown.size(), 1u);

    // Extrapolation in the infrared rows of a table: one warning for the whole table.
    shown.clear();
    const GlassRecord series = SchottSeriesBK7();
    {
        MeltMessageScope table;
        for (float nm : {587.5618f, 12000.0f, 13000.0f, 14000.0f}) MeltIndexAtWavelength(series, melt, nm);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].warning);
    // Each computation shows it again.
    MeltIndexAtWavelength(series, melt, 12000.0f);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(MeltTest, ZeroDivisorsAreReportedAndLeaveTheMeltAlone) {
    const GlassRecord glass = NBK7();
    const GlassRecord flat = MakeGlass("FLAT", "TEST", "Cau", {2.25, 0.0, 0.0});
    // Reference glasses for which 1 + m = 0 exactly over 500, 2000 and 1000 nm: K7 has P 0.5 and
    // V 1.5, F2 has P 1 and V 1, so m = -0.5 / 0.5.
    const GlassRecord kSlope = CauchyThrough("K", 1.5, 1.375, 1.25);
    const GlassRecord fSlope = CauchyThrough("F", 2.0, 1.5, 1.5);
    struct Case {
        const char* name;
        GlassRecord k7, f2, glass;
        float wave1, wave2, nm;
    };
    const Case cases[] = {
        {"equal melt wavelengths", K7(), F2(), glass, 587.5618f, 587.5618f, 500.0f},
        {"glass without dispersion", K7(), F2(), flat, 486.1327f, 656.2725f, 587.5618f},
        {"equal V of the reference glasses", K7(), K7(), glass, 486.1327f, 656.2725f, 587.5618f},
        {"1 + m = 0", kSlope, fSlope, glass, 500.0f, 2000.0f, 1000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPending();
        TheCatalogueState().referenceGlasses[0] = c.k7;
        TheCatalogueState().referenceGlasses[1] = c.f2;
        const MeltData melt = TwoIndexMelt(c.wave1, 1.52f, c.wave2, 1.51f);
        EXPECT_EQ(MeltIndexAtWavelength(c.glass, melt, c.nm), 0.0f);
        EXPECT_EQ(pendingNumber, 11);
        EXPECT_EQ(pendingProcedure, "MeltIndexAtWavelength");
    }
    // The slope case is exact: the same glasses give a finite prediction elsewhere.
    ClearPending();
    EXPECT_TRUE(std::isfinite(MeltIndexAtWavelength(glass, TwoIndexMelt(500.0f, 1.52f, 1000.0f, 1.51f), 2000.0f)));
    EXPECT_TRUE(pendingText.empty());

    // A melt V of 0, and the flat glass, in mode "n, V": the melt keeps its indices.
    TheCatalogueState().referenceGlasses[0] = K7();
    TheCatalogueState().referenceGlasses[1] = F2();
    for (const GlassRecord& g : {glass, flat}) {
        ClearPending();
        MeltData melt = TwoIndexMelt(486.1327f, 1.7f, 656.2725f, 1.6f);
        melt.Mode = 1;
        melt.MeltN = 1.52f;
        melt.MeltV = g.PolyType == "Cau" ? 60.0f : 0.0f;
        const MeltData before = melt;
        MeltIndicesFromNV(g, melt);
        EXPECT_EQ(melt.Index, before.Index);
        EXPECT_EQ(pendingNumber, 11);
        EXPECT_EQ(pendingProcedure, "MeltIndicesFromNV");
    }
}

}  // namespace
}  // namespace orv::test
