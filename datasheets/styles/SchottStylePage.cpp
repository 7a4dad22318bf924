/*
 * Builds the SCHOTT-style data sheet as a SheetPage, with fixed blue colours instead of a style
 * accent, on a grid of kSchottPageRows rows. BuildOharaStylePage's pattern is repeated here:
 * BeginPage, then one computation of the partial dispersions, then each table added, filled and
 * placed, followed by its page.Draw. ComputeSchottSheetPartialDispersions derives twelve relative
 * partial dispersions and five deviations from the glass's indices at named lines. These feed two
 * tables in the right column. The page is laid out as three columns separated by half-row gaps,
 * with a leaving of one empty row between stacked tables.
 */
#include "datasheets/styles/SchottStylePage.h"

#include <cmath>
#include <string>

#include "catalogue/DerivedValues.h"
#include "datasheets/core/SheetSections.h"
#include "datasheets/styles/SheetGlass.h"
#include "datasheets/styles/SheetRuns.h"
#include "datasheets/styles/SheetTexts.h"
#include "platform/db/FieldValue.h"
#include "platform/runtime/Format.h"
#include "platform/draw/Canvas.h"

namespace orv {

namespace {

// The page's colours (0x00BBGGRR).
constexpr SheetColour kTitleBlue1 = 0x9C5A01;
// The values are in 0x00BBGGRR order, so 0x9C5A01 means red 0x01, green 0x5A and blue 0x9C.
constexpr SheetColour kTitleBlue2 = 0xAE6B08;
constexpr SheetColour kTitleBlue3 = 0xBE8432;
constexpr SheetColour kBandBlue = 0xEDDCD2;
constexpr SheetColour kConstantsBlue = 0xDCBCA9;
constexpr SheetColour kHeadingBlue = 0x963800;
constexpr SheetColour W = kSheetWhite;

// The column fractions 46/147 and 55/147 as the page has them.
constexpr double kNarrow = 0.3129251700680272;
constexpr double kMiddle = 0.3741496598639456;

// Rows 1 and 2 are the heading and the column heads, so at most 32 curve points fit, in rows 3 to
// 34.
constexpr int kTransmittanceRows = 34;  // value rows 3 to 34
// Only the first three TT texts are read, one per row from 4 to 6.
constexpr int kTempCoefficientTexts = 3;  // TT1 to TT3 have rows
// Two groups of three value columns, rel and abs.
constexpr int kTempCoefficientParts = 6;  // value columns 2 to 7

QString Number(double v, const char* pattern) { return Q(Format(v, pattern, UserNumberLocale())); }
QString Number(float v, const char* pattern) { return Q(Format(v, pattern, UserNumberLocale())); }
QString Optional(const std::optional<double>& v, const char* pattern) {
    return v ? Number(*v, pattern) : QString();
}

// The first cell is filled and laid out completely before it is copied into cells 2 and 3, so all
// three share the same layout and only their text differs. Copying first would leave cells 2 and 3
// without that layout.
void FillSchottTitleCells(SheetCells& cells, const QString& family) {
    SheetCell& first = cells(1, 1);
    SetRuns(first, {Run(QStringLiteral("SHOTT"), -2)});
    Layout(first, sheetalign::Left, 2, -0.135f, true);
    cells(1, 2) = first;
    cells(1, 3) = first;
    cells(1, 2).Text[0] = QStringLiteral("OPTICAL GLASS");
    cells(1, 3).Text[0] = family;
}

// Only rows 2 and 3 of the six-row band get text; the constants block is placed over the band's
// right part.
void FillSchottNameCells(SheetCells& cells, const GlassRecord& glass) {
    SetRuns(cells(2, 1), {Run(Q(glass.GlassName), -2)});
    Layout(cells(2, 1), sheetalign::Left, 2, 0.5f, true);
    SetRuns(cells(3, 1), {Run(SheetGlassCode(glass.GlassCode), -2)});
    Layout(cells(3, 1), sheetalign::Left, 2, 0.5f, true);
}

// The block has 3 rows and 9 columns in three groups of label, "=" and value: n, ν and the
// dispersion. Row 3 is only cleared.
void FillSchottMainConstantsCells(SheetTable& table, const GlassRecord& glass) {
    SheetCells& c = table.Cells;
    // Each cell is reset first, so unfilled cells print blank.
    for (int r = 1; r <= table.Rows; ++r)
        for (int k = 1; k <= table.Cols; ++k) {
            Layout(c(r, k), sheetalign::Left, 1, 0.5f, true);
            SetRuns(c(r, k), {Run(QString())});
        }
    SetRuns(c(1, 1), {Run(QStringLiteral("n")), Sub(QStringLiteral("d"))});
    SetRuns(c(2, 1), {Run(QStringLiteral("n")), Sub(QStringLiteral("e"))});
    for (int r : {1, 2})
        for (int k : {2, 5, 8}) {
            SetRuns(c(r, k), {Run(QStringLiteral("="))});
            // The "=" cells then get Indent 0 and Bold false, overriding what the loop above set
            // for them.
            c(r, k).Indent = 0;
            c(r, k).Bold = false;
        }
    SetRuns(c(1, 3), {Run(Number(glass.nd, "0.00000"))});
    SetRuns(c(2, 3), {Run(SheetCatalogueNumber(glass.ne, "0.00000"))});
    SetRuns(c(1, 4), {Sym(QStringLiteral("n")), Sub(QStringLiteral("d"))});
    SetRuns(c(2, 4), {Sym(QStringLiteral("n")), Sub(QStringLiteral("e"))});
    for (int r : {1, 2}) Layout(c(r, 4), sheetalign::Centre, 0);
    SetRuns(c(1, 6), {Run(Number(glass.Vd, "0.0"))});
    SetRuns(c(2, 6), {Run(SheetCatalogueNumber(glass.Ve, "0.00"))});
    SetRuns(c(1, 7), {Run(QStringLiteral("n")), Sub(QStringLiteral("F")), Run(QStringLiteral(" - n")),
                      Sub(QStringLiteral("C"))});
    SetRuns(c(2, 7), {Run(QStringLiteral("n")), Sub(QStringLiteral("F'")), Run(QStringLiteral(" - n")),
                      Sub(QStringLiteral("C'"))});
    SetRuns(c(1, 9), {Run(SheetCatalogueNumber(glass.nF_nC, "0.00000"))});
    SetRuns(c(2, 9), {Run(SheetCatalogueNumber(glass.nFd_nCd, "0.000000"))});
}

// Rows 1 and 2 are the two heading rows. Rows 3 to 8 hold C[0] to C[5], labelled B1 to B3 and C1
// to C3.
void FillSchottFormulaConstantsCells(SheetCells& c, const GlassRecord& glass) {
    for (int i = 0; i < 6; ++i) {
        const int r = 3 + i;
        const QString letter = i < 3 ? QStringLiteral("B") : QStringLiteral("C");
        SetRuns(c(r, 1), {Run(letter), Sub(Q(Format(i % 3 + 1, "0")))});
        Layout(c(r, 1), sheetalign::Left, 3);
        const ScientificText s = ScientificForm(glass.C[static_cast<std::size_t>(i)], kSchottCoefficientPattern);
        // Mantissa and " . 10" share one run, and the power follows as a superscript.
        SetRuns(c(r, 2), {Run(Q(s.mantissa) + QStringLiteral(" . 10")), Sup(Q(s.power))});
        Layout(c(r, 2), sheetalign::Left, 3);
    }
}

// The glass record holds no dn/dT constants: the labels are printed, the value cells stay empty.
void FillSchottDnDtConstantsCells(SheetCells& c) {
    // Rows 3 to 7 are labelled D0, D1, D2, E0 and E1 by position, and row 8 is λTK in μm.
    const char* letters[] = {"D", "D", "D", "E", "E"};
    const char* digits[] = {"0", "1", "2", "0", "1"};
    for (int i = 0; i < 5; ++i) SetRuns(c(3 + i, 1), {Run(QString::fromLatin1(letters[i])), Sub(QString::fromLatin1(digits[i]))});
    SetRuns(c(8, 1), {Sym(QStringLiteral("l")), Sub(QStringLiteral("TK")), Run(QStringLiteral("[")),
                      Sym(QStringLiteral("m")), Run(QStringLiteral("m]"))});
    for (int r = 3; r <= 8; ++r) {
        Layout(c(r, 1), sheetalign::Left, 3);
        Layout(c(r, 2), sheetalign::Left, 3);
    }
}

// Row 2 holds the rel and abs titles over columns 2 to 4 and 5 to 7. Row 3 holds the three lines
// for each group, and rows 4 to 6 hold the temperature ranges.
void FillSchottTempCoefficientCells(SheetCells& c, const SheetGlass& glass) {
    SetRuns(c(2, 3), {Run(QStringLiteral("dn")), Sub(QStringLiteral("rel")), Run(QStringLiteral("/dt [10")),
                      Sup(QStringLiteral("-6")), Run(QStringLiteral("/K]"))});
    SetRuns(c(2, 6), {Run(QStringLiteral("dn")), Sub(QStringLiteral("abs")), Run(QStringLiteral("/dt [10")),
                      Sup(QStringLiteral("-6")), Run(QStringLiteral("/K]"))});
    Layout(c(2, 3), sheetalign::Centre, 1);
    Layout(c(2, 6), sheetalign::Centre, 1);
    SetText(c(3, 1), QStringLiteral("\u00B0C"), sheetalign::Left, 1);
    const char* lines[] = {"1060.0", "e", "g", "1060.0", "e", "g"};
    for (int k = 0; k < 6; ++k) SetText(c(3, k + 2), QString::fromLatin1(lines[k]), sheetalign::Centre, 1);
    const char* ranges[] = {"-40/-20", "+20/+40", "+60/+80"};
    for (int i = 0; i < 3; ++i) {
        SetRuns(c(4 + i, 1), {Run(QString::fromLatin1(ranges[i]), 1)});
        Layout(c(4 + i, 1), sheetalign::Left, 1);
    }
    for (int r = 4; r <= 6; ++r)
        for (int k = 2; k <= 7; ++k) Layout(c(r, k), sheetalign::Left, 3);
    // TT1 .. TT3 by their places in the row; the texts after them have no row, and parts after
    // the sixth no column.
    for (int k = 0; k < kTempCoefficientTexts; ++k) {
        // k counts fields from TT1 by position, so k = 0 reads TT1.
        const QStringList parts = TempCoefficientParts(glass.FieldAfter("TT1", k));
        // Writing Text[0] keeps the layout set by the loop above. Missing parts leave their cells
        // blank.
        for (int j = 0; j < parts.size() && j < kTempCoefficientParts; ++j) c(4 + k, j + 2).Text[0] = parts[j];
    }
}

void FillSchottTransmittanceCells(SheetCells& c, const TransmissionCurve& curve) {
    SetRuns(c(2, 1), {Sym(QStringLiteral("l ")), Run(QStringLiteral("[nm]"))});
    Layout(c(2, 1), sheetalign::Left, 2);
    SetRuns(c(2, 2), {Sym(QStringLiteral("t")), Sub(QStringLiteral("i")), Sub(QStringLiteral("[10mm]"))});
    SetRuns(c(2, 3), {Sym(QStringLiteral("t")), Sub(QStringLiteral("i")), Sub(QStringLiteral("[25mm]"))});
    Layout(c(2, 2), sheetalign::Left, 1);
    Layout(c(2, 3), sheetalign::Left, 1);
    // The curve in reverse, its last point at the top; points that would fall below the table
    // (the first ones of a long curve) are left out.
    const int n = curve.Count();
    for (int j = 1; j <= n; ++j) {
        const int r = n - j + 3;
        if (r > kTransmittanceRows) continue;
        const TransmissionPoint& p = curve[j];
        SetText(c(r, 1), Number(p.Wavelength, "0.0"), sheetalign::Centre, 0);
        SetText(c(r, 2), Number(std::exp(-10.0 * p.Coefficient), "0.000"), sheetalign::Left, 2);
        SetText(c(r, 3), Number(std::exp(-25.0 * p.Coefficient), "0.000"), sheetalign::Left, 2);
    }
}

// Entries 1 to 6 (P) fill rows 3 to 8, and entries 7 to 12 (P') fill rows 10 to 15, leaving row 9
// blank between them. The ratios array is 0-based, so entry k reads ratios[k - 1].
void FillSchottRelativePartialCells(SheetCells& c, const SchottPartials& partials) {
    const char* pairs[] = {"s,t", "C,s", "d,C", "e,d", "g,F", "i,h", "s,t", "C',s", "d,C'", "e,d", "g,F'", "i,h"};
    for (int k = 1; k <= 12; ++k) {
        const int r = k <= 6 ? k + 2 : k + 3;
        SetRuns(c(r, 1), {Run(k <= 6 ? QStringLiteral("P") : QStringLiteral("P'")), Sub(QString::fromLatin1(pairs[k - 1]))});
        Layout(c(r, 1), sheetalign::Left, 3);
        SetText(c(r, 2), Optional(partials.ratios[static_cast<std::size_t>(k - 1)], "0.0000"), sheetalign::Right, 6);
    }
}

// Rows 1 to 3 are the heading, so deviations 0 to 4 land in rows 4 to 8.
void FillSchottDeviationCells(SheetCells& c, const SchottPartials& partials) {
    const char* pairs[] = {"C,t", "C,s", "F,e", "g,F", "i,g"};
    for (int k = 1; k <= 5; ++k) {
        SetRuns(c(k + 3, 1), {Sym(QStringLiteral("D")), Run(QStringLiteral("P")), Sub(QString::fromLatin1(pairs[k - 1]))});
        Layout(c(k + 3, 1), sheetalign::Left, 3);
        SetText(c(k + 3, 2), Optional(partials.deviations[static_cast<std::size_t>(k - 1)], "0.0000"),
                sheetalign::Right, 6);
    }
}

// The table has 24 rows. Rows 9, 16, 18 and 24 get no label and stay empty; K in row 13 and HG in
// row 15 get a label and no value.
void FillSchottOtherPropertiesCells(SheetCells& c, const SheetGlass& g) {
    for (int r = 2; r <= 24; ++r) {
        Layout(c(r, 1), sheetalign::Left, 1);
        Layout(c(r, 2), sheetalign::Left, 3);
    }
    const QString degrees = QStringLiteral("\u00B0C");
    SetRuns(c(2, 1), {Sym(QStringLiteral("a")), Sub(QStringLiteral("-30/+70") + degrees, 2), Run(QStringLiteral("[10")),
                      Sup(QStringLiteral("-6")), Run(QStringLiteral("/K]"))});
    SetRuns(c(3, 1), {Sym(QStringLiteral("a")), Sub(QStringLiteral("+20/+300") + degrees, 2), Run(QStringLiteral("[10")),
                      Sup(QStringLiteral("-6")), Run(QStringLiteral("/K]"))});
    SetRuns(c(4, 1), {Run(QStringLiteral("T")), Sub(QStringLiteral("g")), Run(QStringLiteral("[") + degrees + QStringLiteral("]"))});
    SetRuns(c(5, 1), {Run(QStringLiteral("T")), Sub(QStringLiteral("10")), Sup(QStringLiteral("13")),
                      Run(QStringLiteral("[") + degrees + QStringLiteral("]"))});
    SetRuns(c(6, 1), {Run(QStringLiteral("T")), Sub(QStringLiteral("10")), Sup(QStringLiteral("7.6")),
                      Run(QStringLiteral("[") + degrees + QStringLiteral("]"))});
    SetRuns(c(7, 1), {Run(QStringLiteral("c")), Sub(QStringLiteral("p")), Run(QStringLiteral("[J/(g.K)]"))});
    SetRuns(c(8, 1), {Sym(QStringLiteral("l")), Run(QStringLiteral("[W/(m.K)]"))});
    SetRuns(c(10, 1), {Sym(QStringLiteral("r")), Run(QStringLiteral("[g/cm\u00B3]"))});
    SetRuns(c(11, 1), {Run(QStringLiteral("E[10")), Sup(QStringLiteral("3")), Run(QStringLiteral("N/mm\u00B2]"))});
    SetRuns(c(12, 1), {Sym(QStringLiteral("m"))});
    SetRuns(c(13, 1), {Run(QStringLiteral("K[10")), Sup(QStringLiteral("-6")), Run(QStringLiteral("mm")),
                       Sup(QStringLiteral("2")), Run(QStringLiteral("/N]"))});
    SetRuns(c(14, 1), {Run(QStringLiteral("HK")), Sub(QStringLiteral("0.1/20"))});
    SetRuns(c(15, 1), {Run(QStringLiteral("HG"))});
    SetRuns(c(17, 1), {Run(QStringLiteral("B"))});
    SetRuns(c(19, 1), {Run(QStringLiteral("CR"))});
    SetRuns(c(20, 1), {Run(QStringLiteral("FR"))});
    SetRuns(c(21, 1), {Run(QStringLiteral("SR"))});
    SetRuns(c(22, 1), {Run(QStringLiteral("AR"))});
    SetRuns(c(23, 1), {Run(QStringLiteral("PR"))});

    // Writes only the text, so the right-column layout set above stays in place.
    auto value = [&c](int r, const std::string& text) { c(r, 2).Text[0] = Q(text); };
    value(2, PatternTextUnlessZero(g.Field("a3070"), "0.0"));
    value(3, PatternTextUnlessZero(g.Field("a20300"), "0.0"));
    value(4, PatternText(g.Field("Tg"), "0"));
    value(5, PatternText(g.Field("T1013"), "0"));
    value(6, PatternTextUnlessZero(g.Field("T1076"), "0"));
    value(7, PatternText(g.Field("Cp"), "0.000"));
    value(8, PatternText(g.Field("lambda"), "0.000"));
    value(10, PatternText(g.Field("density"), "0.00"));
    value(11, PatternText(g.Field("EMod"), "0"));
    value(12, PatternText(g.Field("Poisson"), "0.000"));
    value(14, PatternText(g.Field("Knoop"), "0"));
    value(17, PatternText(g.Field("Bubble"), "0"));
    value(19, PatternText(g.Field("CR"), "0"));
    value(20, PatternText(g.Field("FR"), "0"));
    value(21, PlainText(g.Field("sr")));
    value(22, PlainText(g.Field("AR")));
    value(23, PlainText(g.Field("PR")));
}

// Draw settings of the titled tables 4 to 13.
void Titled(SheetPage& page, SheetTable& t, float left, float width, float h, int start, int headingRows,
            QStringList headings) {
    PlaceSheetTable(t, left, width, h, start, headingRows, kHeadingBlue, true, true, true);
    page.Draw(8.0f, 8.0f, kSheetBlack, sheetheading::AtLeft, std::move(headings));
}

}  // namespace

// Reads the index at each named line. The first six differences are divided by nF - nC and the
// last six by nF' - nC'. For example, ng - nF = 0.0045 with nF - nC = 0.008 gives P(g,F) = 0.5625.
SchottPartials ComputeSchottSheetPartialDispersions(const SheetGlass& glass) {
    const NamedLineIndex& L = glass.Named();
    const auto t = glass.Index(L.t), s = glass.Index(L.s), C = glass.Index(L.C), Cp = glass.Index(L.CPrime),
               d = glass.Index(L.d), e = glass.Index(L.e), F = glass.Index(L.F), Fp = glass.Index(L.FPrime),
               g = glass.Index(L.g), i = glass.Index(L.i), h = glass.Index(L.h);
    using D = std::optional<double>;
    const D diffs[12] = {SheetDifference(s, t),  SheetDifference(C, s),  SheetDifference(d, C),
                         SheetDifference(e, d),  SheetDifference(g, F),  SheetDifference(i, h),
                         SheetDifference(s, t),  SheetDifference(Cp, s), SheetDifference(d, Cp),
                         SheetDifference(e, d),  SheetDifference(g, Fp), SheetDifference(i, h)};
    const D FC = SheetDifference(F, C), FCp = SheetDifference(Fp, Cp);
    // Only an exact zero in either denominator raises the warning; a missing difference does not.
    if ((FC && *FC == 0.0) || (FCp && *FCp == 0.0))
        NoteSheetWarning("The dispersion formula of " + glass.Glass().GlassName +
                         " gives equal indices at F and C (or F' and C'): its partial dispersions are left empty.");
    SchottPartials out;
    for (int k = 0; k < 12; ++k) out.ratios[static_cast<std::size_t>(k)] = SheetRatio(diffs[k], k < 6 ? FC : FCp);

    // vd = (nd - 1)/(nF - nC), the Abbe number used as the base of every deviation.
    const D vd = SheetRatio(d ? D(*d - 1.0) : D(), FC);
    // The P values taken from the ratio table are reused: ratios[1] is P(C,s) and ratios[4] is
    // P(g,F). The other three are computed here over nF - nC.
    const D P[5] = {SheetRatio(SheetDifference(C, t), FC), out.ratios[1], SheetRatio(SheetDifference(F, e), FC),
                    out.ratios[4], SheetRatio(SheetDifference(i, g), FC)};
    // These are the line pairs of each P, passed with the C, d and F lines to
    // PartialDispersionDeviation.
    const int pairs[5][2] = {{L.t, L.C}, {L.s, L.C}, {L.e, L.F}, {L.F, L.g}, {L.g, L.i}};
    for (int k = 0; k < 5; ++k) {
        // A deviation is skipped when its P or vd is missing, and a non-finite result is dropped.
        // Either way the slot stays empty and its cell prints blank.
        if (!P[k] || !vd) continue;
        const double dev = PartialDispersionDeviation(*P[k], *vd, L.C, L.d, L.F, pairs[k][0], pairs[k][1]);
        if (std::isfinite(dev)) out.deviations[static_cast<std::size_t>(k)] = dev;
    }
    return out;
}

SheetPage BuildSchottStylePage(const SheetGlass& glass, float width, float height) {
    glass.BeginPage();  // the shared sections and the indices are this glass's, with one warning
    const SchottPartials partials = ComputeSchottSheetPartialDispersions(glass);

    // g is a half-row gap. TW removes the left margin h and three gaps from the width. leftWidth
    // and middleWidth each give up one gap, so the three columns and two gaps fill TW. For
    // example, h = 100 and width 14950 give TW = 14700, with columns 4550 wide at x 100, 5450 wide
    // at x 4700 and 4600 wide at x 10200.
    const float h = height / kSchottPageRows;
    const float x0 = h;
    const float g = h / 2.0f;
    const float TW = width - (h + 3.0f * g);
    const auto narrow = static_cast<float>(TW * kNarrow);
    // The constants block starts after the first narrow column and spans the middle and right
    // fractions of TW.
    const auto blockLeft = static_cast<float>(x0 + TW * kNarrow);
    const auto blockWidth = static_cast<float>(TW * (kNarrow + kMiddle));
    const float leftWidth = narrow - g;
    // The foot spans the left column, the gap and the middle column.
    const auto footWidth = static_cast<float>(TW * (kNarrow + kMiddle) - g);
    const float middleLeft = x0 + leftWidth + g;
    const auto middleWidth = static_cast<float>(TW * kMiddle - g);
    const float rightLeft = middleLeft + middleWidth + g;
    const float rightWidth = narrow;

    SheetPage page;
    // 1: title band.
    SheetTable* t = &page.Add(1, 3, {kNarrow, kMiddle, kNarrow}, {kTitleBlue1, kTitleBlue2, kTitleBlue3});
    FillSchottTitleCells(t->Cells, Q(GlassFamily(glass.Glass().GlassName)));
    PlaceSheetTable(*t, x0, TW, h, 1, 0, 0, false, false, false);
    page.Draw(8.0f, 8.0f, kSheetWhite, sheetheading::AtLeft);

    // 2: name band.
    t = &page.Add(6, 1, {1.0}, {kBandBlue});
    FillSchottNameCells(t->Cells, glass.Glass());
    PlaceSheetTable(*t, x0, TW, h, 2, 0, 0, false, false, false);
    page.Draw(8.0f, 8.0f, kSheetBlack, sheetheading::AtLeft);

    // 3: constants block over the right part of the name band.
    t = &page.Add(3, 9, {0.05, 0.02, 0.2633, 0.05, 0.02, 0.2633, 0.1, 0.02, 0.2133},
                  {kConstantsBlue, kConstantsBlue, kConstantsBlue, kConstantsBlue, kConstantsBlue, kConstantsBlue,
                   kConstantsBlue, kConstantsBlue, kConstantsBlue});
    FillSchottMainConstantsCells(*t, glass.Glass());
    PlaceSheetTable(*t, blockLeft, blockWidth, h, 3, 0, 0, false, false, false);
    page.Draw(8.0f, 8.0f, kSheetBlack, sheetheading::AtLeft);

    // Left column.
    int start = 8;
    t = &page.Add(26, 3, {0.3333, 0.3333, 0.3333}, {W, W, W});
    FillIndexTableCells(t->Cells, glass.UvLimit());
    Titled(page, *t, x0, leftWidth, h, start, 1, {QStringLiteral(" Refractive Indices")});
    start += t->Rows + 1;

    t = &page.Add(8, 2, {0.3333, 0.6666}, {W, W});
    FillSchottFormulaConstantsCells(t->Cells, glass.Glass());
    Titled(page, *t, x0, leftWidth, h, start, 2, {QStringLiteral(" Constants of Dispersion"), QStringLiteral(" Formula")});
    start += t->Rows + 1;

    t = &page.Add(8, 2, {0.3333, 0.6666}, {W, W});
    FillSchottDnDtConstantsCells(t->Cells);
    Titled(page, *t, x0, leftWidth, h, start, 2, {QStringLiteral(" Constants of Formula"), QStringLiteral(" for dn/dT")});
    start += t->Rows + 1;

    // Foot band under the left and middle columns; row 2 divided after columns 1 and 4 only.
    constexpr double seventh = 1.0 / 7.0;
    t = &page.Add(6, 7, {seventh, seventh, seventh, seventh, seventh, seventh, seventh}, {W, W, W, W, W, W, W});
    // No vertical lines after columns 2, 3, 5, 6 and 7, so row 2 is split only after columns 1 and
    // 4.
    for (int k : {2, 3, 5, 6, 7}) t->VLineFlags(2, k) = 1;
    FillSchottTempCoefficientCells(t->Cells, glass);
    Titled(page, *t, x0, footWidth, h, start, 1, {QStringLiteral(" Temperature Coefficients of Refractive Index")});

    // Middle column.
    start = 8;
    t = &page.Add(kTransmittanceRows, 3, {0.3333, 0.3333, 0.3333}, {W, W, W});
    FillSchottTransmittanceCells(t->Cells, glass.Transmission());
    Titled(page, *t, middleLeft, middleWidth, h, start, 1, {QStringLiteral(" Internal transmittance")});
    start += t->Rows + 1;

    t = &page.Add(2, 2, {0.6666, 0.3333}, {W, W});
    FillColourCodeCells(t->Cells, glass.ColourCode());
    Titled(page, *t, middleLeft, middleWidth, h, start, 1, {QStringLiteral(" Color Code")});
    start += t->Rows + 1;

    t = &page.Add(6, 2, {0.6666, 0.3333}, {W, W});
    // The remarks table is never filled; only its heading prints.
    Titled(page, *t, middleLeft, middleWidth, h, start, 1, {QStringLiteral(" Remarks")});

    // Right column.
    start = 8;
    t = &page.Add(16, 2, {0.5, 0.5}, {W, W});
    FillSchottRelativePartialCells(t->Cells, partials);
    Titled(page, *t, rightLeft, rightWidth, h, start, 2, {QStringLiteral(" Relative Partial"), QStringLiteral(" Dispersion")});
    start += t->Rows + 1;

    t = &page.Add(9, 2, {0.5, 0.5}, {W, W});
    FillSchottDeviationCells(t->Cells, partials);
    Titled(page, *t, rightLeft, rightWidth, h, start, 3,
           {QStringLiteral(" Deviation of Relative"), QStringLiteral(" Partial Dispersion"),
            QStringLiteral("from 'Normal Line")});
    start += t->Rows + 1;

    t = &page.Add(24, 2, {0.7, 0.3}, {W, W});
    FillSchottOtherPropertiesCells(t->Cells, glass);
    Titled(page, *t, rightLeft, rightWidth, h, start, 1, {QStringLiteral(" Other Properties")});
    return page;
}

void PrintSchottStylePage(Canvas& printer) {
    // Unlike the OHARA page, no accent colour is read, because every colour on this page is fixed.
    const SheetGlass glass = CurrentSheetGlass();
    SheetFontScope font(printer);
    const SheetPage page = BuildSchottStylePage(glass, static_cast<float>(printer.ScaleWidth()),
                                                static_cast<float>(printer.ScaleHeight()));
    DrawSheetPage(printer, page);
}

}  // namespace orv
