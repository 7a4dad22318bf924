#pragma once
// The selection spreadsheet's content, without a window: which catalogue field each column shows
// for the ticked column groups, the columns' formats and headings, the fill rule that turns some
// stored values into display texts, and the rows read on demand from the selection's own record
// set (row r is the glass at position r of the selection; nothing is queried or copied).
#include <array>
#include <optional>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>

#include "platform/db/FieldValue.h"
#include "platform/draw/GridStore.h"

namespace orv {

class Recordset;

// The eight optional column groups: "Nd, Vd", "Dispersions", "Chemical", "Mechanical", "Thermal",
// "Others", "T[5mm]" and "T[25mm]".
inline constexpr int kColumnGroups = 8;
inline constexpr std::array<short, kColumnGroups> kColumnGroupWidth{2, 4, 5, 5, 7, 6, 7, 7};
// Columns 1 to 5 (GlassID hidden, GlassName, GlassCode, Source, SchottName) are always there.
inline constexpr int kFixedColumns = 5;
using ColumnGroupTicks = std::array<bool, kColumnGroups>;

struct SheetColumn {
    std::string field;  // the bound catalogue field
    bool fill = false;  // the fill rule acts on it
    ColumnFormat format;
    QString heading;  // empty: the field's name as the record set gives it
};

struct SheetLayout {
    std::vector<SheetColumn> columns;  // column c is columns[c - 1]
    // First and last columns of the transmittance groups, the status, ECO and mould columns; 0
    // while their group is unticked.
    int trans5First = 0, trans5Last = 0;
    int trans25First = 0, trans25Last = 0;
    int statusCol = 0, ecoCol = 0, mouldCol = 0;
    int MaxCols() const { return static_cast<int>(columns.size()); }
};

// The columns for the ticked groups: the fixed five, then each ticked group in group order.
SheetLayout BuildSheetLayout(const ColumnGroupTicks& ticked);

// The fill rule for a value read into a column: the text to show, or nullopt when the grid shows
// the stored value itself. Transmittance columns show exp(-d k) ("0.000") for d = 5 or 25 mm, a
// Null coefficient "---"; the status, ECO and mould columns their words; other filled columns
// "---" for Null or an empty text.
std::optional<QString> SelectionFillText(const SheetLayout& layout, int col, const FieldValue& value);

// Reads the sheet's rows from a record set: row r (1-based) is the record set's row at position
// r - 1, read without moving its cursor and passed through the fill rule.
class SelectionSheetRows {
public:
    SelectionSheetRows() = default;
    // Binds the columns of the layout to the fields of the record set (by name); a field the set
    // lacks stays empty.
    SelectionSheetRows(const Recordset& rows, SheetLayout layout);

    const SheetLayout& Layout() const { return m_layout; }
    const Recordset* Source() const { return m_rows; }
    long RowCount() const;
    // Column c's heading: the layout's own, else the bound field's name as the record set has it.
    QString Heading(int c) const;
    // The texts of columns 1 .. MaxCols of row r; empty outside 1 .. RowCount().
    QStringList Row(int r) const;

private:
    const Recordset* m_rows = nullptr;
    SheetLayout m_layout;
    std::vector<int> m_ordinals;
};

}  // namespace orv
