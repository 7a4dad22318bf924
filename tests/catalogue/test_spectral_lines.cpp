/*
 * Checks the fixed spectral data kept in the shared catalogue state: the 24-line table, the named
 * positions into it, the five default analysis wavelengths, the 60-point wavelength grid, and the
 * powers that MakeSpectralLine writes. It also checks SameWavelength, the standard-line flags and
 * plot-type checks that follow the analysis wavelengths, and how ApplyScaleBlock and GridStepsOf
 * split grid steps. Every table here is indexed from 1, and a flag is only current after
 * UpdateStandardLineFlags runs on the lines as they now stand.
 */
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <set>
#include "catalogue/ScaleBlock.h"
#include "tests/catalogue/CatalogueFixture.h"

namespace orv::test {
namespace {

using SpectralLinesTest = CatalogueTest;

// The table runs from longest to shortest wavelength. LambdaSq is the square of the wavelength in
// micrometres, and Pow[k] for k from 2 to 6 is that wavelength to the power -2(k-1).
TEST_F(SpectralLinesTest, LineTableHoldsTheTwentyFourLinesWithTheirPowers) {
    struct Row {
        const char* name;
        double wave;
    };
    const Row expected[24] = {
        {"2325.4", 2325.42}, {"1970.1", 1970.09}, {"1529.6", 1529.582}, {"1060.0", 1060.0},
        {"t", 1013.98},      {"s", 852.11},       {"A'", 768.1943},     {"r", 706.5188},
        {"C", 656.2725},     {"C'", 643.8469},    {"632.8", 632.8},     {"D", 589.2938},
        {"d", 587.5618},     {"e", 546.074},      {"F", 486.1327},      {"F'", 479.9914},
        {"g", 435.8343},     {"h", 404.6561},     {"i", 365.0146},      {"334.1", 334.1478},
        {"312.6", 312.5663}, {"296.7", 296.7278}, {"280.4", 280.4},     {"248.3", 248.3},
    };
    const LineTable& table = TheCatalogueState().lineTable;
    for (int pos = 1; pos <= 24; ++pos) {
        SCOPED_TRACE(pos);
        const SpectralLine& line = table[pos];
        EXPECT_EQ(line.Name, expected[pos - 1].name);
        EXPECT_EQ(line.Wave, expected[pos - 1].wave);  // stored as written, not rounded
        const double um = expected[pos - 1].wave / 1000.0;
        // For example, C at 656.2725 nm is 0.6562725 µm, so LambdaSq is about 0.4307.
        EXPECT_NEAR(line.LambdaSq, um * um, 1e-14);
        EXPECT_EQ(line.Pow[1], line.LambdaSq);
        // The ratio is compared rather than the difference because the powers grow fast at short
        // wavelengths. At 248.3 nm, Pow[6] is 0.2483^-10, about 1.1e6, so a fixed absolute
        // tolerance would mean nothing there.
        for (int k = 2; k <= 6; ++k)
            EXPECT_NEAR(line.Pow[k] / std::pow(um, -2.0 * (k - 1)), 1.0, 1e-13) << "Pow " << k;
    }
}

TEST_F(SpectralLinesTest, NamedPositionsPointAtTheirLines) {
    const NamedLineIndex& n = TheCatalogueState().namedLines;
    const struct {
        int pos;
        int expected;
        const char* name;
    } cases[] = {{n.t, 5, "t"},       {n.s, 6, "s"},  {n.APrime, 7, "A'"}, {n.C, 9, "C"},
                 {n.CPrime, 10, "C'"}, {n.d, 13, "d"}, {n.e, 14, "e"},      {n.F, 15, "F"},
                 {n.FPrime, 16, "F'"}, {n.g, 17, "g"}, {n.h, 18, "h"},      {n.i, 19, "i"}};
    // Each named position must hold the expected number, and the table line at that position must
    // carry the name.
    for (const auto& c : cases) {
        EXPECT_EQ(c.pos, c.expected) << c.name;
        EXPECT_EQ(TheCatalogueState().lineTable[c.pos].Name, c.name);
    }
}

TEST_F(SpectralLinesTest, DefaultAnalysisWavelengthsAreSingleCopiesOfSCdFg) {
    const CatalogueState& state = TheCatalogueState();
    const AnalysisWavelengths& a = state.analysis;
    const struct {
        const SpectralLine& line;
        const char* name;
        int pos;
    } cases[] = {{a.VLong, "s", 6}, {a.Long, "C", 9}, {a.Mid, "d", 13}, {a.Short, "F", 15},
                 {a.VShort, "g", 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line.Name, c.name);
        // Each analysis line holds the table wavelength rounded to float and then widened back to
        // double, which is why the check casts both ways.
        const float single = static_cast<float>(state.lineTable[c.pos].Wave);
        EXPECT_EQ(c.line.Wave, static_cast<double>(single));
        // Pow[6] is λ^-10 and LambdaSq^5 is λ^10, so their product is 1 whatever the wavelength.
        EXPECT_NEAR(c.line.Pow[6] * std::pow(c.line.LambdaSq, 5.0), 1.0, 1e-13);
    }
    // The d line of Mid is the single nearest 587.5618, not 587.5618 itself.
    EXPECT_NE(a.Mid.Wave, 587.5618);
    // Floats between 512 and 1024 are spaced 2^-14 apart, about 6.1e-5. The nearest float can
    // therefore miss by at most half that, about 3.05e-5.
    EXPECT_NEAR(a.Mid.Wave, 587.5618, 3.1e-5);
}

// The grid falls from 2500 nm to 250 nm. It steps by 100 down to 1200 at position 14, then by 200
// to 1000 at position 15, passing over 1100. It then steps by 25 down to 500 at position 35, and
// by 10 down to 250 at position 60.
TEST_F(SpectralLinesTest, WaveGridHasSixtyPointsAndSkips1100) {
    const WaveGrid& grid = TheCatalogueState().waveGrid;
    std::set<double> waves;
    for (int pos = 1; pos <= 60; ++pos) {
        EXPECT_TRUE(grid[pos].Name.empty());
        EXPECT_NEAR(grid[pos].LambdaSq, std::pow(grid[pos].Wave / 1000.0, 2), 1e-14);
        if (pos > 1) {
            const double step = grid[pos - 1].Wave - grid[pos].Wave;
            const double expected = pos <= 14 ? 100 : pos == 15 ? 200 : pos <= 35 ? 25 : 10;
            EXPECT_EQ(step, expected) << "step into position " << pos;
        }
        waves.insert(grid[pos].Wave);
    }
    EXPECT_EQ(grid[1].Wave, 2500.0);
    EXPECT_EQ(grid[60].Wave, 250.0);
    for (double w : {1200.0, 1000.0, 525.0, 500.0, 250.0}) EXPECT_EQ(waves.count(w), 1u) << w;
    EXPECT_EQ(waves.count(1100.0), 0u);
    // Positions 0 and 61 lie outside the 1-based range and raise an error instead of reading past
    // the ends.
    EXPECT_EQ(ErrorNumberOf([&] { (void)grid[61]; }), err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { (void)grid[0]; }), err::SubscriptOutOfRange);
}

TEST_F(SpectralLinesTest, MakeSpectralLineFillsExactPowersAndKeepsTheName) {
    SpectralLine line;
    line.Name = "mine";
    // At 1000 nm the wavelength is 1 µm, so LambdaSq and every power come out exactly 1.
    MakeSpectralLine(1000.0f, line);
    EXPECT_EQ(line.Name, "mine");
    EXPECT_EQ(line.Wave, 1000.0);
    EXPECT_EQ(line.LambdaSq, 1.0);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(line.Pow[k], 1.0) << k;

    MakeSpectralLine(500.0f, line);
    // At 500 nm LambdaSq is 0.25, and each higher power is 4^(k-1), so the values are exact in
    // binary.
    const double expected[7] = {0, 0.25, 4, 16, 64, 256, 1024};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(line.Pow[k], expected[k]) << k;

    // MakeProbeLine fills the one shared probeLine and returns it. A later call therefore
    // overwrites the line that an earlier caller still refers to.
    const SpectralLine& probe = MakeProbeLine(250.0f);
    EXPECT_EQ(&probe, &TheCatalogueState().probeLine);
    EXPECT_EQ(probe.Wave, 250.0);
    EXPECT_EQ(probe.Pow[2], 16.0);
    EXPECT_TRUE(probe.Name.empty());
}

TEST_F(SpectralLinesTest, ZeroWavelengthRaisesDivisionByZeroAfterTheFirstPower) {
    SpectralLine line;
    MakeSpectralLine(500.0f, line);
    // Wave, LambdaSq and Pow[1] are stored before the first division raises the error. Pow[2] to
    // Pow[6] keep whatever the earlier call left in them.
    EXPECT_EQ(ErrorNumberOf([&] { MakeSpectralLine(0.0f, line); }), err::DivisionByZero);
    EXPECT_EQ(line.Wave, 0.0);
    EXPECT_EQ(line.LambdaSq, 0.0);
    EXPECT_EQ(line.Pow[1], 0.0);
    EXPECT_EQ(line.Pow[2], 4.0);  // not reached: still the 500 nm value
    EXPECT_EQ(line.Pow[6], 1024.0);
    EXPECT_EQ(ErrorNumberOf([] { MakeProbeLine(0.0f); }), err::DivisionByZero);
}

TEST(SameWavelength, DecidesWithinAHundredthOfANanometre) {
    const float d = static_cast<float>(587.5618);
    const struct {
        float a, b;
        bool same;
    } cases[] = {
        {587.56f, d, true},   {d, 587.56f, true},  {587.55f, d, false}, {d, 587.55f, false},
        {d, d, true},         {0.0099f, 0.0f, true}, {0.01f, 0.0f, false},  // exactly 0.01 apart
        {-0.01f, 0.0f, false}, {588.0f, d, false},
    };
    // The check is symmetric in its arguments. A gap of 0.0018 counts as the same line, while
    // 0.0118, or a gap of exactly 0.01, does not.
    for (const auto& c : cases) EXPECT_EQ(SameWavelength(c.a, c.b), c.same) << c.a << " " << c.b;
}

// Five analysis wavelengths, the flags they give and IsNonStandardPlotQuantity for plot types
// -1 to 11.
TEST_F(SpectralLinesTest, StandardLineFlagsAndNonStandardPlotTypesFollowTheWavelengths) {
    const LineTable& t = TheCatalogueState().lineTable;
    const NamedLineIndex& n = TheCatalogueState().namedLines;
    // Rounds a table wavelength to float the same way the default analysis lines are rounded, so a
    // case built from w() matches a line exactly.
    auto w = [&](int pos) { return static_cast<float>(t[pos].Wave); };
    struct Case {
        const char* what;
        float waves[5];
        StandardLineFlags flags;  // IsNd, IsVd, IsPCs, IsPdC, IsPFd, IsPgF, IsDLineSet, IsELineSet
        // The entry at index type + 1 holds the expected result for that plot type, so plot type
        // -1 sits at index 0.
        bool nonStandard[13];     // plot types -1 .. 11
    };
    // The d-line set gives every flag except IsELineSet, and the e-line set gives only IsELineSet.
    // Moving Mid, even by 0.0118 nm, leaves only IsPCs and IsPgF set and marks plot types 1 to 10
    // as non-standard.
    const Case cases[] = {
        {"d-line set", {w(n.s), w(n.C), w(n.d), w(n.F), w(n.g)},
         {true, true, true, true, true, true, true, false}, {}},
        {"d-line set within 0.01 nm", {w(n.s), w(n.C), 587.56f, w(n.F), w(n.g)},
         {true, true, true, true, true, true, true, false}, {}},
        {"e-line set", {w(n.s), w(n.CPrime), w(n.e), w(n.FPrime), w(n.g)},
         {false, false, false, false, false, false, false, true}, {}},
        {"Mid moved to 588 nm", {w(n.s), w(n.C), 588.0f, w(n.F), w(n.g)},
         {false, false, true, false, false, true, false, false},
         {false, false, true, true, true, true, true, true, true, true, true, true, false}},
        {"Mid moved to 587.55 nm", {w(n.s), w(n.C), 587.55f, w(n.F), w(n.g)},
         {false, false, true, false, false, true, false, false},
         {false, false, true, true, true, true, true, true, true, true, true, true, false}},
        {"VLong moved", {1013.98f, w(n.C), w(n.d), w(n.F), w(n.g)},
         {true, true, false, true, true, true, false, false},
         {false, false, false, false, false, false, false, true, false, false, false, false, false}},
        {"VShort moved", {w(n.s), w(n.C), w(n.d), w(n.F), 404.6561f},
         {true, true, true, true, true, false, false, false},
         {false, false, false, false, false, false, false, false, false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnalysisWavelengths& a = TheCatalogueState().analysis;
        SpectralLine* lines[5] = {&a.VLong, &a.Long, &a.Mid, &a.Short, &a.VShort};
        // All five lines are rewritten before the flags are recomputed. The flags and
        // IsNonStandardPlotQuantity read the shared state as it stands at that point.
        for (int k = 0; k < 5; ++k) MakeSpectralLine(c.waves[k], *lines[k]);
        UpdateStandardLineFlags();
        const StandardLineFlags& f = TheCatalogueState().lineFlags;
        EXPECT_EQ(f.IsNd, c.flags.IsNd);
        EXPECT_EQ(f.IsVd, c.flags.IsVd);
        EXPECT_EQ(f.IsPCs, c.flags.IsPCs);
        EXPECT_EQ(f.IsPdC, c.flags.IsPdC);
        EXPECT_EQ(f.IsPFd, c.flags.IsPFd);
        EXPECT_EQ(f.IsPgF, c.flags.IsPgF);
        EXPECT_EQ(f.IsDLineSet, c.flags.IsDLineSet);
        EXPECT_EQ(f.IsELineSet, c.flags.IsELineSet);
        for (int type = -1; type <= 11; ++type)
            EXPECT_EQ(IsNonStandardPlotQuantity(type), c.nonStandard[type + 1]) << "plot type " << type;
    }
}

TEST(ApplyScaleBlock, CopiesTheLimitsAndMakesMinorStepsAFifth) {
    // Left, right, top, bottom, label format, x and y grid steps, then the relative fields.
    const ScaleSet block{100.0f, 20.0f, 1.0f, 0.4f, "0.0", 10.0f, 0.05f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f};
    ScaleSet view{0.0f, 0.0f, 0.0f, 0.0f, "#.##", 7.0f, 0.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    GridSteps steps;
    // Only the four edges are copied into the view. Each minor step is its major step divided by
    // five, so 10 gives 2 and 0.05 gives about 0.01.
    ApplyScaleBlock(block, view, steps);
    EXPECT_EQ((std::array{view.Left, view.Right, view.Top, view.Bottom}), (std::array{100.0f, 20.0f, 1.0f, 0.4f}));
    // Only the four edges are copied; the view keeps the rest of its own.
    EXPECT_EQ(view.LabelFormat, "#.##");
    EXPECT_EQ((std::array{view.GridX, view.RelLeft, view.RelGridX}), (std::array{7.0f, 2.0f, 0.0f}));
    // The majors are the block's grid steps, each minor a fifth of its major.
    EXPECT_EQ((std::array{steps.MajorX, steps.MinorX, steps.MajorY}), (std::array{10.0f, 2.0f, 0.05f}));
    // Compared within float tolerance because 0.05f / 5 need not round to exactly 0.01f.
    EXPECT_FLOAT_EQ(steps.MinorY, 0.01f);
    // Two majors alone follow the same rule.
    const GridSteps majors = GridStepsOf(0.002f, 250.0f);
    EXPECT_EQ((std::array{majors.MajorX, majors.MajorY, majors.MinorY}), (std::array{0.002f, 250.0f, 50.0f}));
    EXPECT_FLOAT_EQ(majors.MinorX, 0.0004f);
}

}  // namespace
}  // namespace orv::test
