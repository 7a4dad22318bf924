/*
 * Builds the OHARA-style data sheet as a SheetPage of thirteen tables on a grid whose row height
 * is the printable height divided by kOharaPageRows. BuildOharaStylePage calls glass.BeginPage
 * first, then computes the partial values once and shares them between three tables. Each table is
 * added to the page, filled by one of the file-local Fill functions, placed by PlaceSheetTable,
 * and then followed by a page.Draw call with its heading settings. PrintOharaStylePage takes the
 * current glass and accent colour, holds a SheetFontScope while it builds and draws, and passes
 * the printer's scale size as the area.
 */
#include "datasheets/styles/OharaStylePage.h"

#include <cmath>
#include <string>

#include "datasheets/core/SheetSections.h"
#include "datasheets/styles/SheetGlass.h"
#include "datasheets/styles/SheetRuns.h"
#include "datasheets/styles/SheetTexts.h"
#include "platform/db/FieldValue.h"
#include "platform/runtime/Format.h"
#include "platform/draw/Canvas.h"
#include "views/style/HouseStyle.h"

namespace orv {

namespace {

// Short alias that keeps the long white colour lists of the page.Add calls readable.
constexpr SheetColour W = kSheetWhite;
// Rows 1 and 2 are the heading and the column heads, so the table holds at most 35 curve points,
// in rows 3 to 37.
constexpr int kTransmittanceRows = 37;    // value rows 3 to 37
// The temperature table has eight columns: one for the range and seven for values, which caps the
// parts taken from each TT text.
constexpr int kTempCoefficientParts = 7;  // value columns 2 to 8

// All numbers are formatted in the user's number locale, so decimal separators follow the user's
// settings rather than a fixed "." character.
QString Number(double v, const char* pattern) { return Q(Format(v, pattern, UserNumberLocale())); }
QString Number(float v, const char* pattern) { return Q(Format(v, pattern, UserNumberLocale())); }
// A missing value gives an empty string, so the cell prints blank instead of showing a zero.
QString Optional(const std::optional<double>& v, const char* pattern) {
    return v ? Number(*v, pattern) : QString();
}
QString L1(const char* text) { return QString::fromUtf8(text); }

// Row 2 holds the maker at the left and the glass name centred. The glass code is written into row
// 1 and row 2 of column 3 with a 0.5 shift, and the two cells get different final Layout flags.
void FillOharaHeaderCells(SheetCells& c, const GlassRecord& glass) {
    SetRuns(c(2, 1), {Run(QStringLiteral("OHARA"), -2)});
    Layout(c(2, 1), sheetalign::Left, 2, 0.0f, true);
    SetRuns(c(2, 2), {Run(Q(glass.GlassName), -2)});
    Layout(c(2, 2), sheetalign::Centre, 2, 0.0f, true);
    const QString code = SheetGlassCode(glass.GlassCode);
    SetRuns(c(1, 3), {Run(code, -2)});
    Layout(c(1, 3), sheetalign::Right, 2, 0.5f, true);
    SetRuns(c(2, 3), {Run(code, -2)});
    Layout(c(2, 3), sheetalign::Right, 2, 0.5f, false);
}

// The table has 3 rows and 9 columns, in three groups: refractive index in columns 1 to 3, Abbe
// number in columns 4 to 6 and dispersion in columns 7 to 9. In each group the value column shows
// the rounded bold value in row 1, a finer value in row 2 and the e-line or primed value in row 3.
void FillOharaMainConstantsCells(SheetTable& t, const GlassRecord& glass) {
    SheetCells& c = t.Cells;
    // Every cell is first reset to an empty, left-aligned run, so cells that are not filled below
    // print blank rather than keeping earlier content.
    for (int r = 1; r <= t.Rows; ++r)
        for (int k = 1; k <= t.Cols; ++k) {
            Layout(c(r, k), sheetalign::Left, 1, 0.0f, false);
            SetRuns(c(r, k), {Run(QString())});
        }
    // Labels that sit between two rows get a half-row vertical shift.
    auto shifted = [&c](int r, int k) { c(r, k).VShift = 0.5f; };
    SetRuns(c(1, 1), {Run(QStringLiteral("Refractive"))});
    shifted(1, 1);
    SetRuns(c(2, 1), {Run(QStringLiteral("Index"))});
    shifted(2, 1);
    SetRuns(c(1, 2), {Run(QStringLiteral("n")), Sub(QStringLiteral("d"))});
    shifted(1, 2);
    SetRuns(c(3, 2), {Run(QStringLiteral("n")), Sub(QStringLiteral("e"))});
    SetRuns(c(1, 3), {Run(Number(glass.nd, "0.00000"))});
    c(1, 3).Bold = true;
    SetRuns(c(2, 3), {Run(Number(glass.nd, "0.000000"))});
    SetRuns(c(3, 3), {Run(SheetCatalogueNumber(glass.ne, "0.00000"))});
    SetRuns(c(2, 4), {Run(QStringLiteral("Abbe number"))});
    SetRuns(c(1, 5), {Sym(QStringLiteral("n")), Sub(QStringLiteral("d"))});
    Layout(c(1, 5), sheetalign::Centre, 0, 0.5f);
    SetRuns(c(3, 5), {Sym(QStringLiteral("n")), Sub(QStringLiteral("e"))});
    Layout(c(3, 5), sheetalign::Centre, 0);
    SetRuns(c(1, 6), {Run(Number(glass.Vd, "0.0"))});
    c(1, 6).Bold = true;
    SetRuns(c(2, 6), {Run(Number(glass.Vd, "0.00"))});
    SetRuns(c(3, 6), {Run(SheetCatalogueNumber(glass.Ve, "0.00"))});
    SetRuns(c(2, 7), {Run(QStringLiteral("Dispersion"))});
    SetRuns(c(1, 8), {Run(QStringLiteral("n")), Sub(QStringLiteral("F")), Run(QStringLiteral(" - n")), Sub(QStringLiteral("C"))});
    shifted(1, 8);
    SetRuns(c(3, 8),
            {Run(QStringLiteral("n")), Sub(QStringLiteral("F'")), Run(QStringLiteral(" - n")), Sub(QStringLiteral("C'"))});
    SetRuns(c(1, 9), {Run(SheetCatalogueNumber(glass.nF_nC, "0.00000"))});
    c(1, 9).Bold = true;
    SetRuns(c(2, 9), {Run(SheetCatalogueNumber(glass.nF_nC, "0.000000"))});
    SetRuns(c(3, 9), {Run(SheetCatalogueNumber(glass.nFd_nCd, "0.000000"))});
    // A set HLineFlags drops the separator below that cell. Labels such as "Refractive"/"Index",
    // "Abbe number" and the shifted nd and νd symbols therefore read as one block over several
    // rows.
    for (auto [r, k] : {std::pair{1, 1}, {2, 1}, {1, 2}, {1, 4}, {2, 4}, {1, 5}, {1, 7}, {2, 7}, {1, 8}})
        t.HLineFlags(r, k) = 1;
}

// One row of a property section: label in column 1, symbol in column 2, value in column 3; the
// row's VShift moves columns 2 and 3; joined rows have no separator below columns 1 to 3.
struct PropertyRow {
    // Table row the entry writes; row 1 is left to the heading.
    int row;
    std::initializer_list<SheetRun> label;
    // An empty list leaves the symbol cell as the layout pass set it.
    std::initializer_list<SheetRun> symbol;
    QString value;
    // For example, 0.5 moves the symbol and value halfway toward the next row, so they straddle a
    // label row and its unit row.
    float vShift;
    int joinedColumns;  // HLineFlags set in columns 1 .. joinedColumns (0: none)
};

// First lays out rows 2 to lastRow (label left-aligned, symbol and value centred), so rows with no
// entry still get the column alignment. Each entry then writes its label, and writes its symbol
// and value only when they are non-empty. For example, entry 4 (Annealing point, vShift 0.5,
// joined 3) puts AP and its value midway between row 4 and the "[°C]" row 5, with no separator
// between the two rows.
void FillPropertyRows(SheetTable& t, int lastRow, std::initializer_list<PropertyRow> rows) {
    SheetCells& c = t.Cells;
    for (int r = 2; r <= lastRow; ++r) {
        Layout(c(r, 1), sheetalign::Left, 1);
        Layout(c(r, 2), sheetalign::Centre, 0);
        Layout(c(r, 3), sheetalign::Centre, 0);
    }
    for (const PropertyRow& p : rows) {
        SetRuns(c(p.row, 1), p.label);
        if (p.symbol.size() > 0) SetRuns(c(p.row, 2), p.symbol);
        if (!p.value.isEmpty()) SetRuns(c(p.row, 3), {Run(p.value)});
        c(p.row, 2).VShift = p.vShift;
        c(p.row, 3).VShift = p.vShift;
        for (int k = 1; k <= p.joinedColumns; ++k) t.HLineFlags(p.row, k) = 1;
    }
}

void FillOharaThermalCells(SheetTable& t, const SheetGlass& g) {
    // Shared unit label for the temperature rows that follow.
    const SheetRun degrees = Run(L1("[\u00B0C]"), 2);
    // Strain and yield point have no value text, so their value cells stay blank. Transformation
    // in row 6 is joined through row 7 and shifted a full row, which centres Tg on the three label
    // rows 6 to 8. The expansion values pass the factor 10.0 to ScaledTextUnlessZero to match the
    // [10^-7/°C] unit row.
    FillPropertyRows(
        t, 16, {
               {2, {Run(L1("Strain point"))}, {Run(L1("StP"))}, QString(), 0.5f, 3},
               {3, {degrees}, {}, QString(), 0.0f, 0},
               {4, {Run(L1("Annealing point"))}, {Run(L1("AP"))}, Q(PatternText(g.Field("T1013"), "0")), 0.5f, 3},
               {5, {degrees}, {}, QString(), 0.0f, 0},
               {6, {Run(L1("Transformation"))}, {Run(L1("Tg"))}, Q(PatternText(g.Field("Tg"), "0")), 1.0f, 3},
               {7, {Run(L1("Temperature"))}, {}, QString(), 0.0f, 3},
               {8, {degrees}, {}, QString(), 0.0f, 0},
               {9, {Run(L1("Yield point"))}, {Run(L1("At"))}, QString(), 0.5f, 3},
               {10, {degrees}, {}, QString(), 0.0f, 0},
               {11, {Run(L1("Softening point"))}, {Run(L1("SP"))}, Q(PatternTextUnlessZero(g.Field("T1076"), "0")), 0.5f, 3},
               {12, {degrees}, {}, QString(), 0.0f, 0},
               {13, {Run(L1("Expansion Coefficient"))}, {Run(L1("-30~+70\u00B0C"), 1)},
                Q(ScaledTextUnlessZero(g.Field("a3070"), 10.0, "0")), 0.0f, 1},
               {14, {Run(L1("[10"), 2), Sup(L1("-7"), 1), Run(L1("/\u00B0C]"), 2)}, {Run(L1("+100~+300\u00B0C"), 1)},
                Q(ScaledTextUnlessZero(g.Field("a20300"), 10.0, "0")), 0.0f, 0},
               {15, {Run(L1("Thermal conductivity"))}, {Run(L1("k"))}, Q(PatternText(g.Field("lambda"), "0.000")), 0.5f, 3},
               {16, {Run(L1("[W/m.K]"), 2)}, {}, QString(), 0.0f, 0},
           });
}

// The unit list is reused for rows 3 and 5. E and G use the factors 10.0 and 100.0 to match the
// [10^8 N/m²] unit row. Abrasion hardness and photoelastic constant have no value text and stay
// blank.
void FillOharaMechanicalCells(SheetTable& t, const SheetGlass& g) {
    const std::initializer_list<SheetRun> unit = {Run(L1("[10"), 2), Sup(L1("8"), 1), Run(L1("N/m"), 2), Sup(L1("2"), 1),
                                                  Run(L1("]"), 2)};
    FillPropertyRows(
        t, 10, {
               {2, {Run(L1("Youngs modulus"))}, {Run(L1("E"))}, Q(ScaledText(g.Field("EMod"), 10.0, "0")), 0.5f, 3},
               {3, unit, {}, QString(), 0.0f, 0},
               {4, {Run(L1("Modulus of rigidity"))}, {Run(L1("G"))}, Q(ScaledText(g.Field("Torsion"), 100.0, "0")), 0.5f, 3},
               {5, unit, {}, QString(), 0.0f, 0},
               {6, {Run(L1("Poisson ratio"))}, {Sym(L1("s"))}, Q(PatternText(g.Field("Poisson"), "0.000")), 0.0f, 0},
               {7, {Run(L1("Knoop hardness"))}, {Run(L1("Hk"))}, Q(PatternText(g.Field("Knoop"), "0")), 0.0f, 0},
               {8, {Run(L1("Abrasion hardness"))}, {Run(L1("Aa"))}, QString(), 0.0f, 0},
               {9, {Run(L1("Photoelastic Constant"))}, {Sym(L1("b"))}, QString(), 0.5f, 3},
               {10, {Run(L1("[nm/cm/10"), 2), Sup(L1("5"), 1), Run(L1("Pa]"), 2)}, {}, QString(), 0.0f, 0},
           });
}

// Row 2 holds "Range of" and the dn/dt title, row 3 holds the eight column heads, and rows 4 to 9
// hold the six temperature ranges.
void FillOharaTempCoefficientCells(SheetCells& c, const SheetGlass& g) {
    SetText(c(2, 1), L1("Range of"), sheetalign::Centre, 0);
    SetRuns(c(2, 4), {Run(L1("dn/dt relative [10")), Sup(L1("-6")), Run(L1("K")), Sup(L1("-1")), Run(L1("]"))});
    Layout(c(2, 4), sheetalign::Centre, 0);
    const char* heads[] = {"Temperature \u00B0C", "t", "C'", "He-Ne", "D'", "e", "F'", "g"};
    for (int k = 1; k <= 8; ++k) SetText(c(3, k), L1(heads[k - 1]), sheetalign::Centre, 1);
    const char* ranges[] = {"-40 ~ -20", "-20 ~ 0", "0 ~ +20", "+20 ~ +40", "+40 ~ +60", "+60 ~ +80"};
    for (int i = 0; i < 6; ++i) {
        SetRuns(c(4 + i, 1), {Run(L1(ranges[i]), 1)});
        Layout(c(4 + i, 1), sheetalign::Left, 1);
        for (int k = 2; k <= 8; ++k) Layout(c(4 + i, k), sheetalign::Centre, 0);
        // TT1 .. TT6 by their places in the row; parts after the seventh have no column.
        const QStringList parts = TempCoefficientParts(g.FieldAfter("TT1", i));
        // Writing Text[0] directly keeps the centred layout set just above. A row with fewer than
        // seven parts leaves its last cells empty.
        for (int j = 0; j < parts.size() && j < kTempCoefficientParts; ++j) c(4 + i, j + 2).Text[0] = parts[j];
    }
}

// Rows 2 to 13 hold the twelve differences, and IndexDiffs is read from index 1 to 12. The label
// arrays pair up by position; for example, k = 1 gives nC - nt.
void FillOharaPartialDispersionCells(SheetCells& c, const SheetPartialValues& p) {
    const char* x[] = {"C", "C", "d", "e", "g", "g", "h", "i", "C'", "e", "F'", "i"};
    const char* y[] = {"t", "A'", "C", "C", "d", "F", "g", "g", "t", "C'", "e", "F'"};
    for (int k = 1; k <= 12; ++k) {
        SetRuns(c(k + 1, 1), {Run(L1("n")), Sub(L1(x[k - 1])), Run(L1(" - n")), Sub(L1(y[k - 1]))});
        Layout(c(k + 1, 1), sheetalign::Left, 1);
        SetText(c(k + 1, 2), Optional(p.IndexDiffs[k], "0.000000"), sheetalign::Left, 1);
    }
}

// Deviations 1 to 5 fill rows 2 to 6; an empty optional leaves its value cell blank.
void FillOharaDeviationCells(SheetCells& c, const SheetPartialValues& p) {
    const char* pairs[] = {"C,t", "C,A'", "g,d", "g,F", "i,g"};
    for (int k = 1; k <= 5; ++k) {
        SetRuns(c(k + 1, 1), {Sym(L1("D")), Run(L1("P")), Sub(L1(pairs[k - 1]))});
        Layout(c(k + 1, 1), sheetalign::Left, 1);
        SetText(c(k + 1, 2), Optional(p.Deviations[k], "0.0000"), sheetalign::Left, 1);
    }
}

// Two blocks of seven rows: the range row at row 2 or row 9, then six coefficient rows, which fill
// the 15-row table. Both blocks print glass.C[0] to C[5].
void FillOharaFormulaConstantsCells(SheetTable& t, const GlassRecord& glass) {
    SheetCells& c = t.Cells;
    const bool sellmeier = glass.PolyType == "Sel";
    for (int b = 0; b <= 1; ++b) {
        const int top = 2 + 7 * b;
        SetText(c(top, 1), b == 0 ? L1("326 ~ 1129nm") : L1("1129 ~ 2325nm"), sheetalign::TableCentre, 0);
        // A set VLineFlags drops the vertical line after that column, so the range text spans all
        // three columns.
        t.VLineFlags(top, 1) = 1;
        t.VLineFlags(top, 2) = 1;
        for (int i = 0; i < 6; ++i) {
            const int r = top + 1 + i;
            // A Sellmeier formula ("Sel") gives the labels A1 A2 A3 B1 B2 B3; any other type gives
            // A0 to A5.
            const QString letter = sellmeier ? (i < 3 ? L1("A") : L1("B")) : L1("A");
            const QString digit = QString::number(sellmeier ? i % 3 + 1 : i);
            SetRuns(c(r, 1), {Run(letter), Sub(digit)});
            Layout(c(r, 1), sheetalign::Centre, 0);
            const ScientificText s = ScientificForm(glass.C[static_cast<std::size_t>(i)], kOharaCoefficientPattern);
            // The mantissa goes in column 2, and the power goes in column 3 as a superscript after
            // " . 10".
            SetText(c(r, 2), Q(s.mantissa), sheetalign::Left, 1);
            SetRuns(c(r, 3), {Run(L1(" . 10")), Sup(Q(s.power))});
            Layout(c(r, 3), sheetalign::Left, 0);
        }
    }
}

// Water resistance and acid resistance (S) have no value text. Weathering resistance is joined
// with its "[S]" row and shifted half a row.
void FillOharaChemicalCells(SheetTable& t, const SheetGlass& g) {
    FillPropertyRows(t, 8, {
                            {2, {Run(L1("Water resistance"))}, {Run(L1("RW(P)"))}, QString(), 0.0f, 0},
                            {3, {Run(L1("Acid resistance (P)"))}, {Run(L1("RA(P)"))}, Q(PatternText(g.Field("sr"), "0.0")), 0.0f, 0},
                            {4, {Run(L1("Weathering resistance"))}, {Run(L1("W(S)"))}, Q(PatternText(g.Field("CR"), "0")), 0.5f, 3},
                            {5, {Run(L1("[S]"))}, {}, QString(), 0.0f, 0},
                            {6, {Run(L1("Acid resistance (S)"))}, {Run(L1("SR"))}, QString(), 0.0f, 0},
                            {7, {Run(L1("Phosphate resistance"))}, {Run(L1("PR"))}, Q(PatternText(g.Field("PR"), "0.0")), 0.0f, 0},
                            {8, {Run(L1("P = Powder Group, S= Surface Group"))}, {}, QString(), 0.0f, 0},
                        });
    // With no vertical lines after columns 1 and 2, the footnote in row 8 runs across the full
    // table width.
    t.VLineFlags(8, 1) = 1;
    t.VLineFlags(8, 2) = 1;
}

// Rows 2 to 5 follow the property layout. The coloring symbol is λ80/λ5, built from symbol runs.
void FillOharaOtherPropertiesCells(SheetTable& t, const SheetGlass& g) {
    FillPropertyRows(t, 5, {
                            {2, {Run(L1("Bubble quality group"))}, {Run(L1("B"))}, Q(PlainText(g.Field("Bubble"))), 0.0f, 0},
                            {3, {Run(L1("Specific gravity"))}, {Run(L1("d"))}, Q(PatternText(g.Field("density"), "0.00")), 0.0f, 0},
                            {4, {Run(L1("Price Ratio"))}, {}, Q(PlainText(g.Field("Price"))), 0.0f, 0},
                            {5, {Run(L1("Coloring"))}, {Sym(L1("l")), Sub(L1("80")), Sym(L1("/l")), Sub(L1("5"))},
                             Q(PlainText(g.Field("CC"))), 0.0f, 0},
                        });
    // Rows 6 to 8 are empty bands.
    for (int r = 6; r <= 8; ++r) {
        // Same rule as the chemical footnote: these rows have no vertical lines, so they print as
        // plain bands.
        t.VLineFlags(r, 1) = 1;
        t.VLineFlags(r, 2) = 1;
    }
}

// Entries 9 to 12 are the primed-line pairs and get a prime after Q. Ratios is read from index 1
// to 12 and written into rows 2 to 13.
void FillOharaRelativePartialCells(SheetCells& c, const SheetPartialValues& p) {
    const char* pairs[] = {"C,t", "C,A'", "d,C", "e,C", "g,d", "g,F", "h,g", "i,g", "C',t", "e,C'", "F',e", "i,F'"};
    for (int k = 1; k <= 12; ++k) {
        SetRuns(c(k + 1, 1), {Sym(L1("Q")), Run(k >= 9 ? L1("'") : QString()), Sub(L1(pairs[k - 1]))});
        Layout(c(k + 1, 1), sheetalign::Left, 1);
        SetText(c(k + 1, 2), Optional(p.Ratios[k], "0.0000"), sheetalign::Left, 1);
    }
}

// Row 2 holds the column heads: wavelength, then τi at 10 mm and at 25 mm.
void FillOharaTransmittanceCells(SheetCells& c, const TransmissionCurve& curve) {
    SetRuns(c(2, 1), {Sym(L1("l ")), Run(L1("[nm]"))});
    Layout(c(2, 1), sheetalign::Left, 2);
    SetRuns(c(2, 2), {Sym(L1("t")), Sub(L1("i")), Sub(L1("[10mm]"))});
    Layout(c(2, 2), sheetalign::Left, 1);
    SetRuns(c(2, 3), {Sym(L1("t")), Sub(L1("i")), Sub(L1("[25mm]"))});
    Layout(c(2, 3), sheetalign::Left, 1);
    // The curve in its own order (rising wavelength); points beyond the table are left out.
    for (int j = 1; j <= curve.Count() && j + 2 <= kTransmittanceRows; ++j) {
        const TransmissionPoint& p = curve[j];
        SetText(c(j + 2, 1), Number(p.Wavelength, "0.0"), sheetalign::Centre, 0);
        // Transmittance through thickness d is exp(-d·coefficient). For example, a coefficient of
        // 0.01 gives exp(-0.1) = 0.905 at 10 mm and exp(-0.25) = 0.779 at 25 mm.
        SetText(c(j + 2, 2), Number(std::exp(-10.0f * p.Coefficient), "0.000"), sheetalign::Left, 2);
        SetText(c(j + 2, 3), Number(std::exp(-25.0f * p.Coefficient), "0.000"), sheetalign::Left, 2);
    }
}

}  // namespace

SheetPage BuildOharaStylePage(const SheetGlass& glass, float width, float height, SheetColour accent) {
    glass.BeginPage();  // the shared sections and the indices are this glass's, with one warning
    // Computed once and shared by the partial dispersion, deviation and relative partial tables.
    const SheetPartialValues partials = ComputeSheetPartialValues();

    // One grid row is height/68. x0 leaves one row height as the left margin, and TW subtracts
    // that margin on both sides. The three column fractions 36, 32 and 21 out of 89 add up to TW.
    // For example, width 9100 and height 6800 give h = 100 and TW = 8900, so the columns are 3600
    // wide at x 100, 3200 wide at x 3700 and 2100 wide at x 6900.
    const float h = height / kOharaPageRows;
    const float x0 = h;
    const float TW = width - 2.0f * h;
    const float leftWidth = TW * 36.0f / 89.0f;
    const float middleLeft = x0 + leftWidth;
    const float middleWidth = TW * 32.0f / 89.0f;
    const float rightLeft = middleLeft + middleWidth;
    const float rightWidth = TW * 21.0f / 89.0f;
    constexpr double third = 1.0 / 3.0;

    SheetPage page;
    // Places the table with one heading row in the accent colour, then draws the heading text in
    // black with the alignment given.
    auto titled = [&](SheetTable& t, float left, float w, int start, const char* heading, short align) {
        PlaceSheetTable(t, left, w, h, start, 1, accent, true, true, true);
        page.Draw(8.0f, 8.0f, kSheetBlack, align, {QString::fromUtf8(heading)});
    };

    // 1: header band.
    SheetTable* t = &page.Add(3, 3, {third, third, third}, {accent, accent, accent});
    FillOharaHeaderCells(t->Cells, glass.Glass());
    PlaceSheetTable(*t, x0, TW, h, 1, 0, 0, true, true, false);
    page.Draw(8.0f, 8.0f, kSheetWhite, sheetheading::AtLeft);

    // 2: main constants.
    t = &page.Add(3, 9, {0.1111, 0.1111, 0.1111, 0.1111, 0.1111, 0.1111, 0.1111, 0.1111, 0.1111}, {W, W, W, W, W, W, W, W, W});
    FillOharaMainConstantsCells(*t, glass.Glass());
    PlaceSheetTable(*t, x0, TW, h, 4, 0, 0, true, true, true);
    page.Draw(8.0f, 8.0f, kSheetBlack, sheetheading::AtLeft);

    // Left column, then the foot band.
    int start = 7;
    t = &page.Add(24, 3, {0.3333, 0.3333, 0.3333}, {W, W, W});
    FillIndexTableCells(t->Cells, glass.UvLimit());
    titled(*t, x0, leftWidth, start, "Refractive Indices", sheetheading::Centred);
    start += t->Rows;

    t = &page.Add(16, 3, {18.0 / 36, 12.0 / 36, 6.0 / 36}, {W, W, W});
    FillOharaThermalCells(*t, glass);
    titled(*t, x0, leftWidth, start, "Thermal properties", sheetheading::Centred);
    start += t->Rows;

    t = &page.Add(10, 3, {22.0 / 36, 6.0 / 36, 8.0 / 36}, {W, W, W});
    FillOharaMechanicalCells(*t, glass);
    titled(*t, x0, leftWidth, start, "Mechanical properties", sheetheading::Centred);
    start += t->Rows;

    // The first column takes 0.35 and the seven value columns share the rest: 0.65 / 7 ≈ 0.0929
    // each.
    const auto seventh = static_cast<float>((1.0 - 0.35) / 7.0);
    t = &page.Add(9, 8, std::vector<float>{0.35f, seventh, seventh, seventh, seventh, seventh, seventh, seventh},
                  std::vector<SheetColour>(8, W));
    // The flags are set before filling. With no separator below cell (2,1), "Range of" joins the
    // "Temperature °C" head below it. With no lines after columns 2 to 8, the dn/dt title spans
    // columns 2 to 8.
    t->HLineFlags(2, 1) = 1;
    for (int k = 2; k <= 8; ++k) t->VLineFlags(2, k) = 1;
    FillOharaTempCoefficientCells(t->Cells, glass);
    // The foot uses the full width TW. It lies under all three columns, because every column ends
    // at row 56.
    titled(*t, x0, TW, start, " Temp coefficients of refractive index", sheetheading::Centred);

    // Middle column.
    start = 7;
    t = &page.Add(13, 2, {0.5, 0.5}, {W, W});
    FillOharaPartialDispersionCells(t->Cells, partials);
    titled(*t, middleLeft, middleWidth, start, "Partial dispersions", sheetheading::Centred);
    start += t->Rows;

    t = &page.Add(6, 2, {0.5, 0.5}, {W, W});
    FillOharaDeviationCells(t->Cells, partials);
    titled(*t, middleLeft, middleWidth, start, "Deviation of relative partial dispersions", sheetheading::Centred);
    start += t->Rows;

    t = &page.Add(15, 3, {11.0 / 32, 14.0 / 32, 7.0 / 32}, {W, W, W});
    FillOharaFormulaConstantsCells(*t, glass.Glass());
    titled(*t, middleLeft, middleWidth, start, "Constants of dispersion formula", sheetheading::Centred);
    start += t->Rows;

    t = &page.Add(8, 3, {16.0 / 32, 8.0 / 32, 8.0 / 32}, {W, W, W});
    FillOharaChemicalCells(*t, glass);
    titled(*t, middleLeft, middleWidth, start, "Chemical properties", sheetheading::Centred);
    start += t->Rows;

    t = &page.Add(8, 3, {19.0 / 32, 6.0 / 32, 7.0 / 32}, {W, W, W});
    FillOharaOtherPropertiesCells(*t, glass);
    titled(*t, middleLeft, middleWidth, start, "Other properties", sheetheading::Centred);

    // Right column.
    start = 7;
    t = &page.Add(13, 2, {0.5, 0.5}, {W, W});
    FillOharaRelativePartialCells(t->Cells, partials);
    titled(*t, rightLeft, rightWidth, start, "Relative Partial dispersions", sheetheading::Centred);
    start += t->Rows;

    t = &page.Add(kTransmittanceRows, 3, {third, third, third}, {W, W, W});
    FillOharaTransmittanceCells(t->Cells, glass.Transmission());
    titled(*t, rightLeft, rightWidth, start, " Internal transmittance", sheetheading::AtLeft);
    return page;
}

void PrintOharaStylePage(Canvas& printer) {
    // The accent and the glass are read before the font scope starts; the page is built from these
    // values alone.
    const SheetColour accent = StyleAccentColour();
    const SheetGlass glass = CurrentSheetGlass();
    // The scope lives until the function returns, so it covers both BuildOharaStylePage and
    // DrawSheetPage.
    SheetFontScope font(printer);
    const SheetPage page = BuildOharaStylePage(glass, static_cast<float>(printer.ScaleWidth()),
                                               static_cast<float>(printer.ScaleHeight()), accent);
    DrawSheetPage(printer, page);
}

}  // namespace orv
