// The grid control on the screen: the whole catalogue in one block, copying to the clipboard and
// back, hidden and frozen columns, locks, the cell under the mouse and clicks, heading heights,
// column widths from text and from the values shown, sorting and rows read on demand.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include "platform/ui/SpreadGrid.h"

using namespace orv;

namespace {

// Row ending used by every block text here; Clip returns rows ending the same way, so the expected
// strings below can be compared with it directly.
const QString CRLF = QStringLiteral("\r\n");

// Builds a tab-separated block whose cells read "r<row>c<col>" with one-based numbers, each row
// ending in CRLF; CatalogueText(2, 2) gives "r1c1\tr1c2\r\nr2c1\tr2c2\r\n", so any cell's expected
// text follows from its position.
QString CatalogueText(int rows, int cols) {
    QString text;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            // A tab goes before every cell but the first, so a row of n cells has n-1 tabs and no
            // trailing tab.
            if (c > 1) text += QLatin1Char('\t');
            text += QStringLiteral("r%1c%2").arg(r).arg(c);
        }
        text += CRLF;
    }
    return text;
}

// The press and the release are delivered synchronously with sendEvent, so the grid's handlers
// have run when Click returns; the release reports NoButton as the buttons still held.
void Click(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), QPointF(w->mapToGlobal(pos)), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A grid of 500 by 300 pixels that is shown and has handled its pending events, so the headers,
// viewport and section positions exist before a test measures or clicks.
struct Shown {
    SpreadGrid grid;
    Shown() {
        grid.resize(500, 300);
        grid.show();
        QApplication::processEvents();
    }
    // Twips of a point in a widget of the grid.
    std::pair<double, double> Twips(QWidget* w, QPoint p) const {
        // mapTo walks from the child widget up to the grid; the const_cast is needed only because
        // mapTo takes a non-const parent while this method is const.
        const QPoint g = w->mapTo(const_cast<SpreadGrid*>(&grid), p);
        // Each pixel counts as 15 twips, the scale CellFromPoint is fed with throughout; a point
        // at (10, 4) in grid coordinates becomes (150, 60).
        return {g.x() * 15.0, g.y() * 15.0};
    }
};

// Counts the paint events of the watched widgets and gathers the viewport's painted region.
struct PaintCounter : QObject {
    // Paint events per watched object; regions unions their regions, so a bounding rect covers
    // everything repainted since the last Reset.
    std::map<QObject*, int> paints;
    std::map<QObject*, QRegion> regions;
    void Watch(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints[watched];
            regions[watched] += static_cast<QPaintEvent*>(event)->region();
        }
        // Returning false passes every event on to its widget, so watching never changes what gets
        // painted.
        return false;
    }
    void Reset() {
        paints.clear();
        regions.clear();
    }
};

// Numeric cells of 1.5 + 0.001 * (7r + 13c + seed) with five decimals; each seed step shifts every
// cell by 0.001, so a new seed changes every text. For r = 40, c = 4, seed = 2: 1.5 + 0.334 =
// "1.83400".
QString ValuesText(int rows, int cols, int seed) {
    QString text;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (c > 1) text += QLatin1Char('\t');
            text += QString::number(1.5 + 0.001 * (r * 7 + c * 13 + seed), 'f', 5);
        }
        text += CRLF;
    }
    return text;
}

}  // namespace

// A table's refill of its values, as the per-glass tables do on every move: one repaint of the
// changed cells, nothing else, and the same picture as the whole grid painted afresh.
TEST(SpreadGridFill, RefillRepaintsTheChangedCellsOnceAndShowsWhatAFullPaintShows) {
    Shown s;
    SpreadGrid& g = s.grid;
    // Building with redraw off lets sizes, headings, values and colours all land before any paint;
    // blocks are {first column, first row, last column, last row}, with row 0 the heading row.
    g.SetReDraw(false);
    g.SetMaxCols(6);
    g.SetMaxRows(40);
    g.SetClip({0, 0, 6, 0}, "Line\tWave\tName\tn\tdn\tdn2" + CRLF);
    // Columns 1-2 and 3-6 get different seeds, and only the second block is refilled below.
    g.SetClip({1, 1, 2, 40}, ValuesText(40, 2, 0));
    g.SetClip({3, 1, 6, 40}, ValuesText(40, 4, 1));
    g.SetBlockBackColor({1, 1, 2, 40}, 0xE0E0E0);
    // Freezing a column makes the grid hold a child QTableView for it, which the lookup below
    // finds.
    g.SetColsFrozen(1);
    g.SetReDraw(true);
    // Settle: the delayed layout and the first paint of every part.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // value(0) gives nullptr when there is no QTableView child, so the ASSERT stops the test
    // before any dereference.
    auto* frozen = g.findChildren<QTableView*>().value(0);
    ASSERT_NE(frozen, nullptr);
    ASSERT_TRUE(frozen->isVisible());
    ASSERT_TRUE(g.verticalScrollBar()->isVisible());

    // The viewport is expected to repaint; every widget in others is expected to get no paint at
    // all.
    PaintCounter counter;
    const std::vector<QWidget*> others{g.horizontalHeader()->viewport(), g.verticalHeader()->viewport(),
                                       g.verticalScrollBar(), frozen->viewport(),
                                       frozen->horizontalHeader()->viewport()};
    counter.Watch(g.viewport());
    for (QWidget* w : others) counter.Watch(w);
    // Two seeds, so the second refill replaces texts that were already replaced once.
    for (int seed : {2, 3}) {
        counter.Reset();
        g.SetReDraw(false);
        g.SetClip({3, 1, 6, 40}, ValuesText(40, 4, seed));
        g.SetReDraw(true);
        QApplication::processEvents();
        // The whole block written between SetReDraw(false) and SetReDraw(true) is expected to
        // produce exactly one viewport paint.
        EXPECT_EQ(counter.paints[g.viewport()], 1) << "one repaint for the whole fill";
        for (QWidget* w : others) EXPECT_EQ(counter.paints[w], 0) << w->metaObject()->className() << " seed " << seed;
        // columnViewportPosition(2) is the left edge of grid column 3, the first column rewritten;
        // the painted area must lie between it and the viewport's right edge.
        const int left = g.columnViewportPosition(2);
        const QRect changed(left, 0, g.viewport()->width() - left, g.viewport()->height());
        EXPECT_TRUE(changed.contains(counter.regions[g.viewport()].boundingRect()))
            << "columns 1 and 2 keep their pixels";
        // Model index (39, 5) is grid row 40, column 6, the block's fourth column, so c = 4: 1.5 +
        // 0.001 * (280 + 52 + seed).
        EXPECT_EQ(g.model()->index(39, 5).data().toString(), QString::number(1.5 + 0.001 * (280 + 52 + seed), 'f', 5));

        // What the screen shows after the partial repaint is what a full paint draws.
        const QImage shown = g.screen()->grabWindow(g.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage full = g.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), full.size());
        EXPECT_TRUE(shown == full) << "seed " << seed;
    }

    // New headings repaint the heading row too.
    counter.Reset();
    g.SetReDraw(false);
    // Only the headings of columns 3 to 6 change; the heading bar must repaint for them.
    g.SetClip({3, 0, 6, 0}, "n1\tdn1\tdn21\tx" + CRLF);
    g.SetReDraw(true);
    QApplication::processEvents();
    EXPECT_GE(counter.paints[g.horizontalHeader()->viewport()], 1);
    EXPECT_TRUE(g.screen()->grabWindow(g.winId()).toImage().convertToFormat(QImage::Format_RGB32) ==
                g.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// A refill that keeps most texts repaints only the cells that changed, and none when nothing did.
TEST(SpreadGridFill, RefillRepaintsOnlyCellsWhoseTextChanged) {
    Shown s;
    SpreadGrid& g = s.grid;
    g.SetMaxCols(4);
    g.SetMaxRows(10);
    // Widths here are in characters; the later width tests turn 4 characters into pixels as 4
    // advances of '0' plus 4.
    g.SetColWidth(3, 12);  // wide enough for the changed texts: no column widens
    g.SetClip({1, 1, 4, 10}, ValuesText(10, 4, 0));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    PaintCounter counter;
    counter.Watch(g.viewport());
    counter.Watch(g.horizontalHeader()->viewport());

    g.SetReDraw(false);
    // Identical texts written again are expected to cause no viewport paint.
    g.SetClip({1, 1, 4, 10}, ValuesText(10, 4, 0));
    g.SetReDraw(true);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints[g.viewport()], 0) << "the same texts again";

    // Rows 4 and 6 of column 3 change; column 1's heading is written with its own letter.
    QStringList rows = ValuesText(10, 4, 0).split(CRLF);
    for (int r : {3, 5}) {
        QStringList cells = rows[r].split(QLatin1Char('\t'));
        // Index 2 of the split row is grid column 3.
        cells[2] = QStringLiteral("changed %1").arg(r);
        rows[r] = cells.join(QLatin1Char('\t'));
    }
    g.SetReDraw(false);
    g.SetClip({1, 1, 4, 10}, rows.join(CRLF));
    g.SetReDraw(true);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints[g.viewport()], 1);
    const QRect top = g.visualRect(g.model()->index(3, 2));
    const QRect bottom = g.visualRect(g.model()->index(5, 2));
    const QRect painted = counter.regions[g.viewport()].boundingRect();
    EXPECT_TRUE(painted.contains(top.united(bottom))) << "the changed cells are shown";
    // The extra 2 and 3 pixels leave room for grid lines around the changed cells.
    EXPECT_LE(painted.width(), top.width() + 2) << "the other columns keep their pixels";
    EXPECT_LE(painted.height(), bottom.bottom() - top.top() + 3) << "the other rows keep their pixels";
    EXPECT_EQ(g.model()->index(5, 2).data().toString(), "changed 5");
    EXPECT_TRUE(g.screen()->grabWindow(g.winId()).toImage().convertToFormat(QImage::Format_RGB32) ==
                g.grab().toImage().convertToFormat(QImage::Format_RGB32));

    counter.Reset();
    // A heading written outside SetReDraw is expected to reach the model without any viewport
    // paint.
    g.SetClip({1, 0, 1, 0}, "A" + CRLF);
    QApplication::processEvents();
    EXPECT_EQ(g.model()->headerData(0, Qt::Horizontal).toString(), "A");
    EXPECT_EQ(counter.paints[g.viewport()], 0);
}

TEST(SpreadGridFill, WholeCatalogueInOneBlock) {
    SpreadGrid grid;
    grid.SetReDraw(false);
    grid.SetMaxCols(60);
    grid.SetMaxRows(3000);
    // -1 as the far corner stands for the last column and row, so the block covers all 60 by 3000
    // cells from (1, 1).
    grid.SetClip({1, 1, -1, -1}, CatalogueText(3000, 60));
    grid.SetReDraw(true);
    EXPECT_EQ(grid.model()->rowCount(), 3000);
    EXPECT_EQ(grid.model()->columnCount(), 60);
    // Text takes the column first, then the row, both one-based; model indexes below are row first
    // and zero-based.
    EXPECT_EQ(grid.Text(60, 3000), "r3000c60");
    EXPECT_EQ(grid.model()->index(1499, 29).data().toString(), "r1500c30");
    // No heading text was written, so column headings are empty while row headings show their
    // one-based row number.
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "") << "no heading set, none shown";
    EXPECT_EQ(grid.model()->headerData(2, Qt::Vertical).toString(), "3");
}

TEST(SpreadGridClipboard, CopiedBlockRoundTripsAndLeavesNoSelection) {
    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(4);
    // The block starts at column 0, so "    [C]" lands in the corner and the copy is expected to
    // begin with it.
    grid.SetClip({0, 0, 3, 0}, "    [C]\tnd\tVd\tP" + CRLF);
    grid.SetClip({0, 1, 3, 4}, "a\t1.5\t64\t.5" + CRLF + "b\t1.6\t40\t" + CRLF + "c\t\t\t" + CRLF + "d\t2\t20\t.6" + CRLF);
    // The table popup's copy: every column of rows 0 to the last, select, copy, clear.
    grid.SetSelection({-1, 0, -1, grid.MaxRows()});
    grid.ClipboardCopy();
    grid.ClearGridSelection();
    const QString copied = QGuiApplication::clipboard()->text();
    // The copy is expected to be the same text Clip returns for the whole block, corner and
    // headings included.
    EXPECT_EQ(copied, grid.Clip({0, 0, 3, 4}));
    EXPECT_TRUE(copied.startsWith("    [C]\tnd\tVd\tP" + CRLF));
    EXPECT_TRUE(copied.endsWith("d\t2\t20\t.6" + CRLF));
    EXPECT_FALSE(grid.SelectedBlock().has_value());
    EXPECT_TRUE(grid.selectionModel()->selectedIndexes().isEmpty());

    SpreadGrid other;
    other.SetMaxCols(3);
    other.SetMaxRows(4);
    // Pasting the copied text into a grid of the same size and reading it back gives the same
    // text: copy and fill round-trip.
    other.SetClip({0, 0, 3, 4}, copied);
    EXPECT_EQ(other.Clip({0, 0, 3, 4}), copied);
}

TEST(SpreadGridClipboard, HiddenColumnsAndHiddenHeadingsStayOutOfTheCopy) {
    SpreadGrid grid;
    grid.SetMaxCols(4);
    grid.SetMaxRows(2);
    grid.SetClip({1, 0, 4, 2}, "ID\tName\tCode\tSource" + CRLF + "17\tF2\t620364\tSCHOTT" + CRLF + "18\tK7\t511604\tSCHOTT" + CRLF);
    // Two ways to hide: SetColHidden for grid column 1 and a width of 0 for grid column 3, which
    // are model columns 0 and 2.
    grid.SetColHidden(1, true);
    grid.SetColWidth(3, 0);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_FALSE(grid.isColumnHidden(1));
    // Row headings off and column headings still on: the copy holds the heading row, but only for
    // visible columns.
    grid.SetDisplayRowHeaders(false);
    grid.SetSelection({-1, 0, -1, 2});
    grid.ClipboardCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Name\tSource" + CRLF + "F2\tSCHOTT" + CRLF + "K7\tSCHOTT" + CRLF);
    EXPECT_EQ(grid.Text(1, 2), "18") << "a hidden cell keeps its text";
    // With column headings not displayed, the heading row drops out of the copy too.
    grid.SetDisplayColHeaders(false);
    grid.ClipboardCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "F2\tSCHOTT" + CRLF + "K7\tSCHOTT" + CRLF);
    // A width above zero shows the column again.
    grid.SetColWidth(3, 6);
    EXPECT_FALSE(grid.isColumnHidden(2));
}

TEST(SpreadGridCells, LockedCellsRefuseEditingWhileProtected) {
    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(3);
    // Columns 1-3 of rows 1-2 are locked; model row 2 is grid row 3 and stays editable.
    grid.SetLock({1, 1, 3, 2}, true);
    QAbstractItemModel* m = grid.model();
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(2, 0)) & Qt::ItemIsEditable) << "unlocked cells take typing";
    EXPECT_FALSE(m->setData(m->index(0, 0), "typed"));
    EXPECT_TRUE(m->setData(m->index(2, 2), "typed"));
    EXPECT_EQ(grid.Text(3, 3), "typed");
    // Turning protection off lifts every lock; locks apply again once it is back on.
    grid.SetProtect(false);
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    grid.SetProtect(true);
    grid.SetColFormat(3, {CellKind::StaticText});
    EXPECT_FALSE(m->flags(m->index(2, 2)) & Qt::ItemIsEditable) << "static text is never edited";
}

TEST(SpreadGridCells, OpenEditorTakesTheTextOfABlockFill) {
    Shown s;
    SpreadGrid& g = s.grid;
    g.SetMaxCols(3);
    g.SetMaxRows(3);
    // The edited index (1, 1) is grid column 2, row 2, the active cell, which receives "new" from
    // the block written below.
    g.SetActiveCell(2, 2);
    g.edit(g.model()->index(1, 1));
    QApplication::processEvents();
    auto* editor = g.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    g.SetClip({1, 1, 3, 3}, "a\tb\tc" + CRLF + "d\tnew\tf" + CRLF + "g\th\ti" + CRLF);
    EXPECT_EQ(editor->text(), "new");
}

TEST(SpreadGridMouse, CellUnderThePointAndClicksWithColumnAndRow) {
    Shown s;
    SpreadGrid& g = s.grid;
    g.SetMaxCols(5);
    g.SetMaxRows(3);
    std::vector<std::pair<int, int>> clicks;
    // Click reports (column, row); MouseDown reports a button number, expected to be 2 for the
    // right button.
    QObject::connect(&g, &SpreadGrid::Click, [&](int c, int r) { clicks.emplace_back(c, r); });
    int downButton = 0;
    QObject::connect(&g, &SpreadGrid::MouseDown, [&](int b, int, double, double) { downButton = b; });

    // Model index (1, 2) is row 2, column 3 in grid numbers.
    const QRect cell = g.visualRect(g.model()->index(1, 2));  // column 3, row 2
    const auto [cx, cy] = s.Twips(g.viewport(), cell.center());
    EXPECT_EQ(g.CellFromPoint(cx, cy), std::make_pair(3, 2));
    QHeaderView* hh = g.horizontalHeader();
    const auto [hx, hy] = s.Twips(hh->viewport(), QPoint(hh->sectionViewportPosition(1) + 5, 5));
    // A point on the column heading bar gives row 0, one on the row heading bar gives column 0,
    // and the corner gives (0, 0).
    EXPECT_EQ(g.CellFromPoint(hx, hy), std::make_pair(2, 0));
    QHeaderView* vh = g.verticalHeader();
    const auto [vx, vy] = s.Twips(vh->viewport(), QPoint(5, vh->sectionViewportPosition(2) + 3));
    EXPECT_EQ(g.CellFromPoint(vx, vy), std::make_pair(0, 3));
    EXPECT_EQ(g.CellFromPoint((g.frameWidth() + 2) * 15.0, (g.frameWidth() + 2) * 15.0), std::make_pair(0, 0));
    const auto [bx, by] = s.Twips(g.viewport(), QPoint(5, g.viewport()->height() - 3));
    // Three rows leave empty viewport space below them, where CellFromPoint gives (-1, -1).
    EXPECT_EQ(g.CellFromPoint(bx, by), std::make_pair(-1, -1)) << "below the last row";

    Click(g.viewport(), cell.center());
    Click(hh->viewport(), QPoint(hh->sectionViewportPosition(4) + 5, 5));
    Click(g.viewport(), cell.center(), Qt::RightButton);
    EXPECT_EQ(downButton, 2);
    // The heading click reports row 0; the right-button press sets MouseDown but adds no Click.
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{3, 2}, {5, 0}})) << "no click for the right button";
}

TEST(SpreadGridLayout, FrozenColumnsStayInViewWhenTheSheetScrolls) {
    Shown s;
    SpreadGrid& g = s.grid;
    g.SetMaxCols(40);
    g.SetMaxRows(5);
    // With column 1 hidden and two columns frozen, the frozen view shows only model column 1, so
    // its width equals that column's.
    g.SetColHidden(1, true);
    g.SetColsFrozen(2);
    QApplication::processEvents();
    auto* frozen = g.findChildren<QTableView*>().value(0);
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_TRUE(frozen->isColumnHidden(0)) << "hidden column 1 stays hidden";
    EXPECT_FALSE(frozen->isColumnHidden(1));
    EXPECT_TRUE(frozen->isColumnHidden(2));
    EXPECT_EQ(frozen->width(), g.columnWidth(1));
    // Scrolling to the far right must leave the frozen column in place and still resolving to grid
    // column 2.
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    const QPoint inFrozen = frozen->viewport()->mapTo(&g, frozen->visualRect(g.model()->index(0, 1)).center());
    EXPECT_EQ(g.CellFromPoint(inFrozen.x() * 15.0, inFrozen.y() * 15.0), std::make_pair(2, 1));
    g.SetColsFrozen(0);
    EXPECT_FALSE(frozen->isVisible());
}

TEST(SpreadGridLayout, WidthsInCharactersHeadingRowHeightAndActiveCell) {
    Shown s;
    SpreadGrid& g = s.grid;
    g.SetMaxCols(3);
    g.SetMaxRows(4);
    g.SetClip({1, 1, 2, 4}, "x\tB1" + CRLF + "x\tA-longer-coefficient" + CRLF + "x\t" + CRLF + "x\tC" + CRLF);
    // MaxTextColWidth is in character units: times the advance of '0' it equals the text's pixel
    // advance, as checked below.
    const double need = g.MaxTextColWidth(2);
    g.SetColWidth(2, need * 1.1);
    const QFontMetrics fm(g.font());
    EXPECT_GE(g.columnWidth(1), fm.horizontalAdvance("A-longer-coefficient"));
    EXPECT_LT(g.columnWidth(1), fm.horizontalAdvance("A-longer-coefficient") * 1.3);
    // A new font measures the texts again in that font.
    g.SetGridFont(g.GridFontName(), g.GridFontSize() * 2);
    EXPECT_NEAR(g.MaxTextColWidth(2), need, need * 0.2) << "character units scale with the font";
    EXPECT_NEAR(g.MaxTextColWidth(2) * QFontMetricsF(g.font()).horizontalAdvance(QLatin1Char('0')),
                QFontMetricsF(g.font()).horizontalAdvance("A-longer-coefficient"), 0.01);
    g.SetGridFont(g.GridFontName(), g.GridFontSize() / 2);
    // 1500 twips at 15 per pixel is 100 pixels.
    g.SetColWidthTwips(3, 1500);
    EXPECT_EQ(g.columnWidth(2), 100);
    EXPECT_NEAR(g.ColWidthTwips(3), 1500, 15);

    const double row1 = g.RowHeight(1);
    g.SetRowHeight(0, 2 * row1);
    QApplication::processEvents();
    EXPECT_NEAR(g.RowHeight(0), 2 * row1, 15);
    g.SetRowHeight(2, 3 * row1);
    EXPECT_NEAR(g.RowHeight(2), 3 * row1, 15);

    std::pair<int, int> active{0, 0};
    QObject::connect(&g, &SpreadGrid::ActiveCellChanged, [&](int c, int r) { active = {c, r}; });
    // SetActiveCell emits ActiveCellChanged with (column, row) and makes no selection.
    g.SetActiveCell(1, 3);
    EXPECT_EQ(active, std::make_pair(1, 3));
    EXPECT_EQ(g.ActiveRow(), 3);
    EXPECT_TRUE(g.selectionModel()->selectedIndexes().isEmpty()) << "the active cell is not a selection";
}

// The heading bars keep the thickness the grid gives them as rows come and go; without one they
// fit their headings.
TEST(SpreadGridLayout, HeadingBarsKeepTheirSetThicknessOrFitTheirHeadings) {
    Shown s;
    SpreadGrid& g = s.grid;
    g.SetMaxCols(3);
    g.SetMaxRows(5);
    QApplication::processEvents();
    // Height of the heading bar with one-line headings, before a two-line heading grows it.
    const int oneLine = g.horizontalHeader()->height();
    g.SetText(1, 0, "two\nlines");
    QApplication::processEvents();
    EXPECT_GT(g.horizontalHeader()->height(), oneLine) << "a free heading row fits a two-line heading";

    // Setting the heading row height and the row-heading width fixes both, so neither may move as
    // the row count changes.
    g.SetRowHeight(0, 3 * g.RowHeight(1));
    g.SetColWidth(0, 12);
    const int rowPx = g.rowHeight(0);
    const int headWidth = g.verticalHeader()->width();
    // 1000 rows need more digits in the row headings than 7 or 40, yet the set width must hold.
    for (int rows : {40, 2, 1000, 7}) {
        g.SetMaxRows(rows);
        QApplication::processEvents();
        EXPECT_EQ(g.horizontalHeader()->height(), 3 * rowPx) << rows << " rows";
        EXPECT_EQ(g.verticalHeader()->width(), headWidth) << rows << " rows";
        // The viewport starts right after the frame plus the heading bars, so fixed bars also fix
        // its origin.
        EXPECT_EQ(g.viewport()->geometry().left(), g.frameWidth() + headWidth);
        EXPECT_EQ(g.viewport()->geometry().top(), g.frameWidth() + 3 * rowPx);
    }
}

TEST(SpreadGridSort, HeadingSortKeepsRowsTogetherAndTheHeadingRow) {
    SpreadGrid g;
    g.SetMaxCols(3);
    g.SetMaxRows(3);
    g.SetClip({1, 0, 3, 3}, "#\tGlass\tVd" + CRLF + "1\tN-BK7\t64.17" + CRLF + "2\tF2\t36.37" + CRLF + "3\tSF6\t25.43" + CRLF);
    // Sorting the whole sheet on column 3 with true puts 25.43 first: ascending, as the expected
    // text shows, with row 0 left in place and each row moving whole.
    g.Sort({0, 0, -1, -1}, {{3, true}});
    EXPECT_EQ(g.Clip({1, 0, 3, 3}), "#\tGlass\tVd" + CRLF + "3\tSF6\t25.43" + CRLF + "2\tF2\t36.37" + CRLF +
                                         "1\tN-BK7\t64.17" + CRLF);
    // false sorts column 1 descending; "3" was already first, so row 1 still holds SF6.
    g.Sort({0, 0, -1, -1}, {{1, false}});
    EXPECT_EQ(g.Text(2, 1), "SF6");
    EXPECT_EQ(g.model()->index(0, 1).data().toString(), "SF6");
}

TEST(SpreadGridVirtual, OnlyRowsInViewAreRead) {
    Shown s;
    SpreadGrid& g = s.grid;
    g.SetMaxCols(2);
    int reads = 0;
    QString suffix;
    // The callback gets a row number and returns that row's texts; reads counts every call.
    g.SetVirtualRows(3000, [&](int row) {
        ++reads;
        return QStringList{QString::number(row), QStringLiteral("glass %1").arg(row) + suffix};
    });
    // repaint paints synchronously, so the rows in view have been read when it returns.
    g.repaint();
    EXPECT_GT(reads, 0);
    EXPECT_LT(reads, 100) << "a screenful, not the catalogue";
    // A row out of view is read through the callback when its text is asked for.
    EXPECT_EQ(g.Text(2, 2999), "glass 2999");
    g.SetTopRow(1500);
    EXPECT_EQ(g.TopRow(), 1500);
    // The suffix changes after the first reads, so a second read shows in the texts.
    suffix = QStringLiteral(" again");
    reads = 0;
    g.RefreshVirtualRows();
    EXPECT_LT(reads, 100) << "the rows in view are read again (their widths measured), no more";
    reads = 0;
    EXPECT_EQ(g.Text(2, 2999), "glass 2999 again") << "a row read before is read again when asked for";
    // Asking for one row's text makes exactly one call.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(g.Text(1, 1500), "1500");
}

namespace {

// Whether the grid shows a cell's text whole: the item delegate elides a text wider than the cell
// less its margins.
bool ShowsWhole(const SpreadGrid& grid, int col, int row) {
    const QString text = grid.ShownText(col, row);
    // elidedText returns the text unchanged only when it fits the width given, and each side loses
    // the margin; if the metric were 2, a 100-pixel column would leave 94 pixels.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return grid.fontMetrics().elidedText(text, Qt::ElideRight, grid.columnWidth(col - 1) - 2 * margin) == text;
}

// The cells of rows in view that the grid cuts, as "column:text".
std::vector<std::string> CutCellsInView(const SpreadGrid& grid) {
    std::vector<std::string> cut;
    const int first = grid.TopRow();
    // rowAt is zero-based, so + 1 gives the one-based row at the viewport's bottom.
    int last = grid.rowAt(grid.viewport()->height() - 1) + 1;
    // Below the last row rowAt gives -1, so last comes out 0 and falls back to the last row.
    if (last <= 0) last = grid.MaxRows();
    for (int r = first; r <= last; ++r)
        for (int c = 1; c <= grid.MaxCols(); ++c)
            if (!grid.isColumnHidden(c - 1) && !ShowsWhole(grid, c, r))
                cut.push_back(std::to_string(c) + ":" + grid.ShownText(c, r).toStdString());
    return cut;
}

// Pairs sorted by their power sum, as the doublet designer lists them: small sums first, sums of
// five digits at the end; the row's texts as a record set gives them (the column rounds them).
QStringList PairRow(int row, int rows, bool large) {
    // With large set, only the last 20 rows get five-digit sums rising by 1093.33333 a row; the
    // last row gives 10000 + 20 * 1093.33333 = 31866.6666, shown with three decimals as
    // "31866.667".
    const double sum = large && row > rows - 20 ? 10000.0 + 1093.33333 * (row - rows + 20) : 5.0 + row * 0.001;
    return {QString::number(row), QStringLiteral("GLASS%1").arg(row), QString::number(sum, 'g', 15)};
}

}  // namespace

// A sheet fitted to its first rows, as the designer's pair sheet is: the wider values further down
// widen their column as they come into view (only the rows shown are read), never cut, in the
// frozen part too; the user cannot drag the column narrower than them; a refill with narrower
// values narrows it back to its width set.
TEST(SpreadGridWidths, ValuesWidenTheirColumnAsTheyComeIntoViewAndNeverShowCut) {
    Shown s;
    SpreadGrid& g = s.grid;
    constexpr int kRows = 30000;
    bool large = true;
    int reads = 0;
    g.SetMaxCols(3);
    g.SetVirtualRows(kRows, [&](int row) {
        ++reads;
        return PairRow(row, kRows, large);
    });
    // Column 3 shows floats with three decimals; column 2 holds static text.
    g.SetColFormat(3, ColumnFormat{CellKind::Float, 3});
    g.SetColFormat(2, ColumnFormat{CellKind::StaticText, 0});
    for (int c = 2; c <= 3; ++c) g.FitColWidth(c, 30);
    g.SetColHidden(1, true);
    g.SetColsFrozen(2);
    auto* frozen = g.findChildren<QTableView*>().value(0);
    ASSERT_NE(frozen, nullptr);
    g.repaint();
    // Model column 2 is grid column 3, the float column whose width the test follows.
    const int fitted = g.columnWidth(2);
    EXPECT_EQ(CutCellsInView(g), std::vector<std::string>{});

    // ShowCell scrolls the last row into view, where the five-digit sums are.
    g.ShowCell(3, kRows);
    g.repaint();
    ASSERT_EQ(g.ShownText(3, kRows), "31866.667");
    EXPECT_EQ(CutCellsInView(g), std::vector<std::string>{}) << "rows " << g.TopRow() << " to the end";
    EXPECT_GT(g.columnWidth(2), fitted);
    EXPECT_LT(reads, 200) << "a screenful or two is read and measured, not the sheet";
    // The frozen view's column 1 is grid column 2, the names, and must keep the sheet's width for
    // it.
    EXPECT_EQ(frozen->columnWidth(1), g.columnWidth(1)) << "the frozen names keep the sheet's width";

    const int widened = g.columnWidth(2);
    // A drag narrower than the values is refused; a wider one is kept.
    g.horizontalHeader()->resizeSection(2, fitted / 2);
    EXPECT_EQ(g.columnWidth(2), widened) << "dragged no narrower than its values";
    g.horizontalHeader()->resizeSection(2, widened + 30);
    EXPECT_EQ(g.columnWidth(2), widened + 30) << "but wider at will";

    // Once large is false every row holds a small sum, so re-reading the rows in view lets the
    // column narrow.
    large = false;
    g.RefreshVirtualRows();
    g.repaint();
    EXPECT_LT(g.columnWidth(2), widened) << "narrower values: a narrower column";
    EXPECT_EQ(CutCellsInView(g), std::vector<std::string>{});
}

// Cells written in blocks: a value out of view widens its column when it is scrolled to; a heading
// row written afterwards changes no width; a narrower refill narrows the column back; a wider value
// in view widens it before the next paint.
TEST(SpreadGridWidths, BlockValuesWidenTheirColumnAndANarrowerRefillNarrowsIt) {
    Shown s;
    SpreadGrid& g = s.grid;
    g.SetMaxCols(2);
    g.SetMaxRows(200);
    g.SetColWidth(1, 4);
    g.SetColWidth(2, 4);
    // Writes 200 rows: the row number in column 1 and "1.5" in column 2, except row 200, which
    // gets last.
    const auto fill = [&](const QString& last) {
        QString text;
        for (int r = 1; r <= 200; ++r) text += QStringLiteral("%1\t%2").arg(r).arg(r == 200 ? last : QStringLiteral("1.5")) + CRLF;
        g.SetClip({1, 1, 2, 200}, text);
    };
    fill(QStringLiteral("-12345.678901"));
    g.repaint();
    // Four '0' advances rounded, plus 4 pixels; an advance of 7.0 gives 28 + 4 = 32.
    const int set = static_cast<int>(std::lround(4 * QFontMetricsF(g.font()).horizontalAdvance(QLatin1Char('0')))) + 4;
    EXPECT_EQ(g.columnWidth(1), set) << "row 200 is out of view";
    g.ShowCell(2, 200);
    g.repaint();
    EXPECT_TRUE(ShowsWhole(g, 2, 200));
    EXPECT_GT(g.columnWidth(1), set);
    const int widened = g.columnWidth(1);
    // Headings written after the widening are expected to leave the width alone.
    g.SetClip({1, 0, 2, 0}, "n\tvalue" + CRLF);
    g.repaint();
    EXPECT_EQ(g.columnWidth(1), widened);

    // A refill whose widest value is "2.5" brings column 2 back to its set width.
    fill(QStringLiteral("2.5"));
    g.repaint();
    EXPECT_EQ(g.columnWidth(1), set);
    EXPECT_EQ(CutCellsInView(g), std::vector<std::string>{});

    // A wider value written into a row in view widens its column before the sheet paints again:
    // what the screen then shows is what a full paint draws.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // A wider value in the top row, which is in view, must widen its column before the next paint.
    g.SetText(2, g.TopRow(), QStringLiteral("-98765.4321"));
    QApplication::processEvents();
    EXPECT_TRUE(ShowsWhole(g, 2, g.TopRow()));
    EXPECT_TRUE(g.screen()->grabWindow(g.winId()).toImage().convertToFormat(QImage::Format_RGB32) ==
                g.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// A column out of view at the side is measured as it is scrolled into view.
TEST(SpreadGridWidths, AColumnScrolledIntoViewFromTheSideWidensThen) {
    Shown s;
    SpreadGrid& g = s.grid;
    g.SetMaxCols(40);
    g.SetMaxRows(5);
    // Every column is 4 characters wide, so column 40 starts out of view at the right.
    for (int c = 1; c <= 40; ++c) g.SetColWidth(c, 4);
    g.SetText(40, 1, QStringLiteral("-12345.678901"));
    g.repaint();
    const int set = static_cast<int>(std::lround(4 * QFontMetricsF(g.font()).horizontalAdvance(QLatin1Char('0')))) + 4;
    // Model column 39 is grid column 40; out of view it keeps its set width until ShowCell brings
    // it in.
    EXPECT_EQ(g.columnWidth(39), set) << "out of view, not measured";
    g.ShowCell(40, 1);
    QApplication::processEvents();
    EXPECT_TRUE(ShowsWhole(g, 40, 1));
    EXPECT_GT(g.columnWidth(39), set);
}
