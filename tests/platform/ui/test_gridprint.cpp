// Grid printing: the header and footer codes, the split into pages, and whole printouts read back
// from PDF files (values and headings whole in columns too narrow on screen), and prints cancelled
// from the abort box, by closing the main window or at the PDF file's name.
#include <gtest/gtest.h>
#include <array>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "PdfProbe.h"
#include "platform/ui/GridPrint.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Printer.h"
#include "platform/ui/PrinterInputGuard.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/UiState.h"

using namespace orv;
using namespace orv::test;

TEST(GridPrintCodes, HeaderAndFooterCodesResolvePerPage) {
    struct Case {
        const char* codes;
        int page;
        std::vector<HeaderFooterLine> lines;
    };
    const Case cases[] = {
        {"/l Current Glass Selection /rPage /p/n", 3, {{" Current Glass Selection ", "", "Page 3"}, {}}},
        {"/c Orvane", 1, {{"", " Orvane", ""}}},
        {"/lDoublet Glasses /rPage /p/nGlass 1: F2  1.62  36.4/n/nGlass 2 options:",
         12,
         {{"Doublet Glasses ", "", "Page 12"}, {"Glass 1: F2  1.62  36.4", "", ""}, {}, {"Glass 2 options:", "", ""}}},
        {"plain /c/p of it", 2, {{"plain ", "2 of it", ""}}},
        {"a/xb 1/2 /", 1, {{"a/xb 1/2 /", "", ""}}},
        // A doubled "/" prints one and codes nothing: an escaped name "N//p//n" stays as it is.
        {"/lN//p//n /rPage /p", 4, {{"N/p/n ", "", "Page 4"}}},
        {"", 1, {}},
    };
    for (const Case& k : cases) EXPECT_EQ(ExpandHeaderFooter(k.codes, k.page), k.lines) << k.codes;
}

TEST(GridPrintPages, SheetsSplitDownThenAcrossWithHeadingsOnEveryPage) {
    // Widths 1..5 (column 3 hidden), 10 rows of 100; 250 across and 420 down beside 50 of headings.
    const std::vector<double> widths{0, 100, 100, 0, 150, 90};
    const std::vector<double> heights(11, 100.0);
    const auto pages = PaginateGrid(widths, heights, 50, 20, 300, 440);
    const std::vector<GridPrintPage> expected{{1, 2, 1, 4}, {1, 2, 5, 8}, {1, 2, 9, 10},
                                              {4, 5, 1, 4}, {4, 5, 5, 8}, {4, 5, 9, 10}};
    EXPECT_EQ(pages, expected);
    // A column wider than the page gets a page of its own; a sheet without rows prints headings.
    const auto wide = PaginateGrid({0, 80, 900, 80}, {0, 10}, 0, 10, 200, 100);
    EXPECT_EQ(wide, (std::vector<GridPrintPage>{{1, 1, 1, 1}, {2, 2, 1, 1}, {3, 3, 1, 1}}));
    EXPECT_EQ(PaginateGrid({0, 10}, {0}, 0, 0, 100, 100), (std::vector<GridPrintPage>{{1, 1, 1, 0}}));
}

namespace {

class GridPrintout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ResetThePrinter();
        ThePrinter().SetPdfFolder(dir.path());
        grid.SetMaxCols(8);
        grid.SetMaxRows(150);
        QString headings;
        for (int c = 1; c <= 8; ++c) headings += QStringLiteral("Head%1\t").arg(c);
        grid.SetClip({1, 0, 8, 0}, headings + "\r\n");
        QString body;
        for (int r = 1; r <= 150; ++r) {
            for (int c = 1; c <= 8; ++c) body += QStringLiteral("R%1C%2\t").arg(r).arg(c);
            body += "\r\n";
        }
        grid.SetClip({1, 1, 8, 150}, body);
        for (int c = 1; c <= 8; ++c) grid.SetColWidth(c, 20);
        grid.SetColHidden(4, true);
        settings.abortMessage = "Printing SpreadSheet - Click Cancel to abort";
        settings.header = "/l Index data for Glass Selection /rPage /p/n";
        settings.footer = "/c Orvane";
    }
    void TearDown() override {
        SpreadGrid::SetPrintPageHook({});
        ResetThePrinter();
    }
    QTemporaryDir dir;
    SpreadGrid grid;
    GridPrintSettings settings;
};

}  // namespace

TEST_F(GridPrintout, EveryPageCarriesItsHeaderFooterHeadingsAndCells) {
    int pagesSeen = 0;
    SpreadGrid::SetPrintPageHook([&](int done, int, QWidget&) { pagesSeen = done; });
    EXPECT_TRUE(grid.PrintSheet(settings));
    const QString file = ThePrinter().LastDocumentFile();
    ASSERT_FALSE(file.isEmpty());
    const int pages = PdfPageCount(file);
    EXPECT_GE(pages, 4) << "150 rows and 7 wide columns need pages down and across";
    EXPECT_EQ(pages, pagesSeen);
    QString all;
    for (int p = 1; p <= pages; ++p) {
        const QString text = PdfText(file, p);
        all += text;
        EXPECT_TRUE(text.contains("Index data for Glass Selection")) << p;
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(p))) << p;
        EXPECT_TRUE(text.contains("Orvane")) << p;
        EXPECT_TRUE(text.contains("Head")) << "column headings on page " << p;
        EXPECT_FALSE(text.contains("/p")) << "no code is printed";
    }
    for (const char* cell : {"R1C1", "R150C8", "R75C5", "Head8"}) EXPECT_TRUE(all.contains(cell)) << cell;
    EXPECT_FALSE(all.contains("R1C4")) << "hidden columns are not printed";
    EXPECT_FALSE(all.contains("Head4"));
    // The header's text stands above the first row of cells and the footer below the last.
    const auto header = PdfWordBox(file, "Index");
    const auto firstCell = PdfWordBox(file, "R1C1");
    const auto footer = PdfWordBox(file, "Orvane");
    ASSERT_TRUE(header && firstCell && footer);
    EXPECT_LT(header->yMax, firstCell->yMin);
    EXPECT_GT(footer->yMin, firstCell->yMax);
}

TEST_F(GridPrintout, RowHeadingsAndMarginsFollowTheSettings) {
    grid.SetMaxRows(3);
    settings.marginLeft = 2880;  // two inches
    ASSERT_TRUE(grid.PrintSheet(settings));
    const QString file = ThePrinter().LastDocumentFile();
    const PrinterCaps caps = ThePrinter().Caps();
    const double leftPt = caps.physicalOffsetX * ThePrinter().TwipsPerPixelX() / 20.0 + 144;
    const auto header = PdfWordBox(file, "Index");
    ASSERT_TRUE(header.has_value());
    EXPECT_NEAR(header->xMin, leftPt, 3) << "the header starts at the left margin";
    const QString text = PdfText(file, 1);
    EXPECT_TRUE(text.contains(QRegularExpression("\\b3\\s+R3C1"))) << "row numbers head the rows";

    settings.rowHeaders = false;
    settings.colHeaders = false;
    ASSERT_TRUE(grid.PrintSheet(settings));
    const QString bare = PdfText(ThePrinter().LastDocumentFile(), 1);
    EXPECT_FALSE(bare.contains("Head1"));
    EXPECT_FALSE(bare.contains(QRegularExpression("\\b3\\s+R3C1")));
    EXPECT_TRUE(bare.contains("R3C1"));
}

// Columns sized on screen, far too narrow here: on paper every value prints whole inside its own
// column (the numbers right-aligned as on screen), and a heading wraps only between its words,
// inside the heading row.
TEST_F(GridPrintout, ValuesAndHeadingsPrintWholeWhereTheScreenCutsThem) {
    grid.SetMaxCols(3);
    grid.SetMaxRows(3);
    grid.SetClip({1, 0, 3, 3}, QStringLiteral("Availibility\tSum of powers\tCode\r\n"
                                              "A\t10054.316\t517642\r\n"
                                              "R\t23602.169\t620364\r\n"
                                              "O\t-1115.470\t755276\r\n"));
    grid.SetColFormat(1, ColumnFormat{CellKind::StaticText, 0});
    grid.SetColFormat(2, ColumnFormat{CellKind::Float, 3});
    grid.SetColFormat(3, ColumnFormat{CellKind::Integer, 0});
    for (int c = 1; c <= 3; ++c) grid.SetColWidth(c, 2);
    ASSERT_TRUE(grid.PrintSheet(settings));
    const QString file = ThePrinter().LastDocumentFile();
    // Each row's three texts side by side, none reaching into its neighbour's.
    const std::vector<std::array<const char*, 3>> rows{
        {"A", "10054.316", "517642"}, {"R", "23602.169", "620364"}, {"O", "-1115.470", "755276"}};
    for (const auto& row : rows) {
        std::array<std::optional<WordBox>, 3> boxes;
        for (std::size_t i = 0; i < 3; ++i) boxes[i] = PdfWordBox(file, row[i]);
        ASSERT_TRUE(boxes[0] && boxes[1] && boxes[2]) << row[1] << " whole in\n" << PdfText(file, 1).toStdString();
        EXPECT_LT(boxes[0]->xMax, boxes[1]->xMin) << row[1];
        EXPECT_LT(boxes[1]->xMax, boxes[2]->xMin) << row[1];
    }
    const auto status = PdfWordBox(file, "Availibility");
    const auto heading = PdfWordBox(file, "powers");
    const auto first = PdfWordBox(file, "10054.316");
    ASSERT_TRUE(status && heading) << "the headings whole in\n" << PdfText(file, 1).toStdString();
    EXPECT_LT(heading->yMax, first->yMin) << "the wrapped heading stays in the heading row";
    EXPECT_LT(status->xMax, heading->xMin);
}

// The grid's abort box, seen from the print loop's hook: the visible top-level window of that name.
QWidget* ShownAbortBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "GridPrintAbort" && w->isVisible()) return w;
    return nullptr;
}

// The grid sits in a modal dialog with a button of its own, as in the doublet designer.
TEST_F(GridPrintout, CancelInTheAbortBoxEndsThePrintAfterItsPageAndLeavesNothing) {
    QDialog designer;
    designer.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&designer);
    auto* search = new QPushButton("Search", &designer);
    layout->addWidget(search);
    grid.setParent(&designer);
    layout->addWidget(&grid);
    const struct GiveBack {
        SpreadGrid& g;
        ~GiveBack() { g.setParent(nullptr); }
    } giveBack{grid};
    designer.show();
    int searches = 0;
    QObject::connect(search, &QPushButton::clicked, [&searches] { ++searches; });

    Printer& printer = ThePrinter();
    printer.SetDocumentName("Program");
    printer.SetScaleMode(scalemode::Pixels);
    settings.jobName = "Sheet";
    std::vector<int> pagesSeen;
    int pageCount = 0;
    SpreadGrid::SetPrintPageHook([&](int done, int count, QWidget& box) {
        pagesSeen.push_back(done);
        pageCount = count;
        EXPECT_EQ(ShownAbortBox(), &box) << "the box shows from the first page on, page " << done;
        EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "and stays above the others";
        EXPECT_EQ(box.parentWidget(), &designer);
        const QLabel* message = box.findChild<QLabel*>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), "Printing SpreadSheet - Click Cancel to abort");
        // The designer takes no click while the grid prints; the box does.
        QTest::mouseClick(search, Qt::LeftButton);
        if (done == 3) QTest::mouseClick(box.findChild<QPushButton*>(), Qt::LeftButton);
    });
    EXPECT_FALSE(grid.PrintSheet(settings));
    EXPECT_EQ(pagesSeen, (std::vector<int>{1, 2, 3})) << "no page after the one Cancel was pressed on";
    EXPECT_GT(pageCount, 3);
    EXPECT_EQ(searches, 0);
    EXPECT_EQ(ShownAbortBox(), nullptr);
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf"}).isEmpty()) << "the document is discarded";
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_EQ(printer.DocumentName(), "Program") << "the job name is the printer's again";
    EXPECT_EQ(printer.ScaleMode(), scalemode::Pixels);

    // After the print the designer takes clicks again, and the next print runs to its end.
    QTest::mouseClick(search, Qt::LeftButton);
    EXPECT_EQ(searches, 1);
    SpreadGrid::SetPrintPageHook({});
    EXPECT_TRUE(grid.PrintSheet(settings));
    EXPECT_EQ(PdfPageCount(printer.LastDocumentFile()), pageCount);
}

TEST_F(GridPrintout, ClosingTheMainWindowCancelsAndCancellingTheFileNamePrintsNoPage) {
    QMainWindow main;
    main.show();
    int pages = 0;
    SpreadGrid::SetPrintPageHook([&](int done, int, QWidget&) {
        pages = done;
        if (done == 2) main.close();
    });
    EXPECT_FALSE(grid.PrintSheet(settings));
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(main.isVisible()) << "the close is refused while the grid prints";
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.pdf"}).isEmpty());

    // Printing to a PDF file whose name the user is asked for: the box waits for the name, and a
    // cancelled name ends the print before its first page.
    qunsetenv("ORVANE_PRINT_TO_PDF_DIR");
    TheUiState().installedPrinters = [] { return QStringList(); };
    ThePrinter().SetPdfFolder(QString());
    bool boxWhileAsked = true;
    TheUiState().dialogHook = [&](CommonDialogKind, CommonDialog&) {
        boxWhileAsked = ShownAbortBox() != nullptr;
        return false;
    };
    pages = 0;
    EXPECT_FALSE(grid.PrintSheet(settings));
    EXPECT_FALSE(boxWhileAsked) << "the box would stand over the file dialog";
    EXPECT_EQ(pages, 0);
    EXPECT_FALSE(ThePrinter().DocumentOpen());
    TheUiState().dialogHook = nullptr;
    TheUiState().installedPrinters = nullptr;
}

// Which windows take input during a print: the abort box, boxes opened during the print and the
// windows opened from them, popups; not the windows open before, modal or not.
TEST(PrinterInputGuardTest, OnlyTheAbortBoxAndWhatThePrintOpensTakeInput) {
    struct Window {
        QWidget* widget;
        QPushButton* button;
        int clicks = 0;
    };
    const auto make = [](QWidget* w, const char* name) {
        w->setObjectName(name);
        auto* button = new QPushButton(name, w);
        return Window{w, button};
    };
    QMainWindow main;
    QDialog designer;
    designer.setWindowModality(Qt::ApplicationModal);
    std::vector<Window> before{make(&main, "main"), make(&designer, "designer")};
    for (Window& w : before) w.widget->show();
    int mainClosed = 0;
    {
        PrinterInputGuard guard("Abort", [&mainClosed] { ++mainClosed; });
        QDialog abortBox(&designer);
        QDialog message(&main);
        message.setWindowModality(Qt::ApplicationModal);
        QWidget list(nullptr, Qt::Popup);
        QWidget listOfTheMessage(&message, Qt::Tool);
        std::vector<Window> during{make(&abortBox, "Abort"), make(&message, "message"), make(&list, "list"),
                                   make(&listOfTheMessage, "tool")};
        for (Window& w : during) w.widget->show();
        for (std::vector<Window>* set : {&before, &during})
            for (Window& w : *set) {
                QObject::connect(w.button, &QPushButton::clicked, [&w] { ++w.clicks; });
                QTest::mouseClick(w.button, Qt::LeftButton);
            }
        for (const Window& w : before) EXPECT_EQ(w.clicks, 0) << w.widget->objectName().toStdString();
        for (const Window& w : during) EXPECT_EQ(w.clicks, 1) << w.widget->objectName().toStdString();
        EXPECT_FALSE(main.close()) << "the main window stays open";
        EXPECT_FALSE(designer.close());
        EXPECT_EQ(mainClosed, 1) << "closing the main window asks the print to stop";
    }
    QTest::mouseClick(before[0].button, Qt::LeftButton);
    EXPECT_EQ(before[0].clicks, 1) << "after the print the windows take input again";
}
