/*
 * Implements the 1-based access and building helpers for data-sheet tables: checked lookups into
 * the per-column and per-row lists, the list builders a layout calls before filling cells, placing
 * a sized table on the page grid, writing one text run of a cell, and splitting semicolon lists.
 * Every position, run or count outside its range goes through RaiseSheetSubscript, so all these
 * checks end in the same run-time error 9.
 */
#include "datasheets/core/SheetTable.h"

#include "platform/runtime/RuntimeError.h"

namespace orv {

namespace {

// Maps the 1-based position pos to element pos - 1; position 0 or one past the end raises before
// any element is read.
template <class T>
const T& AtPosition(const std::vector<T>& list, int pos) {
    if (pos < 1 || pos > static_cast<int>(list.size())) RaiseSheetSubscript();
    return list[static_cast<std::size_t>(pos - 1)];
}

// Copies the first count elements and converts each to Out, so double widths become float. A count
// of 0 gives an empty vector; a negative count, or one above the list length, raises error 9: two
// widths with count 3 fail.
template <class Out, class In>
std::vector<Out> FirstOfList(int count, std::initializer_list<In> list) {
    if (count < 0 || count > static_cast<int>(list.size())) RaiseSheetSubscript();
    std::vector<Out> out;
    out.reserve(static_cast<std::size_t>(count));
    auto it = list.begin();
    for (int i = 0; i < count; ++i, ++it) out.push_back(static_cast<Out>(*it));
    return out;
}

}  // namespace

void RaiseSheetSubscript() { RuntimeError::Raise(err::SubscriptOutOfRange); }

const QString& SheetCell::RunText(int run) const {
    if (run < 1 || run > kRuns) RaiseSheetSubscript();
    return Text[static_cast<std::size_t>(run - 1)];
}

float SheetTable::ColWidth(int col) const { return AtPosition(ColWidths, col); }
SheetColour SheetTable::ColColour(int col) const { return AtPosition(ColColours, col); }
SheetColour SheetTable::RowColour(int row) const { return AtPosition(RowColours, row); }

// Rows and Cols are narrowed to short. The grids are rebuilt rather than resized, so the cells and
// flags of the previous table are lost.
void SizeSheetTable(int rows, int cols, SheetTable& table) {
    table.Rows = static_cast<short>(rows);
    table.Cols = static_cast<short>(cols);
    table.VLineFlags = SheetFlags(rows, cols);
    table.HLineFlags = SheetFlags(rows, cols);
    table.Cells = SheetCells(rows, cols);
}

std::vector<float> MakeColumnWidths(int count, std::initializer_list<double> list) {
    return FirstOfList<float>(count, list);
}

std::vector<SheetColour> MakeColumnColours(int count, std::initializer_list<SheetColour> list) {
    return FirstOfList<SheetColour>(count, list);
}

// A negative count gives an empty list, and then every listed row is out of range and raises.
// Example: count 5 with rows {2, 4} gives white, colour, white, colour, white.
std::vector<SheetColour> MakeRowColours(int count, SheetColour colour, std::initializer_list<int> rows) {
    std::vector<SheetColour> out(static_cast<std::size_t>(count < 0 ? 0 : count), kSheetWhite);
    for (int row : rows) {
        if (row < 1 || row > count) RaiseSheetSubscript();
        out[static_cast<std::size_t>(row - 1)] = colour;
    }
    return out;
}

void PlaceSheetTable(SheetTable& table, float left, float width, float rowHeight, int startRow,
                     int headingRows, SheetColour headingColour, bool border, bool vLinesMode,
                     bool hLinesMode) {
    table.RowHeight = rowHeight;
    table.Left = left;
    table.Width = width;
    // Top and Height are grid rows times rowHeight: start row 11 with rowHeight 200 puts Top at
    // 2200. Height reads table.Rows, so SizeSheetTable must already have run.
    table.Top = rowHeight * static_cast<float>(startRow);
    table.Height = rowHeight * static_cast<float>(table.Rows);
    table.HeadingRows = static_cast<short>(headingRows);
    table.HeadingColour = headingColour;
    table.Border = border;
    table.VLinesMode = vLinesMode;
    table.HLinesMode = hLinesMode;
}

void SetCellRun(SheetCell& cell, int run, const QString& text, short script, bool symbol, short sizeDrop,
                float vShift) {
    if (run < 1 || run > SheetCell::kRuns) RaiseSheetSubscript();
    const auto k = static_cast<std::size_t>(run - 1);
    cell.Text[k] = text;
    cell.Script[k] = script;
    cell.Symbol[k] = symbol;
    cell.SizeDrop[k] = sizeDrop;
    // VShift belongs to the whole cell, so each call overwrites it and the last run written
    // decides the shift.
    cell.VShift = vShift;
}

QStringList SplitSemicolonList(const QString& text) {
    QStringList parts;
    QString current;
    for (QChar ch : text) {
        if (ch == QLatin1Char(';')) {
            parts.append(current);
            current.clear();
        } else {
            current.append(ch);
        }
    }
    // A trailing ';' has already closed the last part, so nothing more is appended. The empty text
    // has no trailing ';' and so yields one empty part.
    if (!text.endsWith(QLatin1Char(';'))) parts.append(current);
    return parts;
}

}  // namespace orv
