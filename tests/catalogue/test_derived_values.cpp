/*
 * Tests the values derived from a glass's dispersion formula: the Abbe number VAnalysis, nMid, the
 * partial dispersions P0 to P3, and the deviations dP0 to dP3 from the normal line through the two
 * reference glasses. It also covers the WithinData flags, which say which analysis wavelengths
 * fall inside the glass's range. Before each test the fixture loads K7 and F2 as reference glasses
 * and computes their values with the second argument true. Each test then computes values for
 * another glass and compares them with indices taken directly from the line table. Degenerate
 * inputs must give zeros rather than errors, except in PartialDispersionDeviation, which raises
 * division by zero.
 */
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <string>
#include <vector>
#include "catalogue/DerivedValues.h"
#include "tests/catalogue/CatalogueFixture.h"

namespace orv::test {
namespace {

class DerivedValuesTest : public CatalogueTest {
protected:
    // IndexWvMax of 2500 puts every analysis wavelength inside each reference glass's range. The
    // true argument marks them as references, whose dP0 and dP3 the next test expects to be
    // exactly 0.
    void SetUp() override {
        CatalogueTest::SetUp();
        CatalogueState& state = TheCatalogueState();
        state.referenceGlasses = {K7(), F2()};
        for (GlassRecord& ref : state.referenceGlasses) {
            ref.IndexWvMax = 2500.0f;
            ComputeDispersionProperties(ref, true);
        }
    }

    // Index of g at line-table entry pos, where the named positions come from Named().
    double N(const GlassRecord& g, int pos) { return RefractiveIndex(TheCatalogueState().lineTable[pos], g); }
    const NamedLineIndex& Named() { return TheCatalogueState().namedLines; }
};

TEST_F(DerivedValuesTest, DefaultWavelengthsGiveTheCatalogueLineValues) {
    GlassRecord glass = NBK7();
    ComputeDispersionProperties(glass, false);
    const NamedLineIndex& L = Named();
    // d is nF - nC, the denominator of every value below. P0 to P3 are the successive line pairs
    // s-C, C-d, d-F and F-g over d.
    const double d = N(glass, L.F) - N(glass, L.C);
    EXPECT_FLOAT_EQ(glass.VAnalysis, static_cast<float>((N(glass, L.d) - 1.0) / d));
    EXPECT_FLOAT_EQ(glass.nMid, static_cast<float>(N(glass, L.d)));
    // The analysis wavelengths hold the lines in single precision.
    EXPECT_NEAR(glass.P0, (N(glass, L.C) - N(glass, L.s)) / d, 1e-6);
    EXPECT_NEAR(glass.P1, (N(glass, L.d) - N(glass, L.C)) / d, 1e-6);
    EXPECT_NEAR(glass.P2, (N(glass, L.F) - N(glass, L.d)) / d, 1e-6);
    EXPECT_NEAR(glass.P3, (N(glass, L.g) - N(glass, L.F)) / d, 1e-6);
    // P1 + P2 telescopes to (nF - nC) / d = 1, exact to rounding.
    EXPECT_NEAR(glass.P1 + glass.P2, 1.0, 1e-14);
    // Published values of N-BK7: Vd 64.17, PgF 0.5349.
    EXPECT_NEAR(glass.VAnalysis, 64.17, 0.01);
    EXPECT_NEAR(glass.P3, 0.5349, 2e-4);

    // The fixed-line values agree, and PFd + PdC = 1.
    GlassRecord fixed = NBK7();
    // ComputeFixedLineValues works at the catalogue lines. Its PFd therefore matches the direct
    // quotient to 1e-15, but matches the analysis P2 only to 1e-6.
    ComputeFixedLineValues(fixed);
    EXPECT_FLOAT_EQ(fixed.VAnalysis, glass.VAnalysis);
    EXPECT_NEAR(fixed.PFd, (N(glass, L.F) - N(glass, L.d)) / d, 1e-15);
    EXPECT_NEAR(fixed.PFd, glass.P2, 1e-6);
}

// In reference mode, dP0 and dP3 are exactly 0. Recomputed as an ordinary glass, all four
// deviations are within 1e-6 of 0, because the normal line passes through each reference point.
TEST_F(DerivedValuesTest, ReferenceGlassesLieOnTheirNormalLine) {
    for (const GlassRecord& ref : TheCatalogueState().referenceGlasses) {
        EXPECT_EQ(ref.dP0, 0.0);
        EXPECT_EQ(ref.dP3, 0.0);
        GlassRecord asOrdinary = ref;
        ComputeDispersionProperties(asOrdinary, false);
        for (double dev : {asOrdinary.dP0, asOrdinary.dP1, asOrdinary.dP2, asOrdinary.dP3})
            EXPECT_NEAR(dev, 0.0, 1e-6) << ref.GlassName;
        GlassRecord deviationsOnly = ref;
        // Setting the deviations to 1 first shows that ComputeNormalLineDeviations overwrites
        // them.
        deviationsOnly.dP0 = deviationsOnly.dP1 = deviationsOnly.dP2 = deviationsOnly.dP3 = 1.0;
        ComputeNormalLineDeviations(deviationsOnly, false);
        EXPECT_NEAR(deviationsOnly.dP3, 0.0, 1e-6);
        ComputeNormalLineDeviations(deviationsOnly, true);
        EXPECT_EQ(deviationsOnly.dP3, 0.0);
    }
}

TEST_F(DerivedValuesTest, DeviationsFollowTheStraightLineThroughK7AndF2) {
    GlassRecord glass = NBK7();
    ComputeDispersionProperties(glass, false);
    const GlassRecord& k7 = TheCatalogueState().referenceGlasses[0];
    const GlassRecord& f2 = TheCatalogueState().referenceGlasses[1];
    // Linear interpolation in V between the two reference points, written as a weighted mean.
    const double w = (glass.VAnalysis - double(f2.VAnalysis)) / (double(k7.VAnalysis) - f2.VAnalysis);
    EXPECT_NEAR(glass.dP3, glass.P3 - (w * k7.P3 + (1 - w) * f2.P3), 1e-6);
    EXPECT_NEAR(glass.dP0, glass.P0 - (w * k7.P0 + (1 - w) * f2.P0), 1e-6);

    // The deviations-only operation gives the same deviations and touches nothing else.
    GlassRecord other = NBK7();
    // The 7s and 9s are sentinels: the deviations-only call must leave them in place. It still
    // gives the full computation's dP3, so it works from the formula rather than the stored P3.
    other.nMid = 7.0f;
    other.P3 = 7.0;
    other.WithinData = {9, 9, 9, 9, 9};
    ComputeNormalLineDeviations(other, false);
    EXPECT_NEAR(other.dP3, glass.dP3, 1e-12);
    EXPECT_EQ(other.nMid, 7.0f);
    EXPECT_EQ(other.P3, 7.0);
    EXPECT_EQ(other.WithinData[0], 9);
}

// Each flag is -1 when its analysis wavelength lies inside the glass's range and 0 when outside.
// The upper end is IndexWvMax, and the lower end comes from the CC code, as the case comments
// show.
TEST_F(DerivedValuesTest, WithinDataFlagsFollowTheGlassRange) {
    struct Case {
        const char* cc;
        float indexWvMax;
        std::array<std::int16_t, 5> flags;
    };
    const std::vector<Case> cases = {
        {"33/30", 2500.0f, {-1, -1, -1, -1, -1}},
        {"33/30", 700.0f, {-1, -1, 0, -1, -1}},   // only VLong (852.11) outside
        {"33/30", 600.0f, {-1, 0, 0, 0, 0}},      // Long (656.27) outside too
        {"33/59", 2500.0f, {0, 0, 0, 0, 0}},      // Mid, Short and VShort below 590
        {"33/45", 2500.0f, {-1, -1, -1, -1, 0}},  // only VShort (435.83) below 450
        {"", 2500.0f, {-1, -1, -1, -1, -1}},      // no code: 280 nm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cc) + " " + std::to_string(c.indexWvMax));
        GlassRecord glass = NBK7();
        glass.CC = c.cc;
        glass.IndexWvMax = c.indexWvMax;
        ComputeDispersionProperties(glass, false);
        EXPECT_EQ(glass.WithinData, c.flags);
    }

    // Both ends of the range count as inside.
    CatalogueState& state = TheCatalogueState();
    // VShort is moved to exactly 300 nm and IndexWvMax is set to VLong's wavelength, so both sit
    // on the range ends and count as inside. The padded CC also comes back trimmed.
    MakeSpectralLine(300.0f, state.analysis.VShort);
    GlassRecord edge = NBK7();
    edge.CC = "  33/30 ";
    edge.IndexWvMax = static_cast<float>(state.analysis.VLong.Wave);
    ComputeDispersionProperties(edge, false);
    EXPECT_EQ(edge.WithinData, (std::array<std::int16_t, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(edge.CC, "33/30");
    // One float step below VLong, with VShort at 299.99 nm, puts both outside: flags 2 and 4 turn
    // to 0.
    edge.IndexWvMax = std::nextafter(edge.IndexWvMax, 0.0f);
    MakeSpectralLine(299.99f, state.analysis.VShort);
    ComputeDispersionProperties(edge, false);
    EXPECT_EQ(edge.WithinData, (std::array<std::int16_t, 5>{-1, -1, 0, -1, 0}));
}

// With Short equal to Long, the index difference between them is zero. The values that divide by
// it become 0 instead of raising, while nMid is still computed. The 5s show that each value is
// overwritten.
TEST_F(DerivedValuesTest, EqualIndicesAtLongAndShortZeroTheValues) {
    CatalogueState& state = TheCatalogueState();
    state.analysis.Short = state.analysis.Long;
    GlassRecord glass = NBK7();
    glass.VAnalysis = 5.0f;
    glass.P2 = 5.0;
    glass.dP0 = glass.dP1 = glass.dP2 = glass.dP3 = 5.0;
    ComputeDispersionProperties(glass, false);
    EXPECT_FLOAT_EQ(glass.nMid, static_cast<float>(N(glass, Named().d)));
    EXPECT_EQ(glass.VAnalysis, 0.0f);
    EXPECT_EQ(glass.P2, 0.0);
    for (double dev : {glass.dP0, glass.dP1, glass.dP2, glass.dP3}) EXPECT_EQ(dev, 0.0);

    glass.dP1 = 5.0;
    // The deviations-only call also zeroes a deviation when the dispersion is zero.
    ComputeNormalLineDeviations(glass, false);
    EXPECT_EQ(glass.dP1, 0.0);
}

// Two identical reference glasses leave the normal line no span in V, so every deviation is set to
// 0.
TEST_F(DerivedValuesTest, EqualReferenceAbbeNumbersGiveZeroDeviations) {
    CatalogueState& state = TheCatalogueState();
    state.referenceGlasses[1] = state.referenceGlasses[0];
    GlassRecord glass = NBK7();
    glass.dP0 = glass.dP1 = glass.dP2 = glass.dP3 = 5.0;
    ComputeDispersionProperties(glass, false);
    for (double dev : {glass.dP0, glass.dP1, glass.dP2, glass.dP3}) EXPECT_EQ(dev, 0.0);
}

TEST_F(DerivedValuesTest, FixedLineValuesOfAFlatFormulaAreZero) {
    // A Cau formula with only C1 = 2.25 gives n = √2.25 = 1.5 at every line. So nF - nC = 0 and
    // the fixed-line values become 0.
    GlassRecord flat = MakeGlass("FLAT", "TEST", "Cau", {2.25, 0.0, 0.0});
    flat.PFd = 3.0;
    flat.VAnalysis = 3.0f;
    ComputeFixedLineValues(flat);
    EXPECT_EQ(flat.PFd, 0.0);
    EXPECT_EQ(flat.VAnalysis, 0.0f);
}

// The message runs the glass name and source together before "Not yet implemented". Each
// computation counts as one operation, so each reports exactly once.
TEST_F(DerivedValuesTest, AnUnknownFormulaIsReportedOncePerGlassAndOperation) {
    GlassRecord glass = MakeGlass("X1", "TEST", "Abc", {1, 2, 3});
    glass.P3 = 4.0;
    ComputeDispersionProperties(glass, false);
    EXPECT_EQ(messages, std::vector<std::string>{"X1 TESTNot yet implemented"});
    EXPECT_EQ(glass.VAnalysis, 0.0f);
    EXPECT_EQ(glass.P3, 0.0);
    messages.clear();
    ComputeFixedLineValues(glass);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(glass.PFd, 0.0);
}

TEST_F(DerivedValuesTest, PartialDispersionDeviationAtChosenLines) {
    const NamedLineIndex& L = Named();
    // F2's own PgF and Vd lie on the line through K7 and F2.
    const GlassRecord f2 = F2();
    const double d = N(f2, L.F) - N(f2, L.C);
    const double vd = (N(f2, L.d) - 1.0) / d;
    const double pgF = (N(f2, L.g) - N(f2, L.F)) / d;
    // F2 is a reference glass, so its own point lies on the normal line to 1e-12.
    EXPECT_NEAR(PartialDispersionDeviation(pgF, vd, L.C, L.d, L.F, L.F, L.g), 0.0, 1e-12);

    // Taken afresh at the given lines whatever the analysis wavelengths are.
    CatalogueState& state = TheCatalogueState();
    // Moving VShort to 1000 nm shows that the deviation is taken at the lines passed in, not at
    // the analysis wavelengths.
    MakeSpectralLine(1000.0f, state.analysis.VShort);
    const GlassRecord glass = NBK7();
    const double dn = N(glass, L.F) - N(glass, L.C);
    const double v = (N(glass, L.d) - 1.0) / dn;
    const double p = (N(glass, L.g) - N(glass, L.F)) / dn;
    // Published normal line of PgF: 0.6438 - 0.001682 Vd.
    EXPECT_NEAR(PartialDispersionDeviation(p, v, L.C, L.d, L.F, L.F, L.g), p - (0.6438 - 0.001682 * v), 5e-4);

    // Equal lines leave no dispersion to divide by.
    EXPECT_EQ(ErrorNumberOf([&] { PartialDispersionDeviation(p, v, L.d, L.d, L.d, L.F, L.g); }),
              err::DivisionByZero);
    // Identical reference glasses make the normal line's span in V zero, which is a second
    // division by zero.
    state.referenceGlasses[1] = state.referenceGlasses[0];
    EXPECT_EQ(ErrorNumberOf([&] { PartialDispersionDeviation(p, v, L.C, L.d, L.F, L.F, L.g); }),
              err::DivisionByZero);
}

}  // namespace
}  // namespace orv::test
