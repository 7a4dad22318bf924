// The grid's cells without a window: block text in and out, headings, formats, locks, sorting
// and rows read on demand.
#include <gtest/gtest.h>
#include <QLocale>

#include "platform/db/FieldValue.h"
#include "platform/draw/GridStore.h"

using namespace orv;

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

TEST(GridStoreClip, BlockTextFillsFromTheTopLeftIncludingHeadings) {
    GridStore g(4, 3);
    // The temperature table's two heading blocks and its values.
    g.SetClip({0, 0, 4, 0}, "\t-40/-20\t+20/+40\t+60/+80\t" + CRLF);
    g.SetClip({0, 0, 0, 3}, "    [C]" + CRLF + "1060.0 rel" + CRLF + "e rel" + CRLF + "g rel" + CRLF);
    g.SetClip({1, 1, 4, 3}, "1.3\t\t-\t0.0" + CRLF + "2.0\t2.1\t2.2\t2.3" + CRLF + "9\t8\t7\t6" + CRLF);
    EXPECT_EQ(g.Text(0, 0), "    [C]");
    EXPECT_EQ(g.Text(2, 0), "+20/+40");
    EXPECT_EQ(g.Text(4, 0), "");
    EXPECT_EQ(g.Text(0, 2), "e rel");
    EXPECT_EQ(g.Text(2, 1), "");
    EXPECT_EQ(g.Text(3, 1), "-");
    EXPECT_EQ(g.Text(4, 3), "6");
    // The clip text comes back in the same format, shown texts, a CR LF after every row.
    EXPECT_EQ(g.Clip({0, 0, 4, 1}),
              "    [C]\t-40/-20\t+20/+40\t+60/+80\t" + CRLF + "1060.0 rel\t1.3\t\t-\t0.0" + CRLF);
    const QString all = g.Clip({0, 0, 4, 3});
    GridStore copy(4, 3);
    copy.SetClip({0, 0, 4, 3}, all);
    EXPECT_EQ(copy.Clip({0, 0, 4, 3}), all);
}

// A refill reports the smallest block holding the cells whose text changed, so that the grid shows
// only those again; writing a heading for the first time is a change even with its shown text.
TEST(GridStoreClip, RefillReportsTheBlockOfChangedCellsOnly) {
    struct Case {
        const char* what;
        GridBlock block;
        QString text;
        std::optional<GridBlock> changed;
    };
    const QString start = "1.5\t2.5\t3.5" + CRLF + "4.5\t5.5\t6.5" + CRLF + "7.5\t8.5\t9.5" + CRLF;
    const std::vector<Case> cases{
        {"same text", {1, 1, 3, 3}, start, std::nullopt},
        {"one cell", {1, 1, 3, 3}, "1.5\t2.5\t3.5" + CRLF + "4.5\t5.0\t6.5" + CRLF + "7.5\t8.5\t9.5" + CRLF,
         GridBlock{2, 2, 2, 2}},
        {"two corners", {1, 1, 3, 3}, "1.5\t2.5\tx" + CRLF + "4.5\t5.5\t6.5" + CRLF + "y\t8.5\t9.5" + CRLF,
         GridBlock{1, 1, 3, 3}},
        {"text runs out", {1, 1, 3, 3}, "1.5\t2.5\t3.5" + CRLF + "4.5" + CRLF, GridBlock{1, 2, 3, 3}},
        {"block of the grid clamped", {2, 3, 9, 9}, "8.5\t9.5" + CRLF, std::nullopt},
        {"unwritten heading shown as its letter", {2, 0, 2, 0}, "B" + CRLF, GridBlock{2, 0, 2, 0}},
        {"empty into an unwritten row heading", {0, 1, 0, 1}, QString(), GridBlock{0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        GridStore g(3, 3);
        g.SetClip({1, 1, 3, 3}, start);
        const auto changed = g.SetClip(c.block, c.text);
        ASSERT_EQ(changed.has_value(), c.changed.has_value()) << c.what;
        if (changed) {
            EXPECT_EQ(changed->col, c.changed->col) << c.what;
            EXPECT_EQ(changed->row, c.changed->row) << c.what;
            EXPECT_EQ(changed->col2, c.changed->col2) << c.what;
            EXPECT_EQ(changed->row2, c.changed->row2) << c.what;
        }
        EXPECT_EQ(g.Text(c.block.col, c.block.row), c.text.section(QLatin1Char('\t'), 0, 0).section(CRLF, 0, 0))
            << c.what;
    }
    GridStore g(2, 2);
    EXPECT_TRUE(g.SetText(1, 1, "a"));
    EXPECT_FALSE(g.SetText(1, 1, "a"));
    EXPECT_TRUE(g.SetText(1, 0, "A")) << "the heading was not written before";
    EXPECT_FALSE(g.SetText(1, 0, "A"));
}

TEST(GridStoreClip, FieldsBeyondTheBlockAreIgnoredAndCellsNotReachedAreEmptied) {
    GridStore g(3, 3);
    g.SetClip({1, 1, 3, 3}, "a\tb\tc" + CRLF + "d\te\tf" + CRLF + "g\th\ti" + CRLF);
    // A shorter text over the same block: rows and fields it lacks become empty (no stale value).
    g.SetClip({1, 1, 3, 3}, "x\ty" + CRLF);
    EXPECT_EQ(g.Clip({1, 1, 3, 3}), "x\ty\t" + CRLF + "\t\t" + CRLF + "\t\t" + CRLF);
    // Longer rows and more rows than the block: the extra fields and rows are dropped.
    g.SetClip({2, 2, 3, 2}, "1\t2\t3\t4" + CRLF + "5\t6" + CRLF);
    EXPECT_EQ(g.Text(2, 2), "1");
    EXPECT_EQ(g.Text(3, 2), "2");
    EXPECT_EQ(g.Text(2, 3), "");
    EXPECT_EQ(g.Text(1, 2), "") << "cells left of the block are untouched (were empty)";
    // A lone LF ends a row as well; blocks given corner to corner backwards are put in order.
    g.SetClip({3, 3, 1, 1}, "p\nq\tr");
    EXPECT_EQ(g.Text(1, 1), "p");
    EXPECT_EQ(g.Text(2, 2), "r");
}

TEST(GridStoreClip, UnwrittenColumnHeadingsAreBlankRowHeadingsNumbered) {
    GridStore g(28, 3);
    EXPECT_EQ(g.ShownText(1, 0), "");
    EXPECT_EQ(g.ShownText(27, 0), "");
    EXPECT_EQ(g.ShownText(0, 2), "2");
    EXPECT_EQ(g.ShownText(0, 0), "");
    g.SetText(2, 0, "nd");
    EXPECT_EQ(g.ShownText(2, 0), "nd");
    // An empty heading written by block text stays empty (a blank heading, not the number).
    g.SetClip({0, 0, 0, 1}, "" + CRLF);
    EXPECT_TRUE(g.HeadingWritten(0, 1));
    EXPECT_EQ(g.ShownText(0, 1), "");
    EXPECT_EQ(g.ShownText(0, 2), "2");
}

TEST(GridStoreClip, ResizingKeepsWhatRemains) {
    GridStore g(3, 3);
    g.SetClip({0, 0, 3, 3}, "c\tA\tB\tC" + CRLF + "1\ta\tb\tc" + CRLF + "2\td\te\tf" + CRLF + "3\tg\th\ti" + CRLF);
    g.SetMaxCols(5);
    EXPECT_EQ(g.Text(3, 3), "i");
    EXPECT_EQ(g.Text(5, 3), "");
    g.SetMaxCols(2);
    g.SetMaxRows(2);
    EXPECT_EQ(g.Clip({0, 0, 2, 2}), "c\tA\tB" + CRLF + "1\ta\tb" + CRLF + "2\td\te" + CRLF);
    EXPECT_EQ(g.Text(3, 3), "") << "out of range reads as empty";
    g.SetMaxRows(4);
    EXPECT_EQ(g.Text(1, 4), "");
}

TEST(GridStoreFormat, NumberColumnsShowFixedDecimals) {
    QLocale::setDefault(QLocale::c());
    GridStore g(3, 2);
    g.SetFormat(1, {CellKind::Float, 5});
    g.SetFormat(2, {CellKind::Integer});
    g.SetClip({1, 1, 3, 2}, "1.5168\t2.5\t1.5" + CRLF + "abc\t-3.5\t" + CRLF);
    EXPECT_EQ(g.ShownText(1, 1), "1.51680");
    EXPECT_EQ(g.Text(1, 1), "1.5168") << "the stored text is kept";
    EXPECT_EQ(g.ShownText(2, 1), "3");
    EXPECT_EQ(g.ShownText(2, 2), "-4");
    EXPECT_EQ(g.ShownText(1, 2), "abc") << "not a number: shown as it is";
    EXPECT_EQ(g.ShownText(3, 1), "1.5");
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(g.ShownText(1, 1), "1,51680") << "numbers show in the user's locale";
    // No digit grouping in any locale: a transition temperature reads "1000", not "1,000".
    g.SetClip({1, 2, 2, 2}, "1234.5	1000" + CRLF);
    EXPECT_EQ(g.ShownText(1, 2), "1234,50000");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(g.ShownText(2, 2), "1000");
    EXPECT_EQ(g.ShownText(1, 2), "1234.50000");
    QLocale::setDefault(QLocale::c());
}

TEST(GridStoreCells, LocksColoursWidthsAndHiddenColumns) {
    GridStore g(4, 4);
    g.SetLocked({1, 0, 4, 0}, true);
    EXPECT_TRUE(g.Locked(3, 0));
    EXPECT_FALSE(g.Locked(3, 1));
    g.SetLocked({0, 0, 4, 4}, true);
    g.SetLocked({2, 2, 2, 2}, false);
    EXPECT_FALSE(g.Locked(2, 2));
    EXPECT_TRUE(g.Locked(2, 3));
    g.SetBackColour({1, 1, 4, 1}, Rgb(192, 192, 192));
    EXPECT_EQ(g.BackColour(4, 1), Rgb(192, 192, 192));
    EXPECT_FALSE(g.BackColour(4, 2).has_value());
    g.SetColWidth(3, 0);
    g.SetColHidden(1, true);
    EXPECT_FALSE(g.ColShown(3));
    EXPECT_FALSE(g.ColShown(1));
    EXPECT_TRUE(g.ColShown(2));
    g.SetClip({1, 1, 4, 1}, "a\tb\tc\td" + CRLF);
    EXPECT_EQ(g.Clip({1, 1, 4, 1}, [&](int c) { return g.ColShown(c); }), "b\td" + CRLF);
}

TEST(GridStoreSort, RowsMoveTogetherNumbersThenTextsThenEmptiesInEitherOrder) {
    GridStore g(3, 6);
    g.SetClip({0, 0, 3, 6}, "\t#\tGlass\tVd" + CRLF + "1\t1\tN-BK7\t64.17" + CRLF + "2\t2\tF2\t36.37" + CRLF +
                                 "3\t3\tn-sf6\t---" + CRLF + "4\t4\tSF6\t" + CRLF + "5\t5\tLASF9\t32.17" + CRLF +
                                 "6\t6\tb270\t8" + CRLF);
    const auto column = [&](int c) {
        QStringList out;
        for (int r = 1; r <= 6; ++r) out << g.Text(c, r);
        return out;
    };
    g.Sort({0, 1, 3, 6}, {{3, false}});
    EXPECT_EQ(column(3), (QStringList{"64.17", "36.37", "32.17", "8", "---", ""}));
    EXPECT_EQ(column(2), (QStringList{"N-BK7", "F2", "LASF9", "b270", "n-sf6", "SF6"})) << "whole rows move";
    EXPECT_EQ(column(0), (QStringList{"1", "2", "5", "6", "3", "4"})) << "with their row headings";
    g.Sort({0, 1, 3, 6}, {{3, true}});
    EXPECT_EQ(column(3), (QStringList{"8", "32.17", "36.37", "64.17", "---", ""})) << "8 before 32: numbers";
    EXPECT_EQ(column(0), (QStringList{"6", "5", "2", "1", "3", "4"}));
    g.Sort({0, 1, 3, 6}, {{2, true}});
    EXPECT_EQ(column(2), (QStringList{"b270", "F2", "LASF9", "N-BK7", "n-sf6", "SF6"})) << "case ignored";
    EXPECT_EQ(g.Text(2, 0), "Glass") << "the heading row stays";
    // Equal keys keep their order (stable), a second key decides between them.
    g.SetClip({1, 1, 2, 4}, "b\t2" + CRLF + "a\t1" + CRLF + "b\t1" + CRLF + "a\t2" + CRLF);
    g.Sort({1, 1, 2, 4}, {{1, true}});
    EXPECT_EQ(g.Clip({1, 1, 2, 4}), "a\t1" + CRLF + "a\t2" + CRLF + "b\t2" + CRLF + "b\t1" + CRLF);
    g.Sort({1, 1, 2, 4}, {{1, true}, {2, true}});
    EXPECT_EQ(g.Clip({1, 3, 2, 4}), "b\t1" + CRLF + "b\t2" + CRLF);
}

TEST(GridStoreVirtual, RowsAreReadWhenFirstNeededAndAgainAfterAClear) {
    GridStore g(2, 0);
    std::vector<int> asked;
    g.SetVirtual(1000, [&](int row) {
        asked.push_back(row);
        return QStringList{QString::number(row), QStringLiteral("glass %1").arg(row)};
    });
    EXPECT_EQ(g.MaxRows(), 1000);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(g.Text(2, 500), "glass 500");
    EXPECT_EQ(g.Text(1, 500), "500");
    EXPECT_EQ(asked, std::vector<int>{500}) << "one read per row";
    g.ClearVirtualRows();
    EXPECT_EQ(g.Text(1, 500), "500");
    EXPECT_EQ(asked.size(), 2u);
    g.EndVirtual();
    EXPECT_EQ(g.Text(1, 7), "") << "after virtual mode, unread rows are plain empty cells";
}

// What a virtual row hands the grid of a record set's value: the value whole, Null empty.
TEST(GridStoreVirtual, StoredTextsKeepTheirValue) {
    EXPECT_EQ(StoredText(FieldValue::Null()), "");
    EXPECT_EQ(StoredText(FieldValue(517642LL)), "517642");
    EXPECT_EQ(StoredText(FieldValue(1.5168)), "1.5168");
    EXPECT_EQ(StoredText(FieldValue("O'HARA")), "O'HARA");
}
