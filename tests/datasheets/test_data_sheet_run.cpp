// The data-sheet run over a running main window on fixture catalogues, printed to PDF: the pages
// of a selection and the question before a long run, the abort, the style of each maker, the
// current glass's page, a failure in the middle of a run and the input kept away meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "catalogue/CatalogueState.h"
#include "datasheets/DataSheetRun.h"
#include "datasheets/core/SheetRunRules.h"
#include "platform/db/DataControl.h"
#include "platform/ui/Printer.h"
#include "printing/PrintBoxes.h"
#include "printing/PrintingService.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "shell/mainwindow/ToolBar.h"
#include "tests/platform/ui/PdfProbe.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "views/style/HouseStyle.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

struct Glass {
    std::string name;
    std::string maker;
};

class DataSheetRunTest : public MainWindowTest {
protected:
    // afterPage is a hook on the shared data-sheets state. Clearing it keeps a lambda that
    // captured a finished test's locals from being called by a later test.
    void TearDown() override {
        TheDataSheetsState().afterPage = nullptr;
        MainWindowTest::TearDown();
    }

    // The glasses given, each with N-BK7's data, then K7 and F2; started on the whole catalogue,
    // whose order is that of the glasses' ids.
    void StartWith(const std::vector<Glass>& glasses, const std::function<void(CatalogueRow&)>& edit = {}) {
        // Ids start at 1 and rise by one per row, so the catalogue order is the vector's order
        // with K7 and F2 last.
        CatalogueContent content;
        long long id = 1;
        for (const Glass& g : glasses) {
            CatalogueRow row = fixtures::CompleteGlass(id++, g.name, g.maker);
            // The edit runs only on rows named "BROKEN", after the fixture is built, so every
            // other row keeps the complete data.
            if (edit && g.name == "BROKEN") edit(row);
            content.glasses.push_back(row);
        }
        content.glasses.push_back(fixtures::SchottK7(id++));
        content.glasses.push_back(fixtures::SchottF2(id++));
        InstallCatalogue(content);
        // A failed start ends StartWith here, before the PDF folder is set.
        ASSERT_TRUE(Start());
        folder = QString::fromStdString((home / "sheets").string());
        QDir().mkpath(folder);
        // The run's PDFs go into this folder under home, where ThePrinter's LastDocumentFile picks
        // them up.
        ThePrinter().SetPdfFolder(folder);
        // Boxes shown while the window started are dropped, so each test counts only the boxes its
        // own print raises.
        boxes->Clear();
    }

    // Numbered(3) gives GLASS-1, GLASS-2 and GLASS-3, all SCHOTT; with K7 and F2 that makes five
    // rows.
    static std::vector<Glass> Numbered(int count) {
        std::vector<Glass> out;
        for (int i = 1; i <= count; ++i) out.push_back({"GLASS-" + std::to_string(i), "SCHOTT"});
        return out;
    }

    // The glass names in the selection's order.
    static std::vector<std::string> SelectionOrder() {
        // Walks a clone of the selection's recordset from first to EOF, reading GlassName at each
        // record.
        Recordset clone = SelectionControl().GetRecordset().Clone();
        std::vector<std::string> names;
        for (clone.MoveFirst(); !clone.IsEOF(); clone.MoveNext()) names.push_back(clone.Field("GlassName").ToText());
        return names;
    }

    QString PrintSelection() {
        // A run that prints nothing leaves LastDocumentFile unchanged, and the empty result shows
        // that, for example when the question is answered No.
        const QString before = ThePrinter().LastDocumentFile();
        window->Menu(MainMenu::File).Trigger(fileitem::PrintSelected);
        const QString file = ThePrinter().LastDocumentFile();
        return file == before ? QString() : file;
    }

    // Returns nullptr once the run has closed or hidden the abort box.
    static QWidget* AbortBox() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("PrintAbort") && w->isVisible()) return w;
        return nullptr;
    }

    QString folder;
};

TEST_F(DataSheetRunTest, FivePagesPrintWithoutAQuestionAndSixAsk) {
    StartWith(Numbered(3));  // with K7 and F2: five glasses
    const QString five = PrintSelection();
    ASSERT_FALSE(five.isEmpty());
    EXPECT_EQ(PdfPageCount(five), 5);
    EXPECT_TRUE(boxes->Shown().empty());
    // Each page is that glass's, and the last glass of the selection stays current.
    const std::vector<std::string> order = SelectionOrder();
    // Page p holds order[p - 1], so pages follow the selection's order.
    for (int page = 1; page <= 5; ++page)
        EXPECT_TRUE(PdfText(five, page).contains(QString::fromStdString(order[page - 1]))) << page;
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, order.back());
    EXPECT_EQ(AbortBox(), nullptr);

    // The window and state are rebuilt with a fresh box recorder, so the second start holds 4 + 2
    // = 6 glasses, one over the limit that prints without asking.
    DiscardWindow();
    ResetAll();
    NewBoxes();
    StartWith(Numbered(4));
    boxes->Answer(mb::No);
    EXPECT_TRUE(PrintSelection().isEmpty());
    ASSERT_EQ(boxes->Shown().size(), 1u);
    const BoxRequest& question = boxes->Shown()[0];
    EXPECT_EQ(question.text, "Total Pages to be printed:  6\r\n\r\nAre you sure that you want to print them all?");
    // DefaultButton2 makes No the default button.
    EXPECT_EQ(question.style, mb::YesNo + mb::Question + mb::DefaultButton2);
    EXPECT_FALSE(ThePrinter().DocumentOpen());

    // The default button is No too.
    boxes->Clear();
    EXPECT_TRUE(PrintSelection().isEmpty());
    ASSERT_EQ(boxes->Shown().size(), 1u);

    // With Yes queued, the six-page run goes ahead.
    boxes->Answer(mb::Yes);
    const QString six = PrintSelection();
    ASSERT_FALSE(six.isEmpty());
    EXPECT_EQ(PdfPageCount(six), 6);
}

TEST_F(DataSheetRunTest, AbortOnPageThreeOfTwelveLeavesTheFourthGlassCurrent) {
    // 10 numbered glasses plus K7 and F2 give twelve, matching the "of 12" in the caption.
    StartWith(Numbered(10));
    const std::vector<std::string> order = SelectionOrder();
    ASSERT_EQ(order.size(), 12u);
    int mainClicks = 0;
    QToolButton* print = TestAccess::Parts(window->Tools()).comPrint;
    QObject::connect(print, &QToolButton::clicked, [&mainClicks] { ++mainClicks; });
    std::vector<QString> captions;
    // The hook runs after each page with its number counted from 1. It reads the abort box's
    // caption, tries the main window's print button, and on page 3 clicks the abort box's button.
    TheDataSheetsState().afterPage = [&](int page) {
        auto* box = qobject_cast<PrintAbortBox*>(AbortBox());
        ASSERT_NE(box, nullptr);
        captions.push_back(TestAccess::Parts(*box).pnl->Caption());
        // The main window takes no click while the run works.
        QTest::mouseClick(print, Qt::LeftButton);
        if (page == 3) QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    };
    boxes->Answer(mb::Yes);
    const QString file = PrintSelection();
    ASSERT_FALSE(file.isEmpty());
    // The abort stops the run after page 3. The fourth glass, order[3], is current but its page
    // was not printed.
    EXPECT_EQ(PdfPageCount(file), 3);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, order[3]);
    EXPECT_FALSE(PdfText(file).contains(QString::fromStdString(order[3])));
    EXPECT_EQ(mainClicks, 0);
    EXPECT_EQ(AbortBox(), nullptr);
    ASSERT_EQ(captions.size(), 3u);
    // The caption reads page, total, maker and name: " 3 of 12: SCHOTT GLASS-3".
    EXPECT_EQ(captions[2], " 3 of 12: SCHOTT GLASS-3");

    // After the run the main window takes clicks again.
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(mainClicks, 1);
}

TEST_F(DataSheetRunTest, ClosingTheMainWindowDuringARunAborts) {
    StartWith(Numbered(3));
    const std::vector<std::string> order = SelectionOrder();
    TheDataSheetsState().afterPage = [&](int page) {
        // Closing on page 2 stops the run like the abort. The window stays open, and the third
        // glass, order[2], is current without a page of its own.
        if (page == 2) window->close();
    };
    const QString file = PrintSelection();
    EXPECT_EQ(PdfPageCount(file), 2);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, order[2]);
}

TEST_F(DataSheetRunTest, EachPageTakesTheStyleOfItsMaker) {
    // " ohara " has spaces and lower case yet maps to Ohara. HOYA and the empty maker fall to
    // Generic. With K7 and F2 this is six pages, so Yes must be queued for the question.
    StartWith({{"G-OHARA", " ohara "}, {"G-HOYA", "HOYA"}, {"G-NONE", ""}, {"G-QUILL", "Quillmarsh"}});
    std::map<std::string, short> styleOf;
    TheDataSheetsState().afterPage = [&](int page) {
        // Each page's style is recorded under the name of that page's glass.
        styleOf[SelectionOrder()[static_cast<std::size_t>(page - 1)]] = SheetStyle();
    };
    boxes->Answer(mb::Yes);
    const QString file = PrintSelection();
    ASSERT_EQ(PdfPageCount(file), 6);
    EXPECT_EQ(styleOf["K7"], sheetstyle::Schott);
    EXPECT_EQ(styleOf["G-OHARA"], sheetstyle::Ohara);
    EXPECT_EQ(styleOf["G-HOYA"], sheetstyle::Generic);
    EXPECT_EQ(styleOf["G-NONE"], sheetstyle::Generic);
    EXPECT_EQ(styleOf["G-QUILL"], sheetstyle::Quillmarsh);
    // The style stays at the last page's.
    EXPECT_EQ(SheetStyle(), SheetStyleForMaker(TheCatalogueState().currentGlass.Source));
}

TEST_F(DataSheetRunTest, TheCurrentGlassPrintsOnOnePage) {
    StartWith(Numbered(3));
    // MoveLast makes F2, the last row, the current glass. PrintCurrent then gives one page with no
    // question and leaves the current glass alone.
    SelectionControl().MoveLast();
    const std::string name = TheCatalogueState().currentGlass.GlassName;
    window->Menu(MainMenu::File).Trigger(fileitem::PrintCurrent);
    const QString file = ThePrinter().LastDocumentFile();
    ASSERT_EQ(PdfPageCount(file), 1);
    EXPECT_TRUE(PdfText(file).contains(QString::fromStdString(name)));
    EXPECT_TRUE(PdfText(file).contains(QString::fromUtf8("λ80/λ5")));
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, name);
}

TEST_F(DataSheetRunTest, AFailureOnPageTwoClosesTheBoxAndTheDocument) {
    // The second glass's formula gives a negative n² at the lines, so its page fails.
    StartWith({{"GOOD", "SCHOTT"}, {"BROKEN", "SCHOTT"}}, [](CatalogueRow& row) { row.Set("C1", -3.0); });
    ASSERT_EQ(SelectionOrder()[1], "BROKEN");
    Printer& printer = ThePrinter();
    // The font size is taken before the run so it can be shown to be restored after the failure.
    const double size = printer.FontSize();
    const QString before = printer.LastDocumentFile();
    window->Menu(MainMenu::File).Trigger(fileitem::PrintSelected);
    EXPECT_EQ(printer.LastDocumentFile(), before);
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_EQ(printer.FontSize(), size);
    EXPECT_EQ(AbortBox(), nullptr);
    // The single box is the failure's report. No question is asked at two plus two pages.
    EXPECT_EQ(boxes->Shown().size(), 1u);
    EXPECT_FALSE(TheDataSheetsState().running);

    // The next print works.
    SelectionControl().MoveFirst();
    boxes->Clear();
    window->Menu(MainMenu::File).Trigger(fileitem::PrintCurrent);
    EXPECT_NE(printer.LastDocumentFile(), before);
    EXPECT_EQ(PdfPageCount(printer.LastDocumentFile()), 1);
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(DataSheetRunTest, AnUnknownFormulaPrintsItsPageWithOneWarning) {
    // Only BROKEN gets the unknown PolyType "Xyz". Two glasses plus K7 and F2 make four pages, so
    // no question is asked and the only box is the warning.
    StartWith({{"BROKEN", "HOYA"}, {"GOOD", "HOYA"}}, [](CatalogueRow& row) { row.Set("PolyType", std::string("Xyz")); });
    const QString file = PrintSelection();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(PdfPageCount(file), 4);
    int warnings = 0;
    for (const BoxRequest& b : boxes->Shown())
        if (b.text.contains(QStringLiteral("\"Xyz\""))) ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(PdfText(file).contains(QStringLiteral("nan")));
    EXPECT_FALSE(PdfText(file).contains(QStringLiteral("inf")));
}

}  // namespace
}  // namespace orv::test
