// The sheet table drawn on the printer to PDF and read back: text places from pdftotext -bbox,
// fills, separators and the outline from the page rendered by pdftoppm. Also the list helpers.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "datasheets/core/SheetDrawing.h"
#include "datasheets/core/SheetTable.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Printer.h"
#include "tests/platform/ui/PdfProbe.h"

namespace orv::test {
namespace {

constexpr SheetColour kRed = 0x0000FF;
constexpr SheetColour kGreen = 0x00C000;
constexpr SheetColour kBlue = 0xC00000;
constexpr SheetColour kGrey = 0x808080;
constexpr int kDpi = 100;

// The geometry of the text table, in twips of the printable area.
constexpr float kLeft = 1440, kWidth = 7200, kRow = 360;
constexpr int kStartRow = 4;

class SheetDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qunsetenv("ORVANE_PRINT_TO_PDF_DIR");
        ResetThePrinter();
    }
    void TearDown() override { ResetThePrinter(); }

    // The table of texts and fills: a centred heading, a green first column, a red row 3, cells
    // aligned every way, a subscript, a shifted text and the colour-code label.
    static SheetTable TextTable() {
        SheetTable t;
        SizeSheetTable(7, 3, t);
        t.ColWidths = MakeColumnWidths(3, {0.2, 0.4, 0.4});
        t.ColColours = MakeColumnColours(3, {kGreen, kSheetWhite, kSheetWhite});
        t.RowColours = MakeRowColours(7, kRed, {3});
        t.Cells(2, 1).Align = sheetalign::TableCentre;
        SetCellRun(t.Cells(2, 1), 1, QStringLiteral("TITLEWORD"));
        SetCellRun(t.Cells(3, 2), 1, QStringLiteral("BASE "));
        SetCellRun(t.Cells(3, 2), 2, QStringLiteral("SUB"), sheetscript::Subscript);
        SheetCell& label = t.Cells(4, 2);
        SetCellRun(label, 1, QStringLiteral("l"), sheetscript::Normal, true);
        SetCellRun(label, 2, QStringLiteral("80"), sheetscript::Subscript);
        SetCellRun(label, 3, QStringLiteral("/l"), sheetscript::Normal, true);
        SetCellRun(label, 4, QStringLiteral("5"), sheetscript::Subscript);
        SetCellRun(t.Cells(5, 2), 1, QStringLiteral("LEVEL"));
        SetCellRun(t.Cells(5, 3), 1, QStringLiteral("SHIFTED"), sheetscript::Normal, false, 0, 0.5f);
        t.Cells(6, 3).Align = sheetalign::Right;
        SetCellRun(t.Cells(6, 3), 1, QStringLiteral("RIGHTWORD"));
        t.Cells(6, 2).Align = 4;
        SetCellRun(t.Cells(6, 2), 1, QStringLiteral("NOWORD"));
        SetCellRun(t.Cells(7, 2), 1, QStringLiteral("BIGWORD"), sheetscript::Normal, false, -2);
        PlaceSheetTable(t, kLeft, kWidth, kRow, kStartRow, 1, kBlue, true, false, false);
        return t;
    }

    // A 2 x 2 grey table with no heading whose cell (1, 1) carries both flags.
    static SheetTable SeparatorTable(float left, bool mode) {
        SheetTable t;
        SizeSheetTable(2, 2, t);
        t.ColWidths = MakeColumnWidths(2, {0.5, 0.5});
        t.ColColours = MakeColumnColours(2, {kGrey, kGrey});
        t.RowColours = MakeRowColours(2, kSheetWhite);
        t.HLineFlags(1, 1) = true;
        t.VLineFlags(1, 1) = true;
        PlaceSheetTable(t, left, 2880, kRow * 2, 7, 0, 0, false, mode, mode);
        return t;
    }

    QString Print(const QString& name) {
        const QString file = dir.filePath(name);
        Printer& p = ThePrinter();
        p.SetOutputFile(file);
        p.SetFontName(QString::fromLatin1(kSheetFont));
        DrawSheetTable(p, TextTable(), 10, 8, kSheetBlack, sheetheading::Centred, {QStringLiteral("HEADWORD")});
        DrawSheetTable(p, SeparatorTable(1440, true), 10, 8, kSheetBlack, sheetheading::AtLeft, {});
        DrawSheetTable(p, SeparatorTable(5760, false), 10, 8, kSheetBlack, sheetheading::AtLeft, {});
        p.EndDoc();
        return file;
    }

    // The printable area's top-left corner on the page, in points.
    static QPointF Origin() {
        const PrinterCaps caps = ThePrinter().Caps();
        return {caps.physicalOffsetX * 72.0 / caps.logPixelsX, caps.physicalOffsetY * 72.0 / caps.logPixelsY};
    }
    static double PtX(double twips) { return Origin().x() + twips / 20.0; }
    static double PtY(double twips) { return Origin().y() + twips / 20.0; }

    QTemporaryDir dir;
};

TEST_F(SheetDrawingTest, TextsLandWhereTheirAlignmentAndScriptPutThem) {
    const QString file = Print("texts.pdf");
    ASSERT_EQ(PdfPageCount(file), 1);
    const double top = kStartRow * kRow;
    const double centre = PtX(kLeft + kWidth / 2);
    auto box = [&](const char* word) {
        auto b = PdfWordBox(file, QString::fromUtf8(word));
        EXPECT_TRUE(b) << word;
        return b.value_or(WordBox{0, 0, 0, 0});
    };

    // The heading is centred on the table in its band (row 1).
    const WordBox heading = box("HEADWORD");
    EXPECT_NEAR((heading.xMin + heading.xMax) / 2, centre, 1.5);
    EXPECT_GT(heading.yMin, PtY(top) - 1);
    EXPECT_LT(heading.yMax, PtY(top + kRow) + 1);

    // Align 3 in column 1 centres on the whole table, not on the column.
    const WordBox title = box("TITLEWORD");
    EXPECT_NEAR((title.xMin + title.xMax) / 2, centre, 1.5);

    // The subscript is smaller and lower than its base.
    const WordBox base = box("BASE");
    const WordBox sub = box("SUB");
    EXPECT_LT(sub.yMax - sub.yMin, base.yMax - base.yMin);
    EXPECT_GT(sub.yMax, base.yMax + 0.5);
    EXPECT_NEAR(sub.xMin, base.xMax, 4.0);

    // The Greek letters print from the Symbol runs, and the four runs read as one label: each
    // starts where the one before ends, the numbers lower.
    EXPECT_TRUE(PdfText(file).contains(QString::fromUtf8("λ80/λ5")));
    const WordBox runs[4] = {box("λ"), box("80"), box("/λ"), box("5")};
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(runs[k].xMin, runs[k - 1].xMax, 0.5) << k;
    EXPECT_GT(runs[1].yMax, runs[0].yMax + 0.5);
    EXPECT_GT(runs[3].yMax, runs[2].yMax + 0.5);

    // VShift 0.5 puts a text half a row lower than its neighbour.
    EXPECT_NEAR(box("SHIFTED").yMin - box("LEVEL").yMin, kRow / 20.0 / 2, 1.0);

    // Right alignment ends at the table's right edge; an unknown alignment prints nothing.
    EXPECT_NEAR(box("RIGHTWORD").xMax, PtX(kLeft + kWidth), 1.5);
    EXPECT_FALSE(PdfText(file).contains(QStringLiteral("NOWORD")));

    // A size drop of -2 enlarges the run (10 pt in an 8 pt table).
    const WordBox big = box("BIGWORD");
    EXPECT_GT(big.yMax - big.yMin, (base.yMax - base.yMin) * 1.15);
}

TEST_F(SheetDrawingTest, FillsSeparatorsAndOutlineShowOnThePage) {
    const QString file = Print("fills.pdf");
    const QString png = dir.filePath("fills");
    RunTool(QStringLiteral("pdftoppm"),
            {"-r", QString::number(kDpi), "-aa", "no", "-aaVector", "no", "-png", "-singlefile", file, png});
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    auto px = [&](double twipsX, double twipsY) {
        return page.pixel(static_cast<int>(PtX(twipsX) * kDpi / 72.0), static_cast<int>(PtY(twipsY) * kDpi / 72.0));
    };
    auto colour = [&](double x, double y) { return FromQColor(QColor(px(x, y))); };
    auto near = [](SheetColour a, SheetColour b) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 40)
                return false;
        return true;
    };
    const double top = kStartRow * kRow;
    auto cellMid = [&](int row, double fromLeft) {
        return std::pair{kLeft + fromLeft * kWidth, top + (row - 0.5) * kRow};
    };
    struct FillCase {
        int row;
        double x;  // fraction of the table's width, in a text-free spot
        SheetColour expected;
        const char* what;
    };
    const FillCase fills[] = {
        {1, 0.05, kBlue, "heading band"},
        {3, 0.05, kRed, "row colour over the column colour"},
        {3, 0.9, kRed, "row colour in a white column"},
        {4, 0.05, kGreen, "column colour in a white row"},
        {4, 0.9, kSheetWhite, "white row in a white column"},
    };
    for (const FillCase& c : fills) {
        const auto [x, y] = cellMid(c.row, c.x);
        EXPECT_TRUE(near(colour(x, y), c.expected)) << c.what << ": " << std::hex << colour(x, y);
    }

    // The outline: black on the table's left edge, beside the green column.
    bool black = false;
    for (int d = -2; d <= 2 && !black; ++d)
        black = qGray(page.pixel(static_cast<int>(PtX(kLeft) * kDpi / 72.0) + d,
                                 static_cast<int>(PtY(top + 3.5 * kRow) * kDpi / 72.0))) < 60;
    EXPECT_TRUE(black);

    // White separators on the grey tables: along a cell's bottom edge (alongX) or right edge.
    auto whiteOnEdge = [&](double x, double y, bool alongX) {
        const int cx = static_cast<int>(PtX(x) * kDpi / 72.0);
        const int cy = static_cast<int>(PtY(y) * kDpi / 72.0);
        for (int d = -2; d <= 2; ++d) {
            const QPoint at = alongX ? QPoint(cx, cy + d) : QPoint(cx + d, cy);
            if (qGray(page.pixel(at)) > 240) return true;
        }
        return false;
    };
    const double sepTop = 14 * kRow, sepRow = 2 * kRow;
    struct SeparatorCase {
        double left;
        int row, col;
        bool bottom;  // the bottom edge, else the right edge
        bool drawn;
        const char* what;
    };
    const SeparatorCase separators[] = {
        {1440, 1, 2, true, true, "mode on, no flag: bottom line"},
        {1440, 1, 1, true, false, "mode on, flag: no bottom line"},
        {1440, 2, 1, false, true, "mode on, no flag: right line"},
        {1440, 1, 1, false, false, "mode on, flag: no right line"},
        {5760, 1, 1, true, true, "mode off, flag: bottom line"},
        {5760, 1, 2, true, false, "mode off, no flag: no bottom line"},
        {5760, 1, 1, false, true, "mode off, flag: right line"},
        {5760, 2, 1, false, false, "mode off, no flag: no right line"},
    };
    for (const SeparatorCase& c : separators) {
        const double cellLeft = c.left + (c.col - 1) * 1440;
        const double cellTop = sepTop + (c.row - 1) * sepRow;
        const bool seen = c.bottom ? whiteOnEdge(cellLeft + 720, cellTop + sepRow, true)
                                   : whiteOnEdge(cellLeft + 1440, cellTop + sepRow / 2, false);
        EXPECT_EQ(seen, c.drawn) << c.what;
    }
}

TEST(SheetTableLists, SplitSemicolonListKeepsEmptyPartsButNoTrailingOne) {
    struct Case {
        const char* text;
        QStringList parts;
    };
    const Case cases[] = {
        {"a;b", {"a", "b"}}, {"a;", {"a"}}, {"a;;b", {"a", "", "b"}}, {"", {""}}, {";", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitSemicolonList(QString::fromLatin1(c.text)), c.parts) << c.text;
}

TEST(SheetTableLists, ListHelpersAndRunsStayInTheirBounds) {
    EXPECT_EQ(MakeRowColours(4, kRed, {1, 4}), (std::vector<SheetColour>{kRed, kSheetWhite, kSheetWhite, kRed}));
    EXPECT_EQ(MakeRowColours(2, kRed), (std::vector<SheetColour>{kSheetWhite, kSheetWhite}));
    EXPECT_EQ(MakeColumnWidths(2, {0.25, 0.75, 9.0}), (std::vector<float>{0.25f, 0.75f}));

    SheetCell cell;
    SetCellRun(cell, 5, QStringLiteral("x"), sheetscript::Superscript, true, 2, 0.5f);
    EXPECT_EQ(cell.RunText(5), "x");
    EXPECT_EQ(cell.Script[4], sheetscript::Superscript);
    EXPECT_FLOAT_EQ(cell.VShift, 0.5f);
    for (int run : {0, 6}) EXPECT_THROW(SetCellRun(cell, run, QStringLiteral("x")), RuntimeError) << run;

    SheetTable t;
    SizeSheetTable(2, 3, t);
    EXPECT_EQ(t.Rows, 2);
    EXPECT_EQ(t.Cells.Cols(), 3);
    EXPECT_THROW(t.Cells(3, 1), RuntimeError);
    PlaceSheetTable(t, 100, 1000, 50, 4, 1, kBlue, true, true, false);
    EXPECT_FLOAT_EQ(t.Top, 200);
    EXPECT_FLOAT_EQ(t.Height, 100);
}

}  // namespace
}  // namespace orv::test
