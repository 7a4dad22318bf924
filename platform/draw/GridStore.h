#pragma once
// The cells of a spreadsheet grid, kept apart from any window: text for columns 0..MaxCols and
// rows 0..MaxRows (row 0 holds the column headings, column 0 the row headings), cell locks and
// colours, per-column formats and widths, row heights, block text in the grid's own clip format
// (TAB between cells, CR LF after each row), sorting of row blocks, and rows read on demand from a
// provider (virtual mode).
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>
#include <QString>
#include <QStringList>

#include "platform/draw/ColourValue.h"

namespace orv {

class FieldValue;

// A rectangle of cells, corners included.
struct GridBlock {
    int col = 1;
    int row = 1;
    int col2 = 1;
    int row2 = 1;
};

// How a column shows its cells.
enum class CellKind {
    Edit,        // the text as stored
    Float,       // a number with a fixed count of decimals (the user's decimal separator)
    Integer,     // a whole number
    StaticText,  // the text as stored, never edited
};

enum class HAlign { Default, Left, Right, Centre };

struct ColumnFormat {
    CellKind kind = CellKind::Edit;
    int decimals = 2;
    HAlign align = HAlign::Default;
};

struct SortKey {
    int col = 1;
    bool ascending = true;
};

// Reads one row in virtual mode: the texts of columns 1, 2, ... of that row (1-based).
using RowProvider = std::function<QStringList(int row)>;

// A record set's value as a virtual row hands it to the grid: numbers in full with "." as the
// decimal point (the column's format rounds them for display), texts as stored, Null empty.
QString StoredText(const FieldValue& value);

class GridStore {
public:
    GridStore(int maxCols = 10, int maxRows = 10);

    int MaxCols() const { return m_maxCols; }
    int MaxRows() const { return m_maxRows; }
    // Resizing keeps the cells that remain.
    void SetMaxCols(int cols);
    void SetMaxRows(int rows);

    // The stored text (an unread virtual row is read first); out-of-range cells are empty.
    const QString& Text(int col, int row) const;
    // True when the cell's shown text may have changed (new text, or a heading written first).
    bool SetText(int col, int row, const QString& text);
    // The text as the grid shows it: formatted by the column's kind (numbers without digit
    // grouping); a column heading never written is blank, a row heading never written shows the
    // row's number.
    QString ShownText(int col, int row) const;
    // True once a heading cell (row 0 or column 0) has been written, even with an empty text.
    bool HeadingWritten(int col, int row) const;

    // Block text: the text fills the block from its top-left cell, TAB to the next cell, CR LF (or
    // a lone LF) to the next row. Fields and rows beyond the block are ignored; cells of the block
    // the text does not reach are emptied. Returns the smallest block holding every cell whose text
    // changed (none: the block already showed this text).
    std::optional<GridBlock> SetClip(const GridBlock& block, const QString& text);
    // The block's shown texts in the same format, each row ending in CR LF; columns for which
    // includeCol answers false are left out.
    QString Clip(const GridBlock& block, const std::function<bool(int col)>& includeCol = {}) const;

    bool Locked(int col, int row) const;
    void SetLocked(const GridBlock& block, bool locked);

    // Cell colours; none set means the grid's own.
    std::optional<ColourValue> BackColour(int col, int row) const;
    std::optional<ColourValue> ForeColour(int col, int row) const;
    void SetBackColour(const GridBlock& block, ColourValue colour);
    void SetForeColour(const GridBlock& block, ColourValue colour);

    // Column width in the grid's character units; 0 hides the column, as does ColHidden.
    double ColWidth(int col) const;
    void SetColWidth(int col, double chars);
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool hidden);
    // Shown: neither hidden nor of width 0.
    bool ColShown(int col) const;
    const ColumnFormat& Format(int col) const;
    void SetFormat(int col, const ColumnFormat& format);

    // Row height in twips; a negative value means the grid's default height.
    double RowHeight(int row) const;
    void SetRowHeight(int row, double twips);

    // Reorders the rows of the block (its columns only) by the keys, stable. Numbers compare as
    // numbers, texts without case; in either order numbers come first, then texts, then empty
    // cells.
    void Sort(const GridBlock& block, const std::vector<SortKey>& keys);

    // Virtual mode: rowCount rows read from the provider when first needed. Clear drops the
    // rows read so far (they are read again).
    void SetVirtual(int rowCount, RowProvider provider);
    bool IsVirtual() const { return static_cast<bool>(m_provider); }
    void ClearVirtualRows();
    void EndVirtual();
    // Reads the row now if it is an unread virtual row.
    void EnsureRow(int row) const;

    // Clamps a block to the grid and puts its corners in order.
    GridBlock Clamped(GridBlock block) const;

    // The default width of a column, in character units.
    static constexpr double DefaultColWidth = 8.0;

private:
    std::size_t Index(int col, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_maxCols + 1) +
               static_cast<std::size_t>(col);
    }
    bool InRange(int col, int row) const {
        return col >= 0 && row >= 0 && col <= m_maxCols && row <= m_maxRows;
    }
    static std::uint64_t Key(int col, int row) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32) |
               static_cast<std::uint32_t>(col);
    }
    void Relayout(int cols, int rows);
    // Writes a cell in range; true when what it shows may have changed (new text, or a heading
    // written first). A cell that keeps its text is left alone, so that it need not be shown again.
    bool WriteCell(int col, int row, QStringView text);

    enum Flag : std::uint8_t { LockedFlag = 1, HeadingFlag = 2 };

    int m_maxCols;
    int m_maxRows;
    mutable std::vector<QString> m_cells;
    std::vector<std::uint8_t> m_flags;
    std::unordered_map<std::uint64_t, ColourValue> m_back;
    std::unordered_map<std::uint64_t, ColourValue> m_fore;
    std::vector<double> m_colWidth;
    std::vector<bool> m_colHidden;
    std::vector<ColumnFormat> m_format;
    std::vector<double> m_rowHeight;
    RowProvider m_provider;
    mutable std::vector<bool> m_rowRead;
};

}  // namespace orv
