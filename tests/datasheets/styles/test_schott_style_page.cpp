// The SCHOTT-style page built for fixture glasses, read cell by cell without printing.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/CatalogueState.h"
#include "datasheets/styles/SchottStylePage.h"
#include "tests/datasheets/styles/StylePageFixture.h"

namespace orv::test {
namespace {

// The fixture height splits into 61 equal rows of 15250 / 61 = 250, and the layout test derives
// the margin and the column gap from that same row height h.
constexpr float kWidth = 11000.0f;
constexpr float kHeight = 15250.0f;  // 250 twips a row

// Table numbers in drawing order.
enum : int {
    // The numbers start at 1 because page.Table(n) is read with these numbers. Other is 13,
    // matching the count the layout test asserts, and loops such as Indices to Other rely on this
    // order.
    Title = 1, NameBand, Constants, Indices, Formula, DnDt, TempCoefficients, Transmittance, ColourCode, Remarks,
    Relative, Deviation, Other
};

// Each test calls Build before Table or Cell, because both read the page member that Build stores.
// Building again replaces it, which lets one test switch glasses partway through.
class SchottPageTest : public StylePageTest {
protected:
    const SheetTable& Table(int n) const { return page.Table(n).table; }
    // Cell compares the Marked text of a cell, the form that every expected string below uses,
    // such as "n_d" or "{n}_d". Rows and columns count from 1, as in every call here.
    QString Cell(int n, int r, int c) const { return Marked(Table(n).Cells(r, c)); }
    // The page of a glass; the messages are those of building the page alone.
    SheetPage Build(long long id) {
        // The glass is fetched before messages is cleared, so anything logged while fetching it is
        // dropped. Only what BuildSchottStylePage raises is left for the tests that count
        // messages.
        const SheetGlass glass = At(id);
        messages.clear();
        return page = BuildSchottStylePage(glass, kWidth, kHeight);
    }

    SheetPage page;
};

// n of a three-term Sellmeier formula at nm, worked out here from the published coefficients.
double Sellmeier(double nm) {
    // The formula is n² = 1 + Σ B_k λ²/(λ² − C_k), with λ in micrometres. For 587.5618 nm, l2 ≈
    // 0.345229 and the three terms give n² ≈ 2.30068, so n ≈ 1.51680, which is the n_d the
    // Constants table prints.
    const double B[] = {1.03961212, 0.231792344, 1.01046945};
    const double C[] = {0.00600069867, 0.0200179144, 103.560653};
    // Dividing by 1000 turns nanometres into micrometres, the unit these C values are stated in.
    const double l2 = (nm / 1000.0) * (nm / 1000.0);
    double n2 = 1.0;
    for (int k = 0; k < 3; ++k) n2 += B[k] * l2 / (l2 - C[k]);
    return std::sqrt(n2);
}

TEST_F(SchottPageTest, ThirteenTablesOnSixtyOneRowsInThreeColumns) {
    Build(glass::Schott);
    ASSERT_EQ(page.tables.size(), 13u);
    // Every table's Top is its start row times h. So start 1 puts the title band one row below the
    // page's top edge, and row 0 stays empty.
    const float h = kHeight / 61.0f;
    // Each entry holds the first row, the row count, the column count and the heading rows, in
    // table-number order. For example, Transmittance {8, 34, 3, 1} starts beside Indices in row 8
    // and occupies rows 8 to 41.
    const struct {
        int start, rows, cols, headingRows;
    } layout[] = {{1, 1, 3, 0},  {2, 6, 1, 0},  {3, 3, 9, 0},  {8, 26, 3, 1},  {35, 8, 2, 2},
                  {44, 8, 2, 2}, {53, 6, 7, 1}, {8, 34, 3, 1}, {43, 2, 2, 1}, {46, 6, 2, 1},
                  {8, 16, 2, 2}, {25, 9, 2, 3}, {35, 24, 2, 1}};
    for (int n = 1; n <= 13; ++n) {
        const SheetTable& t = Table(n);
        const auto& want = layout[n - 1];
        EXPECT_FLOAT_EQ(t.Top, want.start * h) << n;
        EXPECT_EQ(t.Rows, want.rows) << n;
        EXPECT_EQ(t.Cols, want.cols) << n;
        EXPECT_EQ(t.HeadingRows, want.headingRows) << n;
        // The headings list must hold exactly HeadingRows strings, so a heading added without
        // changing HeadingRows fails here.
        EXPECT_EQ(page.Table(n).headings.size(), want.headingRows) << n;
        // Every table ends above the last two rows.
        EXPECT_LE(want.start + want.rows, 59) << n;
    }
    // Columns: margin h, gap h/2, the narrow column 46/147 of TW = W - 2.5h.
    const double TW = kWidth - 2.5 * h;
    // With h = 250, TW = 11000 − 625 = 10375. The Indices width is then 10375·46/147 − 125 ≈
    // 3121.6, so Transmittance starts at 250 + 3121.6 + 125 ≈ 3496.6.
    EXPECT_NEAR(Table(Indices).Left, h, 0.01);
    EXPECT_NEAR(Table(Indices).Width, TW * 46 / 147 - h / 2, 0.01);
    EXPECT_NEAR(Table(Transmittance).Left, Table(Indices).Left + Table(Indices).Width + h / 2, 0.01);
    EXPECT_NEAR(Table(Relative).Left, Table(Transmittance).Left + Table(Transmittance).Width + h / 2, 0.01);
    // The third column must end at h + TW = 10625, which leaves 375 (1.5h) to the page's right
    // edge.
    EXPECT_NEAR(Table(Relative).Left + Table(Relative).Width, h + TW, 0.05);
    // Constants sits over the middle column, so its left edge is the same as Transmittance's.
    EXPECT_NEAR(Table(Constants).Left, Table(Transmittance).Left, 0.05);
    // TempCoefficients spans the first two columns. Its width plus one gap must reach Relative's
    // left edge, less the margin.
    EXPECT_NEAR(Table(TempCoefficients).Width + h / 2, Table(Relative).Left - h, 0.05);
    // Both headings are checked exactly, leading space and lone apostrophe included. The PDF test
    // searches the printed page for the same texts.
    EXPECT_EQ(page.Table(Deviation).headings.back(), QStringLiteral("from 'Normal Line"));
    EXPECT_EQ(page.Table(ColourCode).headings.front(), QStringLiteral(" Color Code"));

    // Coloured blocks without lines on top, titled tables with lines and an outline below.
    EXPECT_EQ(Table(Title).ColColours, (std::vector<SheetColour>{0x9C5A01, 0xAE6B08, 0xBE8432}));
    EXPECT_EQ(Table(Constants).ColColours, std::vector<SheetColour>(9, 0xDCBCA9));
    EXPECT_FALSE(Table(Constants).Border || Table(Constants).VLinesMode || Table(Constants).HLinesMode);
    // textColour belongs to the page's table entry rather than to SheetTable, hence page.Table
    // instead of Table.
    EXPECT_EQ(page.Table(Title).textColour, kSheetWhite);
    // Tables 4 to 13 are the titled tables. The first three are the unlined coloured blocks
    // checked above.
    for (int n = Indices; n <= Other; ++n) {
        EXPECT_EQ(Table(n).HeadingColour, 0x963800u) << n;
        EXPECT_TRUE(Table(n).Border && Table(n).VLinesMode && Table(n).HLinesMode) << n;
    }
    // Row 2 of the temperature band is divided after columns 1 and 4 only.
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(Table(TempCoefficients).VLineFlags(2, c) != 0, c != 1 && c != 4) << c;
}

TEST_F(SchottPageTest, BandsAndConstantsOfACompleteGlass) {
    Build(glass::Schott);
    EXPECT_EQ(Cell(Title, 1, 1), "SHOTT");
    EXPECT_EQ(Cell(Title, 1, 2), "OPTICAL GLASS");
    EXPECT_EQ(Cell(Title, 1, 3), "BK");
    const SheetCell& family = Table(Title).Cells(1, 3);
    EXPECT_TRUE(family.Bold);
    EXPECT_EQ(family.SizeDrop[0], -2);
    EXPECT_FLOAT_EQ(family.VShift, -0.135f);
    EXPECT_EQ(family.Indent, 2);

    EXPECT_EQ(Cell(NameBand, 2, 1), "N-BK7");
    // The Bare test below expects this code cell to be empty when the glass has no code.
    EXPECT_EQ(Cell(NameBand, 3, 1), "517642");
    EXPECT_FLOAT_EQ(Table(NameBand).Cells(3, 1).VShift, 0.5f);

    // Each entry is a row, a column and the expected marked text. Column 2 holds the "=" sign, and
    // row 3 stays empty, as (3, 5) checks.
    const struct {
        int r, c;
        const char* text;
    } constants[] = {{1, 1, "n_d"},      {2, 1, "n_e"},     {1, 3, "1.51680"},       {2, 3, "1.51872"},
                     {1, 4, "{n}_d"},    {2, 4, "{n}_e"},   {1, 6, "64.2"},          {2, 6, "63.96"},
                     {1, 7, "n_F - n_C"}, {2, 7, "n_F' - n_C'"}, {1, 9, "0.00805"}, {2, 9, "0.008110"},
                     {1, 2, "="},        {3, 5, ""}};
    for (const auto& c : constants) EXPECT_EQ(Cell(Constants, c.r, c.c), QString::fromUtf8(c.text)) << c.r << "," << c.c;
    EXPECT_TRUE(Table(Constants).Cells(1, 3).Bold);
    // Column 8 of row 2 is neither bold nor indented, unlike the value cells in column 3.
    EXPECT_FALSE(Table(Constants).Cells(2, 8).Bold);
    EXPECT_EQ(Table(Constants).Cells(2, 8).Indent, 0);
    EXPECT_EQ(Table(Constants).Cells(1, 4).Align, sheetalign::Centre);
    EXPECT_FLOAT_EQ(Table(Constants).Cells(3, 9).VShift, 0.5f);
}

TEST_F(SchottPageTest, CoefficientsInScientificFormAndDnDtLabelsWithoutValues) {
    Build(glass::Schott);
    // An en dash, not "-", marks a negative exponent; positive exponents keep "+".
    const QString dash = QStringLiteral("\u2013");
    EXPECT_EQ(Cell(Formula, 3, 1), "B_1");
    EXPECT_EQ(Cell(Formula, 6, 1), "C_1");
    // B_1 to B_3 fill rows 3 to 5 and C_1 to C_3 rows 6 to 8, each rounded to seven decimals.
    // 1.03961212 becomes +1.0396121 · 10^+0, 0.00600069867 rounds up to +6.0006987 · 10^–3, and
    // 103.560653 becomes +1.0356065 · 10^+2.
    EXPECT_EQ(Cell(Formula, 3, 2), "+1.0396121 . 10^+0");
    EXPECT_EQ(Cell(Formula, 6, 2), "+6.0006987 . 10^" + dash + "3");
    EXPECT_EQ(Cell(Formula, 8, 2), "+1.0356065 . 10^+2");
    EXPECT_EQ(Table(Formula).Cells(8, 2).Indent, 3);

    EXPECT_EQ(Cell(DnDt, 3, 1), "D_0");
    EXPECT_EQ(Cell(DnDt, 7, 1), "E_1");
    EXPECT_EQ(Cell(DnDt, 8, 1), "{l}_TK[{m}m]");
    // The glass holds no dn/dT constants: no value, and no zeros in their place.
    for (int r = 3; r <= 8; ++r) EXPECT_EQ(Cell(DnDt, r, 2), "") << r;
}

TEST_F(SchottPageTest, TemperatureCoefficientsByPositionAndWhatDoesNotFitLeftOut) {
    Build(glass::Schott);
    // Rows 4, 5 and 6 hold TT1, TT2 and TT3 by position, with the range in column 1 and parts in
    // columns 2 to 7. A missing part leaves its cell empty instead of moving later parts up.
    EXPECT_EQ(Cell(TempCoefficients, 2, 3), QString::fromUtf8("dn_rel/dt [10^-6/K]"));
    EXPECT_EQ(Cell(TempCoefficients, 3, 5), "1060.0");
    EXPECT_EQ(Cell(TempCoefficients, 5, 1), "+20/+40");
    EXPECT_EQ(Cell(TempCoefficients, 4, 2), "2.4");
    EXPECT_EQ(Cell(TempCoefficients, 4, 7), "1.2");
    EXPECT_EQ(Cell(TempCoefficients, 6, 4), "3.7");  // TT3; TT4 to TT6 have no row

    Build(glass::ThreePairs);
    // TT1 of eight parts: six columns; TT2 missing: its row empty; TT3 in three parts.
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(Cell(TempCoefficients, 4, c), QString::number(c - 1)) << c;
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(Cell(TempCoefficients, 5, c), "") << c;
    EXPECT_EQ(Cell(TempCoefficients, 6, 2), "1.1");
    EXPECT_EQ(Cell(TempCoefficients, 6, 4), "3.3");
    // TT3 has three parts, so columns 5 to 7 stay blank.
    EXPECT_EQ(Cell(TempCoefficients, 6, 5), "");
}

TEST_F(SchottPageTest, TransmittanceListedInReverseWithinThirtyTwoRows) {
    Build(glass::ThreePairs);
    // Rows 3 to 5 list the three points from the longest wavelength down. Each row gives the
    // wavelength and the two transmittance columns.
    const char* rows[][3] = {{"700.0", "0.995", "0.988"}, {"500.0", "0.990", "0.975"}, {"400.0", "0.905", "0.779"}};
    for (int i = 0; i < 3; ++i)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(Cell(Transmittance, 3 + i, c), rows[i][c - 1]) << i << "," << c;
    // With only three points, every row from 6 to the table's last row, 34, stays empty.
    for (int r = 6; r <= 34; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(Cell(Transmittance, r, c), "") << r;
    EXPECT_EQ(Cell(Transmittance, 2, 2), "{t}_i_[10mm]");
    EXPECT_EQ(Table(Transmittance).Cells(3, 1).Align, sheetalign::Centre);

    // A glass with no curve still gets one row, reading 0.0, 1.000 and 1.000.
    Build(glass::NoCurve);
    EXPECT_EQ(Cell(Transmittance, 3, 1), "0.0");
    EXPECT_EQ(Cell(Transmittance, 3, 2), "1.000");
    EXPECT_EQ(Cell(Transmittance, 3, 3), "1.000");
    EXPECT_EQ(Cell(Transmittance, 4, 1), "");

    // 33 points: the longest 32 fill the table, the first point (250 nm) has no row.
    Build(glass::FullCurve);
    // Rows 3 to 34 give exactly 32 rows. Listing from the longest wavelength puts 2500.0 in row 3
    // and 260.0 in row 34, so the shortest point is the one with no row.
    ASSERT_EQ(curve.Count(), 33);
    EXPECT_EQ(Cell(Transmittance, 3, 1), "2500.0");
    EXPECT_EQ(Cell(Transmittance, 34, 1), "260.0");
    EXPECT_FALSE(BodyText(Table(Transmittance)).contains(QStringLiteral("250.0")));
}

TEST_F(SchottPageTest, OtherPropertiesWithTheirZeroAndMissingRules) {
    Build(glass::Schott);
    const struct {
        int r;
        const char* label;
        const char* value;
    } complete[] = {
        {2, "{a}_-30/+70\u00B0C[10^-6/K]", "7.1"}, {3, "{a}_+20/+300\u00B0C[10^-6/K]", "8.3"},
        {4, "T_g[\u00B0C]", "557"},                {5, "T_10^13[\u00B0C]", "557"},
        {6, "T_10^7.6[\u00B0C]", "719"},            {7, "c_p[J/(g.K)]", "0.858"},
        {8, "{l}[W/(m.K)]", "1.114"},              {10, "{r}[g/cm\u00B3]", "2.51"},
        {11, "E[10^3N/mm\u00B2]", "82"},            {12, "{m}", "0.206"},
        {13, "K[10^-6mm^2/N]", ""},                {14, "HK_0.1/20", "610"},
        {17, "B", "0"},                            {19, "CR", "1"},
        {20, "FR", "0"},                           {21, "SR", "1"},
        {22, "AR", "2.3"},                         {23, "PR", "2.3"},
    };
    // K at row 13 prints empty, while B and FR print "0". Each row therefore keeps its own rule
    // for zero and missing values.
    for (const auto& c : complete) {
        EXPECT_EQ(Cell(Other, c.r, 1), QString::fromUtf8(c.label)) << c.r;
        EXPECT_EQ(Cell(Other, c.r, 2), QString::fromUtf8(c.value)) << c.r;
    }
    EXPECT_EQ(Table(Other).Cells(2, 1).SizeDrop[1], 2);  // the range as a small subscript
    EXPECT_EQ(Table(Other).Cells(9, 2).Indent, 3);

    // On this glass a zero prints as "0" in rows 4 and 5, but row 6 leaves its zero blank.
    Build(glass::ThreePairs);
    EXPECT_EQ(Cell(Other, 2, 2), "");     // a3070 missing
    EXPECT_EQ(Cell(Other, 3, 2), "8.1");
    EXPECT_EQ(Cell(Other, 4, 2), "0");    // Tg 0
    EXPECT_EQ(Cell(Other, 5, 2), "0");    // T1013 0
    EXPECT_EQ(Cell(Other, 6, 2), "");     // T1076 0
    EXPECT_EQ(Cell(Other, 17, 2), "1-2"); // a Bubble text that is no number
    EXPECT_EQ(Cell(Other, 19, 2), "A1");
    // Row 21 keeps the stored text "52.3" whole, while PatternText with pattern "0" would turn the
    // same text into "52".
    EXPECT_EQ(Cell(Other, 21, 2), "52.3");
    // The title band raises the lower-case maker and family to capitals, while the name band keeps
    // the name as stored.
    EXPECT_EQ(Cell(Title, 1, 1), "SHOTT");  // maker "schott"
    EXPECT_EQ(Cell(Title, 1, 3), "SK");     // name "n-sk16"
    EXPECT_EQ(Cell(NameBand, 2, 1), "n-sk16");
}

TEST_F(SchottPageTest, GlassWithEveryOptionalColumnNullPrintsEmptyCells) {
    Build(glass::Bare);
    // Rows 4 to 6 and columns 2 to 7 cover every part cell of all three TT rows.
    for (int r = 4; r <= 6; ++r)
        for (int c = 2; c <= 7; ++c) EXPECT_EQ(Cell(TempCoefficients, r, c), "") << r << "," << c;
    for (int r = 2; r <= 24; ++r) EXPECT_EQ(Cell(Other, r, 2), "") << r;  // density (row 10) too
    // The catalogue values only shown: no code, ne, Ve, nF - nC or nF' - nC', and no marker for them.
    EXPECT_EQ(Cell(NameBand, 3, 1), "");
    for (const auto& [r, c] : {std::pair{2, 3}, {2, 6}, {1, 9}, {2, 9}}) EXPECT_EQ(Cell(Constants, r, c), "") << r << "," << c;
    EXPECT_EQ(Cell(Constants, 1, 3), "1.51680") << "nd is always there";
    // An empty curve yields the same 0.0 row as the NoCurve glass.
    EXPECT_EQ(Cell(Transmittance, 3, 1), "0.0");
}

TEST_F(SchottPageTest, OwnRatiosAndDeviationsAgainstTheFormulaWorkedByHand) {
    Build(glass::Schott);
    // Line wavelengths in nm.
    const double t = 1013.98, s = 852.11, C = 656.2725, Cp = 643.8469, d = 587.5618, e = 546.074, F = 486.1327,
                 Fp = 479.9914, g = 435.8343, h = 404.6561, i = 365.0146;
    auto n = Sellmeier;
    // FC is n_F − n_C and FCp is n_F' − n_C'. The first six ratios divide by FC and the last six
    // by FCp.
    const double FC = n(F) - n(C), FCp = n(Fp) - n(Cp);
    // Each ratio is (n_x − n_y) / FC for the pairs s,t; C,s; d,C; e,d; g,F; i,h. The second six
    // repeat these with C', F' in place of C, F.
    const double ratios[12] = {(n(s) - n(t)) / FC,  (n(C) - n(s)) / FC,  (n(d) - n(C)) / FC,  (n(e) - n(d)) / FC,
                               (n(g) - n(F)) / FC,  (n(i) - n(h)) / FC,  (n(s) - n(t)) / FCp, (n(Cp) - n(s)) / FCp,
                               (n(d) - n(Cp)) / FCp, (n(e) - n(d)) / FCp, (n(g) - n(Fp)) / FCp, (n(i) - n(h)) / FCp};
    const SheetGlass schott = At(glass::Schott);
    // BeginPage is called on a const copy, so it must be a const member.
    schott.BeginPage();
    const SchottPartials partials = ComputeSchottSheetPartialDispersions(schott);
    for (int k = 0; k < 12; ++k) {
        // ASSERT_TRUE ends the test before an empty entry is dereferenced. The message k + 1 gives
        // the 1-based ratio number.
        ASSERT_TRUE(partials.ratios[static_cast<std::size_t>(k)]) << k;
        EXPECT_NEAR(*partials.ratios[static_cast<std::size_t>(k)], ratios[k], 1e-9) << k + 1;
    }
    // The maker's catalogue values of P C,s, P d,C and P g,F, as the table prints them.
    EXPECT_EQ(Cell(Relative, 4, 1), "P_C,s");
    // The table prints the catalogue's values, not the computed ratios. Rows 3 to 8 hold the
    // unprimed set in the order above, and the primed set follows the empty row 9, with P'_C',s at
    // row 11.
    EXPECT_EQ(Cell(Relative, 4, 2), "0.5612");
    EXPECT_EQ(Cell(Relative, 5, 2), "0.3076");
    EXPECT_EQ(Cell(Relative, 7, 2), "0.5349");
    EXPECT_EQ(Cell(Relative, 11, 1), "P'_C',s");
    EXPECT_EQ(Cell(Relative, 9, 2), "");
    EXPECT_EQ(Table(Relative).Cells(4, 2).Align, sheetalign::Right);
    EXPECT_EQ(Table(Relative).Cells(4, 2).Indent, 6);

    // Deviations from the normal line through K7 and F2 at C, d, F.
    auto sellmeier = [](const double B[3], const double Cc[3]) {
        return [=](double nm) {
            const double l2 = (nm / 1000.0) * (nm / 1000.0);
            double n2 = 1.0;
            for (int k = 0; k < 3; ++k) n2 += B[k] * l2 / (l2 - Cc[k]);
            return std::sqrt(n2);
        };
    };
    const double k7B[] = {1.1273555, 0.124412303, 0.827100531}, k7C[] = {0.00720341707, 0.0269835916, 100.384588};
    const double f2B[] = {1.34533359, 0.209073176, 0.937357162}, f2C[] = {0.00997743871, 0.0470450767, 111.886764};
    const auto k7 = sellmeier(k7B, k7C), f2 = sellmeier(f2B, f2C);
    // Each pair (x, y) yields P_y,x as (n_y − n_x)/(n_F − n_C). The five pairs give P C,t; P C,s;
    // P F,e; P g,F and P i,g in the order of the deviation rows, so rows 4 and 6 read ΔP_C,t and
    // ΔP_F,e.
    const double pairs[5][2] = {{t, C}, {s, C}, {e, F}, {F, g}, {g, i}};
    for (int k = 0; k < 5; ++k) {
        const double first = pairs[k][0], second = pairs[k][1];
        // point gives a glass's (ν_d, P), where ν_d = (n_d − 1)/(n_F − n_C). The normal line is
        // the straight line through the two reference glasses' points.
        auto point = [&](auto&& m) {
            const double dn = m(F) - m(C);
            return std::pair{(m(d) - 1) / dn, (m(second) - m(first)) / dn};
        };
        const auto [vK, pK] = point(k7);
        const auto [vF, pF] = point(f2);
        const auto [v, p] = point(n);
        const double slope = (pK - pF) / (vK - vF);
        // The deviation is the glass's P minus the line's P at the glass's own ν_d.
        const double want = p - (pK + slope * (v - vK));
        ASSERT_TRUE(partials.deviations[static_cast<std::size_t>(k)]) << k;
        EXPECT_NEAR(*partials.deviations[static_cast<std::size_t>(k)], want, 1e-9) << k + 1;
    }
    EXPECT_EQ(Cell(Deviation, 4, 1), "{D}P_C,t");
    EXPECT_EQ(Cell(Deviation, 6, 1), "{D}P_F,e");
}

TEST_F(SchottPageTest, UnknownCodeOrNoDispersionLeavesRatiosAndDeviationsEmptyWithOneWarning) {
    Build(glass::Unknown);
    // A single message covers the whole build, not one per empty cell.
    EXPECT_EQ(messages.size(), 1u);
    // The expected text is only the labels run together, so no value cell holds any text.
    EXPECT_EQ(BodyText(Table(Relative)), "Ps,tPC,sPd,CPe,dPg,FPi,hP's,tP'C',sP'd,C'P'e,dP'g,F'P'i,h");
    EXPECT_EQ(Cell(Deviation, 4, 2), "");
    // Column 3 of Indices holds indices computed from the formula and empties, while column 2, the
    // wavelengths, still prints, such as 587.6 in row 15.
    for (int r = 3; r <= 26; ++r) EXPECT_EQ(Cell(Indices, r, 3), "") << r;
    EXPECT_EQ(Cell(Indices, 15, 2), "587.6");
    EXPECT_EQ(Cell(Title, 1, 3), "BAF");
    EXPECT_EQ(Cell(Constants, 1, 3), "1.51680");  // catalogue values still print

    // The index is known but the dispersion is not, so the ratios and deviations stay empty, again
    // with one message.
    Build(glass::NoDispersion);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(Cell(Indices, 15, 3).isEmpty());  // the index itself is known
    for (int r = 3; r <= 15; ++r) EXPECT_EQ(Cell(Relative, r, 2), "") << r;
    for (int r = 4; r <= 8; ++r) EXPECT_EQ(Cell(Deviation, r, 2), "") << r;
}

}  // namespace
}  // namespace orv::test
