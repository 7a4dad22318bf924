#pragma once
// The selection waveband table's content, without a window: for every glass of the selection, in
// selection order, its indices at the five analysis wavelengths, the four neighbouring differences,
// the dispersion, the Abbe number, the four relative partial dispersions and their deviations from
// the normal line. A value resting on a wavelength at or below the glass's UV limit, or outside
// its formula's data range, is shown in brackets with fewer decimals; an index at or below the UV
// limit is not shown. The rows keep their numbers; the texts are made when a row is shown, and a
// sort reorders the rows by keys parsed once.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>

#include "catalogue/GlassRecord.h"
#include "catalogue/SpectralLines.h"

namespace orv {

inline constexpr int kWaveDataCols = 23;
// Columns 5 to 23 hold numbers.
inline constexpr int kFirstValueCol = 5;
inline constexpr int kWaveDataValues = kWaveDataCols - kFirstValueCol + 1;

// The table's own UV limit in nm: ten times the number that the colour code's last two characters
// begin with when the code holds "/", else 280.
float WaveDataUvLimit(const std::string& colourCode);

// The 23 headings under the analysis wavelengths.
QStringList WaveDataHeadings(const AnalysisWavelengths& lines);

// How a value cell shows.
enum class WaveCell : std::uint8_t {
    Full,     // the column's full format
    Short,    // the short format between "[" and "]"
    Blank,    // one blank: an index at or below the UV limit
    Missing,  // "---": no value (a zero dispersion, no normal line, a glass the formula fails on)
};

struct WaveDataRow {
    int position = 0;  // the glass's place in the selection, the "#" cell
    QString name, source, status;
    std::array<double, kWaveDataValues> value{};  // columns 5 .. 23
    std::array<WaveCell, kWaveDataValues> kind{};
};

// The reference glasses' Abbe number and partial dispersions at the analysis wavelengths.
struct NormalLineGlasses {
    GlassRecord k7, f2;
};

// The row of one glass; false (and no row) for a glass whose name is blank. A glass whose formula
// the index routine does not know, or that it fails on, has "---" in every value cell; its
// evaluation is reported once by the index routine.
bool MakeWaveDataRow(int position, const GlassRecord& glass, const AnalysisWavelengths& lines,
                     const NormalLineGlasses& reference, WaveDataRow& row);

// The cell text of a row, columns 1 .. 23.
QString WaveDataCellText(const WaveDataRow& row, int col);

class WaveDataTable {
public:
    // Builds the rows of the glasses at positions 1 .. count; glassAt gives each one.
    void Fill(int count, const std::function<GlassRecord(int position)>& glassAt, const AnalysisWavelengths& lines,
              const NormalLineGlasses& reference);
    int Rows() const { return static_cast<int>(m_rows.size()); }
    // The row shown at place r (1-based) in the present order.
    const WaveDataRow& ShownRow(int r) const { return m_rows[m_order[r - 1]]; }
    QStringList RowTexts(int r) const;
    // Reorders the rows by a column: numbers by value (brackets do not count), texts without
    // case, blanks and "---" after every number in either order, ties in selection order.
    void Sort(int col, bool ascending);

private:
    std::vector<WaveDataRow> m_rows;
    std::vector<int> m_order;
};

}  // namespace orv
