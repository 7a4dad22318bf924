// The per-glass tables' block texts, without a window: refractive indices at the standard lines,
// the waveband data, the partial dispersions, the transmission points, the temperature
// coefficients and the other properties.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRecord.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/Transmission.h"
#include "platform/db/FieldValue.h"
#include "platform/runtime/NumberLocale.h"
#include "tables/PerGlassContent.h"

namespace orv {
namespace {

using Cells = std::vector<std::string>;
using Rows = std::vector<Cells>;

// Splits a block text into rows of cells.
Rows Split(const std::string& text) {
    // Each row must end in CR LF; a row missing it fails the test but still runs to the end of the
    // text, and pos then passes the end, so the loop stops.
    Rows rows;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        EXPECT_NE(end, std::string::npos) << "every row ends with CR LF";
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        Cells cells;
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            // An empty line or a trailing tab yields an empty cell, so every row has at least one
            // cell: "" splits into {""} and "a\t" into {"a", ""}.
            cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(cells);
        // Skips the two-character terminator; an empty text gives no rows at all.
        pos = end + 2;
    }
    return rows;
}

// Rounds through printf's %.*f, e.g. Fixed(1.5123456, 6) gives "1.512346"; expected cell texts in
// these tests are built with it.
std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// A Cauchy glass: n² = c0 + c1 / L + c2 / L², L the squared wavelength in µm.
GlassRecord Cauchy(double c0, double c1, double c2, const std::string& name = "TEST") {
    // The data range of 300 to 2400 nm is a default; tests that probe the range ends overwrite
    // IndexWvMin and IndexWvMax.
    GlassRecord g;
    g.GlassID = 7;
    g.GlassName = name;
    g.Source = "SCHOTT";
    g.PolyType = "Cau";
    g.C[0] = c0;
    g.C[1] = c1;
    g.C[2] = c2;
    g.IndexWvMin = 300.0f;
    g.IndexWvMax = 2400.0f;
    return g;
}

double CauchyIndex(const GlassRecord& g, double nm) {
    // Converts nm to µm and squares, so at 500 nm l = 0.25 and, for c = {2.25, 0.01, 0}, n =
    // sqrt(2.25 + 0.04) ≈ 1.5133; there is no clamp for n² below 1, so it is only compared where
    // n² stays above 1.
    const double l = (nm / 1000.0) * (nm / 1000.0);
    return std::sqrt(g.C[0] + g.C[1] / l + g.C[2] / (l * l));
}

class PerGlassContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shared catalogue state is reset first, then the invariant number locale keeps
        // expected texts independent of the user's locale, and the line tables are built last
        // because Lines() and Named() read them.
        ResetCatalogue();
        UserNumberLocale() = NumberLocale::Invariant();
        BuildLineTables();
    }
    // Resets again so no catalogue state reaches the next test.
    void TearDown() override { ResetCatalogue(); }

    static const LineTable& Lines() { return TheCatalogueState().lineTable; }
    static const NamedLineIndex& Named() { return TheCatalogueState().namedLines; }
    // Sets the analysis wavelengths to five lines of the line table (by position).
    static void SetAnalysis(int vlong, int lng, int mid, int shrt, int vshort) {
        AnalysisWavelengths& a = TheCatalogueState().analysis;
        const int pos[5] = {vlong, lng, mid, shrt, vshort};
        SpectralLine* lines[5] = {&a.VLong, &a.Long, &a.Mid, &a.Short, &a.VShort};
        // Each position indexes the line table, and the wavelength is narrowed to float before
        // MakeSpectralLine fills the analysis line.
        for (int k = 0; k < 5; ++k) MakeSpectralLine(static_cast<float>(Lines()[pos[k]].Wave), *lines[k]);
        // Runs after all five lines are set, as the waveband test also does after changing a
        // single line.
        UpdateStandardLineFlags();
    }
};

// --- Refractive index table ---------------------------------------------------------------

TEST_F(PerGlassContentTest, RefIndexHeadingsLabelEveryLineWithItsWavelength) {
    // Row 0 holds the column titles and row i the label and wavelength of line i, so the heading
    // text has 25 rows against 24 in the values text, where line i sits at row i - 1.
    const Rows rows = Split(RefIndexHeadingText(Lines()));
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], (Cells{" ", "WaveLen (nm)", "Index-calc", "Index-real", "error"}));
    // Lines without a letter are labelled n plus the wavelength to one decimal, while the
    // wavelength column keeps its own precision (2325.42, 587.5618).
    EXPECT_EQ(rows[1], (Cells{"n2325.4", "2325.42"}));
    EXPECT_EQ(rows[4], (Cells{"n1060.0", "1060.0"}));
    EXPECT_EQ(rows[13], (Cells{"nd", "587.5618"}));
    EXPECT_EQ(rows[23], (Cells{"n280.4", "280.4"}));
}

TEST_F(PerGlassContentTest, RefIndexValuesFollowTheUvLimitTheDataRangeAndTheCatalogueIndices) {
    // Non-zero c1 makes the index vary with wavelength; nd and ne are set so the d and e rows have
    // catalogue and error cells.
    GlassRecord g = Cauchy(2.25, 0.01, 0.0);
    g.nd = 1.51f;
    g.ne = 1.52f;
    const NamedLineIndex& named = Named();
    // Narrowed to float: every expected index and error string below is built from the
    // single-precision value.
    const auto nAt = [&](int i) { return static_cast<float>(CauchyIndex(g, Lines()[i].Wave)); };
    // Positions 22 to 24 are the three shortest lines, matching heading rows 22 to 24 (rows[23] is
    // n280.4).
    const int line2967 = 22;
    const int line2804 = 23;
    const int line2483 = 24;

    struct Case {
        const char* what;
        float wvMin;
        float wvMax;
        float uvLimit;
        int row;
        Cells expected;
    };
    // Float wavelengths of lines, used as exact range ends and as a UV limit that falls exactly on
    // a line.
    const float atH = static_cast<float>(Lines()[named.h].Wave);
    const float atT = static_cast<float>(Lines()[named.t].Wave);
    const float atD = static_cast<float>(Lines()[named.d].Wave);
    const float at2967 = static_cast<float>(Lines()[line2967].Wave);
    const std::string nd = Fixed(nAt(named.d), 6);
    const std::string dErr = Fixed(static_cast<float>(nAt(named.d) - g.nd), 6);
    // Lines below the UV limit give three empty cells, and so does a line exactly on it (wvMin is
    // widened to 250 there so only the limit decides); a line outside the data range shows
    // "Extrapolated" in the second cell, while both range ends count as inside; the d and e rows
    // carry the catalogue index and the error, and outside the range d keeps its error while
    // "Extrapolated" takes the catalogue cell.
    const std::vector<Case> cases{
        {"below the 290 nm limit", 300, 2400, 290, line2804, {"", "", ""}},
        {"below the 290 nm limit", 300, 2400, 290, line2483, {"", "", ""}},
        {"above the limit, outside the range", 300, 2400, 290, line2967, {Fixed(nAt(line2967), 6), "Extrapolated", ""}},
        {"exactly on the limit", 250, 2400, at2967, line2967, {"", "", ""}},
        {"on IndexWvMin", atH, atT, 290, named.h, {Fixed(nAt(named.h), 6), "", ""}},
        {"on IndexWvMax", atH, atT, 290, named.t, {Fixed(nAt(named.t), 6), "", ""}},
        {"the d line inside", atH, atT, 290, named.d, {nd, "1.510000", dErr}},
        {"the d line outside keeps its error", 600, atT, 290, named.d, {nd, "Extrapolated", dErr}},
        {"the e line", atH, atT, 290, named.e, {Fixed(nAt(named.e), 6), "1.520000", Fixed(static_cast<float>(nAt(named.e) - g.ne), 6)}},
        {"d at the range's upper end", 300, atD, 290, named.d, {nd, "1.510000", dErr}},
    };
    // The same record is reused, so both range ends are reset in every case to keep one case from
    // leaking into the next.
    for (const Case& c : cases) {
        g.IndexWvMin = c.wvMin;
        g.IndexWvMax = c.wvMax;
        const Rows rows = Split(RefIndexValuesText(g, c.uvLimit, Lines(), named));
        // The values text has no title row: 24 rows, one per line.
        ASSERT_EQ(rows.size(), 24u);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.row - 1)], c.expected) << c.what;
    }
}

TEST_F(PerGlassContentTest, RefIndexShowsNoCatalogueIndexAtEForAGlassWithoutOne) {
    GlassRecord g = Cauchy(2.25, 0.0, 0.0);
    g.nd = 1.5f;
    // With ne marked missing, the e row keeps its calculated index while its catalogue and error
    // cells are empty; the d row is unaffected.
    g.ne = missing::Value;
    const NamedLineIndex& named = Named();
    // A UV limit of 280 nm lies below both the d and e lines, so their rows are filled.
    const Rows rows = Split(RefIndexValuesText(g, 280.0f, Lines(), named));
    const Cells& e = rows[static_cast<std::size_t>(named.e - 1)];
    EXPECT_FALSE(e[0].empty()) << "the calculated index stays";
    EXPECT_EQ(e[1], "");
    EXPECT_EQ(e[2], "");
    EXPECT_EQ(rows[static_cast<std::size_t>(named.d - 1)][1], "1.500000");
}

TEST_F(PerGlassContentTest, RefIndexWritesTheErrorWithALeadingDigitAndSign) {
    // n² below 1 is taken as 1: the index reads 1.000000, the error against nd = 1.2 is negative.
    GlassRecord g = Cauchy(0.81, 0.0, 0.0);
    g.nd = 1.2f;
    const Rows rows = Split(RefIndexValuesText(g, 280.0f, Lines(), Named()));
    // The error is 1.000000 - 1.2 = -0.200000.
    EXPECT_EQ(rows[static_cast<std::size_t>(Named().d - 1)], (Cells{"1.000000", "1.200000", "-0.200000"}));
    // An index below 1 has no digit before the point ("#.000000"), an error always has one.
    g.nd = 0.95f;
    // With nd = 0.95 the error 1.0 - 0.95 = 0.05 is positive and carries no plus sign.
    const Rows low = Split(RefIndexValuesText(g, 280.0f, Lines(), Named()));
    EXPECT_EQ(low[static_cast<std::size_t>(Named().d - 1)], (Cells{"1.000000", ".950000", "0.050000"}));
}

TEST_F(PerGlassContentTest, AnUnknownFormulaShowsDashesNeverAZeroIndex) {
    GlassRecord g = Cauchy(2.25, 0.0, 0.0);
    // "Xyz" is not a formula the tables evaluate, so every computed cell in all three texts
    // becomes "---", while the catalogue nd still shows.
    g.PolyType = "Xyz";
    g.nd = 1.5f;
    const Rows rows = Split(RefIndexValuesText(g, 280.0f, Lines(), Named()));
    EXPECT_EQ(rows[static_cast<std::size_t>(Named().d - 1)], (Cells{"---", "1.500000", "---"}));
    EXPECT_EQ(rows[0][0], "---");
    // In the waveband text row 2 is the Mid index and row 12 the Abbe number; empty reference
    // values are enough here.
    const Rows data = Split(IndexDataValuesText(g, 280.0f, TheCatalogueState().analysis, {}));
    EXPECT_EQ(data[2][1], "---");
    EXPECT_EQ(data[12][1], "---");
    // Row 0 column 0 of the d basis is the first difference, and row 2 column 10 of the e basis is
    // the last deviation, at opposite corners of the 3 by 11 blocks.
    const PartDispValues p = PartDispValuesText(g, Named(), Lines());
    EXPECT_EQ(Split(p.dBasis)[0][0], "---");
    EXPECT_EQ(Split(p.eBasis)[2][10], "---");
    // No text may contain "nan" anywhere.
    for (const std::string& text : {RefIndexValuesText(g, 280.0f, Lines(), Named()), p.dBasis, p.eBasis})
        EXPECT_EQ(text.find("nan"), std::string::npos);
}

// --- Waveband data table ------------------------------------------------------------------

TEST_F(PerGlassContentTest, WavebandRowsAtTheDefaultWavelengths) {
    const GlassRecord g = Cauchy(2.25, 0.01, 0.0001);
    // Abbe numbers and four partial dispersions of two reference glasses; the deviation rows are
    // measured from the straight line through these two points.
    ReferenceValues refs;
    refs.vK7 = 60.0f;
    refs.vF2 = 36.0f;
    refs.pK7 = {0.5, 0.3, 0.7, 0.55};
    refs.pF2 = {0.45, 0.29, 0.71, 0.6};
    const Rows rows = Split(IndexDataValuesText(g, 280.0f, TheCatalogueState().analysis, refs));
    // As checked below: indices at rows 0 to 4, a blank row 5, differences from row 6 with nF - nC
    // at row 11, Vd at row 12, partial dispersions at rows 14 to 17 and their deviations at rows
    // 19 to 22.
    ASSERT_EQ(rows.size(), 23u);

    // The analysis wavelengths are held in single precision.
    const double waves[5] = {852.11f, 656.2725f, 587.5618f, 486.1327f, 435.8343f};
    double n[5];
    for (int k = 0; k < 5; ++k) n[k] = CauchyIndex(g, waves[k]);
    // n at Short minus n at Long, here nF - nC, is the denominator of V and of every P.
    const double d = n[3] - n[1];
    // Abbe number Vd = (nd - 1) / (nF - nC).
    const double v = (n[2] - 1.0) / d;

    EXPECT_EQ(rows[0][0], " ns");
    EXPECT_EQ(rows[2][0], " nd");
    // A single blank in the third cell, since 587.6 nm lies inside the 300 to 2400 nm data range.
    EXPECT_EQ(rows[2][2], " ");
    EXPECT_NEAR(std::stod(rows[2][1]), n[2], 5e-9);
    EXPECT_EQ(rows[5], (Cells{""}));
    // The second label brings its own blank: two blanks after the minus sign.
    EXPECT_EQ(rows[6][0], " nC -  ns");
    // Row 6 is n at Long minus n at VLong, nC - ns.
    EXPECT_NEAR(std::stod(rows[6][1]), n[1] - n[0], 5e-9);
    EXPECT_EQ(rows[11][0], " nF -  nC");
    EXPECT_EQ(rows[12][0], " Vd");
    EXPECT_NEAR(std::stod(rows[12][1]), v, 5e-7);
    const char* pLabels[4] = {" PCs", " PdC", " PFd", " PgF"};
    for (int j = 0; j < 4; ++j) {
        const std::size_t r = static_cast<std::size_t>(14 + j);
        EXPECT_EQ(rows[r][0], pLabels[j]);
        // The j-th P uses adjacent lines: for j = 2, PFd = (nF - nd) / (nF - nC).
        const double p = (n[j + 1] - n[j]) / d;
        EXPECT_NEAR(std::stod(rows[r][1]), p, 5e-8);
        // For j = 0: a = (0.5 - 0.45) / 24 ≈ 0.0020833 and b = 0.5 - 60a = 0.375, so the deviation
        // is P minus (0.0020833·v + 0.375).
        const double a = (refs.pK7[j] - refs.pF2[j]) / (60.0 - 36.0);
        const double b = refs.pK7[j] - 60.0 * a;
        // The deviation label is " d" followed by the P label without its leading blank, e.g. "
        // dPCs".
        EXPECT_EQ(rows[r + 5][0], std::string(" d") + (pLabels[j] + 1));
        EXPECT_NEAR(std::stod(rows[r + 5][1]), p - (a * v + b), 5e-7);
        EXPECT_EQ(rows[r + 5][2], "");
    }
}

TEST_F(PerGlassContentTest, WavebandLabelsFollowTheELineWavelengths) {
    const NamedLineIndex& nl = Named();
    // With e as the Mid line and primed outer lines, the labels switch to e and the primed form,
    // so row 17 reads P'gF'.
    SetAnalysis(nl.s, nl.CPrime, nl.e, nl.FPrime, nl.g);
    const Rows rows = Split(IndexDataValuesText(Cauchy(2.25, 0.01, 0.0), 280.0f, TheCatalogueState().analysis, {}));
    EXPECT_EQ(rows[2][0], " ne");
    EXPECT_EQ(rows[12][0], " Ve");
    EXPECT_EQ(rows[17][0], " P'gF'");
    EXPECT_EQ(rows[22][0], " dP'gF'");
    // A wavelength that is no lettered line is labelled by its whole nanometres.
    MakeSpectralLine(400.0f, TheCatalogueState().analysis.VShort);
    UpdateStandardLineFlags();
    const Rows other = Split(IndexDataValuesText(Cauchy(2.25, 0.01, 0.0), 280.0f, TheCatalogueState().analysis, {}));
    EXPECT_EQ(other[4][0], " n400");
    EXPECT_EQ(other[9][0], " n400 -  nF'");
}

TEST_F(PerGlassContentTest, WavebandEdgeCases) {
    ReferenceValues refs;
    refs.vK7 = 60.0f;
    refs.vF2 = 36.0f;
    // Equal indices at Short and Long: "---" for V, P and dP; the differences still show.
    {
        const Rows rows =
            Split(IndexDataValuesText(Cauchy(2.25, 0.0, 0.0), 280.0f, TheCatalogueState().analysis, refs));
        EXPECT_EQ(rows[11][1], "0.0000");
        EXPECT_EQ(rows[6][1], "0.0000");
        for (std::size_t r : {12u, 14u, 15u, 16u, 17u, 19u, 20u, 21u, 22u}) EXPECT_EQ(rows[r][1], "---") << r;
    }
    // Equal reference Abbe numbers: only the deviations give way.
    {
        ReferenceValues same = refs;
        // Equal Abbe numbers make the slope's denominator vK7 - vF2 zero, which affects only the
        // deviations at rows 19 to 22.
        same.vF2 = same.vK7;
        const Rows rows =
            Split(IndexDataValuesText(Cauchy(2.25, 0.01, 0.0), 280.0f, TheCatalogueState().analysis, same));
        EXPECT_NE(rows[12][1], "---");
        EXPECT_NE(rows[14][1], "---");
        for (std::size_t r = 19; r <= 22; ++r) EXPECT_EQ(rows[r][1], "---") << r;
    }
    // An analysis wavelength under the UV limit empties its whole row, label included; the
    // difference and the partial dispersion that use it still show.
    {
        GlassRecord g = Cauchy(2.25, 0.01, 0.0);
        // 440 nm lies above the 435.8 nm g line at VShort, so only that row is cut.
        const Rows rows = Split(IndexDataValuesText(g, 440.0f, TheCatalogueState().analysis, refs));
        EXPECT_EQ(rows[4], (Cells{"", "", ""}));
        EXPECT_EQ(rows[9][0], " ng -  nF");
        EXPECT_NE(rows[9][1], "");
        EXPECT_NE(rows[17][1], "---");
    }
    // Outside the data range "Extrapolated"; on either end a single blank.
    {
        GlassRecord g = Cauchy(2.25, 0.01, 0.0);
        // The range runs from 435.8 to 656.3 nm, so VLong at 852.1 nm is outside, and rows 1 and 4
        // sit exactly on the range ends.
        g.IndexWvMin = static_cast<float>(TheCatalogueState().analysis.VShort.Wave);
        g.IndexWvMax = static_cast<float>(TheCatalogueState().analysis.Long.Wave);
        const Rows rows = Split(IndexDataValuesText(g, 280.0f, TheCatalogueState().analysis, refs));
        EXPECT_EQ(rows[0][2], "Extrapolated");
        EXPECT_EQ(rows[1][2], " ");
        EXPECT_EQ(rows[4][2], " ");
    }
}

// --- Partial dispersion table -------------------------------------------------------------

class PartDispContentTest : public PerGlassContentTest {
protected:
    void SetUp() override {
        // The base SetUp runs first so the reset and the line tables come before the K7 and F2
        // reference glasses are stored; PartDispValuesText takes no reference argument and is
        // checked against these stored glasses.
        PerGlassContentTest::SetUp();
        TheCatalogueState().referenceGlasses[0] = Cauchy(2.25, 0.010, 0.0001, "K7");
        TheCatalogueState().referenceGlasses[1] = Cauchy(2.56, 0.025, 0.0005, "F2");
    }
    // std::stod throws on "---" or an empty cell, so it is only used on numeric cells.
    static double Cell(const Rows& rows, std::size_t row, std::size_t col) { return std::stod(rows[row][col]); }
};

TEST_F(PartDispContentTest, AReferenceGlassLiesOnItsOwnNormalLine) {
    // Each basis has three rows, differences, partial dispersions and deviations, as the e labels
    // nx - ny, P'x,y and dP'x,y show.
    const PartDispValues v = PartDispValuesText(TheCatalogueState().referenceGlasses[0], Named(), Lines());
    const Rows d = Split(v.dBasis);
    const Rows e = Split(v.eBasis);
    ASSERT_EQ(d.size(), 3u);
    ASSERT_EQ(e.size(), 3u);
    // Eleven columns per row, the heading minus its corner cell.
    for (std::size_t c = 0; c < 11; ++c) {
        EXPECT_EQ(d[2][c], "0.000000") << c;
        EXPECT_EQ(e[2][c], "0.000000") << c;
    }
}

TEST_F(PartDispContentTest, PartialDispersionsAddUpAndSharedPairsAgree) {
    const GlassRecord g = Cauchy(2.4, 0.018, 0.0003);
    const PartDispValues v = PartDispValuesText(g, Named(), Lines());
    const Rows d = Split(v.dBasis);
    const Rows e = Split(v.eBasis);
    // "d,C" + "F,d" on the d basis; "d,C'" + "e,d" + "F',e" on the e basis.
    EXPECT_NEAR(Cell(d, 1, 4) + Cell(d, 1, 6), 1.0, 1.01e-6);
    EXPECT_NEAR(Cell(e, 1, 4) + Cell(e, 1, 5) + Cell(e, 1, 6), 1.0, 1.51e-6);
    // "s,t", "e,d", "h,g" and "i,h" are the same pairs on both bases.
    for (std::size_t c : {0u, 5u, 9u, 10u}) EXPECT_EQ(d[0][c], e[0][c]) << c;
    // The d,C difference from the formula, and the row formats.
    const NamedLineIndex& nl = Named();
    EXPECT_NEAR(Cell(d, 0, 4), CauchyIndex(g, Lines()[nl.d].Wave) - CauchyIndex(g, Lines()[nl.C].Wave), 5e-7);
    // Differences print in eight characters, partial dispersions in at least seven.
    EXPECT_EQ(d[0][4].size(), 8u);           // "0.000000"
    EXPECT_GE(d[1][4].size(), 7u);           // "0.00000#"
    EXPECT_GT(Cell(d, 1, 4), 0.0);
}

TEST_F(PartDispContentTest, EqualIndicesAtTheBasisLinesShowDashes) {
    // A flat index gives a zero difference but no partial dispersions or deviations, since their
    // basis difference is zero.
    const PartDispValues v = PartDispValuesText(Cauchy(2.25, 0.0, 0.0), Named(), Lines());
    const Rows d = Split(v.dBasis);
    EXPECT_EQ(d[0][0], "0.000000");
    EXPECT_EQ(d[1][0], "---");
    EXPECT_EQ(d[2][10], "---");
}

TEST_F(PartDispContentTest, HeadingsAsTabled) {
    // Twelve cells: an empty corner and then the 11 line pairs of the e basis.
    EXPECT_EQ(Split(PartDispEHeadingText())[0],
              (Cells{"", "s,t", "C',s", "C',A'", "e,A'", "d,C'", "e,d", "F',e", "g,e", "g,F'", "h,g", "i,h"}));
    EXPECT_EQ(Split(PartDispDHeadingText())[0][0], " ");
    EXPECT_EQ(Split(PartDispELabelsText()), (Rows{{"nx - ny"}, {"P'x,y"}, {"dP'x,y"}}));
}

// --- Transmission data table --------------------------------------------------------------

TEST_F(PerGlassContentTest, TransmissionPointLines) {
    // Each case gives a wavelength and an absorption coefficient k; the cells are the wavelength,
    // the transmission at 5 and at 25 mm, and k.
    struct Case {
        float wavelength;
        float k;
        Cells expected;
    };
    // t = exp(-k·d) with d in mm: k = 0.01 gives exp(-0.05) ≈ 0.951 and exp(-0.25) ≈ 0.779; at k =
    // 0.002 the 5 mm value 0.99005 prints as 0.99, because a zero third decimal is dropped; k = 0
    // leaves the coefficient cell a single blank, a negative k gives dashes and no wavelength, and
    // 0 nm prints as ".0".
    const std::vector<Case> cases{
        {400.0f, 0.01f, {"400.0", "0.951", "0.779", "0.01000"}},
        {500.0f, 0.002f, {"500.0", "0.99", "0.951", "0.00200"}},
        {600.0f, 0.0f, {"600.0", "1.00", "1.00", " "}},
        {700.0f, -0.5f, {"", "-----", "-----", " "}},
        {2500.0f, 0.0f, {"2500.0", "1.00", "1.00", " "}},
        {0.0f, 0.0f, {".0", "1.00", "1.00", " "}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split(IntTransPointLine(c.wavelength, c.k))[0], c.expected) << c.wavelength;
}

TEST_F(PerGlassContentTest, TransmissionRowsRunFromTheLongestWavelength) {
    // The points are given in ascending order; the rows come out longest wavelength first.
    const TransmissionCurve curve({{300.0f, 0.1f}, {400.0f, 0.01f}, {2500.0f, 0.0f}});
    const Rows rows = Split(IntTransValuesText(curve));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "2500.0");
    EXPECT_EQ(rows[2][0], "300.0");
    // A glass without data: the one point (0 nm, 0).
    EXPECT_EQ(IntTransValuesText(TransmissionCurve()), ".0\t1.00\t1.00\t \r\n");
    EXPECT_EQ(Split(IntTransHeadingLine())[0], (Cells{"WaveLen (nm)", "t[5mm]", "t[25mm]", "abs.coeff"}));
}

// --- Temperature coefficient table --------------------------------------------------------

TEST_F(PerGlassContentTest, TemperatureLayoutsByKindAndMaker) {
    struct Case {
        const char* source;
        int kind;
        int rows;
        int cols;
        const char* firstHeading;
        const char* corner;
        const char* firstRange;  // "" when the row headings are empty
    };
    // The maker match ignores case ("Schott") but not a leading blank (" SCHOTT" gets "No Data"),
    // and ACME also gets "No Data"; QUILLMARSH and HIKARI get a single "unspecified" cell, and
    // SCHOTT with kind 8 gets one e column with the row 20.
    const std::vector<Case> cases{
        {"SCHOTT", 8, 1, 1, "e", "", "20"},
        {"SCHOTT", 0, 3, 6, "1060.0 rel", "    [C]", "-40/-20"},
        {"Schott", 0, 3, 6, "1060.0 rel", "    [C]", "-40/-20"},
        {" SCHOTT", 0, 1, 1, "No Data", "", ""},
        {"HOYA", 0, 6, 2, "632.8rel", "    [C]", "-40/-20"},
        {"OHARA", 0, 6, 7, "t rel", "    [C]", "-40/-20"},
        {"CORNING", 0, 2, 4, "C'", "    [C]", "-40"},
        {"QUILLMARSH", 0, 1, 1, "unspecified", "", ""},
        {"HIKARI", 0, 1, 1, "unspecified", "", ""},
        {"SUMITA", 0, 4, 6, "1548.1 rel", "    [C]", "-40/-20"},
        {"CDGM", 0, 6, 6, "t rel", "    [C]", "-40/-20"},
        {"CHENGDU", 0, 6, 6, "t rel", "    [C]", "-40/-20"},
        {"ACME", 0, 1, 1, "No Data", "", ""},
    };
    for (const Case& c : cases) {
        const TempLayout l = TempLayoutFor(c.source, c.kind);
        EXPECT_EQ(l.rows, c.rows) << c.source;
        EXPECT_EQ(l.cols, c.cols) << c.source;
        ASSERT_EQ(static_cast<int>(l.colHeadings.size()), c.cols) << c.source;
        EXPECT_EQ(l.colHeadings[0], c.firstHeading) << c.source;
        EXPECT_EQ(l.corner, c.corner) << c.source;
        // Single-cell layouts may have no row headings; firstRange is then "".
        EXPECT_EQ(l.rowHeadings.empty() ? "" : l.rowHeadings[0], c.firstRange) << c.source;
        if (!l.rowHeadings.empty()) {
            EXPECT_EQ(static_cast<int>(l.rowHeadings.size()), c.rows) << c.source;
        }
    }
    EXPECT_EQ(TempLayoutFor("HOYA", 0).rowHeadings[1], "-20/-0");
    EXPECT_EQ(TempLayoutFor("OHARA", 0).colHeadings[2], "He-Ne rel");
    const TempLayout corning = TempLayoutFor("CORNING", 0);
    // The column text starts with a tab that leaves the corner cell free, while the row text puts
    // the corner first, followed by one line per range.
    EXPECT_EQ(TempColumnHeadingText(corning), "\tC'\te\tF'\tg\r\n");
    EXPECT_EQ(TempRowHeadingText(corning), "    [C]\r\n-40\r\n+100\r\n");
}

TEST_F(PerGlassContentTest, TemperatureCoefficientTexts) {
    // A non-numeric part shows its trimmed text, never a made-up 0.0.
    EXPECT_EQ(TempCoeffRow("1.26; ;-;abc;2"), "1.3\t\t-\tabc\t2.0");
    // Each part is rounded to one decimal: -2.25 becomes -2.3 and "+.5" loses its sign.
    EXPECT_EQ(TempCoeffRow("-0.44;+.5; -2.25 "), "-0.4\t0.5\t-2.3");
    // An all-blank input comes back unchanged.
    EXPECT_EQ(TempCoeffRow("   "), "   ");
    GlassRecord g;
    g.TT[1] = "1.0;2.0";
    g.TT[3] = "  ";
    // TT[1] fills row 0, so TT is indexed from 1; unset entries, and the blank TT[3], give rows of
    // seven dashes.
    const Rows rows = Split(TempValuesText(g));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (Cells{"1.0", "2.0"}));
    EXPECT_EQ(rows[2], Cells(7, "-"));
    EXPECT_EQ(rows[5], Cells(7, "-"));
    // Cut and padded to the layout: values beyond it go, missing ones are empty cells.
    EXPECT_EQ(FitBlockText("1\t2\t3\r\n4\r\n", 2, 3), "1\t2\r\n4\t\r\n\t\r\n");
}

// --- Other properties table ---------------------------------------------------------------

TEST_F(PerGlassContentTest, OtherPropertiesRowRules) {
    std::map<std::string, FieldValue> row{
        {"a3070", FieldValue(0.0)},    {"a20300", FieldValue(7.15)},  {"Tg", FieldValue(512.6)},
        {"T1013", FieldValue(0.0)},    {"T1076", FieldValue(719.0)},  {"Cp", FieldValue(0.858)},
        {"lambda", FieldValue(1.114)}, {"density", FieldValue(2.5)},  {"EMod", FieldValue(82.0)},
        {"Poisson", FieldValue(0.2)},  {"Torsion", FieldValue(34.0)}, {"CR", FieldValue(1)},
        {"FR", FieldValue(0)},         {"sr", FieldValue(1.0)},       {"AR", FieldValue(2.3)},
        {"PR", FieldValue(2.3)},       {"Remark", FieldValue("  fine  ")}, {"CC", FieldValue(" 33/29 ")},
        {"Status", FieldValue(" R ")}, {"StatusMold", FieldValue(-1)}, {"StatusMelt", FieldValue(-1)},
        {"Price", FieldValue(1.0)},
    };
    // Columns missing from the map read as Null, just as an absent database column would.
    const OtherColumnReader reader = [&row](std::string_view column) {
        const auto it = row.find(std::string(column));
        return it == row.end() ? FieldValue::Null() : it->second;
    };
    const Rows rows = Split(OtherValuesText(reader));
    ASSERT_EQ(rows.size(), 28u);
    // Zero does not always mean empty: a3070 = 0 leaves row 1 empty while T1013 = 0 prints 0;
    // numbers take per-row decimals (2.5 becomes 2.50 and 34 becomes 34.00); Remark is trimmed but
    // CC keeps its blanks; Status " R " reads Recommended and StatusMelt -1 gives the melt glass
    // notice.
    const std::vector<std::pair<int, std::string>> expected{
        {1, ""},        {2, "7.2"},   {3, "513"},   {4, "0"},      {5, "719.0"},       {6, "0.858"},
        {7, "1.114"},   {8, ""},      {9, "2.50"},  {10, "82"},    {11, "0.200"},      {12, "34.00"},
        {13, ""},       {15, "1"},    {16, "0"},    {17, "1.0"},   {21, "fine"},       {22, " 33/29 "},
        {23, ""},       {24, "Recommended"},        {25, "Non ECO"}, {26, "Moldable"}, {27, "1.0"},
        {28, "** MELT GLASS **"},
    };
    for (const auto& [r, text] : expected) EXPECT_EQ(rows[static_cast<std::size_t>(r - 1)][0], text) << "row " << r;

    // After trimming, only uppercase R, A and O are mapped; lowercase r and other letters show as
    // given.
    EXPECT_EQ(OtherStatusText("r"), "r");
    EXPECT_EQ(OtherStatusText(" A"), "Available?");
    EXPECT_EQ(OtherStatusText("O "), "Obsolete");
    EXPECT_EQ(OtherStatusText("X"), "X");
    // No row: every cell empty.
    EXPECT_EQ(OtherValuesText({}), EmptyBlockText(1, 28));
}

TEST_F(PerGlassContentTest, OtherPropertiesFixedTexts) {
    // Each of the 27 rows holds a label, an empty middle cell and a description; row 7 is an empty
    // spacer, and the density label is encoded in UTF-8 with a superscript three.
    const Rows rows = Split(OtherFixedText());
    ASSERT_EQ(rows.size(), 27u);
    EXPECT_EQ(rows[0], (Cells{"A -30/+70 [10^-6/K]", "", "Thermal Expansion Coefficient"}));
    EXPECT_EQ(rows[7], (Cells{"", "", ""}));
    EXPECT_EQ(rows[8], (Cells{"p [g/cm\xC2\xB3] ", "", "density"}));
    EXPECT_EQ(rows[23], (Cells{"Status: Production ", "", "Recommended, Available? or Obsolete"}));
    EXPECT_EQ(rows[26], (Cells{"Price ", "", "Price [Volume]"}));
}

}  // namespace
}  // namespace orv
