// The generic page in styles 0 and 3 built for fixture glasses, read cell by cell without printing.
#include <gtest/gtest.h>

#include "datasheets/styles/GenericStylePage.h"
#include "tests/datasheets/styles/StylePageFixture.h"

namespace orv::test {
namespace {

// Page size in twips; with kHeight the row unit is 18000 / 72 = 250.
constexpr float kWidth = 11000.0f;
constexpr float kHeight = 18000.0f;  // 250 twips a row
// The first colour shows on the title band and the main table's heading; the second shades
// alternate rows of the temperature table.
constexpr GenericPageColours kColours{0x5BB700, 0xF0F0F0};

class GenericPageTest : public StylePageTest {
protected:
    // Clearing messages after At means only warnings raised while building the page are counted.
    // The result is also kept in page for Titled and Cell.
    SheetPage Build(long long id, short style) {
        const SheetGlass glass = At(id);
        messages.clear();
        return page = BuildGenericSheetPage(glass, kWidth, kHeight, style, kColours);
    }
    // The table whose heading (or, for the bands, first cell text) is given.
    const SheetTable& Titled(const QString& heading) const {
        // The stored headings carry a leading space, e.g. " Remarks", so callers must pass it too.
        for (const SheetPageTable& t : page.tables)
            if (!t.headings.isEmpty() && t.headings.front() == heading) return t.table;
        // An unknown heading records a failure and falls back to the first table, so the test goes
        // on instead of crashing.
        ADD_FAILURE() << heading.toStdString();
        return page.tables.front().table;
    }
    QString Cell(const char* heading, int r, int c) const { return Marked(Titled(QString::fromUtf8(heading)).Cells(r, c)); }

    SheetPage page;
};

TEST_F(GenericPageTest, RowUnitsOnBothAxesAndTheTablesOfEachStyle) {
    Build(glass::Quillmarsh, 0);
    // One row unit, 250 twips, is used for both tops and horizontal offsets.
    const float u = kHeight / 72.0f;
    // Three equal columns share the width left after 7.25 units of margins and gaps: (11000 -
    // 1812.5) / 3 = 3062.5. The lefts then come to 875, 4250 and 7625, each gap is 1.25 units, and
    // the right margin is 312.5.
    const float c = (kWidth - 7.25f * u) / 3.0f;
    const struct {
        const char* heading;
        int start, rows, cols;
        float left, width;
    } layout[] = {
        {" Refractive Indices", 25, 26, 3, 3.5f * u, c},
        {" Temp coefficients of refractive index", 52, 19, 8, 3.5f * u, 2 * c + 1.25f * u},
        {" Dispersion constants", 4, 7, 2, 4.75f * u + c, c},
        {" Relative partial dispersions", 13, 13, 2, 4.75f * u + c, c},
        {" Deviation of relative partial", 28, 7, 2, 4.75f * u + c, c},
        {" Remarks", 37, 14, 1, 4.75f * u + c, c},
        {" Internal transmittance", 4, 37, 4, 6.0f * u + 2 * c, c},
        {" Colour code", 42, 2, 2, 6.0f * u + 2 * c, c},
        {" Chemical properties", 45, 5, 2, 6.0f * u + 2 * c, c},
        {" Mechanical properties", 51, 8, 2, 6.0f * u + 2 * c, c},
        {" Thermal properties", 60, 11, 3, 6.0f * u + 2 * c, c},
    };
    for (std::size_t i = 0; i < std::size(layout); ++i) {
        const auto& l = layout[i];
        const SheetTable& t = Titled(QString::fromUtf8(l.heading));
        EXPECT_FLOAT_EQ(t.Top, l.start * u) << l.heading;
        EXPECT_EQ(t.Rows, l.rows) << l.heading;
        EXPECT_EQ(t.Cols, l.cols) << l.heading;
        EXPECT_NEAR(t.Left, l.left, 0.05) << l.heading;
        EXPECT_NEAR(t.Width, l.width, 0.05) << l.heading;
        // Every table must end within the 72-row page, e.g. the temperature table, 52 + 19 = 71.
        EXPECT_LE(l.start + l.rows, 71) << l.heading;
    }
    // Style 0: the title band, the logo centred over column 1 at row 3, thirteen tables.
    EXPECT_EQ(page.tables.size(), 13u);
    // Table(n) counts from 1; the band spans the whole page width.
    const SheetTable& band = page.Table(1).table;
    EXPECT_EQ(band.Width, kWidth);
    EXPECT_EQ(band.ColColours, (std::vector<SheetColour>{0x5BB700, kSheetBlack}));
    EXPECT_EQ(Marked(band.Cells(2, 2)), "QBK1");
    EXPECT_EQ(page.pictureAfter, 1);
    EXPECT_FLOAT_EQ(page.pictureTop, 3 * u);
    // The logo centre is 875 + 3062.5 / 2 = 2406.25 twips.
    EXPECT_NEAR(page.pictureCentreX, 3.5f * u + c / 2, 0.05);
    const SheetTable& main = page.Table(2).table;
    EXPECT_EQ(page.Table(2).headings, QStringList{QStringLiteral("QBK1")});
    EXPECT_EQ(main.HeadingColour, 0x5BB700u);
    EXPECT_FLOAT_EQ(main.Top, 11 * u);
    const SheetTable& temp = Titled(QStringLiteral(" Temp coefficients of refractive index"));
    EXPECT_EQ(temp.RowColours[1], 0xF0F0F0u);   // row 2
    EXPECT_EQ(temp.RowColours[3], kSheetWhite);  // row 4
    // In row 11 the vertical line flag is set on column 2's cell but not on column 1's.
    EXPECT_TRUE(temp.VLineFlags(11, 2) && !temp.VLineFlags(11, 1));

    // Style 3: the maker title in place of the logo, no temperature table.
    Build(glass::Hoya, 3);
    EXPECT_EQ(page.tables.size(), 13u);
    EXPECT_EQ(page.pictureAfter, 0);
    const SheetTable& maker = page.Table(2).table;
    EXPECT_EQ(Marked(maker.Cells(1, 1)), "HOYA");
    EXPECT_TRUE(maker.Cells(1, 1).Bold);
    EXPECT_EQ(maker.Cells(1, 1).SizeDrop[0], -4);
    EXPECT_EQ(maker.Cells(1, 1).Align, sheetalign::TableCentre);
    EXPECT_FLOAT_EQ(maker.Top, 6 * u);
    // QStringList::value(0) returns an empty string for a table without headings, so this loop
    // needs no size check.
    for (const SheetPageTable& t : page.tables)
        EXPECT_NE(t.headings.value(0), QStringLiteral(" Temp coefficients of refractive index"));
}

TEST_F(GenericPageTest, MainConstantsAndTheStyleZeroLines) {
    Build(glass::Quillmarsh, 0);
    const SheetTable& main = page.Table(2).table;
    const struct {
        int r, c;
        const char* text;
    } cells[] = {{2, 1, "N-BK7"}, {4, 1, "Issue number 1001-01"}, {6, 2, "ECO"}, {7, 2, "n_d"}, {7, 4, "1.51680"},
                 {8, 4, "0.008054"}, {9, 2, "V_d"}, {9, 4, "64.17"}, {10, 4, "1.51872"}, {11, 4, "63.96"},
                 {12, 2, "n_F' - n_C'"}, {12, 4, "0.008110"}, {13, 4, ""}};
    // In Marked notation "n_d" is n with subscript d, and "n_F' - n_C'" holds two subscript runs.
    for (const auto& c : cells) EXPECT_EQ(Marked(main.Cells(c.r, c.c)), c.text) << c.r << "," << c.c;
    EXPECT_EQ(main.Cells(2, 1).Align, sheetalign::TableCentre);
    EXPECT_EQ(page.Table(2).headingSize, 10.0f);
    // The temperature table's value cells stay empty.
    const SheetTable& temp = Titled(QStringLiteral(" Temp coefficients of refractive index"));
    EXPECT_EQ(Marked(temp.Cells(2, 2)), "dn/dt relative [10^-6K^-1]");
    EXPECT_EQ(Marked(temp.Cells(12, 3)), "632.8");
    EXPECT_EQ(Marked(temp.Cells(19, 1)), "+80/+100");
    // These rows print their labels, but no glass value reaches columns 2 to 8.
    for (int r : {4, 10, 13, 19})
        for (int c = 2; c <= 8; ++c) EXPECT_EQ(Marked(temp.Cells(r, c)), "") << r << "," << c;

    Build(glass::Hoya, 3);  // no SchottName, no style 0 lines
    // In style 3 the maker title is Table(2), so the main constants move to Table(3).
    const SheetTable& hoya = page.Table(3).table;
    EXPECT_EQ(Marked(hoya.Cells(2, 1)), "");
    EXPECT_EQ(Marked(hoya.Cells(4, 1)), "");
    EXPECT_EQ(Marked(hoya.Cells(6, 2)), "");
    EXPECT_EQ(Marked(hoya.Cells(7, 4)), "1.51680");
}

TEST_F(GenericPageTest, EveryIndexLineAndThreeThicknesses) {
    Build(glass::Quillmarsh, 0);  // colour code 33/29: no limit applies here
    // "{l }" is a Symbol-font run followed by plain "[nm]".
    EXPECT_EQ(Cell(" Refractive Indices", 2, 2), "{l }[nm]");
    EXPECT_EQ(Cell(" Refractive Indices", 3, 1), "n_2325.4");
    EXPECT_EQ(Cell(" Refractive Indices", 15, 2), "587.6");
    EXPECT_EQ(Cell(" Refractive Indices", 15, 3), "1.51680");
    EXPECT_EQ(Cell(" Refractive Indices", 26, 1), "n_248.3");
    EXPECT_FALSE(Cell(" Refractive Indices", 26, 3).isEmpty());

    // Beyond the formula's range the index is left empty and the page goes on.
    Build(glass::DeepUv, 3);
    // DeepUv's Cauchy constants drive n squared below zero at 248.3 nm, so only that index is left
    // blank, while the row before it still prints.
    EXPECT_EQ(Cell(" Refractive Indices", 26, 3), "");
    EXPECT_FALSE(Cell(" Refractive Indices", 25, 3).isEmpty());

    Build(glass::Quillmarsh, 0);
    EXPECT_EQ(Cell(" Internal transmittance", 2, 2), "{t}_i[5mm]");
    // ThreePairs keeps only the points at 400, 500 and 700 nm, so rows 3 to 5 hold them and row 6
    // is empty. Columns 2 to 4 are the three thicknesses.
    Build(glass::ThreePairs, 3);
    const char* first[] = {"400.0", "0.951", "0.905", "0.779"};
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(Cell(" Internal transmittance", 3, c), first[c - 1]) << c;
    EXPECT_EQ(Cell(" Internal transmittance", 5, 1), "700.0");
    EXPECT_EQ(Cell(" Internal transmittance", 6, 1), "");

    // The member curve is replaced after At reads the glass and before the page is built, and the
    // page is expected to show these 40 zero-absorption points at 310 to 700 nm.
    const SheetGlass g = At(glass::Hoya);
    std::vector<TransmissionPoint> points;
    for (int k = 1; k <= 40; ++k) points.push_back({300.0f + 10.0f * k, 0.0f});
    curve = TransmissionCurve(points);
    page = BuildGenericSheetPage(g, kWidth, kHeight, 3, kColours);
    // Rows 3 to 37 take 35 points: 310 + 34 * 10 = 650 in the last row, with transmittance 1.000
    // for zero absorption.
    EXPECT_EQ(Cell(" Internal transmittance", 37, 1), "650.0");
    EXPECT_EQ(Cell(" Internal transmittance", 37, 4), "1.000");
}

TEST_F(GenericPageTest, ConstantsRatiosAndPropertiesWithTheirZeroRules) {
    // Negative exponents print with an en dash, positive ones with '+', as in "10^+0".
    const QString dash = QStringLiteral("\u2013");
    Build(glass::Quillmarsh, 0);
    EXPECT_EQ(Cell(" Dispersion constants", 2, 1), "A_0");
    EXPECT_EQ(Cell(" Dispersion constants", 2, 2), "1.0396121 . 10^+0");
    EXPECT_EQ(Cell(" Dispersion constants", 5, 2), "6.0006987 . 10^" + dash + "3");
    EXPECT_EQ(Cell(" Relative partial dispersions", 4, 1), "P_d,C");
    EXPECT_EQ(Cell(" Relative partial dispersions", 4, 2), "0.3076");
    // In Marked notation this is P with the subscript "C',t" followed by a prime, i.e. runs "P",
    // "'", "_C',t".
    EXPECT_EQ(Cell(" Relative partial dispersions", 10, 1), "P'_C',t");
    EXPECT_EQ(Cell(" Deviation of relative partial", 3, 1), "{D}P_C,t");
    EXPECT_FALSE(Cell(" Deviation of relative partial", 7, 2).isEmpty());
    EXPECT_EQ(Cell(" Colour code", 2, 2), "33/29");

    const struct {
        const char* table;
        int r, c;
        const char* text;
    } values[] = {
        {" Chemical properties", 2, 2, "1.0"},     {" Chemical properties", 4, 2, "1"},
        {" Mechanical properties", 5, 2, "34.00"}, {" Mechanical properties", 3, 2, ""},
        {" Thermal properties", 6, 3, "719.0"},    {" Thermal properties", 8, 2, "-30/+70\u00B0C"},
        {" Thermal properties", 8, 3, "7.1"},      {" Thermal properties", 11, 3, "1.114"},
    };
    for (const auto& v : values) EXPECT_EQ(Cell(v.table, v.r, v.c), QString::fromUtf8(v.text)) << v.table << v.r;

    // ThreePairs tests the zero rules: some zero-valued properties print "0" and others are
    // blanked, depending on the row.
    Build(glass::ThreePairs, 3);  // a3070 missing, a20300 8.1, T1013 and T1076 0, no colour code
    EXPECT_EQ(Cell(" Thermal properties", 3, 3), "0");
    EXPECT_EQ(Cell(" Thermal properties", 6, 3), "");
    EXPECT_EQ(Cell(" Thermal properties", 8, 3), "");
    EXPECT_EQ(Cell(" Thermal properties", 9, 3), "8.1");
    // The colour code label still prints when the value is missing.
    EXPECT_EQ(Cell(" Colour code", 2, 1), "{l}_80{/l}_5");
    EXPECT_EQ(Cell(" Colour code", 2, 2), "");
}

TEST_F(GenericPageTest, UnknownCodeLeavesIndicesRatiosAndDeviationsEmptyWithOneWarning) {
    // An unknown formula code raises exactly one warning through messageSink, which is counted
    // from the cleared list.
    Build(glass::UnknownHoya, 3);
    EXPECT_EQ(messages.size(), 1u);
    for (int r = 3; r <= 26; ++r) EXPECT_EQ(Cell(" Refractive Indices", r, 3), "") << r;
    for (int r = 2; r <= 13; ++r) EXPECT_EQ(Cell(" Relative partial dispersions", r, 2), "") << r;
    for (int r = 3; r <= 7; ++r) EXPECT_EQ(Cell(" Deviation of relative partial", r, 2), "") << r;
    // The wavelength column is filled even when no index can be computed.
    EXPECT_EQ(Cell(" Refractive Indices", 26, 2), "248.3");
}

}  // namespace
}  // namespace orv::test
