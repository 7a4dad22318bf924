// The File menu: the export dialog and its format, the printing items, the screen dump of the main
// window and the printer setup.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <iterator>

#include "MenuTestSupport.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Printer.h"
#include "platform/ui/PrinterSetup.h"
#include "platform/ui/UiState.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "shell/mainwindow/GlassCombo.h"
#include "platform/db/DataControl.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "services/ui/ErrorCodes.h"
#include "tests/platform/ui/PdfProbe.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;

class FileMenuTest : public MenuTest {
protected:
    void TearDown() override {
        SetPrinterSetupHook(nullptr);
        ResetThePrinter();
        MenuTest::TearDown();
    }
};

TEST_F(FileMenuTest, ExportAsksForTheFileAndTheFilterDecidesTheFormat) {
    struct Answer {
        bool ok;
        QString file;
        int filterIndex;
    };
    const fs::path out = home / "out";
    fs::create_directories(out);
    auto file = [&](const char* name) { return QString::fromStdString((out / name).string()); };
    auto read = [&](const char* name) {
        std::ifstream in(out / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Answer answer{true, file("cat.AGF"), 2};
    std::vector<CommonDialog> seen;
    TheUiState().dialogHook = [&](CommonDialogKind kind, CommonDialog& d) {
        EXPECT_EQ(kind, CommonDialogKind::Save);
        seen.push_back(d);
        d.fileName = answer.file;
        d.fileTitle = QFileInfo(answer.file).fileName();
        d.filterIndex = answer.filterIndex;
        return answer.ok;
    };

    // The export's closing message reaches the user through the main window's port.
    InstallMainShellPort();
    ASSERT_TRUE(TheCatalogueState().data1->GetRecordset().FindFirst(find::FieldEquals("GlassID", FieldValue(3))));

    // GLC chosen, a name typed with .AGF: the current glass as one GLC line under that name, and
    // the current glass stays where it was.
    const auto current = TheCatalogueState().currentGlass.GlassID;
    ASSERT_EQ(current, 3);
    window->Menu(MainMenu::Export).Trigger(exportitem::CurrentGlass);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].filter, "Zemax AGF (*.AGF)|*.AGF|OSLO GLC (*.GLC)|*.GLC");
    EXPECT_EQ(seen[0].filterIndex, 1);
    EXPECT_EQ(seen[0].defaultExt, "AGF");
    EXPECT_EQ(seen[0].dialogTitle, "Save current glass in AGF/GLC format");
    const std::string glc = read("cat.AGF");
    EXPECT_EQ(glc.rfind(TheCatalogueState().currentGlass.GlassName, 0), 0u) << glc;
    EXPECT_EQ(std::count(glc.begin(), glc.end(), '\n'), 1);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, current);
    EXPECT_TRUE(boxes->Shown().empty());

    // The selection as AGF: the two glasses without transmission data are named in one warning.
    answer = {true, file("all.GLC"), 1};
    window->Menu(MainMenu::Export).Trigger(exportitem::CurrentSelection);
    EXPECT_EQ(seen.back().dialogTitle, "Save current selection in AGF/GLC format");
    const std::string agf = read("all.GLC");
    EXPECT_EQ(agf.rfind("NM N-BK7 2 ", 0), 0u) << agf;
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_TRUE(boxes->Shown()[0].text.startsWith("AGF file save: 2 of 5 glasses were left out of"))
        << boxes->Shown()[0].text.toStdString();
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, current);

    // A filter that is neither ends the command; a cancelled dialog ends it silently.
    boxes->Clear();
    answer = {true, file("x.AGF"), 3};
    window->Menu(MainMenu::Export).Trigger(exportitem::CurrentGlass);
    answer = {false, "", 1};
    window->Menu(MainMenu::Export).Trigger(exportitem::CurrentSelection);
    EXPECT_FALSE(fs::exists(out / "x.AGF"));
    EXPECT_TRUE(boxes->Shown().empty());
    InstallShellPort(nullptr);
}

TEST_F(FileMenuTest, PrintingItemsReachTheirServices) {
    // The data sheets: the current glass on one page, the selection (five glasses) on five.
    struct Case {
        std::function<void()> action;
        int pages;
    };
    const Case cases[] = {
        {[this] { window->Menu(MainMenu::File).Trigger(fileitem::PrintCurrent); }, 1},
        {[this] { TestAccess::Parts(window->Tools()).comPrint->click(); }, 1},
        {[this] { window->Menu(MainMenu::File).Trigger(fileitem::PrintSelected); }, 5},
    };
    const QString folder = QString::fromStdString((home / "sheets").string());
    QDir().mkpath(folder);
    ThePrinter().SetPdfFolder(folder);
    QString previous;
    for (const Case& c : cases) {
        boxes->Clear();
        c.action();
        EXPECT_TRUE(boxes->Shown().empty()) << c.pages;
        const QString file = ThePrinter().LastDocumentFile();
        ASSERT_FALSE(file.isEmpty());
        EXPECT_NE(file, previous);
        EXPECT_EQ(PdfPageCount(file), c.pages) << file.toStdString();
        previous = file;
    }
    // The doublet sheet: the item is enabled once a doublet is set up, and prints its page.
    EXPECT_FALSE(window->Menu(MainMenu::File).Enabled(fileitem::PrintDoublet));
    const QString doubletFolder = QString::fromStdString((home / "printouts").string());
    QDir().mkpath(doubletFolder);
    ThePrinter().SetPdfFolder(doubletFolder);
    TheCatalogueState().doubletPower = 0.5f;
    window->FillOtherGlassCombo(window->Data().GetRecordset());
    TestAccess::Parts(window->Status()).cmbOtherGlass->SetListIndex(2);
    ASSERT_TRUE(window->Menu(MainMenu::File).Enabled(fileitem::PrintDoublet));
    boxes->Clear();
    window->Menu(MainMenu::File).Trigger(fileitem::PrintDoublet);
    EXPECT_TRUE(boxes->Shown().empty());
    const QString doubletFile = ThePrinter().LastDocumentFile();
    ASSERT_FALSE(doubletFile.isEmpty());
    previous = doubletFile;
    // Glass A is the current glass, wherever the data-sheet runs above left it.
    const QString glassA = QString::fromStdString(window->Data().GetRecordset().Field("GlassName").ToText());
    EXPECT_TRUE(PdfText(doubletFile).simplified().contains("Doublet: " + glassA + " & N-BK7 [K =0.5]"))
        << PdfText(doubletFile).toStdString();

    // While an error is pending, the File items do nothing.
    boxes->Clear();
    RecordError("test", 5, "Invalid procedure call");
    window->Menu(MainMenu::File).Trigger(fileitem::PrintCurrent);
    EXPECT_EQ(ThePrinter().LastDocumentFile(), previous);
    EXPECT_TRUE(boxes->Shown().empty());
    ClearPendingError();
}

TEST_F(FileMenuTest, ScreenDumpPrintsTheMainWindowOnOnePage) {
    const QString folder = QString::fromStdString((home / "printouts").string());
    QDir().mkpath(folder);
    ThePrinter().SetPdfFolder(folder);
    window->Menu(MainMenu::File).Trigger(fileitem::ScreenDump);
    EXPECT_TRUE(boxes->Shown().empty());
    const QString file = ThePrinter().LastDocumentFile();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.startsWith(folder));
    EXPECT_EQ(PdfPageCount(file), 1);
    // The main window's picture alone: no header band with texts.
    EXPECT_TRUE(PdfText(file).trimmed().isEmpty());
}

TEST_F(FileMenuTest, PrinterSetupOpensTheSetupDialogOfTheProgramsPrinter) {
    int shown = 0;
    SetPrinterSetupHook([&](QPrinter& printer) {
        EXPECT_EQ(&printer, &ThePrinter().Device());
        ++shown;
        return false;
    });
    window->Menu(MainMenu::File).Trigger(fileitem::PrinterSetup);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(boxes->Shown().empty());
}

// A machine without a printer: the screen dump asks for a PDF file and writes the window's picture
// there, and the printer setup offers the PDF file as the one destination. No printer error.
TEST_F(FileMenuTest, WithoutAPrinterScreenDumpAndSetupLeadToAPdf) {
    const QByteArray savedFolder = qgetenv("ORVANE_PRINT_TO_PDF_DIR");
    qunsetenv("ORVANE_PRINT_TO_PDF_DIR");
    TheUiState().installedPrinters = [] { return QStringList(); };
    ResetThePrinter();
    const QString folder = QString::fromStdString((home / "printouts").string());
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath("main window.pdf");
    int asked = 0;
    TheUiState().dialogHook = [&](CommonDialogKind kind, CommonDialog& d) {
        EXPECT_EQ(kind, CommonDialogKind::Save);
        ++asked;
        d.fileName = file;
        return true;
    };

    QStringList destinations;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PrinterSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto& parts = TestAccess::Parts(*dialog);
        for (int i = 0; i < parts.cmbPrinter->count(); ++i) destinations << parts.cmbPrinter->itemText(i);
        parts.optLandscape->setChecked(true);
        dialog->accept();
    });
    window->Menu(MainMenu::File).Trigger(fileitem::PrinterSetup);
    EXPECT_EQ(destinations, QStringList{kPrintToPdfFile});

    window->Menu(MainMenu::File).Trigger(fileitem::ScreenDump);
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(PdfPageCount(file), 1);
    const auto [w, h] = PdfPageSize(file);
    EXPECT_GT(w, h) << "the orientation chosen in the setup";
    // The page holds the window's picture.
    const QString images = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    EXPECT_GE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3) << images.toStdString();

    TheUiState().dialogHook = nullptr;
    TheUiState().installedPrinters = nullptr;
    qputenv("ORVANE_PRINT_TO_PDF_DIR", savedFolder);
}
