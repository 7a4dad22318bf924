// The grid's cell painting: every cell looks exactly as the style's own item painting draws it,
// whatever its alignment, colours, selection or width, and a repaint of the same texts lays out no
// text again.
#include <gtest/gtest.h>
#include <QApplication>
#include <QStyledItemDelegate>

#include "platform/ui/SpreadGrid.h"
#include "platform/ui/SpreadGridDelegate.h"

using namespace orv;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A grid with texts of every kind the tables write: numbers, labels, long texts that must be
// elided, empty cells, coloured and selected cells, left, right and centred columns.
struct Sheet {
    SpreadGrid grid;
    Sheet() {
        grid.resize(620, 260);
        grid.SetMaxCols(6);
        grid.SetMaxRows(8);
        grid.SetClip({0, 0, 6, 0}, "    [C]\tnd\tWave\tLabel\tn\tLong" + CRLF);
        grid.SetClip({0, 1, 6, 8},
                     "1060.0 rel\t1.516800\t587.5618\tHelium d\t-3.2e-06\tA much longer text than the column holds" + CRLF +
                     "e rel\t1.518720\t546.0740\tMercury e\t\tfits" + CRLF +
                     "-40/-20\t-\t\tg\t0.0\tWWWWWWWWWWWWWWWWWWWWWWW" + CRLF +
                     "\t1.5\t2\t  spaced  \t123456789012\t" + CRLF +
                     "r5\t1.52\t-0.000001\tÄöü ñ\t7\tx" + CRLF +
                     "r6\t" + CRLF + "r7\t9.9\t9.9\t9.9\t9.9\t9.9" + CRLF + "r8\t1\t2\t3\t4\t5" + CRLF);
        grid.SetColWidth(1, 9);
        grid.SetColWidth(2, 7);
        grid.SetColWidth(3, 3);  // narrower than its texts: elided
        grid.SetColWidth(4, 12);
        grid.SetColWidth(6, 10);
        grid.SetColFormat(2, {CellKind::Float, 4, HAlign::Default});
        grid.SetColFormat(4, {CellKind::Edit, 2, HAlign::Centre});
        grid.SetColFormat(5, {CellKind::Edit, 2, HAlign::Right});
        grid.SetBlockBackColor({1, 1, 6, 1}, 0xC0C0C0);
        grid.SetBlockForeColor({1, 3, 6, 3}, 0x0000FF);
        grid.SetBlockBackColor({4, 5, 5, 6}, 0x202020);
        grid.SetBlockForeColor({4, 5, 5, 6}, 0xFFFFFF);
        grid.SetColsFrozen(1);
        grid.SetSelection({2, 7, 4, 8});
        grid.show();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    QImage Picture() { return grid.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void UseStylePainting() {
        for (QTableView* view : grid.findChildren<QTableView*>()) view->setItemDelegate(new QStyledItemDelegate(view));
        grid.setItemDelegate(new QStyledItemDelegate(&grid));
    }
};

}  // namespace

TEST(SpreadGridDelegate, CellsLookAsTheStyleDrawsThem) {
    for (const double fontSize : {7.0, 8.0, 8.25, 9.0, 9.75, 10.0, 11.0, 12.0, 13.0, 14.25, 18.0}) {
        Sheet kept;
        kept.grid.SetGridFont(kept.grid.GridFontName(), fontSize);
        QApplication::processEvents();
        auto* delegate = dynamic_cast<SpreadGridDelegate*>(kept.grid.itemDelegate());
        ASSERT_NE(delegate, nullptr);
        const QImage ours = kept.Picture();
        EXPECT_GE(delegate->CellsFromLayouts(), 30) << "most cells drawn from kept layouts, font size " << fontSize;
        kept.UseStylePainting();
        const QImage style = kept.Picture();
        ASSERT_EQ(ours.size(), style.size());
        int differ = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) differ += ours.pixel(x, y) != style.pixel(x, y);
        EXPECT_EQ(differ, 0) << "font size " << fontSize;

    }
}

// The first cells drawn hold texts that leave no mark; the texts after them still sit where the
// style puts them.
TEST(SpreadGridDelegate, BlankTextsFirstLeaveTheOthersInPlace) {
    SpreadGrid grid;
    grid.resize(300, 200);
    grid.SetMaxCols(2);
    grid.SetMaxRows(4);
    grid.SetClip({1, 1, 2, 4}, "   \t " + CRLF + "Ag\t1.5" + CRLF + " \tx" + CRLF + "-\t." + CRLF);
    grid.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    auto* delegate = dynamic_cast<SpreadGridDelegate*>(grid.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QImage ours = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GE(delegate->CellsFromLayouts(), 4);
    grid.setItemDelegate(new QStyledItemDelegate(&grid));
    EXPECT_TRUE(ours == grid.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(SpreadGridDelegate, RepaintOfTheSameTextsLaysOutNothing) {
    Sheet s;
    auto* delegate = dynamic_cast<SpreadGridDelegate*>(s.grid.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    s.grid.viewport()->repaint();
    const int made = delegate->LayoutsMade();
    EXPECT_GT(made, 0);
    s.grid.viewport()->repaint();
    EXPECT_EQ(delegate->LayoutsMade(), made);
    // A new text is laid out once, and a new font lays every text out again.
    s.grid.SetText(2, 2, "1.6");
    s.grid.viewport()->repaint();
    EXPECT_EQ(delegate->LayoutsMade(), made + 1);
    s.grid.SetGridFont(s.grid.GridFontName(), 12);
    s.grid.viewport()->repaint();
    EXPECT_GT(delegate->LayoutsMade(), made + 10);
}
