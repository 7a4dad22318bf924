#pragma once
// The pieces of a data sheet that several page styles share: the partial-dispersion values of the
// glass being printed with their deviations from the normal line, the refractive-index table over
// the standard lines and the colour-code table. Everything is read from the main window's current
// row, the glass the printing run has just moved to.
//
// A page starts with BeginSheetPage, which reads the row's formula once. A formula code the
// program does not know blanks every index, ratio and deviation; a zero denominator (n_F = n_C or
// n_F' = n_C') blanks the values that divide by it. Either gives one warning per page at most
// (through the catalogue's message sink) and the page goes on. A blank value is an empty optional
// and prints as an empty cell; no value is ever infinite or NaN.
#include <cstdint>
#include <optional>
#include <string>

#include <QString>

#include "catalogue/Dispersion.h"
#include "catalogue/OneBased.h"
#include "catalogue/SpectralLines.h"
#include "datasheets/core/SheetTable.h"

namespace orv {

using SheetValue = std::optional<double>;
using SheetIndexDiffList = OneBased<SheetValue, 12>;
using SheetRatioList = OneBased<SheetValue, 12>;
using SheetDeviationList = OneBased<SheetValue, 5>;

// The partial-dispersion values of one glass.
//   IndexDiffs: 1 nC-nt, 2 nC-nA', 3 nd-nC, 4 ne-nC, 5 ng-nd, 6 ng-nF, 7 nh-ng, 8 ni-ng,
//               9 nC'-nt, 10 ne-nC', 11 nF'-ne, 12 ni-nF'.
//   Ratios: 1..8 over nF-nC, 9..12 over nF'-nC'.
//   Deviations from the normal line, with nu_d = (nd-1)/(nF-nC) and the lines C, d, F:
//               1 ratio 1 (t, C), 2 ratio 2 (A', C), 3 ratio 5 (d, g), 4 ratio 6 (F, g),
//               5 ratio 8 (g, i).
struct SheetPartialValues {
    SheetIndexDiffList IndexDiffs;
    SheetRatioList Ratios;
    SheetDeviationList Deviations;
};

// Starts a page for the current row: reads its formula fields (and nothing else) and allows one
// warning again.
void BeginSheetPage();
// The same for a given formula (tests, and callers that already hold the row).
void BeginSheetPage(const RowFormula& row);

// The index of the page's glass at the line; empty for an unknown formula code (warning noted).
SheetValue SheetIndexAt(const SpectralLine& line);

// Passes the warning to the catalogue's message sink unless this page has warned already.
void NoteSheetWarning(const std::string& text);
// Whether this page has warned.
bool SheetPageWarned();

// The values of the page's glass (from the row read by BeginSheetPage).
SheetPartialValues ComputeSheetPartialValues();

// Fills the page's values (ComputeSheetPartialValues), read back below.
void ComputeSheetPartialDispersions();
const SheetIndexDiffList& SheetIndexDiffs();
const SheetRatioList& SheetPartialRatios();
const SheetDeviationList& SheetPartialDeviations();

// A number by pattern with the user's decimal separator; an empty value gives the empty text.
QString SheetNumber(double value, const char* pattern);
QString SheetNumber(const SheetValue& value, const char* pattern);
// A catalogue value the glass may lack (ne, Ve, nF - nC, nF' - nC'): by pattern, or the empty text
// without one; the glass code, or the empty text without one.
QString SheetCatalogueNumber(double value, const char* pattern);
QString SheetGlassCode(std::int32_t code);

// The refractive-index table (3 columns: line, wavelength, index; 3..26 rows): row 2 column 2
// gets the heading lambda [nm]; rows 3..Rows the lines of the line table from the longest, with
// the index where the short-wave limit lies below the wavelength as printed. Rows 1 and the other
// cells of row 2 are left alone.
void FillIndexTableCells(SheetCells& cells);
void FillIndexTableCells(SheetCells& cells, float uvLimit);

// The colour-code table (2 columns, at least 2 rows): row 2 gets the label lambda80/lambda5 and
// the colour code (no code: an empty value cell).
void FillColourCodeCells(SheetCells& cells);
void FillColourCodeCells(SheetCells& cells, const std::optional<std::string>& colourCode);

// Puts the page state back to its start (no row read, no values).
void ResetSheetSections();

}  // namespace orv
