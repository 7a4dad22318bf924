/*
 * Holds one page's state and fills table cells from it: the row's dispersion formula, whether its
 * code is known, a once-per-page warning flag and the computed partial values. BeginSheetPage must
 * run first for each page. SheetIndexAt and ComputeSheetPartialValues read its row, and
 * ComputeSheetPartialDispersions stores the result that the three list getters return. Warnings go
 * through NoteSheetWarning, so at most one reaches the message sink per page.
 */
#include "datasheets/core/SheetSections.h"

#include <cmath>

#include "catalogue/CatalogueState.h"
#include "catalogue/DerivedValues.h"
#include "catalogue/GlassRowReader.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

namespace {

struct SheetPageState {
    RowFormula row;
    bool known = false;   // the row's formula code is one the program evaluates
    bool warned = false;  // this page has shown its warning
    SheetPartialValues values;
};

SheetPageState& Page() {
    static SheetPageState state;
    return state;
}

std::string PageGlassName() {
    const std::string& name = TheCatalogueState().currentGlass.GlassName;
    return name.empty() ? std::string("this glass") : name;
}

void WarnUnknownFormula() {
    NoteSheetWarning("The dispersion formula \"" + Page().row.PolyType + "\" of " + PageGlassName() +
                     " is not known: its refractive indices and partial dispersions are left empty.");
}

void WarnZeroDenominator(const char* pair) {
    NoteSheetWarning(std::string("The indices ") + pair + " of " + PageGlassName() +
                     " are equal: the partial dispersions divided by their difference are left empty.");
}

// Infinite and NaN results become empty values, so a failed evaluation prints as a blank cell.
SheetValue Finite(double v) { return std::isfinite(v) ? SheetValue(v) : std::nullopt; }

SheetValue Difference(const SheetValue& a, const SheetValue& b) {
    // A missing index on either side leaves the difference empty, and every ratio built on that
    // difference stays empty too.
    if (!a || !b) return std::nullopt;
    return Finite(*a - *b);
}

}  // namespace

void BeginSheetPage(const RowFormula& row) {
    SheetPageState& page = Page();
    page.row = row;
    // Parsing once here decides for the whole page whether indices are computed at all.
    page.known = ParseFormulaCode(row.PolyType) != FormulaCode::Unknown;
    page.warned = false;
    // Old values are cleared, so the getters return empty lists until
    // ComputeSheetPartialDispersions runs.
    page.values = SheetPartialValues{};
}

void BeginSheetPage() {
    const CatalogueState& state = TheCatalogueState();
    // When the currentRow callback is set it supplies the formula; otherwise the selection's
    // current record is read.
    BeginSheetPage(state.currentRow ? state.currentRow() : ReadRowFormula(SelectionControl().GetRecordset()));
}

void NoteSheetWarning(const std::string& text) {
    SheetPageState& page = Page();
    // Only the first warning of a page is passed on; later ones are dropped, even when their text
    // differs.
    if (page.warned) return;
    page.warned = true;
    // With no sink the warning still sets the flag, so SheetPageWarned turns true.
    if (TheCatalogueState().messageSink) TheCatalogueState().messageSink(text);
}

bool SheetPageWarned() { return Page().warned; }

SheetValue SheetIndexAt(const SpectralLine& line) {
    const SheetPageState& page = Page();
    if (!page.known) {
        // An unknown formula warns and returns empty. Because of the once-per-page flag, the
        // warning appears once however many lines are asked for.
        WarnUnknownFormula();
        return std::nullopt;
    }
    return Finite(RefractiveIndexFromRow(line, page.row));
}

SheetPartialValues ComputeSheetPartialValues() {
    SheetPartialValues v;
    const CatalogueState& state = TheCatalogueState();
    if (!Page().known) {
        WarnUnknownFormula();
        return v;
    }
    const NamedLineIndex& at = state.namedLines;
    auto n = [&](int pos) { return SheetIndexAt(state.lineTable[pos]); };
    const SheetValue nt = n(at.t), nA = n(at.APrime), nC = n(at.C), nC1 = n(at.CPrime), nd = n(at.d),
                     ne = n(at.e), nF = n(at.F), nF1 = n(at.FPrime), ng = n(at.g), ni = n(at.i),
                     nh = n(at.h);

    // Index 0 of each list stays unset. Differences 1 to 8 are later divided by n(F) - n(C), and 9
    // to 12 by n(F') - n(C').
    v.IndexDiffs[1] = Difference(nC, nt);
    v.IndexDiffs[2] = Difference(nC, nA);
    v.IndexDiffs[3] = Difference(nd, nC);
    v.IndexDiffs[4] = Difference(ne, nC);
    v.IndexDiffs[5] = Difference(ng, nd);
    v.IndexDiffs[6] = Difference(ng, nF);
    v.IndexDiffs[7] = Difference(nh, ng);
    v.IndexDiffs[8] = Difference(ni, ng);
    v.IndexDiffs[9] = Difference(nC1, nt);
    v.IndexDiffs[10] = Difference(ne, nC1);
    v.IndexDiffs[11] = Difference(nF1, ne);
    v.IndexDiffs[12] = Difference(ni, nF1);

    auto ratios = [&](int from, int to, const SheetValue& denominator, const char* pair) {
        // A missing denominator leaves those ratios empty without a warning; only an exact zero
        // warns.
        if (!denominator) return;
        if (*denominator == 0.0) {
            WarnZeroDenominator(pair);
            return;
        }
        // For example, n(g) - n(F) = 0.005 over n(F) - n(C) = 0.008 gives ratio 6 = 0.625.
        for (int k = from; k <= to; ++k)
            if (v.IndexDiffs[k]) v.Ratios[k] = Finite(*v.IndexDiffs[k] / *denominator);
    };
    const SheetValue dFC = Difference(nF, nC);
    ratios(1, 8, dFC, "n(F) and n(C)");
    ratios(9, 12, Difference(nF1, nC1), "n(F') and n(C')");

    // Deviations need nuD = (n(d) - 1) / (n(F) - n(C)): n(d) 1.5168 with n(F) - n(C) 0.008 gives
    // about 64.6.
    if (!dFC || *dFC == 0.0 || !nd) return v;
    const double nuD = (*nd - 1.0) / *dFC;
    struct Deviation {
        int ratio;
        int first;
        int second;
    };
    // Each deviation k pairs a ratio with the two lines that define it: deviation 3 uses ratio 5
    // and the lines d and g.
    const Deviation deviations[5] = {
        {1, at.t, at.C}, {2, at.APrime, at.C}, {5, at.d, at.g}, {6, at.F, at.g}, {8, at.g, at.i}};
    for (int k = 1; k <= 5; ++k) {
        const Deviation& d = deviations[k - 1];
        if (!v.Ratios[d.ratio]) continue;
        try {
            v.Deviations[k] = Finite(
                PartialDispersionDeviation(*v.Ratios[d.ratio], nuD, at.C, at.d, at.F, d.first, d.second));
        } catch (const RuntimeError& e) {
            // The normal line cannot be drawn (the reference glasses give a zero denominator).
            if (e.Number() != err::DivisionByZero) throw;
            NoteSheetWarning("The normal line of the partial dispersions cannot be drawn: the deviations of " +
                             PageGlassName() + " are left empty.");
        }
    }
    return v;
}

void ComputeSheetPartialDispersions() { Page().values = ComputeSheetPartialValues(); }

const SheetIndexDiffList& SheetIndexDiffs() { return Page().values.IndexDiffs; }
const SheetRatioList& SheetPartialRatios() { return Page().values.Ratios; }
const SheetDeviationList& SheetPartialDeviations() { return Page().values.Deviations; }

QString SheetNumber(double value, const char* pattern) {
    return QString::fromStdString(Format(value, pattern, UserNumberLocale()));
}

QString SheetNumber(const SheetValue& value, const char* pattern) {
    return value ? SheetNumber(*value, pattern) : QString();
}

// A catalogue value that HasValue rejects prints as a blank.
QString SheetCatalogueNumber(double value, const char* pattern) {
    return HasValue(value) ? SheetNumber(value, pattern) : QString();
}

QString SheetGlassCode(std::int32_t code) { return QString::fromStdString(GlassCodeText(code)); }

void FillIndexTableCells(SheetCells& cells, float uvLimit) {
    SheetCell& heading = cells(2, 2);
    heading.Align = sheetalign::Centre;
    heading.Indent = 0;
    SetCellRun(heading, 1, QStringLiteral("l "), sheetscript::Normal, true);
    SetCellRun(heading, 2, QStringLiteral("[nm]"));

    const LineTable& lines = TheCatalogueState().lineTable;
    for (int r = 3; r <= cells.Rows(); ++r) {
        const SpectralLine& line = lines[r - 2];
        SheetCell& name = cells(r, 1);
        name.Align = sheetalign::Left;
        name.Indent = 1;
        SetCellRun(name, 1, QStringLiteral("n"));
        SetCellRun(name, 2, QString::fromStdString(line.Name), sheetscript::Subscript);

        SheetCell& wave = cells(r, 2);
        wave.Align = sheetalign::Left;
        wave.Indent = 1;
        const QString waveText = SheetNumber(line.Wave, "0.0");
        SetCellRun(wave, 1, waveText);

        // An index is printed only for a line strictly above the limit, so a limit of 365 leaves
        // the cell empty for a line printed as 365.0.
        SheetCell& index = cells(r, 3);
        index.Align = sheetalign::Left;
        index.Indent = 1;
        // The limit is compared with the wavelength as it is printed.
        if (static_cast<double>(uvLimit) < CDbl(waveText.toStdString(), UserNumberLocale()))
            SetCellRun(index, 1, SheetNumber(SheetIndexAt(line), "#.00000"));
    }
}

void FillIndexTableCells(SheetCells& cells) { FillIndexTableCells(cells, GetCurrentRowUvLimit()); }

void FillColourCodeCells(SheetCells& cells, const std::optional<std::string>& colourCode) {
    SheetCell& label = cells(2, 1);
    label.Align = sheetalign::Left;
    label.Indent = 1;
    SetCellRun(label, 1, QStringLiteral("l"), sheetscript::Normal, true);
    SetCellRun(label, 2, QStringLiteral("80"), sheetscript::Subscript);
    SetCellRun(label, 3, QStringLiteral("/l"), sheetscript::Normal, true);
    SetCellRun(label, 4, QStringLiteral("5"), sheetscript::Subscript);

    SheetCell& value = cells(2, 2);
    value.Align = sheetalign::Left;
    value.Indent = 2;
    // A missing colour code leaves the value cell without runs.
    if (colourCode) SetCellRun(value, 1, QString::fromStdString(*colourCode));
}

void FillColourCodeCells(SheetCells& cells) {
    const FieldValue& cc = SelectionControl().GetRecordset().Field("CC");
    // A null CC field becomes no code, not an empty string.
    FillColourCodeCells(cells, cc.IsNull() ? std::nullopt : std::optional<std::string>(cc.ToText()));
}

void ResetSheetSections() { Page() = SheetPageState{}; }

}  // namespace orv
