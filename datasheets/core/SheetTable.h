#pragma once
// One coloured table of a glass data sheet and its cells. A page layout keeps one SheetTable and
// reuses it for each table of its page:
//   1. write Cols and Rows, SizeSheetTable (clears cells and separator flags);
//   2. ColWidths = MakeColumnWidths, ColColours = MakeColumnColours, RowColours = MakeRowColours;
//   3. fill Cells (and VLineFlags / HLineFlags where wanted);
//   4. PlaceSheetTable;
//   5. DrawSheetTable (SheetDrawing.h);
//   6. advance the start row past the table and go on with the next one.
// Rows, columns and runs are numbered from 1; a position outside the table or a run outside 1..5
// raises run-time error 9. Positions are in the printer's units (twips of the printable area),
// font sizes in points, colours 0x00BBGGRR.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <QString>
#include <QStringList>

namespace orv {

using SheetColour = std::uint32_t;
inline constexpr SheetColour kSheetWhite = 0xFFFFFF;
inline constexpr SheetColour kSheetBlack = 0x000000;

// Script of a run.
namespace sheetscript {
inline constexpr short Normal = 0;
inline constexpr short Superscript = 1;
inline constexpr short Subscript = 2;
}  // namespace sheetscript

// Align of a cell. Any other value prints nothing.
namespace sheetalign {
inline constexpr short Left = 0;
inline constexpr short Centre = 1;  // centred in the cell
inline constexpr short Right = 2;
inline constexpr short TableCentre = 3;  // centred on the table's width from the cell's left edge
}  // namespace sheetalign

// Heading alignment of DrawSheetTable.
namespace sheetheading {
inline constexpr short AtLeft = 0;
inline constexpr short Centred = 1;
}  // namespace sheetheading

// One cell: up to five text runs printed left to right, each with its script, Symbol face (Greek
// letters typed as their Latin keys: "l" gives lambda) and size drop (points taken off the cell
// size; negative enlarges). A cell may be copied whole onto another.
struct SheetCell {
    static constexpr int kRuns = 5;

    // Run k (1..5) is element k - 1 of each array.
    std::array<QString, kRuns> Text{};
    std::array<short, kRuns> Script{};
    std::array<bool, kRuns> Symbol{};
    std::array<short, kRuns> SizeDrop{};
    short Align = sheetalign::Left;
    short Indent = 0;    // blanks of margin kept by left and right alignment
    float VShift = 0.0f; // downward shift of all runs, in row heights
    bool Bold = false;

    // The text of run k (1..5).
    const QString& RunText(int run) const;

    bool operator==(const SheetCell&) const = default;
};

// A Rows x Cols grid addressed (row, col), both from 1.
template <class T>
class SheetGrid {
public:
    SheetGrid() = default;
    SheetGrid(int rows, int cols)
        : m_rows(rows < 0 ? 0 : rows), m_cols(cols < 0 ? 0 : cols),
          m_items(static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_cols)) {}

    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    bool Contains(int row, int col) const {
        return row >= 1 && row <= m_rows && col >= 1 && col <= m_cols;
    }

    T& operator()(int row, int col) { return m_items[Index(row, col)]; }
    const T& operator()(int row, int col) const { return m_items[Index(row, col)]; }

private:
    std::size_t Index(int row, int col) const;

    int m_rows = 0;
    int m_cols = 0;
    std::vector<T> m_items;
};

using SheetCells = SheetGrid<SheetCell>;
using SheetFlags = SheetGrid<char>;  // a bool grid (0 or 1) that hands out references

// One table of a data-sheet page.
struct SheetTable {
    float RowHeight = 0.0f;  // height of one row of the page grid
    float Left = 0.0f;       // x of the left edge
    float Width = 0.0f;      // total width
    float Top = 0.0f;        // start row x RowHeight
    float Height = 0.0f;     // Rows x RowHeight
    short Cols = 0;
    std::vector<float> ColWidths;         // column j at [j - 1]: fraction of Width
    std::vector<SheetColour> ColColours;  // column j at [j - 1]: body fill; white: none
    short Rows = 0;
    std::vector<SheetColour> RowColours;  // row i at [i - 1]: body fill; white: none; wins
    short HeadingRows = 0;                // rows 1..HeadingRows form the heading band
    SheetColour HeadingColour = 0;
    bool Border = false;                  // black outline around the whole table
    // Separator modes. Mode true: every body cell gets its separator unless its flag is set;
    // mode false: only flagged cells get one. V: the right edge, H: the bottom edge.
    bool VLinesMode = false;
    bool HLinesMode = false;
    SheetFlags VLineFlags;
    SheetFlags HLineFlags;
    SheetCells Cells;

    // Column widths and colours of column j, row colour of row i (from 1); a position past the
    // stored list raises run-time error 9.
    float ColWidth(int col) const;
    SheetColour ColColour(int col) const;
    SheetColour RowColour(int row) const;
};

// Re-creates VLineFlags, HLineFlags and Cells as rows x cols grids, all cleared, and writes Rows
// and Cols.
void SizeSheetTable(int rows, int cols, SheetTable& table);

// Elements 1..count of a literal list (the list's first element goes to column 1). A list shorter
// than count raises run-time error 9.
std::vector<float> MakeColumnWidths(int count, std::initializer_list<double> list);
std::vector<SheetColour> MakeColumnColours(int count, std::initializer_list<SheetColour> list);
// count colours, all white but the listed rows (1..count), which get the colour. A row outside
// 1..count raises run-time error 9.
std::vector<SheetColour> MakeRowColours(int count, SheetColour colour,
                                        std::initializer_list<int> rows = {});

// Geometry, heading band, outline and separator modes; Rows must be set.
void PlaceSheetTable(SheetTable& table, float left, float width, float rowHeight, int startRow,
                     int headingRows, SheetColour headingColour, bool border, bool vLinesMode,
                     bool hLinesMode);

// Writes run k (1..5) of the cell (text, script, Symbol face, size drop) and the cell's VShift
// (the last call for a cell sets it). A run outside 1..5 raises run-time error 9.
void SetCellRun(SheetCell& cell, int run, const QString& text, short script = sheetscript::Normal,
                bool symbol = false, short sizeDrop = 0, float vShift = 0.0f);

// The parts of a text between ";" characters: "a;b" gives a, b; "a;" gives a; "a;;b" gives a, "",
// b; "" gives one empty part; ";" gives one empty part.
QStringList SplitSemicolonList(const QString& text);

// --- template body ---

void RaiseSheetSubscript();  // run-time error 9

template <class T>
std::size_t SheetGrid<T>::Index(int row, int col) const {
    if (!Contains(row, col)) RaiseSheetSubscript();
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(m_cols) +
           static_cast<std::size_t>(col - 1);
}

}  // namespace orv
