#pragma once
// The content of the per-glass tables (view types 6, 7, 9, 10, 11 and 12) as block texts for
// their grids: cells separated by TAB, rows ended by CR LF, every value cell of a block written
// (empty cells as empty strings) so that no value of an earlier glass survives a fill. No Qt
// Widgets here; the windows (PerGlassTables.h) hand these texts to their grids.
//
// A glass whose formula code the index evaluator does not know gets "---" in its computed value
// cells (never 0, inf or NaN); reporting it is the window's business (once per glass).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SpectralLines.h"

namespace orv {

struct GlassRecord;
class FieldValue;
class TransmissionCurve;

// The text a computed cell shows when its value cannot be computed.
inline constexpr const char* kNoValue = "---";

// "*" when locked, the glass's name, a blank, the maker's display name and the table's suffix.
std::string PerGlassCaption(const GlassRecord& glass, bool locked, const std::string& makerDisplayName,
                            std::string_view suffix);

// True when the glass's formula code is one the index evaluator knows.
bool HasKnownFormula(const GlassRecord& glass);

// The short-wave limit of a glass from its colour code, trimmed (280 nm without a code); the
// record is left as it is.
float ShownUvLimit(const GlassRecord& glass);

// An empty values block: rows of cols empty cells.
std::string EmptyBlockText(int cols, int rows);
// The block text cut or padded to exactly rows lines of cols cells, so that a fill rewrites every
// cell of its block.
std::string FitBlockText(std::string_view text, int cols, int rows);

// --- Refractive index table (type 6) ------------------------------------------------------
// Heading row and row labels: columns 1 to 5, rows 0 to 24.
std::string RefIndexHeadingText(const LineTable& lines);
// Index-calc, Index-real and error for the 24 lines: columns 3 to 5, rows 1 to 24.
std::string RefIndexValuesText(const GlassRecord& glass, float uvLimit, const LineTable& lines,
                               const NamedLineIndex& named);

// --- Waveband data table (type 7) ---------------------------------------------------------
std::string IndexDataHeadingText();
// The reference glasses' Abbe numbers and partial dispersions P(0) to P(3) at the analysis
// wavelengths (K7 first, F2 second).
struct ReferenceValues {
    float vK7 = 0.0f;
    float vF2 = 0.0f;
    std::array<double, 4> pK7{};
    std::array<double, 4> pF2{};
};
ReferenceValues ReferenceValuesOf(const GlassRecord& k7, const GlassRecord& f2);
// The 23 rows, columns 1 to 3. The labels follow the analysis wavelengths (and their flags).
std::string IndexDataValuesText(const GlassRecord& glass, float uvLimit, const AnalysisWavelengths& analysis,
                                const ReferenceValues& refs);

// --- Partial dispersion table (type 9) ----------------------------------------------------
inline constexpr int kPartDispCols = 12;
inline constexpr int kPartDispRows = 9;
// Row 1 (d-basis headings), row 6 (e-basis headings), column 1 of rows 2-4 and 7-9.
std::string PartDispDHeadingText();
std::string PartDispEHeadingText();
std::string PartDispDLabelsText();
std::string PartDispELabelsText();
// The values of rows 2 to 4 (d basis) and 7 to 9 (e basis), columns 2 to 12.
struct PartDispValues {
    std::string dBasis;
    std::string eBasis;
};
PartDispValues PartDispValuesText(const GlassRecord& glass, const NamedLineIndex& named, const LineTable& lines);

// --- Transmission data table (type 10) ----------------------------------------------------
std::string IntTransHeadingLine();
// One row: wavelength, t[5mm], t[25mm], abs.coeff.
std::string IntTransPointLine(float wavelength, float coefficient);
// Every point, the curve's last (longest wavelength) first.
std::string IntTransValuesText(const TransmissionCurve& curve);

// --- Temperature coefficient table (type 11) ----------------------------------------------
struct TempLayout {
    int rows = 1;
    int cols = 1;
    std::vector<std::string> colHeadings;
    std::string corner;
    std::vector<std::string> rowHeadings;  // empty: the row heading text is empty
};
// The layout by kind (S1 not 0 first) and maker (upper-cased, untrimmed).
TempLayout TempLayoutFor(const std::string& source, int kind);
// Row 0, columns 0 to cols: an empty corner field, then the column headings.
std::string TempColumnHeadingText(const TempLayout& layout);
// Column 0, rows 0 to rows: the corner, then the row headings.
std::string TempRowHeadingText(const TempLayout& layout);
// One coefficient text as TAB-separated cells: "-" and empty parts stand, a number is written
// with one decimal, any other text shows trimmed.
std::string TempCoeffRow(const std::string& text);
// The six lines of TT(1) to TT(6); an empty TT row reads seven "-" cells.
std::string TempValuesText(const GlassRecord& glass);

// --- Other properties table (type 12) -----------------------------------------------------
inline constexpr int kOtherRows = 28;
// Columns 1 to 3 with an empty column 2, rows 1 to 27 (row 28 stays empty).
std::string OtherFixedText();
// Columns 1 and 3 of the 28 rows (for the widths).
const std::array<std::array<const char*, 2>, kOtherRows>& OtherFixedRows();
// Reads a column of the glass's catalogue row by name; Null for a missing value.
using OtherColumnReader = std::function<FieldValue(std::string_view column)>;
// Column 2, rows 1 to 28. Without a row (an empty reader) every cell is empty.
std::string OtherValuesText(const OtherColumnReader& column);
// The status column's text: "A", "R" and "O" after trimming, else the trimmed text.
std::string OtherStatusText(const std::string& status);

}  // namespace orv
