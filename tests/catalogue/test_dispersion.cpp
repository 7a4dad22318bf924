/*
 * Tests how a glass's refractive index and its first two wavelength derivatives come from its
 * formula code and coefficients, over the Sel, Sch, Scx and Cau codes. RefractiveIndex takes a
 * GlassRecord, and RefractiveIndexFromRow takes a RowFormula. Both are checked against the shared
 * oracle, and they part where the record form clamps n at 1 while the row form raises on a
 * negative n². Unknown codes give 0 and report through the state's message sink, once per glass
 * within an operation. Arithmetic faults surface as RuntimeError numbers read with ErrorNumberOf.
 * DoubletTest sets otherGlass, a current-row supplier and doubletPower, then checks the doublet's
 * relative focal length.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "catalogue/Reporting.h"
#include "platform/db/DbError.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/data/GlassConsistency.h"

namespace orv::test {
namespace {

using DispersionTest = CatalogueTest;

// Power series with C1 as the constant term.
GlassRecord SchGlass() {
    return MakeGlass("PS1", "TEST", "Sch",
                     {2.2718929, -1.0108077e-2, 1.0592509e-2, 2.0816965e-4, -7.6472538e-6, 4.9240991e-7});
}
// Extended series with every one of its ten terms in use.
GlassRecord ScxGlass() {
    return MakeGlass("PX1", "TEST", "Scx",
                     {1e-8, 4.9240991e-7, -7.6472538e-6, 2.0816965e-4, 1.0592509e-2, 2.2718929,
                      -1.0108077e-2, -2e-4, 3e-5, -1e-6});
}
GlassRecord CauGlass() { return MakeGlass("CA1", "TEST", "Cau", {2.25, 0.0125, 0.00025}); }

// n from the formula definitions, the oracle the catalogue file tests share.
double DirectIndex(const GlassRecord& g, double nm) {
    // The first ten coefficients and the code go to the oracle shared with the catalogue file
    // tests.
    return fixtures::FormulaIndex(g.PolyType, std::vector<double>(g.C.begin(), g.C.begin() + 10), nm).value();
}

// For each formula, the record and row forms must match the oracle to 1e-12 at every line-table
// entry and every wave-grid point, with no message reported.
TEST_F(DispersionTest, FourFormulasAgreeWithADirectEvaluationAtEveryLine) {
    const CatalogueState& state = TheCatalogueState();
    for (const GlassRecord& glass : {NBK7(), SchGlass(), ScxGlass(), CauGlass()}) {
        SCOPED_TRACE(glass.PolyType);
        auto check = [&](const SpectralLine& line) {
            const double expected = DirectIndex(glass, line.Wave);
            EXPECT_NEAR(RefractiveIndex(line, glass), expected, 1e-12) << line.Wave;
            EXPECT_NEAR(RefractiveIndexFromRow(line, RowOf(glass)), expected, 1e-12) << line.Wave;
        };
        for (const SpectralLine& line : state.lineTable) check(line);
        for (const SpectralLine& line : state.waveGrid) check(line);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(DispersionTest, PowerSeriesAt1000nmIsTheRootOfTheCoefficientSum) {
    SpectralLine line;
    MakeSpectralLine(1000.0f, line);
    const GlassRecord g = SchGlass();
    double sum = 0;
    // At 1000 nm, λ = 1 µm, so every power of λ is 1 and n² is the plain sum of C1 to C6.
    for (int k = 0; k < 6; ++k) sum += g.C[k];
    EXPECT_DOUBLE_EQ(RefractiveIndex(line, g), std::sqrt(sum));
}

TEST_F(DispersionTest, RearrangedPowerSeriesGivesTheSameIndexAsScx) {
    const GlassRecord sch = SchGlass();
    // Sch C1 -> Scx C6, C2 -> C7, C3 -> C5, C4 -> C4, C5 -> C3, C6 -> C2, the rest 0.
    const GlassRecord scx = MakeGlass("PS1", "TEST", "Scx",
                                      {0, sch.C[5], sch.C[4], sch.C[3], sch.C[2], sch.C[0], sch.C[1]});
    const CatalogueState& state = TheCatalogueState();
    // Agreement to 1e-14 at every line and grid point shows that the two codes give the same
    // series with coefficients rearranged.
    for (const SpectralLine& line : state.lineTable)
        EXPECT_NEAR(RefractiveIndex(line, scx), RefractiveIndex(line, sch), 1e-14) << line.Name;
    for (const SpectralLine& line : state.waveGrid)
        EXPECT_NEAR(RefractiveIndex(line, scx), RefractiveIndex(line, sch), 1e-14) << line.Wave;
}

// Published catalogue values of three glasses against their published Sellmeier coefficients.
TEST_F(DispersionTest, PublishedGlassesGiveTheirCatalogueNdAndVd) {
    const struct {
        GlassRecord glass;
        double nd, vd;
    } cases[] = {{NBK7(), 1.51680, 64.17}, {K7(), 1.51112, 60.41}, {F2(), 1.62004, 36.37}};
    const CatalogueState& state = TheCatalogueState();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glass.GlassName);
        // Both the table's d entry and the Mid analysis wavelength must give the catalogue nd to
        // 1e-5.
        EXPECT_NEAR(RefractiveIndex(state.lineTable[state.namedLines.d], c.glass), c.nd, 1e-5);
        EXPECT_NEAR(RefractiveIndex(state.analysis.Mid, c.glass), c.nd, 1e-5);
        EXPECT_NEAR(AbbeNumberAtAnalysis(c.glass), c.vd, 0.01);
    }
}

// The record form never returns less than 1: n² of 0.8, 0 or -0.5 all give 1. The row form returns
// the plain root, √0.8 for 0.8 and 0 for 0, and raises err::InvalidCall for -0.5.
TEST_F(DispersionTest, IndexIsClampedAtOneButTheRowVariantIsNot) {
    const SpectralLine& d = TheCatalogueState().analysis.Mid;
    const struct {
        double n2;
        double index;
        double rowIndex;
        int rowError;
    } cases[] = {
        {0.8, 1.0, std::sqrt(0.8), 0},
        {1.0, 1.0, 1.0, 0},
        {0.0, 1.0, 0.0, 0},
        {-0.5, 1.0, 0.0, err::InvalidCall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n2);
        const GlassRecord g = MakeGlass("LOW", "TEST", "Cau", {c.n2, 0, 0});
        EXPECT_EQ(RefractiveIndex(d, g), c.index);
        // -1 is a sentinel that only a call completing normally overwrites.
        double row = -1;
        EXPECT_EQ(ErrorNumberOf([&] { row = RefractiveIndexFromRow(d, RowOf(g)); }), c.rowError);
        if (c.rowError == 0) {
            EXPECT_DOUBLE_EQ(row, c.rowIndex);
        }
    }
}

TEST_F(DispersionTest, ArithmeticFaultsRaiseRunTimeErrors) {
    const CatalogueState& state = TheCatalogueState();
    const SpectralLine& d = state.lineTable[state.namedLines.d];
    const SpectralLine& uv = state.lineTable[24];
    GlassRecord pole = NBK7();
    pole.C[4] = d.LambdaSq;  // λ² on the second Sellmeier pole
    // The 1e308 in C6 is expected to overflow at line-table entry 24, while a negative C1 gives a
    // negative n² for the derivative cases.
    const GlassRecord huge = MakeGlass("BIG", "TEST", "Sch", {1, 0, 0, 0, 0, 1e308});
    const GlassRecord negative = MakeGlass("NEG", "TEST", "Sch", {-2, 0, 0, 0, 0, 0});
    RowFormula nullUsed = RowOf(SchGlass());
    nullUsed.C[5].reset();  // C6 is used by "Sch"
    RowFormula nullUnused = RowOf(CauGlass());
    for (int k = 3; k < 10; ++k) nullUnused.C[k].reset();  // C4 .. C10 are not used by "Cau"

    const struct {
        const char* what;
        std::function<void()> call;
        int error;
    } cases[] = {
        {"index at a pole", [&] { RefractiveIndex(d, pole); }, err::DivisionByZero},
        {"row index at a pole", [&] { RefractiveIndexFromRow(d, RowOf(pole)); }, err::DivisionByZero},
        {"first derivative at a pole", [&] { IndexFirstDerivative(pole, d); }, err::DivisionByZero},
        {"second derivative at a pole", [&] { IndexSecondDerivative(pole, d); }, err::DivisionByZero},
        {"index overflow", [&] { RefractiveIndex(uv, huge); }, err::Overflow},
        {"negative n² in the first derivative", [&] { IndexFirstDerivative(negative, d); }, err::InvalidCall},
        {"negative n² in the second derivative", [&] { IndexSecondDerivative(negative, d); }, err::InvalidCall},
        {"Null coefficient in use", [&] { RefractiveIndexFromRow(d, nullUsed); }, InvalidUseOfNull},
        {"Null coefficient not in use", [&] { RefractiveIndexFromRow(d, nullUnused); }, 0},
        {"no selection installed", [&] { RefractiveIndexFromRow(d); }, dberr::ObjectNotSet},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorNumberOf(c.call), c.error) << c.what;
}

TEST_F(DispersionTest, UnknownCodesAreReportedAndGiveZero) {
    const SpectralLine& d = TheCatalogueState().analysis.Mid;
    // Codes are matched exactly, so a change of case, a surrounding space, an empty code or a full
    // word all fail. Each of the four evaluations gives 0 and one message, and only
    // RefractiveIndex's message carries the name and source.
    for (const char* code : {"sel", "Sel ", " Sch", "", "SCX", "Cauchy"}) {
        SCOPED_TRACE(std::string("code '") + code + "'");
        GlassRecord g = K7();
        g.PolyType = code;
        messages.clear();
        EXPECT_EQ(RefractiveIndex(d, g), 0.0);
        EXPECT_EQ(RefractiveIndexFromRow(d, RowOf(g)), 0.0);
        EXPECT_EQ(IndexFirstDerivative(g, d), 0.0);
        EXPECT_EQ(IndexSecondDerivative(g, d), 0.0);
        EXPECT_EQ(messages, (std::vector<std::string>{"K7 SCHOTTNot yet implemented", "not yet implemented",
                                                      "Not yet implemented", "not yet implemented"}));
    }
    // Without a sink the evaluations still run.
    TheCatalogueState().messageSink = nullptr;
    GlassRecord g = K7();
    g.PolyType = "sel";
    EXPECT_EQ(RefractiveIndex(d, g), 0.0);
    EXPECT_EQ(AbbeNumberAtAnalysis(g), 1.0);
}

TEST_F(DispersionTest, AMessageIsShownOncePerGlassWithinAnOperation) {
    GlassRecord a = K7();
    a.PolyType = "xyz";
    GlassRecord b = F2();
    b.PolyType = "xyz";
    const CatalogueState& state = TheCatalogueState();
    const SpectralLine& d = state.analysis.Mid;

    // Outside an operation every evaluation reports.
    for (int k = 0; k < 3; ++k) RefractiveIndex(d, a);
    EXPECT_EQ(messages.size(), 3u);

    // Operations of their own: one message each, whatever the number of evaluations.
    messages.clear();
    EXPECT_EQ(AbbeNumberAtAnalysis(a), 1.0);  // every index 0: the denominator is 0
    EXPECT_EQ(RelativePartialDispersion(a, d, state.analysis.Long, state.analysis.Short, state.analysis.Long), 1.0);
    EXPECT_EQ(messages, (std::vector<std::string>{"K7 SCHOTTNot yet implemented", "K7 SCHOTTNot yet implemented"}));

    // A caller's operation over many points, with nested operations inside it.
    messages.clear();
    {
        // Within this scope each glass gives two messages over the whole grid, one from the index
        // and one from the first derivative. The nested AbbeNumberAtAnalysis operations add none.
        ReportOncePerGlass operation;
        for (const SpectralLine& line : state.waveGrid) {
            for (const GlassRecord* g : {&a, &b}) {
                RefractiveIndex(line, *g);
                IndexFirstDerivative(*g, line);
                AbbeNumberAtAnalysis(*g);
            }
        }
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"K7 SCHOTTNot yet implemented", "Not yet implemented",
                                                  "F2 SCHOTTNot yet implemented", "Not yet implemented"}));
    messages.clear();
    // Once the scope has ended, each evaluation reports again.
    RefractiveIndex(d, a);
    EXPECT_EQ(messages.size(), 1u);
}

// Central differences with steps of 0.25 and 0.125 nm (exact in single precision), combined by
// Richardson extrapolation so that the step error falls to the fourth order.
TEST_F(DispersionTest, DerivativesMatchNumericalDifferentiationForEveryFormula) {
    for (const GlassRecord& glass : {NBK7(), F2(), SchGlass(), ScxGlass(), CauGlass()}) {
        for (float nm : {250.0f, 365.0f, 587.5f, 1013.75f, 2000.0f, 2500.0f}) {
            SCOPED_TRACE(glass.GlassName + " at " + std::to_string(nm));
            auto n = [&](double offsetNm) {
                SpectralLine line;
                MakeSpectralLine(static_cast<float>(nm + offsetNm), line);
                return RefractiveIndex(line, glass);
            };
            auto differences = [&](double hNm) {
                // The step is converted to micrometres, the unit the derivatives are compared in.
                const double hUm = hNm / 1000.0;
                const double low = n(-hNm), mid = n(0), high = n(hNm);
                return std::pair{(high - low) / (2 * hUm), (high - 2 * mid + low) / (hUm * hUm)};
            };
            const auto [first1, second1] = differences(0.25);
            const auto [first2, second2] = differences(0.125);
            // (4 D(h/2) - D(h)) / 3 cancels the h² error term of both central differences.
            const double first = (4 * first2 - first1) / 3;
            const double second = (4 * second2 - second1) / 3;

            SpectralLine at;
            MakeSpectralLine(nm, at);
            const double d1 = IndexFirstDerivative(glass, at);
            const double d2 = IndexSecondDerivative(glass, at);
            EXPECT_NEAR(d1, first, 1e-7 * std::abs(first) + 1e-9);
            EXPECT_NEAR(d2, second, 1e-5 * std::abs(second) + 1e-6);
            EXPECT_NE(d1, 0.0);
            EXPECT_NE(d2, 0.0);
        }
    }
    EXPECT_TRUE(messages.empty());
}

// With only C1 and C5, n = √(C1 + C5 λ⁻⁶) with λ in µm, so dn/dλ = -3 C5 λ⁻⁷ / n.
TEST_F(DispersionTest, FirstDerivativeOfASingleInversePowerTerm) {
    const double c1 = 2.3, c5 = 4e-5;
    const GlassRecord g = MakeGlass("P", "TEST", "Sch", {c1, 0, 0, 0, c5, 0});
    for (const SpectralLine& line : TheCatalogueState().lineTable) {
        const double l = line.Wave / 1000.0;
        const double n = std::sqrt(c1 + c5 * std::pow(l, -6));
        EXPECT_NEAR(IndexFirstDerivative(g, line), -3 * c5 * std::pow(l, -7) / n, 1e-12) << line.Name;
    }
}

TEST_F(DispersionTest, AbbeNumberAndPartialDispersionAtChosenLines) {
    const CatalogueState& state = TheCatalogueState();
    const LineTable& t = state.lineTable;
    const NamedLineIndex& n = state.namedLines;
    // A glass without dispersion: equal indices at Long and Short.
    const GlassRecord flat = MakeGlass("FLAT", "TEST", "Cau", {2.25, 0, 0});
    // Zero dispersion makes both AbbeNumberAtAnalysis and RelativePartialDispersion return 1
    // rather than divide by zero.
    EXPECT_EQ(AbbeNumberAtAnalysis(flat), 1.0);
    EXPECT_EQ(RelativePartialDispersion(flat, t[n.d], t[n.C], t[n.F], t[n.C]), 1.0);

    for (const GlassRecord& g : {NBK7(), K7(), F2(), SchGlass(), CauGlass()}) {
        SCOPED_TRACE(g.GlassName);
        // P(d,C) + P(F,d) = 1 over the same denominator nF - nC.
        const double pdC = RelativePartialDispersion(g, t[n.d], t[n.C], t[n.F], t[n.C]);
        const double pFd = RelativePartialDispersion(g, t[n.F], t[n.d], t[n.F], t[n.C]);
        EXPECT_GT(pdC, 0.0);
        EXPECT_NEAR(pdC + pFd, 1.0, 1e-12);
        // The finder's counterpart of PdC at the analysis wavelengths.
        const AnalysisWavelengths& a = state.analysis;
        // With the default analysis wavelengths, the Mid, Long and Short quotient must agree with
        // PdC to 1e-6.
        EXPECT_NEAR(RelativePartialDispersion(g, a.Mid, a.Long, a.Short, a.Long), pdC, 1e-6);
    }
    // P(g,F) of N-BK7 as published.
    EXPECT_NEAR(RelativePartialDispersion(NBK7(), t[n.g], t[n.F], t[n.F], t[n.C]), 0.5349, 1e-4);
}

class DoubletTest : public CatalogueTest {
protected:
    // The doublet pairs otherGlass, K7, with the row that currentRow returns. The lambda reads the
    // row member each time it is called, so a test swaps the row just by assigning it.
    void SetUp() override {
        CatalogueTest::SetUp();
        CatalogueState& state = TheCatalogueState();
        state.otherGlass = K7();
        row = RowOf(F2());
        state.currentRow = [this] { return row; };
        state.doubletPower = 1.0f;
    }
    RowFormula row;
};

TEST_F(DoubletTest, FocalLengthRelativeToMid) {
    CatalogueState& state = TheCatalogueState();
    const AnalysisWavelengths& a = state.analysis;
    // For each power, the focal length at Mid is 1. With doubletV 0, the Long and Short foci agree
    // within 2e-6, while line-table entry 24 differs from 1 by more than 1e-4.
    for (float power : {1.0f, 0.02f, -5.0f}) {
        SCOPED_TRACE(power);
        state.doubletPower = power;
        state.doubletV = 0.0f;
        EXPECT_NEAR(DoubletRelativeFocalLength(a.Mid), 1.0f, 1e-6f);
        // An achromat brings the Long and Short lines to one focus.
        EXPECT_NEAR(DoubletRelativeFocalLength(a.Long), DoubletRelativeFocalLength(a.Short), 2e-6f);
        EXPECT_GT(std::abs(DoubletRelativeFocalLength(state.lineTable[24]) - 1.0f), 1e-4f);

        // A pseudo-glass doublet disperses like a glass of Abbe number DoubletV.
        state.doubletV = 50.0f;
        EXPECT_NEAR(DoubletRelativeFocalLength(a.Mid), 1.0f, 1e-6f);
        const double fShort = DoubletRelativeFocalLength(a.Short);
        const double fLong = DoubletRelativeFocalLength(a.Long);
        // 1/fShort - 1/fLong is the spread in power, and its reciprocal must equal the doubletV of
        // 50 within 0.01.
        EXPECT_NEAR(1.0 / (1.0 / fShort - 1.0 / fLong), 50.0, 0.01);
    }
}

// With both glasses K7 every line gives exactly 0.9, and a doubletPower of 0 raises division by
// zero.
TEST_F(DoubletTest, EqualDispersionGivesPointNineAndNoPowerRaises) {
    CatalogueState& state = TheCatalogueState();
    row = RowOf(state.otherGlass);
    for (const SpectralLine& line : state.lineTable) EXPECT_EQ(DoubletRelativeFocalLength(line), 0.9f) << line.Name;

    row = RowOf(F2());
    state.doubletPower = 0.0f;
    EXPECT_EQ(ErrorNumberOf([&] { DoubletRelativeFocalLength(state.analysis.Mid); }), err::DivisionByZero);
}

}  // namespace
}  // namespace orv::test
