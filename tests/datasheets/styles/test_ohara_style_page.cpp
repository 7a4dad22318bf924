// The OHARA-style page built for fixture glasses, read cell by cell without printing.
#include <gtest/gtest.h>

#include "datasheets/styles/OharaStylePage.h"
#include "tests/datasheets/styles/StylePageFixture.h"

namespace orv::test {
namespace {

constexpr float kWidth = 11000.0f;
// 17000 / 68 gives the same 250-twip row as the generic page.
constexpr float kHeight = 17000.0f;  // 250 twips a row
constexpr SheetColour kAccent = 0x5AD1A8;

// Tables in page order, numbered from 1 to match page.Table(n).
enum : int {
    Header = 1, Main, Indices, Thermal, Mechanical, TempCoefficients, Partial, Deviation, Formula, Chemical, Other,
    Relative, Transmittance
};

class OharaPageTest : public StylePageTest {
protected:
    const SheetTable& Table(int n) const { return page.Table(n).table; }
    QString Cell(int n, int r, int c) const { return Marked(Table(n).Cells(r, c)); }
    // Clears messages after At so the warning count covers only the page build; the page is stored
    // for Table and Cell.
    SheetPage Build(long long id) {
        const SheetGlass glass = At(id);
        messages.clear();
        return page = BuildOharaStylePage(glass, kWidth, kHeight, kAccent);
    }

    SheetPage page;
};

TEST_F(OharaPageTest, ThirteenTablesOnSixtyEightRowsInTheAccentColour) {
    Build(glass::Ohara);
    ASSERT_EQ(page.tables.size(), 13u);
    const float h = kHeight / 68.0f;
    const struct {
        int start, rows, cols;
    } layout[] = {{1, 3, 3},  {4, 3, 9},  {7, 24, 3},  {31, 16, 3}, {47, 10, 3}, {57, 9, 8}, {7, 13, 2},
                  {20, 6, 2}, {26, 15, 3}, {41, 8, 3}, {49, 8, 3},  {7, 13, 2},  {20, 37, 3}};
    for (int n = 1; n <= 13; ++n) {
        EXPECT_FLOAT_EQ(Table(n).Top, layout[n - 1].start * h) << n;
        EXPECT_EQ(Table(n).Rows, layout[n - 1].rows) << n;
        EXPECT_EQ(Table(n).Cols, layout[n - 1].cols) << n;
        // Only Header and Main lack a heading row.
        EXPECT_EQ(Table(n).HeadingRows, n <= Main ? 0 : 1) << n;
        if (n > Main) {
            EXPECT_EQ(Table(n).HeadingColour, kAccent) << n;
            // Transmittance is the one heading aligned left; every other heading is centred.
            EXPECT_EQ(page.Table(n).headingAlign, n == Transmittance ? sheetheading::AtLeft : sheetheading::Centred) << n;
        }
    }
    // The usable width is 11000 - 500 = 10500, split into 89ths. Partial starts at 250 + 10500 *
    // 36 / 89 ≈ 4497.2. Relative starts at ≈ 8272.5 and is ≈ 2477.5 wide, so it ends at 10750, one
    // row unit inside the edge.
    const double TW = kWidth - 2.0 * h;
    EXPECT_NEAR(Table(Indices).Left, h, 0.01);
    EXPECT_NEAR(Table(Partial).Left, h + TW * 36 / 89, 0.05);
    EXPECT_NEAR(Table(Relative).Left, h + TW * 68 / 89, 0.05);
    EXPECT_NEAR(Table(Relative).Width, TW * 21 / 89, 0.05);
    EXPECT_NEAR(Table(TempCoefficients).Width, TW, 0.05);
    // Nine equal fractions of 0.1111 each.
    EXPECT_EQ(Table(Main).ColWidths, std::vector<float>(9, 0.1111f));
    // Column 2 gets a seventh of 0.65, about 0.0929.
    EXPECT_FLOAT_EQ(Table(TempCoefficients).ColWidths[1], static_cast<float>(0.65 / 7));
    EXPECT_EQ(page.Table(TempCoefficients).headings.front(), QStringLiteral(" Temp coefficients of refractive index"));

    EXPECT_EQ(Table(Header).ColColours, std::vector<SheetColour>(3, kAccent));
    EXPECT_TRUE(Table(Header).Border && Table(Header).VLinesMode);
    EXPECT_FALSE(Table(Header).HLinesMode);
    EXPECT_EQ(page.Table(Header).textColour, kSheetWhite);
    EXPECT_TRUE(Table(TempCoefficients).HLineFlags(2, 1));
    // In row 2 the vertical line flags are set on columns 2 to 8 and cleared on column 1.
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(Table(TempCoefficients).VLineFlags(2, c) != 0, c >= 2) << c;
}

TEST_F(OharaPageTest, HeaderAndMainConstantsInTwoPrecisions) {
    Build(glass::Ohara);
    // The maker is printed trimmed and upper-cased.
    EXPECT_EQ(Cell(Header, 2, 1), "OHARA");  // maker " ohara "
    EXPECT_EQ(Cell(Header, 2, 2), "S-BSL7");
    EXPECT_EQ(Table(Header).Cells(2, 2).Align, sheetalign::Centre);
    // The code twice, right-aligned: bold between rows 1 and 2, plain between rows 2 and 3.
    for (int r : {1, 2}) {
        EXPECT_EQ(Cell(Header, r, 3), "517642");
        EXPECT_EQ(Table(Header).Cells(r, 3).Align, sheetalign::Right);
        EXPECT_FLOAT_EQ(Table(Header).Cells(r, 3).VShift, 0.5f);
        EXPECT_EQ(Table(Header).Cells(r, 3).Bold, r == 1);
    }
    // Row 1 is bold with fewer digits and row 2 repeats the value with more, e.g. 1.51680 against
    // 1.516800 and 64.2 against 64.17.
    const struct {
        int r, c;
        const char* text;
        bool bold;
    } cells[] = {{1, 3, "1.51680", true},  {2, 3, "1.516800", false}, {3, 3, "1.51872", false},
                 {1, 6, "64.2", true},     {2, 6, "64.17", false},    {3, 6, "63.96", false},
                 {1, 9, "0.00805", true},  {2, 9, "0.008054", false}, {3, 9, "0.008110", false},
                 {1, 5, "{n}_d", false},   {3, 8, "n_F' - n_C'", false}, {2, 4, "Abbe number", false}};
    for (const auto& c : cells) {
        EXPECT_EQ(Cell(Main, c.r, c.c), QString::fromUtf8(c.text)) << c.r << "," << c.c;
        EXPECT_EQ(Table(Main).Cells(c.r, c.c).Bold, c.bold) << c.r << "," << c.c;
    }
    // Columns 1, 4 and 7 are three-row blocks; the labels of row 1 span two rows.
    for (int c = 1; c <= 9; ++c) {
        const bool block = c == 1 || c == 4 || c == 7;
        // Row 1 draws a line under columns 1, 2, 4, 5, 7 and 8 but not under 3, 6 and 9; row 2
        // draws one only under the three block columns.
        EXPECT_EQ(Table(Main).HLineFlags(1, c) != 0, block || c == 2 || c == 5 || c == 8) << c;
        EXPECT_EQ(Table(Main).HLineFlags(2, c) != 0, block) << c;
    }
}

TEST_F(OharaPageTest, ThermalAndMechanicalScalingsAndZeroRules) {
    Build(glass::Ohara);
    const struct {
        int table, r;
        const char* value;
    } complete[] = {{Thermal, 4, "557"},  {Thermal, 6, "557"},    {Thermal, 11, "719"},   {Thermal, 13, "71"},
                    {Thermal, 14, "83"},  {Thermal, 15, "1.114"}, {Thermal, 2, ""},       {Mechanical, 2, "820"},
                    {Mechanical, 4, "3400"}, {Mechanical, 6, "0.206"}, {Mechanical, 7, "610"}, {Mechanical, 9, ""}};
    // Every value sits in column 3 of its table.
    for (const auto& c : complete) EXPECT_EQ(Cell(c.table, c.r, 3), c.value) << c.table << "," << c.r;
    EXPECT_EQ(Cell(Thermal, 14, 1), QString::fromUtf8("[10^-7/\u00B0C]"));
    // Only the second run of this unit label is shrunk.
    EXPECT_EQ(Table(Thermal).Cells(14, 1).SizeDrop[1], 1);
    EXPECT_EQ(Cell(Mechanical, 6, 2), "{s}");
    EXPECT_FLOAT_EQ(Table(Thermal).Cells(6, 3).VShift, 1.0f);
    EXPECT_FLOAT_EQ(Table(Thermal).Cells(6, 1).VShift, 0.0f);
    EXPECT_TRUE(Table(Thermal).HLineFlags(13, 1));
    EXPECT_FALSE(Table(Thermal).HLineFlags(13, 2));

    // ThreePairs: the missing a3070 gives an empty row 13, a20300 of 8.1 prints as 81, and a zero
    // prints "0" in row 4 but is blanked in row 11.
    Build(glass::ThreePairs);  // a3070 missing, a20300 8.1, T1013 and T1076 0
    EXPECT_EQ(Cell(Thermal, 13, 3), "");
    EXPECT_EQ(Cell(Thermal, 14, 3), "81");
    EXPECT_EQ(Cell(Thermal, 4, 3), "0");
    EXPECT_EQ(Cell(Thermal, 11, 3), "");
}

TEST_F(OharaPageTest, FormulaBlocksLabelledByFormulaCode) {
    const QString dash = QStringLiteral("\u2013");
    Build(glass::Ohara);
    // Two blocks cover the ranges 326 to 1129 nm and 1129 to 2325 nm. For a Sellmeier glass both
    // show the same six labels and the same coefficients.
    EXPECT_EQ(Cell(Formula, 2, 1), "326 ~ 1129nm");
    EXPECT_EQ(Cell(Formula, 9, 1), "1129 ~ 2325nm");
    EXPECT_EQ(Table(Formula).Cells(9, 1).Align, sheetalign::TableCentre);
    EXPECT_TRUE(Table(Formula).VLineFlags(2, 1) && Table(Formula).VLineFlags(2, 2));
    const char* sel[] = {"A_1", "A_2", "A_3", "B_1", "B_2", "B_3"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Cell(Formula, 3 + i, 1), sel[i]);
        EXPECT_EQ(Cell(Formula, 10 + i, 1), sel[i]);
        EXPECT_EQ(Cell(Formula, 3 + i, 2), Cell(Formula, 10 + i, 2)) << i;
    }
    // The mantissa prints with eight decimals in column 2, and the exponent text goes in column 3.
    EXPECT_EQ(Cell(Formula, 8, 2), "1.03560653");
    EXPECT_EQ(Cell(Formula, 8, 3), " . 10^+2");
    EXPECT_EQ(Cell(Formula, 6, 2), "6.00069867");
    EXPECT_EQ(Cell(Formula, 6, 3), " . 10^" + dash + "3");

    Build(glass::OharaSch);
    // For code "Sch" the second block is labelled A_0 to A_5.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Cell(Formula, 10 + i, 1), "A_" + QString::number(i)) << i;
    // C2 of -1.0108077e-2 prints as mantissa -1.01080770 with exponent "–2".
    EXPECT_EQ(Cell(Formula, 4, 2), "-1.01080770");
    EXPECT_EQ(Cell(Formula, 4, 3), " . 10^" + dash + "2");
}

TEST_F(OharaPageTest, TemperatureCoefficientsSixTextsSevenColumns) {
    Build(glass::Ohara);
    EXPECT_EQ(Cell(TempCoefficients, 3, 4), "He-Ne");
    EXPECT_EQ(Cell(TempCoefficients, 2, 4), "dn/dt relative [10^-6K^-1]");
    EXPECT_EQ(Cell(TempCoefficients, 9, 1), "+60 ~ +80");
    EXPECT_EQ(Cell(TempCoefficients, 4, 7), "1.2");
    EXPECT_EQ(Cell(TempCoefficients, 7, 4), "3.8");  // TT4
    EXPECT_EQ(Cell(TempCoefficients, 9, 2), "2.8");  // TT6

    // Row 4 is TT1, row 5 TT2 and row 6 TT3, and part k goes to column k + 1. TT1's eight parts
    // fill columns 2 to 8 with 1 to 7, so the eighth has no column; TT2's Null leaves its row
    // empty; TT3's three parts stop at column 4.
    Build(glass::ThreePairs);  // TT1 of eight parts, TT2 missing, TT3 of three
    for (int c = 2; c <= 8; ++c) EXPECT_EQ(Cell(TempCoefficients, 4, c), QString::number(c - 1)) << c;
    for (int c = 2; c <= 8; ++c) EXPECT_EQ(Cell(TempCoefficients, 5, c), "") << c;
    EXPECT_EQ(Cell(TempCoefficients, 6, 4), "3.3");
    EXPECT_EQ(Cell(TempCoefficients, 6, 5), "");
}

TEST_F(OharaPageTest, TransmittanceRisingWithinThirtyFiveRows) {
    Build(glass::ThreePairs);
    EXPECT_EQ(Cell(Transmittance, 3, 1), "400.0");
    // Only two transmittance columns follow the wavelength; they match the generic page's columns
    // 3 and 4.
    EXPECT_EQ(Cell(Transmittance, 3, 2), "0.905");
    EXPECT_EQ(Cell(Transmittance, 3, 3), "0.779");
    EXPECT_EQ(Cell(Transmittance, 5, 1), "700.0");
    EXPECT_EQ(Cell(Transmittance, 6, 1), "");

    Build(glass::NoCurve);
    // A glass without absorption values still gets one row: wavelength 0.0 and transmittance
    // 1.000.
    EXPECT_EQ(Cell(Transmittance, 3, 1), "0.0");
    EXPECT_EQ(Cell(Transmittance, 3, 3), "1.000");

    // Forty points: the first 35 fill rows 3 to 37.
    const SheetGlass g = At(glass::Schott);
    std::vector<TransmissionPoint> points;
    for (int k = 1; k <= 40; ++k) points.push_back({300.0f + 10.0f * k, 0.0f});
    // Forty points from 310 to 700 nm replace the member curve before the page is built.
    curve = TransmissionCurve(points);
    page = BuildOharaStylePage(g, kWidth, kHeight, kAccent);
    EXPECT_EQ(Table(Transmittance).Rows, 37);
    EXPECT_EQ(Cell(Transmittance, 37, 1), "650.0");
    // The 36th point, 660 nm, must not appear anywhere in the body.
    EXPECT_FALSE(BodyText(Table(Transmittance)).contains(QStringLiteral("660.0")));
}

TEST_F(OharaPageTest, SharedValuesChemicalAndOtherProperties) {
    Build(glass::Ohara);
    EXPECT_EQ(Cell(Partial, 2, 1), "n_C - n_t");
    EXPECT_EQ(Cell(Partial, 13, 1), "n_i - n_F'");
    EXPECT_EQ(Cell(Deviation, 3, 1), "{D}P_C,A'");
    EXPECT_EQ(Cell(Relative, 4, 1), "{Q}_d,C");
    EXPECT_EQ(Cell(Relative, 10, 1), "{Q}'_C',t");
    EXPECT_EQ(Cell(Relative, 4, 2), "0.3076");  // the maker's P d,C
    EXPECT_EQ(Cell(Relative, 7, 2), "0.5349");  // P g,F
    EXPECT_FALSE(Cell(Deviation, 6, 2).isEmpty());
    EXPECT_EQ(Cell(Indices, 24, 1), "n_296.7");  // the 22nd line ends the table

    const struct {
        int table, r;
        const char* value;
    } values[] = {{Chemical, 3, "1.0"}, {Chemical, 4, "1"},    {Chemical, 7, "2.3"}, {Chemical, 2, ""},
                  {Other, 2, "0"},      {Other, 3, "2.51"},    {Other, 4, "10"},     {Other, 5, "33/29"}};
    // The last of these rows shows the colour code "33/29" in column 3, under the label checked
    // next.
    for (const auto& v : values) EXPECT_EQ(Cell(v.table, v.r, 3), v.value) << v.table << "," << v.r;
    EXPECT_EQ(Cell(Other, 5, 2), "{l}_80{/l}_5");
    EXPECT_TRUE(Table(Chemical).VLineFlags(8, 1) && Table(Chemical).VLineFlags(8, 2));
    EXPECT_TRUE(Table(Other).VLineFlags(7, 1));

    // Bare has every optional column Null, so these value cells stay empty.
    Build(glass::Bare);
    for (int r : {2, 4, 5}) EXPECT_EQ(Cell(Other, r, 3), "") << r;
    EXPECT_EQ(Cell(Chemical, 3, 3), "");
    EXPECT_EQ(Cell(Mechanical, 2, 3), "");
}

TEST_F(OharaPageTest, UnknownCodeLeavesComputedValuesEmptyWithOneWarning) {
    Build(glass::UnknownOhara);
    EXPECT_EQ(messages.size(), 1u);
    for (int r = 2; r <= 13; ++r) {
        EXPECT_EQ(Cell(Partial, r, 2), "") << r;
        EXPECT_EQ(Cell(Relative, r, 2), "") << r;
    }
    for (int r = 2; r <= 6; ++r) EXPECT_EQ(Cell(Deviation, r, 2), "") << r;
    // Rows 3 to 24 hold the 22 index lines, all blank for an unknown code.
    for (int r = 3; r <= 24; ++r) EXPECT_EQ(Cell(Indices, r, 3), "") << r;
    EXPECT_EQ(Cell(Formula, 3, 2), "1.03961212");  // the coefficients still print
}

}  // namespace
}  // namespace orv::test
