// Quantity labels under the d-line system, the e-line system and custom wavebands, the glass maps'
// read-out names, grid rounding and the counting of grid lines.
#include <gtest/gtest.h>
#include <cmath>

#include "ViewsFixture.h"
#include "views/plot/AxisLabels.h"

namespace orv::test {
namespace {

class AxisLabelsTest : public ViewsTest {};

TEST_F(AxisLabelsTest, LabelsInTheDLineAndELineSystems) {
    EXPECT_EQ(IndexLabel(), "nd");
    EXPECT_EQ(DispersionLabel(), "nF-nC");
    EXPECT_EQ(AbbeLabel(false), "Vd");
    EXPECT_EQ(AbbeLabel(true), "Vd");
    const char* dLine[4] = {"PCs", "PdC", "PFd", "PgF"};
    for (int q = 5; q <= 8; ++q) EXPECT_EQ(PartialDispersionLabel(q, false), dLine[q - 5]);

    UseELineSystem();
    EXPECT_EQ(IndexLabel(), "ne");
    EXPECT_EQ(DispersionLabel(), "nF'-nC'");
    EXPECT_EQ(AbbeLabel(false), "Ve");
    const char* eLine[4] = {"P'C's", "P'eC'", "P'F'e", "P'gF'"};
    for (int q = 5; q <= 8; ++q) EXPECT_EQ(PartialDispersionLabel(q, true), eLine[q - 5]);

    EXPECT_EQ(PartialDispersionLabel(4, false), "");
    EXPECT_EQ(PartialDispersionLabel(9, false), "");
}

TEST_F(AxisLabelsTest, LabelsWithOnlyTheVeryLongWavelengthMoved) {
    MoveOne(0, 1000.0f);
    EXPECT_EQ(IndexLabel(), "nd");
    EXPECT_EQ(DispersionLabel(), "nF-nC");
    EXPECT_EQ(AbbeLabel(false), "V[(d-1)/(F-C)]");
    EXPECT_EQ(AbbeLabel(true), "V[(d-1) / (F-C)]");
    EXPECT_EQ(PartialDispersionLabel(5, false), "P[(C-1000)/(F-C)]");
    EXPECT_EQ(PartialDispersionLabel(5, true), "P[(C- 1000) / (F- C)]");
    EXPECT_EQ(PartialDispersionLabel(6, false), "P[(d-C)/(F-C)]");
    EXPECT_EQ(PartialDispersionLabel(8, false), "P[(g-F)/(F-C)]");
}

TEST_F(AxisLabelsTest, LabelsAtUnnamedWavelengths) {
    SetWaves(1014.0f, 700.0f, 550.4f, 450.0f, 400.0f);
    EXPECT_EQ(IndexLabel(), "n550");
    EXPECT_EQ(DispersionLabel(), "n450-n700");
    EXPECT_EQ(AbbeLabel(false), "V[(550-1)/(450-700)]");
    EXPECT_EQ(PartialDispersionLabel(7, false), "P[(450-550)/(450-700)]");
    // The index label measures its own distance to the d line.
    MoveOne(2, Line(Named().d) + 0.0005f);
    EXPECT_EQ(IndexLabel(), "nd");
    MoveOne(2, Line(Named().d) + 0.01f);
    EXPECT_NE(IndexLabel(), "nd");
}

TEST_F(AxisLabelsTest, ReadoutNames) {
    std::string x = "x", y = "y";
    ReadoutAxisNames(8, x, y);
    EXPECT_EQ(x, " Vd");
    EXPECT_EQ(y, " PFd");
    ReadoutAxisNames(10, x, y);
    EXPECT_EQ(x, " density");
    EXPECT_EQ(y, " nd");
    MoveOne(3, 480.0f);  // Short off F
    ReadoutAxisNames(8, x, y);
    EXPECT_EQ(x, " V");
    EXPECT_EQ(y, " P.Short");
    ReadoutAxisNames(1, x, y);
    EXPECT_EQ(y, " nd");
    ReadoutAxisNames(6, x, y);
    EXPECT_EQ(y, " P.VLong");
    x = "keep";
    y = "these";
    ReadoutAxisNames(3, x, y);
    EXPECT_EQ(x, "keep");
    EXPECT_EQ(y, "these");
    UseDLineSystem();
    ReadoutAxisNames(9, x, y);
    EXPECT_EQ(y, " PgF");
}

TEST_F(AxisLabelsTest, GridRounding) {
    EXPECT_NEAR(GridLineAbove(-0.25f, 0.1f), -0.2f, 1e-6);
    EXPECT_NEAR(GridLineBelow(-0.25f, 0.1f), -0.3f, 1e-6);
    EXPECT_EQ(GridLineAbove(1.5f, 0.5f), 2.0f);
    EXPECT_EQ(GridLineBelow(1.5f, 0.5f), 1.5f);
    EXPECT_EQ(GridLineAbove(95.0f, 5.0f), 100.0f);
    EXPECT_EQ(GridLineBelow(20.0f, 5.0f), 20.0f);
}

TEST_F(AxisLabelsTest, GridLinesAreCountedWithoutDropsOrRepeats) {
    const GridLinePlan plan = PlanGridLines(1.4, 2.1, 0.1, 400.0);
    EXPECT_EQ(plan.Stride, 1);
    int inside = 0;
    double previous = -1e9;
    for (std::int64_t k = plan.First; k <= plan.Last; k += plan.Stride) {
        const double v = plan.At(k);
        EXPECT_GT(v, previous + 0.099);
        previous = v;
        if (v > 1.4 - 1e-9 && v < 2.1 + 1e-9) ++inside;
    }
    EXPECT_EQ(inside, 8);  // 1.4, 1.5, ... 2.1
    // Either order of the ends gives the same lines.
    const GridLinePlan reversed = PlanGridLines(2.1, 1.4, 0.1, 400.0);
    EXPECT_EQ(reversed.First, plan.First);
    EXPECT_EQ(reversed.Last, plan.Last);
}

TEST_F(AxisLabelsTest, TinyGridStepsAreThinnedToTheScreen) {
    // 0.0001 on an Abbe axis of 75 units over 600 pixels: 750,000 lines unthinned.
    const GridLinePlan plan = PlanGridLines(20, 95, 0.0001, 600.0);
    EXPECT_GT(plan.Stride, 1);
    EXPECT_LE(plan.Count(), 600 / 2 + 2);
    EXPECT_GE(plan.Count(), 100);
    EXPECT_EQ(plan.First % plan.Stride, 0);
    EXPECT_LE(plan.At(plan.First), 20.0);
    EXPECT_GE(plan.At(plan.Last), 95.0);
    // Drawn lines stay at least 2 pixels apart.
    EXPECT_GE(plan.Stride * 0.0001 * 600.0 / 75.0, 2.0);

    for (double step : {0.0, -1.0, std::nan("")}) EXPECT_EQ(PlanGridLines(20, 95, step, 600.0).Count(), 0);
    EXPECT_EQ(PlanGridLines(20, 95, 1e-30, 600.0).Count(), 0);  // beyond any index
}

TEST(AxisLimitText, GivesAnEdgeEnoughDecimalsToReadAsItself) {
    struct Case {
        double edge, span;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {0.005, 0.03, "#0.0#", "0.005"},     // between 0.00 and 0.01
        {0.03, 0.03, "#0.0#", "0.03"},       // a round edge keeps the format
        {95.0, 75.0, "#0.0#", "95.0"},
        {1.5234567, 0.1, "0.0##", "1.523"},  // a zoomed edge: within a hundredth of the span
        {0.02, 1.0, "#.0##", "0.02"},        // a digit before the separator
        {-0.5, 1.0, "#.0##", "-0.5"},
        {0.0, 1.0, "#.0##", "0.0"},
        {0.00002, 0.0004, "#.0##", "0.00002"},
        {0.0000001, 0.0004, "#.0##", "0.0"},  // at most three more places: reads as zero
        {2.5, 10.0, "0", "2.5"},             // a format without decimals
    };
    for (const Case& c : cases)
        EXPECT_EQ(AxisLimitText(c.edge, c.span, c.format, NumberLocale::Invariant()), c.expected) << c.edge;
    EXPECT_EQ(AxisLimitText(-0.005, 0.03, "#0.0#", NumberLocale::Separator(",")), "-0,005");
    EXPECT_EQ(AxisLimitText(0.0, 1.0, "#.0", NumberLocale::Separator(",")), "0,0");
}

}  // namespace
}  // namespace orv::test
