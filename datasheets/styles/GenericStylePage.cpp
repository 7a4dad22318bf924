/*
 * Builds and prints the generic-style glass data sheet. BuildGenericSheetPage reads the glass's
 * record, partial dispersions, indices, transmission curve and property fields, and lays out a
 * title band and three columns of tables on a grid of kGenericPageRows row heights. Each table is
 * added to the page, filled by its Fill…Cells helper and placed, and then page.Draw is called with
 * its heading texts. glass.BeginPage must run before ComputeSheetPartialValues so that the values
 * and the one-warning state belong to this glass. PrintGenericSheetPage turns the user's style
 * setting into style 0 or 3 and passes the finished page to DrawSheetPage.
 */
#include "datasheets/styles/GenericStylePage.h"

#include <cmath>
#include <string>

#include "datasheets/core/SheetSections.h"
#include "datasheets/styles/SheetGlass.h"
#include "datasheets/styles/SheetRuns.h"
#include "datasheets/styles/SheetTexts.h"
#include "platform/db/FieldValue.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/draw/Canvas.h"
#include "views/style/HouseStyle.h"

namespace orv {

namespace {

constexpr SheetColour W = kSheetWhite;
// Row 1 is the heading and row 2 the column labels, so rows 3..37 hold at most 35 curve points;
// any points after that are dropped.
constexpr int kTransmittanceRows = 37;

// Both overloads format through UserNumberLocale, so the decimal separator follows the user's
// setting.
QString Number(double v, const char* pattern) { return Q(Format(v, pattern, UserNumberLocale())); }
QString Number(float v, const char* pattern) { return Q(Format(v, pattern, UserNumberLocale())); }
// An empty optional gives empty text, so a blanked value prints as an empty cell.
QString Optional(const std::optional<double>& v, const char* pattern) {
    return v ? Number(*v, pattern) : QString();
}
QString L1(const char* text) { return QString::fromUtf8(text); }

void FillSheetTitleBandCells(SheetCells& c, const GlassRecord& glass) {
    SetText(c(2, 2), Q(glass.GlassName), sheetalign::Left, 1);
}

void FillMakerTitleCells(SheetCells& c, const GlassRecord& glass) {
    SetRuns(c(1, 1), {Run(Q(glass.Source), -4)});
    Layout(c(1, 1), sheetalign::TableCentre, 0, 0.0f, true);
}

// Style 0 adds the issue number and the ECO cell. Every style clears cell (6, 4) and writes rows
// 7..12 as a label in column 2 and a value in column 4. ne, Ve and the two dispersions go through
// SheetCatalogueNumber, so a glass that lacks one prints an empty cell; nd and Vd are formatted
// directly.
void FillMainConstantsCells(SheetCells& c, const GlassRecord& glass, short style) {
    SetText(c(2, 1), Q(glass.SchottName), sheetalign::TableCentre, 0);
    if (style == 0) {
        SetText(c(4, 1), L1("Issue number 1001-01"), sheetalign::TableCentre, 0);
        SetText(c(6, 2), L1("ECO"), sheetalign::Centre, 0);
    }
    SetText(c(6, 4), QString(), sheetalign::Centre, 0);
    auto row = [&c](int r, std::initializer_list<SheetRun> label, const QString& value) {
        SetRuns(c(r, 2), label);
        Layout(c(r, 2), sheetalign::Centre, 0);
        SetText(c(r, 4), value, sheetalign::Centre, 0);
    };
    row(7, {Run(L1("n")), Sub(L1("d"))}, Number(glass.nd, "0.00000"));
    row(8, {Run(L1("n")), Sub(L1("F")), Run(L1(" - n")), Sub(L1("C"))}, SheetCatalogueNumber(glass.nF_nC, "0.000000"));
    row(9, {Run(L1("V")), Sub(L1("d"))}, Number(glass.Vd, "0.00"));
    row(10, {Run(L1("n")), Sub(L1("e"))}, SheetCatalogueNumber(glass.ne, "0.00000"));
    row(11, {Run(L1("V")), Sub(L1("e"))}, SheetCatalogueNumber(glass.Ve, "0.00"));
    row(12, {Run(L1("n")), Sub(L1("F'")), Run(L1(" - n")), Sub(L1("C'"))}, SheetCatalogueNumber(glass.nFd_nCd, "0.000000"));
}

// The index at line position k. With no short-wave limit the deep ultraviolet lines may lie
// beyond the formula's range (a negative n squared near a pole); such an index is left empty
// rather than ending the page.
std::optional<double> IndexOrNothing(const SheetGlass& glass, int k) {
    try {
        return glass.Index(k);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// Every line of the line table, whatever the glass's short-wave limit.
void FillGenericIndexCells(SheetCells& c, const SheetGlass& glass) {
    SetRuns(c(2, 2), {Sym(L1("l ")), Run(L1("[nm]"))});
    Layout(c(2, 2), sheetalign::Left, 5);
    const LineTable& lines = glass.Lines();
    // Line k lands on row k + 2, after the two heading rows. The 26-row table built below holds
    // lines up to k = 24, and a larger LineTable::Upper() would raise error 9 from the grid.
    for (int k = 1; k <= LineTable::Upper(); ++k) {
        const int r = k + 2;
        SetRuns(c(r, 1), {Run(L1("n")), Sub(Q(lines[k].Name))});
        Layout(c(r, 1), sheetalign::Left, 1);
        SetText(c(r, 2), Number(lines[k].Wave, "0.0"), sheetalign::Left, 5);
        SetText(c(r, 3), Optional(IndexOrNothing(glass, k), "#.00000"), sheetalign::Left, 5);
    }
}

void FillTempCoefficientLabels(SheetCells& c) {
    const char* lines[] = {"C'", "632.8", "D'", "e", "F'", "g", "i"};
    const char* ranges[] = {"-40/-20", "-20/0", "0/+20", "+20/+40", "+40/+60", "+60/+80", "+80/+100"};
    const char* kinds[] = {"dn/dt relative [10", "dn/dt absolute [10"};
    for (int b = 0; b < 2; ++b) {
        // Block b starts at row 2 or 11: the kind heading, then the line names one row down, then
        // seven temperature ranges. Each block therefore spans nine rows, and the second ends at
        // row 19, the table's last row.
        const int top = 2 + 9 * b;  // rows 2 and 11
        SetRuns(c(top, 2), {Run(L1(kinds[b])), Sup(L1("-6")), Run(L1("K")), Sup(L1("-1")), Run(L1("]"))});
        Layout(c(top, 2), sheetalign::Left, 1);
        SetText(c(top + 1, 1), L1("\u00B0C"), sheetalign::Left, 1);
        for (int k = 0; k < 7; ++k) SetText(c(top + 1, k + 2), L1(lines[k]), sheetalign::Centre, 0);
        for (int i = 0; i < 7; ++i) {
            const int r = top + 2 + i;
            SetRuns(c(r, 1), {Run(L1(ranges[i]), 1)});
            Layout(c(r, 1), sheetalign::Left, 1);
            // The value cells are laid out but the page prints no temperature coefficients.
            for (int k = 2; k <= 8; ++k) Layout(c(r, k), sheetalign::Left, 3);
        }
    }
}

void FillDispersionConstantsCells(SheetCells& c, const GlassRecord& glass) {
    // Coefficients C[0]..C[5] become A0..A5 on rows 2..7 of the 7-row table. Each prints as a
    // mantissa times 10, with the power as a superscript.
    for (int k = 0; k <= 5; ++k) {
        const int r = k + 2;
        SetRuns(c(r, 1), {Run(L1("A")), Sub(Q(Format(k, "0")))});
        Layout(c(r, 1), sheetalign::Left, 3);
        const ScientificText s = ScientificForm(glass.C[static_cast<std::size_t>(k)], kGenericCoefficientPattern);
        SetRuns(c(r, 2), {Run(Q(s.mantissa) + L1(" . 10")), Sup(Q(s.power))});
        Layout(c(r, 2), sheetalign::Right, 3);
    }
}

void FillRelativePartialCells(SheetCells& c, const SheetPartialValues& p) {
    const char* pairs[] = {"C,t", "C,A'", "d,C", "e,C", "g,d", "g,F", "h,g", "i,g", "C',t", "e,C'", "F',e", "i,F'"};
    // Ratios 1..8 are over nF - nC and labelled P; ratios 9..12 are over nF' - nC' and labelled
    // P'. Ratio k goes to row k + 1, which fills rows 2..13.
    for (int k = 1; k <= 12; ++k) {
        SetRuns(c(k + 1, 1), {Run(k <= 8 ? L1("P") : L1("P'")), Sub(L1(pairs[k - 1]))});
        Layout(c(k + 1, 1), sheetalign::Left, 3);
        SetText(c(k + 1, 2), Optional(p.Ratios[k], "0.0000"), sheetalign::Right, 6);
    }
}

void FillPartialDeviationCells(SheetCells& c, const SheetPartialValues& p) {
    const char* pairs[] = {"C,t", "C,A'", "g,d", "g,F", "i,g"};
    // Deviation k goes to row k + 2 because this table has two heading rows; rows 3..7 fill the
    // 7-row table.
    for (int k = 1; k <= 5; ++k) {
        SetRuns(c(k + 2, 1), {Sym(L1("D")), Run(L1("P")), Sub(L1(pairs[k - 1]))});
        Layout(c(k + 2, 1), sheetalign::Left, 3);
        SetText(c(k + 2, 2), Optional(p.Deviations[k], "0.0000"), sheetalign::Right, 6);
    }
}

void FillRemarksCells(SheetCells&) {}

void FillInternalTransmittanceCells(SheetCells& c, const TransmissionCurve& curve) {
    SetRuns(c(2, 1), {Sym(L1("l ")), Run(L1("[nm]"))});
    Layout(c(2, 1), sheetalign::Left, 2);
    const char* thick[] = {"[5mm]", "[10mm]", "[25mm]"};
    for (int k = 0; k < 3; ++k) {
        SetRuns(c(2, k + 2), {Sym(L1("t")), Sub(L1("i")), Run(L1(thick[k]))});
        Layout(c(2, k + 2), sheetalign::Left, 1);
    }
    const double mm[] = {5.0, 10.0, 25.0};
    // Stops at the end of the curve or at the last table row, whichever comes first.
    for (int j = 1; j <= curve.Count() && j + 2 <= kTransmittanceRows; ++j) {
        const TransmissionPoint& p = curve[j];
        SetText(c(j + 2, 1), Number(p.Wavelength, "0.0"), sheetalign::Right, 4);
        // Internal transmittance at thickness d is exp(-Coefficient x d). For example, a
        // coefficient of 0.01 at 10 mm gives exp(-0.1) = 0.905.
        for (int k = 0; k < 3; ++k)
            SetText(c(j + 2, k + 2), Number(std::exp(-p.Coefficient * mm[k]), "0.000"), sheetalign::Left, 2);
    }
}

// Label and value rows of a two-column property table.
void FillPairs(SheetCells& c, std::initializer_list<std::pair<const char*, std::string>> rows) {
    // Labels start in row 2, under the heading row, so a table needs one row more than it has
    // pairs: the 4 chemical pairs fit the 5-row table and the 7 mechanical pairs fit the 8-row
    // table.
    int r = 2;
    for (const auto& [label, value] : rows) {
        SetText(c(r, 1), L1(label), sheetalign::Left, 1);
        SetText(c(r, 2), Q(value), sheetalign::Left, 2);
        ++r;
    }
}

void FillChemicalPropertiesCells(SheetCells& c, const SheetGlass& g) {
    FillPairs(c, {{"Acid resistance", PatternText(g.Field("sr"), "0.0")},
                  {"Alkali resistance", PatternText(g.Field("AR"), "0.0")},
                  {"Climatic resistance", PatternText(g.Field("CR"), "0")},
                  {"Phosphate resistance", PatternText(g.Field("PR"), "0.0")}});
}

void FillMechanicalPropertiesCells(SheetCells& c, const SheetGlass& g) {
    // Abrasion hardness and the stress optical coefficient have no field and always print empty.
    FillPairs(c, {{"Knoop hardness (Hk)", PatternText(g.Field("Knoop"), "0")},
                  {"Abrasion hardness (Fa)", std::string()},
                  {"Youngs modulus (E)", PatternText(g.Field("EMod"), "0")},
                  {"Modulus of rigidity (G)", PatternText(g.Field("Torsion"), "0.00")},
                  {"Poisson ratio (u)", PatternText(g.Field("Poisson"), "0.000")},
                  {"Stress optical coefficient", std::string()},
                  {"Specific gravity (p)", PatternText(g.Field("density"), "0.00")}});
}

void FillThermalPropertiesCells(SheetCells& c, const SheetGlass& g) {
    const struct {
        const char* label;
        const char* range;
        std::string value;
    } rows[] = {
        {"Strain point [\u00B0C]", nullptr, std::string()},
        {"Annealing point [\u00B0C]", nullptr, PatternText(g.Field("T1013"), "0")},
        {"Yield point [\u00B0C]", nullptr, std::string()},
        {"Transformation temp [\u00B0C]", nullptr, PatternText(g.Field("Tg"), "0")},
        {"Softening point [\u00B0C]", nullptr, PatternTextUnlessZero(g.Field("T1076"), "0.0")},
        {"Annealing factor", nullptr, std::string()},
        {"Coefficient of", "-30/+70\u00B0C", PatternTextUnlessZero(g.Field("a3070"), "0.0")},
        {"thermal expansion", "+20/+300\u00B0C", PatternTextUnlessZero(g.Field("a20300"), "0.0")},
        {"Specific heat capacity", nullptr, PatternText(g.Field("Cp"), "0.000")},
        {"Thermal conductivity", nullptr, PatternText(g.Field("lambda"), "0.000")},
    };
    int r = 2;
    for (const auto& row : rows) {
        SetText(c(r, 1), L1(row.label), sheetalign::Left, 1);
        // Only the two expansion rows have a range and write column 2; the other rows keep the
        // cleared cell.
        if (row.range) {
            SetRuns(c(r, 2), {Run(L1(row.range), 2)});
            Layout(c(r, 2), sheetalign::Left, 0);
        }
        SetText(c(r, 3), Q(row.value), sheetalign::Left, 2);
        ++r;
    }
}

}  // namespace

SheetPage BuildGenericSheetPage(const SheetGlass& glass, float width, float height, short style,
                                GenericPageColours colours) {
    glass.BeginPage();  // the shared sections and the indices are this glass's, with one warning
    // Computed once, after BeginPage, and shared by the relative-partial and deviation tables.
    const SheetPartialValues partials = ComputeSheetPartialValues();
    const GlassRecord& record = glass.Glass();
    const SheetColour accent = colours.accent;
    const SheetColour back = colours.background;

    // Row units on both axes.
    const float u = height / kGenericPageRows;
    // u is one grid row. Each of the three columns gets c after 7.25u of margins and gutters: 3.5u
    // on the left, 1.25u between columns, which leaves 1.25u on the right. Example: width 11000
    // and u 200 give c = (11000 - 1450) / 3 = 3183.3.
    const float c = (width - 7.25f * u) / 3.0f;
    const float x1 = 3.5f * u;
    const float x2 = x1 + c + 1.25f * u;
    const float x3 = x2 + c + 1.25f * u;
    // Spans columns 1 and 2 and the gutter between them; the temperature table uses it.
    const float doubleWidth = 2.0f * c + 1.25f * u;

    SheetPage page;
    // Used by every table except the title band, the maker name and the main constants: a black
    // heading band, a border, and both separator modes on.
    auto titled = [&](SheetTable& t, float left, float w, int start, int headingRows, QStringList headings) {
        PlaceSheetTable(t, left, w, u, start, headingRows, kSheetBlack, true, true, true);
        page.Draw(8.0f, 8.0f, kSheetBlack, sheetheading::AtLeft, std::move(headings));
    };

    // 1: title band across the page.
    SheetTable* t = &page.Add(2, 2, {0.85, 0.15}, {accent, kSheetBlack});
    FillSheetTitleBandCells(t->Cells, record);
    // The title band sits at row 0 across the full width, with no heading band, border or
    // separators.
    PlaceSheetTable(*t, 0.0f, width, u, 0, 0, 0, false, false, false);
    page.Draw(9.0f, 8.0f, kSheetWhite, sheetheading::AtLeft);

    // Style 0 reserves a place for the logo instead of the maker-name table.
    if (style == 0) {
        // The logo centred over column 1, its top at row 3.
        page.pictureAfter = 1;
        page.pictureTop = 3.0f * u;
        page.pictureCentreX = x1 + c / 2.0f;
    } else {
        t = &page.Add(1, 1, {1.0}, {W});
        FillMakerTitleCells(t->Cells, record);
        PlaceSheetTable(*t, x1, c, u, 6, 0, 0, false, false, false);
        page.Draw(10.0f, 8.0f, kSheetBlack, sheetheading::AtLeft);
    }

    // 3: main constants.
    t = &page.Add(13, 5, {0.2, 0.2, 0.2, 0.2, 0.2}, {back, back, back, back, back});
    FillMainConstantsCells(t->Cells, record, style);
    // One heading row in the accent colour; this table has no border and no separators.
    PlaceSheetTable(*t, x1, c, u, 11, 1, accent, false, false, false);
    page.Draw(10.0f, 8.0f, kSheetBlack, sheetheading::Centred, {Q(record.GlassName)});

    // 4: refractive indices.
    t = &page.Add(26, 3, {0.3333, 0.3333, 0.3333}, {back, back, W});
    FillGenericIndexCells(t->Cells, glass);
    titled(*t, x1, c, 25, 1, {L1(" Refractive Indices")});

    // 5: temperature coefficients under columns 1 and 2 (style 0 only).
    if (style == 0) {
        // Column 1 takes 0.16 of the width, and the seven value columns share the rest equally:
        // 0.84 / 7 = 0.12 each.
        const auto seventh = static_cast<float>((1.0 - 0.16) / 7.0);
        std::vector<SheetColour> colColours(8, W);
        colColours[0] = back;
        t = &page.Add(19, 8, std::vector<float>{0.16f, seventh, seventh, seventh, seventh, seventh, seventh, seventh},
                      colColours, back, {2, 3, 11, 12});
        for (int r : {2, 11})
            for (int k = 2; k <= 8; ++k) t->VLineFlags(r, k) = 1;
        FillTempCoefficientLabels(t->Cells);
        // Row 52 leaves one free grid row below the index table, which occupies rows 25 to 50.
        titled(*t, x1, doubleWidth, 52, 1, {L1(" Temp coefficients of refractive index")});
    }

    // Column 2.
    t = &page.Add(7, 2, {0.3333, 0.6666}, {back, W});
    FillDispersionConstantsCells(t->Cells, record);
    // Column 2's tables start at rows 4, 13, 28 and 37, each leaving two free rows under the one
    // before.
    titled(*t, x2, c, 4, 1, {L1(" Dispersion constants")});

    t = &page.Add(13, 2, {0.3333, 0.6666}, {back, W});
    FillRelativePartialCells(t->Cells, partials);
    titled(*t, x2, c, 13, 1, {L1(" Relative partial dispersions")});

    t = &page.Add(7, 2, {0.3333, 0.6666}, {back, W});
    FillPartialDeviationCells(t->Cells, partials);
    // The two heading rows carry the two-line title, which is why the deviations start at row 3.
    titled(*t, x2, c, 28, 2, {L1(" Deviation of relative partial"), L1(" dispersions from normal line")});

    t = &page.Add(14, 1, {1.0}, {W});
    FillRemarksCells(t->Cells);
    titled(*t, x2, c, 37, 1, {L1(" Remarks")});

    // Column 3.
    t = &page.Add(kTransmittanceRows, 4, {0.25, 0.25, 0.25, 0.25}, {back, W, W, W}, back, {2});
    FillInternalTransmittanceCells(t->Cells, glass.Transmission());
    // Column 3's tables start at rows 4, 42, 45, 51 and 60, each leaving one free row under the
    // one before.
    titled(*t, x3, c, 4, 1, {L1(" Internal transmittance")});

    t = &page.Add(2, 2, {0.75, 0.25}, {back, W});
    // A glass without a colour code leaves the value cell empty.
    FillColourCodeCells(t->Cells, glass.ColourCode());
    titled(*t, x3, c, 42, 1, {L1(" Colour code")});

    t = &page.Add(5, 2, {0.75, 0.25}, {back, W});
    FillChemicalPropertiesCells(t->Cells, glass);
    titled(*t, x3, c, 45, 1, {L1(" Chemical properties")});

    t = &page.Add(8, 2, {0.75, 0.25}, {back, W});
    FillMechanicalPropertiesCells(t->Cells, glass);
    titled(*t, x3, c, 51, 1, {L1(" Mechanical properties")});

    t = &page.Add(11, 3, {0.5, 0.25, 0.25}, {back, back, W});
    // Set flags drop column 1's right separator on the rows whose label has no range. Rows 8 and 9
    // keep theirs for the expansion ranges, and flag (8, 1) drops the bottom edge between the two
    // expansion label rows.
    for (int r : {2, 3, 4, 5, 6, 7, 10, 11}) t->VLineFlags(r, 1) = 1;
    t->HLineFlags(8, 1) = 1;
    FillThermalPropertiesCells(t->Cells, glass);
    titled(*t, x3, c, 60, 1, {L1(" Thermal properties")});
    return page;
}

void PrintGenericSheetPage(Canvas& printer, const QImage& logo) {
    // Any non-zero style setting becomes style 3, which prints the maker-name table instead of the
    // logo and leaves out the issue number, the ECO cell and the temperature table.
    const short style = SheetStyle() == 0 ? 0 : 3;
    const GenericPageColours colours{StyleAccentColour(), StyleBackColour()};
    const SheetGlass glass = CurrentSheetGlass();
    SheetFontScope font(printer);
    const SheetPage page = BuildGenericSheetPage(glass, static_cast<float>(printer.ScaleWidth()),
                                                 static_cast<float>(printer.ScaleHeight()), style, colours);
    // Only style 0 passes the logo; style 3 passes an empty image.
    DrawSheetPage(printer, page, style == 0 ? logo : QImage());
}

}  // namespace orv
