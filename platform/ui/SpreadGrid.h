#pragma once
// The spreadsheet grid control: a table view over a GridStore. Row 0 is the column-heading row and
// column 0 the row-heading column; both take text like any cell. Text goes in by blocks (TAB
// between cells, CR LF between rows), cells can be locked, columns sized in character units (0
// hides), rows sized in twips, leading columns frozen, rows sorted as whole rows, blocks selected
// and copied to the clipboard in the same text format, and the sheet printed across pages
// (GridPrint.h). Rows can be read on demand from a provider (virtual mode). The plain grid of the
// obsolete-glass window is this grid with its column widths in twips (SetColWidthTwips).
//
// A value is never shown cut: a shown column is as wide as its width set, or wider when a value
// it shows needs it. Cells are measured as they first come into view after their column changed
// (a sheet of thousands of rows, read on demand, measures only what is shown, each cell once), so
// a column widens as wider values are scrolled into view; a column whose values changed is
// measured again and may narrow back to its width set. The user cannot drag a column narrower
// than its values.
#include <cstdint>
#include <functional>
#include <vector>
#include <QHash>
#include <QTableView>

#include "platform/ui/GridPrint.h"
#include "platform/draw/GridStore.h"
#include "platform/ui/SpreadModel.h"

class QProxyStyle;

namespace orv {

class SpreadGrid;

// How the user's clicks select.
enum class SelectionPolicy { Block, SingleRow, SingleCell };

class SpreadGrid : public QTableView {
    Q_OBJECT
public:
    explicit SpreadGrid(QWidget* parent = nullptr);
    ~SpreadGrid() override;

    GridStore& Store() { return m_store; }
    const GridStore& Store() const { return m_store; }

    // --- Size and content ----------------------------------------------------------------
    int MaxCols() const { return m_store.MaxCols(); }
    int MaxRows() const { return m_store.MaxRows(); }
    void SetMaxCols(int cols);
    void SetMaxRows(int rows);
    // GetText: the stored text of a cell.
    QString Text(int col, int row) const { return m_store.Text(col, row); }
    void SetText(int col, int row, const QString& text);
    // The text as shown (formatted; default headings for unwritten heading cells).
    QString ShownText(int col, int row) const { return m_store.ShownText(col, row); }
    // Block text (GridStore::SetClip). A block column or row of -1 means every column or row:
    // from the heading column (row) when it is shown, else from 1, to the last.
    void SetClip(GridBlock block, const QString& text);
    QString Clip(GridBlock block) const;
    // Suspends and resumes the repainting of changed cells; the cells changed meanwhile repaint
    // together, once, when it resumes.
    bool ReDraw() const { return m_redraw; }
    void SetReDraw(bool on);

    // --- Cell state ----------------------------------------------------------------------
    void SetLock(GridBlock block, bool locked);
    bool Locked(int col, int row) const { return m_store.Locked(col, row); }
    // Locks take effect while the sheet is protected (the default); unlocked cells are editable.
    bool Protect() const { return m_protect; }
    void SetProtect(bool on);
    void SetBlockBackColor(GridBlock block, ColourValue colour);
    void SetBlockForeColor(GridBlock block, ColourValue colour);
    void SetColFormat(int col, const ColumnFormat& format);

    // --- Geometry ------------------------------------------------------------------------
    // Column width set, in character units (the width of "0" in the grid's font); 0 hides. The
    // column shows wider when its values need it.
    double ColWidth(int col) const { return m_store.ColWidth(col); }
    void SetColWidth(int col, double chars);
    // Width shown, in twips (the plain grid's unit).
    double ColWidthTwips(int col) const;
    void SetColWidthTwips(int col, double twips);
    // The width in character units that the widest shown text of the column needs.
    double MaxTextColWidth(int col) const;
    // Sizes a column to show its heading and the cells of rows 1 to lastRow whole, margins
    // included (rows further down are not read).
    void FitColWidth(int col, int lastRow);
    // Opens columns firstCol..lastCol wide enough for their heading and the widest value of the
    // rows first shown: as many as a sheet as tall as the screen shows (FitColWidth).
    void FitColsToFirstRows(int firstCol, int lastCol);
    bool ColHidden(int col) const { return m_store.ColHidden(col); }
    void SetColHidden(int col, bool hidden);
    // Row height in twips (row 0: the heading row).
    double RowHeight(int row) const;
    void SetRowHeight(int row, double twips);
    int ColsFrozen() const { return m_colsFrozen; }
    void SetColsFrozen(int cols);
    bool DisplayColHeaders() const { return m_showColHeaders; }
    void SetDisplayColHeaders(bool on);
    bool DisplayRowHeaders() const { return m_showRowHeaders; }
    void SetDisplayRowHeaders(bool on);

    // --- Look ----------------------------------------------------------------------------
    void SetGridFont(const QString& name, double sizePoints, bool bold = false);
    QString GridFontName() const { return m_fontName; }
    double GridFontSize() const { return m_fontSize; }
    ColourValue BackColor() const { return m_backColor; }
    void SetBackColor(ColourValue colour);
    void SetGrayAreaBackColor(ColourValue colour);
    void SetGridColor(ColourValue colour);
    // 0: no border; 1: a single border.
    void SetBorderStyle(int style);

    // --- Cursor, selection, clipboard ----------------------------------------------------
    void SetActiveCell(int col, int row);
    int ActiveCol() const;
    int ActiveRow() const;
    // The cell under a point given in twips from the grid's top-left corner: headings included
    // (row 0, column 0), -1 for no cell.
    std::pair<int, int> CellFromPoint(double xTwips, double yTwips) const;
    // First data row in view; setting it scrolls.
    int TopRow() const;
    void SetTopRow(int row);
    // Scrolls the cell into view.
    void ShowCell(int col, int row);
    void SetSelectionPolicy(SelectionPolicy policy);
    // Selects a block (the select-block action); -1 as in SetClip.
    void SetSelection(GridBlock block);
    // The selected block (the last one set, or the user's selection).
    std::optional<GridBlock> SelectedBlock() const;
    void ClearGridSelection();
    // Copies the selected block to the clipboard as block text (hidden columns left out).
    void ClipboardCopy();

    // --- Sorting -------------------------------------------------------------------------
    // Reorders the rows of the block, whole within it, by the keys (GridStore::Sort).
    void Sort(GridBlock block, const std::vector<SortKey>& keys);

    // --- Virtual mode --------------------------------------------------------------------
    void SetVirtualRows(int rowCount, RowProvider provider);
    // Drops the rows read so far; they are read again as they come into view.
    void RefreshVirtualRows();

    // --- Printing ------------------------------------------------------------------------
    // Prints the sheet on ThePrinter(). From the first page to the end an abort box shows the
    // abort message and a Cancel button, on top of the other windows; the event loop runs after
    // each page, and meanwhile no other window takes input (PrinterInputGuard; closing the main
    // window cancels). Cancel stops the print after the page in progress. Returns false when the
    // user cancelled (nothing is printed then).
    bool PrintSheet(const GridPrintSettings& settings);
    // For tests: called after each page with the abort box, before the event loop runs (a test
    // clicks the box here).
    static void SetPrintPageHook(GridPrintPageHook hook);

signals:
    void Click(int col, int row);
    void DblClick(int col, int row);
    // Positions in twips from the grid's top-left corner; button and shift as PictureBox's.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void ActiveCellChanged(int col, int row);
    // The user selected a block with the mouse or keyboard.
    void BlockSelected(int col, int row, int col2, int row2);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A new font keeps the column widths in characters of the new font.
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // A changed block repaints only its cells in view, not the whole sheet.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;
    // The rows that come into view are measured (MeasureRowsInView) as they do: when the sheet
    // scrolls, grows, shows or its cells change, and, for any other way, as it paints.
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend class SpreadModel;
    friend class SpreadPrintSource;
    GridBlock Normalized(GridBlock block) const;
    double TwipsPerPixel() const;
    double CharUnitPixels() const;
    void ApplyColumn(int col);
    void ApplyAllColumns();
    void ApplyHeadings();
    // The pixels a shown column takes: its width set, widened to its widest value measured.
    int ColumnPixels(int col) const;
    int RowHeadingPixels() const;
    // Measures the cells in view not measured since their column last changed, and gives every
    // column whose widest value changed its new width.
    void MeasureRowsInView();
    // The cells of the block changed: their columns are measured again, from the cells in view.
    void ForgetValueWidths(const GridBlock& block);
    void ForgetAllValueWidths();
    // MeasureRowsInView, once the event in progress is over (a fill changes many blocks in a row),
    // before the sheet paints again, while it is shown and drawn.
    void MeasureShownRows();
    void SizeValueWidths();
    void ContentChanged(const GridBlock& block);
    void UpdateFrozen();
    void WatchMouse(QWidget* w);
    void OnUserSelection();

    GridStore m_store;
    SpreadModel* m_model = nullptr;
    QTableView* m_frozen = nullptr;
    QProxyStyle* m_style = nullptr;
    int m_colsFrozen = 0;
    bool m_redraw = true;
    // The cells changed while redrawing was off: shown when it resumes.
    std::optional<GridBlock> m_pendingBlock;
    bool m_protect = true;
    bool m_showColHeaders = true;
    bool m_showRowHeaders = true;
    bool m_settingSelection = false;
    bool m_syncingScroll = false;
    QString m_fontName = QStringLiteral("MS Sans Serif");
    double m_fontSize = 8.25;
    ColourValue m_backColor = 0xFFFFFF;
    std::optional<GridBlock> m_block;
    std::pair<int, int> m_pressCell{-1, -1};
    // Widths in pixels of texts measured by MaxTextColWidth in the current font.
    static constexpr qsizetype kTextWidthCacheSize = 4096;
    mutable QHash<QString, double> m_textWidths;
    // By column (0 the row headings): the pixels the widest value measured needs, margins
    // included; whether the column waits to be measured again; the width set in twips, in
    // pixels (0 for a width set in characters).
    std::vector<int> m_valueWidth;
    std::vector<bool> m_valueWidthStale;
    std::vector<int> m_setPixels;
    // The cells measured since their column last changed: a cell holds the round of its column
    // it was measured in (0 for none), by row and column; a column's round moves on with every
    // change.
    std::vector<std::uint8_t> m_cellMeasured;
    std::vector<std::uint8_t> m_columnRound;
    bool m_settingWidth = false;
    bool m_measureQueued = false;
};

}  // namespace orv
