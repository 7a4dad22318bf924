#pragma once
// The pair spreadsheet's content, without a window: the columns (each bound to one field of the
// pair query's result by name, with one cell format and a heading) and the rows read on demand
// from the query's record set (grid row r is the result's row r; nothing is copied).
#include <cstdint>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>

#include "platform/draw/GridStore.h"

namespace orv {

class Recordset;

struct PairColumn {
    std::string field;
    ColumnFormat format;
    QString heading;  // row 0
    bool hidden = false;
};

// Columns 1 to 4, the same in every layout: GlassID (hidden), "Glass", "Code", "Supplier".
inline constexpr int kFixedPairColumns = 4;
std::vector<PairColumn> FixedPairColumns();

// The 0-based row of the pair query's result that holds the glass with that GlassID; -1 for none.
long PairRowOfGlass(const Recordset& rows, std::int32_t glassId);

class PairSheetRows {
public:
    PairSheetRows() = default;
    // Binds the columns to the record set's fields by name; a field the set lacks stays empty.
    PairSheetRows(const Recordset& rows, std::vector<PairColumn> columns);

    const std::vector<PairColumn>& Columns() const { return m_columns; }
    const Recordset* Source() const { return m_rows; }
    long RowCount() const;
    // The texts of every column of row r (1-based): numbers in full with "." (the column's format
    // rounds them), texts as stored, Null empty; empty outside 1 .. RowCount().
    QStringList Row(int r) const;

private:
    const Recordset* m_rows = nullptr;
    std::vector<PairColumn> m_columns;
    std::vector<int> m_ordinals;
};

}  // namespace orv
