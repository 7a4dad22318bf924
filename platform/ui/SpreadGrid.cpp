/*
 * Implements the spreadsheet grid as a QTableView over a SpreadModel built on a store (m_store)
 * that counts columns and rows from 1, with column 0 and row 0 as the headings, so the cell (col,
 * row) is the model index (row - 1, col - 1) throughout. A second view, the frozen-column view,
 * shares the model, the selection model and the line style, lies over the left of the sheet and
 * scrolls vertically in step with it. Content changes pass through ContentChanged, which merges
 * them into a pending block while redrawing is off, or else signals the model and queues a
 * measuring of the rows in view. Measuring widens columns to their widest shown value, tracking
 * each cell's last measurement by a per-column round counter. Mouse events from the viewports, the
 * headings and the corner button are filtered here and reported in twips, with a click when press
 * and release fall on the same cell.
 */
#include "platform/ui/SpreadGrid.h"

#include <algorithm>
#include <cmath>
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include "platform/draw/FontMap.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/SpreadGridDelegate.h"

namespace orv {

namespace {

// The line colour comes from the colour field; both views share one instance, so SetGridColor
// recolours both.
class GridLineStyle : public QProxyStyle {
public:
    QRgb colour = qRgb(0xC0, 0xC0, 0xC0);
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_Table_GridLineColor) return static_cast<int>(colour);
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// Repaints the cells of a changed block that are in view, for a view over the grid's model. The
// base class repaints the whole viewport for any block of more than one cell; a refill of the
// values of a table then repaints the sheet around them too. An editor open on a changed cell
// takes the new text through the single-cell path.
void UpdateChangedBlock(QTableView& view, bool editing, QWidget& viewport, const QModelIndex& topLeft,
                        const QModelIndex& bottomRight, const std::function<void(const QModelIndex&)>& single) {
    const QModelIndex current = view.currentIndex();
    // A cell being edited takes the base class's single-cell update, which passes the new value to
    // its editor.
    if (editing && current.isValid() &&
        current.row() >= topLeft.row() && current.row() <= bottomRight.row() &&
        current.column() >= topLeft.column() && current.column() <= bottomRight.column())
        single(current);
    if (!view.isVisible()) return;
    // The span of the block's shown columns in viewport coordinates; if every column is hidden,
    // left stays INT_MAX and the check below returns.
    int left = INT_MAX, right = INT_MIN;
    for (int c = topLeft.column(); c <= bottomRight.column(); ++c) {
        if (view.isColumnHidden(c)) continue;
        const int x = view.columnViewportPosition(c);
        left = std::min(left, x);
        right = std::max(right, x + view.columnWidth(c));
    }
    if (left >= right) return;
    const int top = view.rowViewportPosition(topLeft.row());
    // Example: columns at x 50 (60 wide) and x 110 (40 wide) give left 50 and right 150; the
    // inclusive corner point right - 1 makes the rectangle exactly 100 pixels wide, and the
    // intersection cuts off rows out of view.
    const int bottom = view.rowViewportPosition(bottomRight.row()) + view.rowHeight(bottomRight.row());
    const QRect cells = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & viewport.rect();
    if (!cells.isEmpty()) viewport.update(cells);
}

// A heading bar whose thickness the grid fixes (the heading row's height, the heading column's
// width) answers that thickness as its size hint without measuring every heading: the views ask
// for it on every relayout (a row added or removed), and the measuring is the costly part.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
        // As the table view's own heading bars.
        setSectionsClickable(true);
        setHighlightSections(true);
    }
    QSize sizeHint() const override {
        // Equal minimum and maximum mean ApplyHeadings has fixed the heading row's height.
        if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
            return {defaultSectionSize(), minimumHeight()};
        // The heading column's width is fixed by ApplyHeadings the same way.
        if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
            return {minimumWidth(), defaultSectionSize()};
        return QHeaderView::sizeHint();
    }
};

// The frozen-column view: repaints changed blocks as the grid does, and has the grid measure the
// rows in view before it paints.
class FrozenView : public QTableView {
public:
    using QTableView::QTableView;
    // The grid sets this to MeasureRowsInView, so the frozen columns' values are measured even
    // when only this view paints.
    std::function<void()> beforePaint;
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::Paint && beforePaint) beforePaint();
        return QTableView::viewportEvent(event);
    }
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override {
        // One cell takes the base path; a block goes through UpdateChangedBlock.
        if (topLeft == bottomRight) {
            QTableView::dataChanged(topLeft, bottomRight, roles);
            return;
        }
        UpdateChangedBlock(*this, state() == EditingState, *viewport(), topLeft, bottomRight,
                           [&](const QModelIndex& i) { QTableView::dataChanged(i, i, roles); });
    }
};

}  // namespace

// --- Grid --------------------------------------------------------------------------------------

SpreadGrid::SpreadGrid(QWidget* parent) : QTableView(parent), m_store(4, 10) {
    // GridHeader replaces both heading bars, so a fixed thickness answers the size hint without
    // measuring headings.
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    // The model reads the store and is told the grid it serves.
    m_model = new SpreadModel(m_store, *this);
    setModel(m_model);
    setItemDelegate(new SpreadGridDelegate(this));
    m_style = new GridLineStyle;
    // The grid owns the style; the destructor detaches both views from it first.
    m_style->setParent(this);
    setStyle(m_style);
    // Vertical scrolling by whole rows makes the vertical scroll value a 0-based row index, which
    // SetTopRow relies on.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // One contiguous block at a time; OnUserSelection reduces it to its bounding box.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // GridHeader turned highlighting on; the grid does not want it.
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // A minimum of 0 lets a column or row be sized down to nothing.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));

    // The frozen view is a child of the grid, so it can lie over the sheet; stackUnder below puts
    // the main viewport beneath it.
    auto* frozen = new FrozenView(this);
    frozen->beforePaint = [this] { MeasureRowsInView(); };
    m_frozen = frozen;
    m_frozen->setHorizontalHeader(new GridHeader(Qt::Horizontal, m_frozen));
    m_frozen->setModel(m_model);
    m_frozen->setItemDelegate(new SpreadGridDelegate(m_frozen));
    // A shared selection model shows the same selection in both views.
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setStyle(m_style);
    // Keyboard focus stays on the main view.
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    // The frozen view's widths are copied from the main view, never dragged.
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setMinimumSectionSize(0);
    m_frozen->horizontalHeader()->setHighlightSections(false);
    m_frozen->horizontalHeader()->setDefaultAlignment(Qt::Alignment(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
    m_frozen->verticalHeader()->setMinimumSectionSize(0);
    // The frozen view has no scroll bars of its own; the main view's vertical scroll drives it.
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setEditTriggers(editTriggers());
    m_frozen->setWordWrap(false);
    viewport()->stackUnder(m_frozen);
    // It shows once UpdateFrozen finds frozen columns with a width.
    m_frozen->hide();
    // The two views scroll together; the guard keeps a value clamped by one from bouncing back.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int v) {
        // A hidden frozen view never moves the main one.
        if (m_syncingScroll || !m_frozen->isVisible()) return;
        m_syncingScroll = true;
        verticalScrollBar()->setValue(v);
        m_syncingScroll = false;
    });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int v) {
        if (m_syncingScroll) return;
        m_syncingScroll = true;
        m_frozen->verticalScrollBar()->setValue(v);
        m_syncingScroll = false;
    });
    // A row height dragged in the main view is copied to the same row of the frozen view.
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int size) { m_frozen->setRowHeight(logical, size); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // The user drags a column no narrower than its values.
        const auto col = static_cast<std::size_t>(logical + 1);
        // m_settingWidth marks widths the grid sets itself; a drag by the user below the measured
        // value width snaps back to that width, and the nested sectionResized from setColumnWidth
        // does the frozen copy.
        if (!m_settingWidth && col < m_valueWidth.size() && size < m_valueWidth[col] && !isColumnHidden(logical)) {
            m_settingWidth = true;
            setColumnWidth(logical, m_valueWidth[col]);
            m_settingWidth = false;
            return;
        }
        // A frozen column's new width is copied to the frozen view, which is laid out again.
        if (logical < m_colsFrozen) {
            m_frozen->setColumnWidth(logical, size);
            UpdateFrozen();
        }
    });
    // SetSelection and ClearGridSelection raise m_settingSelection, so OnUserSelection handles
    // only the user's changes.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { OnUserSelection(); });

    // Every viewport and heading viewport is watched with tracking on, so moves with no button
    // held also arrive.
    WatchMouse(viewport());
    WatchMouse(horizontalHeader()->viewport());
    WatchMouse(verticalHeader()->viewport());
    WatchMouse(m_frozen->viewport());
    WatchMouse(m_frozen->horizontalHeader()->viewport());
    // The corner button is the view's direct QAbstractButton child.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) WatchMouse(corner);

    // The font fixes the character unit and row height, so it comes before the column widths are
    // applied.
    SetGridFont(m_fontName, m_fontSize);
    SetGridColor(0xC0C0C0);
    ApplyAllColumns();
}

SpreadGrid::~SpreadGrid() {
    // The views use the style; it goes after them.
    m_frozen->setStyle(nullptr);
    setStyle(nullptr);
}

void SpreadGrid::WatchMouse(QWidget* w) {
    w->installEventFilter(this);
    w->setMouseTracking(true);
}

// Twips per pixel from the grid's own logical dpi; at 96 dpi this is 15.
double SpreadGrid::TwipsPerPixel() const { return 1440.0 / logicalDpiX(); }

// One character unit is the advance of '0' in the grid font; widths in characters are multiples of
// it.
double SpreadGrid::CharUnitPixels() const {
    return QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
}

// Example: with row headings hidden, {-1, 5, 9, 7} becomes columns 1 to MaxCols and rows 5 to 7;
// -1 in col also replaces col2, and -1 in col2 alone means to the last column; rows work alike,
// and the store then clamps the result.
GridBlock SpreadGrid::Normalized(GridBlock b) const {
    const int firstCol = (m_showRowHeaders && m_store.ColShown(0)) ? 0 : 1;
    const int firstRow = m_showColHeaders ? 0 : 1;
    if (b.col == -1) {
        b.col = firstCol;
        b.col2 = m_store.MaxCols();
    } else if (b.col2 == -1) {
        b.col2 = m_store.MaxCols();
    }
    if (b.row == -1) {
        b.row = firstRow;
        b.row2 = m_store.MaxRows();
    } else if (b.row2 == -1) {
        b.row2 = m_store.MaxRows();
    }
    return m_store.Clamped(b);
}

// --- Size and content --------------------------------------------------------------------------

void SpreadGrid::SetMaxCols(int cols) {
    // A negative count is taken as 0.
    cols = std::max(cols, 0);
    const int old = m_store.MaxCols();
    if (cols == old) return;
    if (cols > old) {
        // The model is told of 0-based positions old to cols - 1; the new store columns old + 1 to
        // cols then get their width and hidden state.
        m_model->beginInsertColumns({}, old, cols - 1);
        m_store.SetMaxCols(cols);
        m_model->endInsertColumns();
        for (int c = old + 1; c <= cols; ++c) ApplyColumn(c);
    } else {
        // Columns from position cols onwards are removed.
        m_model->beginRemoveColumns({}, cols, old - 1);
        m_store.SetMaxCols(cols);
        m_model->endRemoveColumns();
    }
    // The column count changes the layout of the measuring arrays, so every value width is
    // forgotten.
    ForgetAllValueWidths();
    UpdateFrozen();
}

void SpreadGrid::SetMaxRows(int rows) {
    rows = std::max(rows, 0);
    const int old = m_store.MaxRows();
    if (rows == old) return;
    if (rows > old) {
        m_model->beginInsertRows({}, old, rows - 1);
        m_store.SetMaxRows(rows);
        m_model->endInsertRows();
    } else {
        m_model->beginRemoveRows({}, rows, old - 1);
        m_store.SetMaxRows(rows);
        m_model->endRemoveRows();
    }
    ForgetAllValueWidths();
}

// Only cells whose text changed are shown again: a refill that rewrites a table with mostly the
// same texts repaints little.
void SpreadGrid::SetText(int col, int row, const QString& text) {
    if (m_store.SetText(col, row, text)) ContentChanged({col, row, col, row});
}

void SpreadGrid::SetClip(GridBlock block, const QString& text) {
    if (const auto changed = m_store.SetClip(Normalized(block), text)) ContentChanged(*changed);
}

QString SpreadGrid::Clip(GridBlock block) const { return m_store.Clip(Normalized(block)); }

// Value widths are forgotten even while redrawing is off, so the measuring after it resumes starts
// afresh.
void SpreadGrid::ContentChanged(const GridBlock& b) {
    ForgetValueWidths(b);
    if (!m_redraw) {
        // While redrawing is off, blocks merge into their bounding box: {2, 3, 4, 5} and {1, 7, 2,
        // 8} give {1, 3, 4, 8}.
        if (!m_pendingBlock) {
            m_pendingBlock = b;
        } else {
            GridBlock& p = *m_pendingBlock;
            p = {std::min(p.col, b.col), std::min(p.row, b.row), std::max(p.col2, b.col2), std::max(p.row2, b.row2)};
        }
        return;
    }
    MeasureShownRows();
    // Store columns map to 0-based heading sections; the max with 1 keeps a block starting at
    // column 0 from giving -1. Example: {0, 0, 3, 0} updates horizontal sections 0 to 2.
    if (b.row == 0) emit m_model->headerDataChanged(Qt::Horizontal, std::max(b.col, 1) - 1, std::max(b.col2, 1) - 1);
    if (b.col == 0) emit m_model->headerDataChanged(Qt::Vertical, std::max(b.row, 1) - 1, std::max(b.row2, 1) - 1);
    // Data starts at row and column 1; a block only over headings, or an empty grid, signals no
    // data change.
    const int r1 = std::max(b.row, 1), c1 = std::max(b.col, 1);
    if (b.row2 >= r1 && b.col2 >= c1 && m_store.MaxRows() > 0 && m_store.MaxCols() > 0)
        emit m_model->dataChanged(m_model->index(r1 - 1, c1 - 1), m_model->index(b.row2 - 1, b.col2 - 1));
    // A change in either heading can change the corner button, which is repainted.
    if (b.col == 0 || b.row == 0) {
        if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) corner->update();
    }
}

// Only the cells changed meanwhile repaint when redrawing resumes: one repaint for a whole fill,
// and the headings, scroll bars and the rest of the sheet stay as they are.
void SpreadGrid::SetReDraw(bool on) {
    // An unchanged state does nothing, so a repeated call does not flush anything.
    if (on == m_redraw) return;
    m_redraw = on;
    if (on && m_pendingBlock) {
        // Clamped because the grid may have shrunk while redrawing was off; it is cleared before
        // ContentChanged, which now takes the redraw path.
        const GridBlock b = m_store.Clamped(*m_pendingBlock);
        m_pendingBlock.reset();
        ContentChanged(b);
    }
}

void SpreadGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    if (topLeft == bottomRight) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    UpdateChangedBlock(*this, state() == EditingState, *viewport(), topLeft, bottomRight,
                       [&](const QModelIndex& i) { QTableView::dataChanged(i, i, roles); });
}

// --- Cell state --------------------------------------------------------------------------------

void SpreadGrid::SetLock(GridBlock block, bool locked) { m_store.SetLocked(Normalized(block), locked); }

void SpreadGrid::SetProtect(bool on) { m_protect = on; }

// Colour changes go through ContentChanged, so they are deferred while redrawing is off as well.
void SpreadGrid::SetBlockBackColor(GridBlock block, ColourValue colour) {
    const GridBlock b = Normalized(block);
    m_store.SetBackColour(b, colour);
    ContentChanged(b);
}

void SpreadGrid::SetBlockForeColor(GridBlock block, ColourValue colour) {
    const GridBlock b = Normalized(block);
    m_store.SetForeColour(b, colour);
    ContentChanged(b);
}

void SpreadGrid::SetColFormat(int col, const ColumnFormat& format) {
    m_store.SetFormat(col, format);
    // The format changes the shown text of every row of the column.
    ContentChanged({col, 1, col, m_store.MaxRows()});
}

// --- Geometry ----------------------------------------------------------------------------------

void SpreadGrid::changeEvent(QEvent* event) {
    // The base class handles the change first, so font() is already the new font below.
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Text widths cached under the old font no longer hold.
        m_textWidths.clear();
        ForgetAllValueWidths();
        for (int col = 1; col <= m_store.MaxCols(); ++col) ApplyColumn(col);
    }
}

void SpreadGrid::ApplyColumn(int col) {
    // Column 0 is the row heading column, which ApplyHeadings sizes.
    if (col == 0) {
        ApplyHeadings();
        return;
    }
    if (col < 1 || col > m_store.MaxCols()) return;
    const bool shown = m_store.ColShown(col);
    // The flag keeps sectionResized from taking this as a user's drag.
    m_settingWidth = true;
    setColumnHidden(col - 1, !shown);
    if (shown) setColumnWidth(col - 1, ColumnPixels(col));
    m_settingWidth = false;
    // A change to a frozen column is copied to the frozen view.
    if (col - 1 < m_colsFrozen) UpdateFrozen();
}

void SpreadGrid::ApplyAllColumns() {
    // One pass over all columns, then one heading layout and one frozen update, rather than an
    // UpdateFrozen per column.
    m_settingWidth = true;
    for (int c = 1; c <= m_store.MaxCols(); ++c) {
        const bool shown = m_store.ColShown(c);
        setColumnHidden(c - 1, !shown);
        if (shown) setColumnWidth(c - 1, ColumnPixels(c));
    }
    m_settingWidth = false;
    ApplyHeadings();
    UpdateFrozen();
}

// Per-column arrays have MaxCols + 1 entries, index 0 being the row headings; the per-cell marks
// are row-major with a stride of MaxCols + 1. Resizing the per-column arrays keeps their values;
// any change in the cell count discards every mark and restarts each column's round at 1, so that
// mark 0 means a cell not yet measured.
void SpreadGrid::SizeValueWidths() {
    const auto cols = static_cast<std::size_t>(m_store.MaxCols() + 1);
    const auto rows = static_cast<std::size_t>(m_store.MaxRows() + 1);
    if (m_valueWidth.size() != cols) {
        m_valueWidth.resize(cols, 0);
        m_valueWidthStale.resize(cols, false);
        m_setPixels.resize(cols, 0);
    }
    if (m_cellMeasured.size() != rows * cols) {
        m_cellMeasured.assign(rows * cols, 0);
        m_columnRound.assign(cols, 1);
    }
}

// A width set in twips (m_setPixels) wins over the width in characters, which is characters times
// the '0' advance plus 4 pixels; either way the column is never narrower than its measured values.
// Example: 10 characters at 7 pixels give 74, but a value needing 90 makes it 90.
int SpreadGrid::ColumnPixels(int col) const {
    const auto c = static_cast<std::size_t>(col);
    const int set = c < m_setPixels.size() && m_setPixels[c] > 0
                        ? m_setPixels[c]
                        : static_cast<int>(std::lround(m_store.ColWidth(col) * CharUnitPixels())) + 4;
    return std::max(set, c < m_valueWidth.size() ? m_valueWidth[c] : 0);
}

// The row heading column always uses its width in characters; m_setPixels is not consulted.
int SpreadGrid::RowHeadingPixels() const {
    const int set = static_cast<int>(std::lround(m_store.ColWidth(0) * CharUnitPixels())) + 4;
    return std::max(set, m_valueWidth.empty() ? 0 : m_valueWidth[0]);
}

void SpreadGrid::ForgetAllValueWidths() {
    // Rows 1 to at least 1, so even an empty grid passes the heading-row check in
    // ForgetValueWidths.
    ForgetValueWidths({0, 1, m_store.MaxCols(), std::max(m_store.MaxRows(), 1)});
}

void SpreadGrid::ForgetValueWidths(const GridBlock& b) {
    // Headings are no values: a new heading row measures nothing again.
    if (std::max(b.row, b.row2) < 1) return;
    SizeValueWidths();
    // The block's columns are measured afresh, every cell as it is shown (a row out of view may
    // have been what made a column wide): a new round of the column leaves its cells unmeasured.
    const int cols = m_store.MaxCols();
    // col and col2 may come in either order; both are clamped into 0 to MaxCols.
    const int first = std::clamp(std::min(b.col, b.col2), 0, cols);
    const int last = std::clamp(std::max(b.col, b.col2), 0, cols);
    const auto stride = static_cast<std::size_t>(cols + 1);
    for (int c = first; c <= last; ++c) {
        const auto k = static_cast<std::size_t>(c);
        // A zero width with the stale flag makes the next measuring set the column from the rows
        // then in view, even if that is narrower than before.
        m_valueWidth[k] = 0;
        m_valueWidthStale[k] = true;
        // Bumping the round makes every cell of the column unmeasured at once; round 0 is kept for
        // never measured, so when the counter wraps to 0 it restarts at 1 and the column's marks
        // are cleared.
        if (++m_columnRound[k] == 0) {
            // The rounds came full circle: no cell may keep a round that now comes again.
            m_columnRound[k] = 1;
            // The column's marks lie stride apart, starting at its own index in row 0.
            for (std::size_t i = k; i < m_cellMeasured.size(); i += stride) m_cellMeasured[i] = 0;
        }
    }
}

// Measures each shown cell in the rows in view that has not been measured in its column's current
// round, keeps the widest need per column, then widens the columns that need more or were
// forgotten; ColumnPixels and ApplyHeadings turn the results into widths.
void SpreadGrid::MeasureRowsInView() {
    const int rows = m_store.MaxRows();
    const int cols = m_store.MaxCols();
    if (rows == 0 || cols == 0) return;
    SizeValueWidths();
    const int first = rowAt(0);
    // No row at the top of the viewport means nothing is in view.
    if (first < 0) return;
    int last = rowAt(std::max(viewport()->height() - 1, 0));
    // A viewport bottom past the last row stands for the last row.
    if (last < 0) last = rows - 1;
    // The columns in view: the frozen ones, those across the sheet's width, the row headings.
    std::vector<int> shown;
    // Column 0 is measured only while the row headings show.
    if (verticalHeader()->isVisible()) shown.push_back(0);
    const int leftmost = columnAt(0);
    int rightmost = columnAt(std::max(viewport()->width() - 1, 0));
    if (rightmost < 0) rightmost = cols - 1;
    for (int c = 1; c <= cols; ++c) {
        if (isColumnHidden(c - 1)) continue;
        // Frozen columns count as in view whatever the horizontal scroll, since the frozen view
        // shows them; leftmost and rightmost are 0-based.
        if (c <= m_colsFrozen || (leftmost >= 0 && c - 1 >= leftmost && c - 1 <= rightmost)) shown.push_back(c);
    }
    std::vector<int> widest(static_cast<std::size_t>(cols + 1), 0);
    // The cache is bounded by clearing it whole once past kTextWidthCacheSize.
    if (m_textWidths.size() > kTextWidthCacheSize) m_textWidths.clear();
    const QFontMetricsF cellMetrics(font());
    const QFontMetricsF headingMetrics(verticalHeader()->font());
    // As FitColWidth: the text, the delegate's margins on either side and the grid line.
    const int cellMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int headMargin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, verticalHeader());
    const auto stride = static_cast<std::size_t>(cols + 1);
    bool measured = false;
    // rowAt gives 0-based rows; the store's are 1-based.
    for (int r = first + 1; r <= last + 1; ++r) {
        for (const int c : shown) {
            const auto k = static_cast<std::size_t>(c);
            std::uint8_t& round = m_cellMeasured[static_cast<std::size_t>(r) * stride + k];
            // A cell already measured in this round is skipped, so repeated paints of the same
            // view cost only this check.
            if (round == m_columnRound[k]) continue;
            // The mark is set before the text is read, so empty cells also count as measured.
            round = m_columnRound[k];
            measured = true;
            const QString text = m_store.ShownText(c, r);
            if (text.isEmpty()) continue;
            int need = 0;
            if (c == 0) {
                // Example: a heading text of 40.3 pixels with a heading margin of 3 needs
                // ceil(46.3) + 1 = 48 pixels.
                need = static_cast<int>(std::ceil(headingMetrics.horizontalAdvance(text) + 2 * headMargin)) + 1;
            } else {
                auto it = m_textWidths.constFind(text);
                if (it == m_textWidths.cend()) it = m_textWidths.insert(text, cellMetrics.horizontalAdvance(text));
                need = static_cast<int>(std::ceil(*it + 2 * cellMargin)) + 1;
            }
            widest[k] = std::max(widest[k], need);
        }
    }
    // Nothing newly measured leaves every width as it is.
    if (!measured) return;
    bool headings = false;
    bool widened = false;
    for (const int c : shown) {
        const auto k = static_cast<std::size_t>(c);
        const bool stale = m_valueWidthStale[k];
        m_valueWidthStale[k] = false;
        // A column is skipped only if it needs no more and was not forgotten.
        if (widest[k] <= m_valueWidth[k] && !stale) continue;
        // After a reset the width is 0, so the column takes the widest of the rows now in view.
        m_valueWidth[k] = std::max(m_valueWidth[k], widest[k]);
        if (c == 0) {
            // The heading column's width is only flagged here; it is applied after the current
            // event.
            headings = headings || verticalHeader()->width() != RowHeadingPixels();
            continue;
        }
        // A column already at its width is not set again.
        if (columnWidth(c - 1) == ColumnPixels(c)) continue;
        m_settingWidth = true;
        setColumnWidth(c - 1, ColumnPixels(c));
        m_settingWidth = false;
        widened = true;
    }
    // The frozen view copies the new widths, and the sheet repaints at them.
    if (widened) {
        UpdateFrozen();
        viewport()->update();
    }
    // A wider heading column moves the sheet within the grid: that waits until the event in
    // progress (a paint, perhaps) is over.
    if (headings) QMetaObject::invokeMethod(this, [this] { ApplyHeadings(); }, Qt::QueuedConnection);
}

void SpreadGrid::MeasureShownRows() {
    // At most one measuring is queued at a time.
    if (m_measureQueued) return;
    m_measureQueued = true;
    // Posted at the normal priority, it runs before the paint that the change asked for (posted at
    // a low one), once for all the changes of this event.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_measureQueued = false;
            // While redrawing is off or the grid is hidden nothing is measured; resuming redraw
            // and showEvent queue a new one.
            if (m_redraw && isVisible()) MeasureRowsInView();
        },
        Qt::QueuedConnection);
}

bool SpreadGrid::viewportEvent(QEvent* event) {
    // The sheet is measured before each paint; cells already measured this round cost nothing.
    if (event->type() == QEvent::Paint) MeasureRowsInView();
    return QTableView::viewportEvent(event);
}

void SpreadGrid::ApplyHeadings() {
    horizontalHeader()->setVisible(m_showColHeaders);
    // Row headings show only with both the flag and column 0 shown in the store.
    const bool rowHeadings = m_showRowHeaders && m_store.ColShown(0);
    verticalHeader()->setVisible(rowHeadings);
    if (rowHeadings) {
        // Equal minimum and maximum fix the width, which GridHeader reports as its size hint.
        const int w = RowHeadingPixels();
        verticalHeader()->setMinimumWidth(w);
        verticalHeader()->setMaximumWidth(w);
    }
    // A negative height means none was set; the heading row then sizes itself. Example: 300 twips
    // at 15 twips per pixel is 20 pixels.
    const double h0 = m_store.RowHeight(0);
    if (h0 >= 0) {
        const int px = static_cast<int>(std::lround(h0 / TwipsPerPixel()));
        horizontalHeader()->setMinimumHeight(px);
        horizontalHeader()->setMaximumHeight(px);
    } else {
        horizontalHeader()->setMinimumHeight(0);
        horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    m_frozen->horizontalHeader()->setVisible(m_showColHeaders);
    // The headings' new sizes move the viewport; the frozen view follows it.
    updateGeometries();
    UpdateFrozen();
}

void SpreadGrid::SetColWidth(int col, double chars) {
    SizeValueWidths();
    // A width in characters clears any width set in twips, so ColumnPixels uses the characters
    // again.
    if (col >= 0 && col <= m_store.MaxCols()) m_setPixels[static_cast<std::size_t>(col)] = 0;
    m_store.SetColWidth(col, chars);
    ApplyColumn(col);
}

double SpreadGrid::ColWidthTwips(int col) const {
    // The width actually shown, 0 for a hidden column or hidden row headings.
    if (col == 0) return verticalHeader()->isVisible() ? verticalHeader()->width() * TwipsPerPixel() : 0.0;
    return m_store.ColShown(col) ? columnWidth(col - 1) * TwipsPerPixel() : 0.0;
}

void SpreadGrid::SetColWidthTwips(int col, double twips) {
    SizeValueWidths();
    // The store gets the width in characters, the inverse of ColumnPixels; columns 1 and on also
    // keep the exact pixels. Example: 1500 twips at 15 twips per pixel is 100 pixels, stored as 96
    // / 7 characters and 100 pixels.
    m_store.SetColWidth(col, std::max(0.0, twips / TwipsPerPixel() - 4) / CharUnitPixels());
    if (col >= 1 && col <= m_store.MaxCols())
        m_setPixels[static_cast<std::size_t>(col)] = twips > 0 ? static_cast<int>(std::lround(twips / TwipsPerPixel())) : 0;
    ApplyColumn(col);
}

// Every row including the heading row is measured in the cell font; the result is in characters.
double SpreadGrid::MaxTextColWidth(int col) const {
    // Tables fit their columns on every refill, mostly over texts measured before: each text is
    // measured once per font.
    const QFontMetricsF fm(font());
    if (m_textWidths.size() > kTextWidthCacheSize) m_textWidths.clear();
    double widest = 0;
    for (int r = 0; r <= m_store.MaxRows(); ++r) {
        const QString text = m_store.ShownText(col, r);
        if (text.isEmpty()) continue;
        auto it = m_textWidths.constFind(text);
        if (it == m_textWidths.cend()) it = m_textWidths.insert(text, fm.horizontalAdvance(text));
        widest = std::max(widest, *it);
    }
    return widest / CharUnitPixels();
}

// Fits a column to its cells in rows 1 to lastRow and to its heading, each with its own font and
// margins.
void SpreadGrid::FitColWidth(int col, int lastRow) {
    if (col < 1 || col > m_store.MaxCols()) return;
    if (m_textWidths.size() > kTextWidthCacheSize) m_textWidths.clear();
    const QFontMetricsF cellMetrics(font());
    double cells = 0;
    for (int r = 1; r <= std::min(lastRow, m_store.MaxRows()); ++r) {
        const QString text = m_store.ShownText(col, r);
        if (text.isEmpty()) continue;
        auto it = m_textWidths.constFind(text);
        if (it == m_textWidths.cend()) it = m_textWidths.insert(text, cellMetrics.horizontalAdvance(text));
        cells = std::max(cells, *it);
    }
    // The delegate leaves the focus frame's margin and a pixel on either side of a cell's text, and
    // the grid line takes a pixel of the cell; a heading has the style's heading margin on either
    // side.
    const int cellMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int headMargin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    const QString heading = m_store.ShownText(col, 0);
    const double head =
        heading.isEmpty() ? 0 : QFontMetricsF(horizontalHeader()->font()).horizontalAdvance(heading) + 2 * headMargin;
    // Example: a widest cell of 50 pixels with a cell margin of 3 needs 56, a heading of 40 with a
    // heading margin of 3 needs 46, so the column takes ceil(56) + 1 = 57 pixels.
    const double pixels = std::ceil(std::max(cells > 0 ? cells + 2 * cellMargin : 0.0, head)) + 1;
    // A column is 4 pixels wider than its width in characters (ApplyColumn).
    SetColWidth(col, std::max(pixels - 4 + 0.5, 1.0) / CharUnitPixels());
}

void SpreadGrid::FitColsToFirstRows(int firstCol, int lastCol) {
    const int rowPixels = std::max(1, verticalHeader()->defaultSectionSize());
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    // Enough rows to fill the screen's available height, plus one, or 50 without a screen.
    // Example: 1040 pixels at 20 per row is 53 rows.
    const int firstRows = shownOn ? shownOn->availableGeometry().height() / rowPixels + 1 : 50;
    for (int c = std::max(firstCol, 1); c <= std::min(lastCol, m_store.MaxCols()); ++c) FitColWidth(c, firstRows);
}

void SpreadGrid::SetColHidden(int col, bool hidden) {
    m_store.SetColHidden(col, hidden);
    ApplyColumn(col);
}

double SpreadGrid::RowHeight(int row) const {
    // Row 0 is the heading row's actual height.
    if (row == 0) return horizontalHeader()->height() * TwipsPerPixel();
    if (row < 1 || row > m_store.MaxRows()) return 0.0;
    return rowHeight(row - 1) * TwipsPerPixel();
}

void SpreadGrid::SetRowHeight(int row, double twips) {
    // The heading row cannot be dragged, so an unchanged height needs no new layout.
    if (row == 0 && m_store.RowHeight(0) == twips) return;
    m_store.SetRowHeight(row, twips);
    // The heading row's height is applied with the headings.
    if (row == 0) {
        ApplyHeadings();
        return;
    }
    if (row >= 1 && row <= m_store.MaxRows())
        setRowHeight(row - 1, static_cast<int>(std::lround(std::max(twips, 0.0) / TwipsPerPixel())));
}

void SpreadGrid::SetColsFrozen(int cols) {
    // A negative count is taken as 0.
    m_colsFrozen = std::max(cols, 0);
    UpdateFrozen();
}

void SpreadGrid::SetDisplayColHeaders(bool on) {
    m_showColHeaders = on;
    ApplyHeadings();
}

void SpreadGrid::SetDisplayRowHeaders(bool on) {
    m_showRowHeaders = on;
    ApplyHeadings();
}

void SpreadGrid::UpdateFrozen() {
    // There cannot be more frozen columns than columns.
    const int n = std::min(m_colsFrozen, m_store.MaxCols());
    if (n <= 0) {
        m_frozen->hide();
        return;
    }
    int width = 0;
    // Every column is set in the frozen view: the first n show unless hidden in the main view, all
    // others are hidden there, and the shown ones sum to the overlay's width.
    for (int c = 0; c < m_store.MaxCols(); ++c) {
        const bool inFrozen = c < n && !isColumnHidden(c);
        m_frozen->setColumnHidden(c, !inFrozen);
        if (inFrozen) {
            m_frozen->setColumnWidth(c, columnWidth(c));
            width += columnWidth(c);
        }
    }
    // Row height and heading row height are copied so the frozen rows line up with the sheet's.
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->horizontalHeader()->setMinimumHeight(horizontalHeader()->minimumHeight());
    m_frozen->horizontalHeader()->setMaximumHeight(horizontalHeader()->maximumHeight());
    // The overlay sits just right of the row headings, inside the frame, and spans the heading row
    // and the viewport.
    const int x = frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
    const int headerHeight = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    m_frozen->setGeometry(x, frameWidth(), width, viewport()->height() + headerHeight);
    // Frozen columns that are all hidden give width 0 and no overlay.
    m_frozen->setVisible(width > 0);
    // The guard keeps this alignment from being echoed back to the main view.
    m_syncingScroll = true;
    m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_syncingScroll = false;
}

void SpreadGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    UpdateFrozen();
    // A new size can bring rows and columns into view that need measuring.
    MeasureShownRows();
}

void SpreadGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    MeasureShownRows();
}

void SpreadGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Scrolling brings new rows or columns into view.
    MeasureShownRows();
}

void SpreadGrid::updateGeometries() {
    QTableView::updateGeometries();
    // The check covers layouts the constructor triggers before the frozen view exists.
    if (m_frozen) UpdateFrozen();
}

void SpreadGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Keep a cell to the right of the frozen columns clear of them.
    if (index.column() >= m_colsFrozen) QTableView::scrollTo(index, hint);
    else if (index.isValid()) QTableView::scrollTo(m_model->index(index.row(), m_colsFrozen < m_store.MaxCols() ? m_colsFrozen : index.column()), hint);
    // A cell still under the overlay after the base scroll is moved clear of it. Example: a cell
    // at x 30 under an overlay 100 wide lowers the scroll value by 70, which puts the cell at x
    // 100.
    if (m_colsFrozen > 0 && index.column() >= m_colsFrozen && m_frozen->isVisible()) {
        const int left = columnViewportPosition(index.column());
        const int frozenWidth = m_frozen->width();
        if (left < frozenWidth)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - frozenWidth);
    }
}

// --- Look --------------------------------------------------------------------------------------

void SpreadGrid::SetGridFont(const QString& name, double sizePoints, bool bold) {
    m_fontName = name;
    m_fontSize = sizePoints;
    const QFont f = MakeFont(name, sizePoints, bold);
    setFont(f);
    m_frozen->setFont(f);
    horizontalHeader()->setFont(f);
    verticalHeader()->setFont(f);
    m_frozen->horizontalHeader()->setFont(f);
    // Example: a font line height of 15.3 pixels gives rows of 16 + 4 = 20.
    const int rowPx = static_cast<int>(std::ceil(QFontMetricsF(f).height())) + 4;
    verticalHeader()->setDefaultSectionSize(rowPx);
    m_frozen->verticalHeader()->setDefaultSectionSize(rowPx);
    // The character unit follows the font, so every column width is applied again.
    ApplyAllColumns();
}

void SpreadGrid::SetBackColor(ColourValue colour) {
    m_backColor = colour;
    // The whole sheet changes; ContentChanged defers it while redrawing is off.
    ContentChanged({1, 1, m_store.MaxCols(), m_store.MaxRows()});
}

void SpreadGrid::SetGrayAreaBackColor(ColourValue colour) {
    // The viewport area outside the cells is filled from the Base colour, in both views.
    for (QTableView* view : {static_cast<QTableView*>(this), m_frozen}) {
        QPalette pal = view->viewport()->palette();
        pal.setColor(QPalette::Base, ToQColor(colour));
        view->viewport()->setPalette(pal);
        view->viewport()->setAutoFillBackground(true);
    }
}

void SpreadGrid::SetGridColor(ColourValue colour) {
    // The field is shared by both views' style, so both repaint.
    static_cast<GridLineStyle*>(m_style)->colour = ToQColor(colour).rgb();
    viewport()->update();
    m_frozen->viewport()->update();
}

// 0 means no frame; any other value gives a styled panel.
void SpreadGrid::SetBorderStyle(int style) { setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::StyledPanel); }

// --- Cursor, selection, clipboard --------------------------------------------------------------

void SpreadGrid::SetActiveCell(int col, int row) {
    // Only data cells can be active; headings and cells out of range are ignored.
    if (col < 1 || row < 1 || col > m_store.MaxCols() || row > m_store.MaxRows()) return;
    const QModelIndex idx = m_model->index(row - 1, col - 1);
    // NoUpdate moves the current cell without touching the selection.
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    scrollTo(idx);
}

int SpreadGrid::ActiveCol() const {
    const QModelIndex idx = currentIndex();
    // 0 when there is no current cell.
    return idx.isValid() ? idx.column() + 1 : 0;
}

int SpreadGrid::ActiveRow() const {
    const QModelIndex idx = currentIndex();
    return idx.isValid() ? idx.row() + 1 : 0;
}

void SpreadGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) emit ActiveCellChanged(current.column() + 1, current.row() + 1);
}

// Takes a point in the grid's own coordinates in twips and gives (col, row) counted from 1, with 0
// for a heading and (-1, -1) off every cell; the frozen view is tried first, as it lies over the
// sheet.
std::pair<int, int> SpreadGrid::CellFromPoint(double xTwips, double yTwips) const {
    const QPoint pos(static_cast<int>(std::floor(xTwips / TwipsPerPixel())),
                     static_cast<int>(std::floor(yTwips / TwipsPerPixel())));
    const auto inside = [&](const QWidget* w) { return w->isVisible() && w->geometry().contains(pos); };
    if (m_frozen->isVisible() && m_frozen->geometry().contains(pos)) {
        // The point in the frozen view's coordinates.
        const QPoint local = pos - m_frozen->pos();
        const QHeaderView* hh = m_frozen->horizontalHeader();
        if (hh->isVisible() && hh->geometry().contains(local)) {
            const int c = hh->logicalIndexAt(local.x() - hh->x());
            return c < 0 ? std::pair{-1, -1} : std::pair{c + 1, 0};
        }
        const QModelIndex idx = m_frozen->indexAt(local - m_frozen->viewport()->pos());
        return idx.isValid() ? std::pair{idx.column() + 1, idx.row() + 1} : std::pair{-1, -1};
    }
    const QHeaderView* hh = horizontalHeader();
    const QHeaderView* vh = verticalHeader();
    if (inside(hh)) {
        const int c = hh->logicalIndexAt(pos.x() - hh->x());
        return c < 0 ? std::pair{-1, -1} : std::pair{c + 1, 0};
    }
    if (inside(vh)) {
        const int r = vh->logicalIndexAt(pos.y() - vh->y());
        return r < 0 ? std::pair{-1, -1} : std::pair{0, r + 1};
    }
    const QRect vp = viewport()->geometry();
    // Left of and above the viewport, inside the frame, with a heading shown, is the corner: (0,
    // 0).
    if (pos.x() < vp.left() && pos.y() < vp.top() && pos.x() >= frameWidth() && pos.y() >= frameWidth() &&
        (hh->isVisible() || vh->isVisible()))
        return {0, 0};
    if (vp.contains(pos)) {
        // indexAt takes viewport coordinates.
        const QModelIndex idx = indexAt(pos - vp.topLeft());
        if (idx.isValid()) return {idx.column() + 1, idx.row() + 1};
    }
    return {-1, -1};
}

int SpreadGrid::TopRow() const {
    const int r = rowAt(0);
    // 0 when no row is at the top.
    return r < 0 ? 0 : r + 1;
}

void SpreadGrid::SetTopRow(int row) {
    if (row < 1 || row > m_store.MaxRows()) return;
    // Pending layout is done first, so the scroll range covers the row; the value is the 0-based
    // row, as rows scroll one by one.
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(row - 1);
}

void SpreadGrid::ShowCell(int col, int row) {
    if (row < 1 || row > m_store.MaxRows()) return;
    executeDelayedItemsLayout();
    // The column is clamped into 1 to MaxCols.
    const int c = std::clamp(col, 1, std::max(m_store.MaxCols(), 1)) - 1;
    scrollTo(m_model->index(row - 1, c));
}

void SpreadGrid::SetSelectionPolicy(SelectionPolicy policy) {
    switch (policy) {
        case SelectionPolicy::Block:
            setSelectionMode(ContiguousSelection);
            setSelectionBehavior(SelectItems);
            break;
        case SelectionPolicy::SingleRow:
            setSelectionMode(SingleSelection);
            setSelectionBehavior(SelectRows);
            break;
        case SelectionPolicy::SingleCell:
            setSelectionMode(SingleSelection);
            setSelectionBehavior(SelectItems);
            break;
    }
}

void SpreadGrid::SetSelection(GridBlock block) {
    const GridBlock b = Normalized(block);
    // The flag keeps OnUserSelection from taking this as the user's selection.
    m_settingSelection = true;
    const int r1 = std::max(b.row, 1), c1 = std::max(b.col, 1);
    // A block only over headings clears the view's selection, but m_block still keeps the
    // normalized block, heading row or column included.
    if (b.row2 >= r1 && b.col2 >= c1) {
        const QItemSelection sel(m_model->index(r1 - 1, c1 - 1), m_model->index(b.row2 - 1, b.col2 - 1));
        selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clearSelection();
    }
    m_settingSelection = false;
    m_block = b;
}

// The block last set or picked; it is not read back from the view.
std::optional<GridBlock> SpreadGrid::SelectedBlock() const { return m_block; }

void SpreadGrid::ClearGridSelection() {
    m_settingSelection = true;
    selectionModel()->clearSelection();
    m_settingSelection = false;
    m_block.reset();
}

void SpreadGrid::OnUserSelection() {
    if (m_settingSelection) return;
    const QModelIndexList picked = selectionModel()->selectedIndexes();
    if (picked.isEmpty()) {
        m_block.reset();
        return;
    }
    // The bounding box of every selected cell. Example: cells at 0-based (row 0, column 1) and
    // (row 2, column 3) give columns 2 to 4 and rows 1 to 3.
    GridBlock b{INT_MAX, INT_MAX, 0, 0};
    for (const QModelIndex& i : picked) {
        b.col = std::min(b.col, i.column() + 1);
        b.col2 = std::max(b.col2, i.column() + 1);
        b.row = std::min(b.row, i.row() + 1);
        b.row2 = std::max(b.row2, i.row() + 1);
    }
    m_block = b;
    emit BlockSelected(b.col, b.row, b.col2, b.row2);
}

void SpreadGrid::ClipboardCopy() {
    if (!m_block) return;
    const GridBlock b = *m_block;
    GridBlock shown = b;
    // The heading row is left out while column headings are hidden; the column filter drops hidden
    // columns, and column 0 while row headings are hidden.
    if (!m_showColHeaders && shown.row == 0) shown.row = 1;
    const bool rowHeadings = m_showRowHeaders && m_store.ColShown(0);
    const QString text = m_store.Clip(shown, [&](int col) { return col == 0 ? rowHeadings : m_store.ColShown(col); });
    QGuiApplication::clipboard()->setText(text);
}

// --- Sorting -----------------------------------------------------------------------------------

void SpreadGrid::Sort(GridBlock block, const std::vector<SortKey>& keys) {
    // Normalized can start the block at row 0 when column headings show.
    GridBlock b = Normalized(block);
    if (b.row == 0) b.row = 1;  // the heading row stays in place
    m_store.Sort(b, keys);
    ContentChanged(b);
}

// --- Virtual mode ------------------------------------------------------------------------------

void SpreadGrid::SetVirtualRows(int rowCount, RowProvider provider) {
    // Row count and values change wholesale, so the model is reset.
    m_model->beginResetModel();
    m_store.SetVirtual(std::max(rowCount, 0), std::move(provider));
    m_model->endResetModel();
    ForgetAllValueWidths();
    ApplyAllColumns();
    MeasureShownRows();
}

void SpreadGrid::RefreshVirtualRows() {
    // Cached virtual rows are dropped, then the whole sheet is marked changed.
    m_store.ClearVirtualRows();
    ContentChanged({1, 1, m_store.MaxCols(), m_store.MaxRows()});
}

// --- Mouse -------------------------------------------------------------------------------------

bool SpreadGrid::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse events are handled here; all else goes to the base class.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonDblClick)
        return QTableView::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return QTableView::eventFilter(watched, event);
    auto* me = static_cast<QMouseEvent*>(event);
    // Positions are mapped to the grid's coordinates, so every reported point and CellFromPoint
    // share one origin.
    const QPoint pos = w->mapTo(this, me->position().toPoint());
    const double tpp = TwipsPerPixel();
    const double x = pos.x() * tpp, y = pos.y() * tpp;
    const int shift = ShiftStateCode(me->modifiers());
    switch (type) {
        case QEvent::MouseButtonPress:
            // The press cell is kept for the click test at release.
            m_pressCell = CellFromPoint(x, y);
            emit MouseDown(MouseButtonCode(me->button()), shift, x, y);
            break;
        // A move reports every button held; press and release report the one button that changed.
        case QEvent::MouseMove: emit MouseMove(MouseButtonCode(me->buttons()), shift, x, y); break;
        case QEvent::MouseButtonRelease: {
            emit MouseUp(MouseButtonCode(me->button()), shift, x, y);
            const auto cell = CellFromPoint(x, y);
            // A click needs the left button, release on the same cell or heading as the press, and
            // a point on one. Example: a press and a release both on (3, 5) emit Click(3, 5); a
            // release on (4, 5) emits nothing.
            if (me->button() == Qt::LeftButton && cell == m_pressCell && cell.first >= 0)
                emit Click(cell.first, cell.second);
            // Reset, so a later release without a press here gives no click.
            m_pressCell = {-1, -1};
            break;
        }
        case QEvent::MouseButtonDblClick: {
            const auto cell = CellFromPoint(x, y);
            // The double-click's cell counts as pressed, so the release that follows can emit a
            // click too.
            m_pressCell = cell;
            if (me->button() == Qt::LeftButton && cell.first >= 0) emit DblClick(cell.first, cell.second);
            break;
        }
        default: break;
    }
    // Events are always passed on; the grid only reports them.
    return QTableView::eventFilter(watched, event);
}

}  // namespace orv
