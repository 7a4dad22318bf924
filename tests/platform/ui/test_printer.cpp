// The printer object writing PDF files: pages, text and its place on the page, orientation,
// discarded documents, the setup hook and the error without any destination.
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <functional>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "PdfProbe.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Printer.h"
#include "platform/ui/PrinterSetup.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiState.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;

namespace {

class PrinterTest : public ::testing::Test {
protected:
    // Each test starts with a fresh printer writing into its own temporary folder; the environment
    // variable is cleared first because a reset printer takes its PDF folder from it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qunsetenv("ORVANE_PRINT_TO_PDF_DIR");
        ResetThePrinter();
        ThePrinter().SetPdfFolder(dir.path());
    }
    // The setup hook is cleared so a hook set by one test does not reach the next.
    void TearDown() override {
        ResetThePrinter();
        SetPrinterSetupHook({});
    }
    // Lists only PDF files, sorted by name, so other files made in the folder are not counted.
    QStringList Files() const { return QDir(dir.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    QTemporaryDir dir;
};

}  // namespace

// The printer is made when first used; its job name is then the program's title, set at start.
TEST_F(PrinterTest, JobNameIsTheApplicationTitleUntilSet) {
    // The title is saved and put back at the end, so other tests see the title they started with.
    const QString title = ApplicationTitle();
    SetApplicationTitle(QStringLiteral("Program Title"));
    // Reset so the printer is made again after the title change.
    ResetThePrinter();
    EXPECT_EQ(ThePrinter().DocumentName(), QStringLiteral("Program Title"));
    ThePrinter().SetDocumentName(QStringLiteral("Screen Dump"));
    EXPECT_EQ(ThePrinter().DocumentName(), QStringLiteral("Screen Dump"));
    SetApplicationTitle(title);
}

TEST_F(PrinterTest, PagesTextAndNoTrailingEmptyPage) {
    Printer& p = ThePrinter();
    p.SetDocumentName("Orvane");
    // 1440 twips is one inch from the printable origin.
    p.SetCurrentX(1440);
    p.SetCurrentY(1440);
    p.Print("Hello Orvane");
    EXPECT_TRUE(p.DocumentOpen()) << "the first output starts the document";
    EXPECT_EQ(p.Page(), 1);
    p.NewPage();
    EXPECT_EQ(p.Page(), 2);
    // A new page puts the position back at the top.
    EXPECT_DOUBLE_EQ(p.CurrentY(), 0);
    p.Print("Second page");
    // A new page without output after it must not become a third page in the file.
    p.NewPage();
    p.EndDoc();
    EXPECT_FALSE(p.DocumentOpen());
    // After EndDoc the page number starts again at 1.
    EXPECT_EQ(p.Page(), 1);

    ASSERT_EQ(Files().size(), 1);
    const QString file = p.LastDocumentFile();
    EXPECT_TRUE(file.startsWith(dir.path()));
    // The file is named after the document name with a three-digit number.
    EXPECT_TRUE(file.endsWith("Orvane-001.pdf"));
    EXPECT_EQ(PdfPageCount(file), 2);
    EXPECT_TRUE(PdfText(file, 1).contains("Hello Orvane"));
    EXPECT_FALSE(PdfText(file, 1).contains("Second"));
    EXPECT_TRUE(PdfText(file, 2).contains("Second page"));
}

TEST_F(PrinterTest, TextLandsAtItsTwipsFromThePrintableOrigin) {
    Printer& p = ThePrinter();
    const PrinterCaps caps = p.Caps();
    // Device pixels times twips per pixel gives twips, and 20 twips make a point, so the
    // unprintable margin is in PDF points.
    const double marginLeftPt = caps.physicalOffsetX * p.TwipsPerPixelX() / 20.0;
    const double marginTopPt = caps.physicalOffsetY * p.TwipsPerPixelY() / 20.0;
    EXPECT_GT(marginLeftPt, 0) << "a printer has an unprintable strip";
    // The scale width is the printable width, the width the whole physical page.
    EXPECT_NEAR(p.ScaleWidth(), caps.horzRes * p.TwipsPerPixelX(), 1e-6);
    EXPECT_NEAR(p.Width(), caps.physicalWidth * p.TwipsPerPixelX(), 1.0);

    p.SetFontName("Arial");
    p.SetFontSize(12);
    p.SetCurrentX(2880);  // two inches
    p.SetCurrentY(1440);  // one inch
    // Measured in twips before printing; divided by 20 it is points, comparable with the PDF word
    // box.
    const double textWidthPt = p.TextWidth("Marker") / 20.0;
    p.Print("Marker");
    // Centimetres: 5 cm right of the origin, 10 cm down.
    p.SetScaleMode(scalemode::Centimetres);
    p.SetCurrentX(5);
    p.SetCurrentY(10);
    p.Print("Second");
    p.EndDoc();
    const QString file = p.LastDocumentFile();
    const auto box = PdfWordBox(file, "Marker");
    ASSERT_TRUE(box.has_value());
    // 2880 twips is 144 points and 1440 twips 72 points, counted from the printable origin.
    EXPECT_NEAR(box->xMin, marginLeftPt + 144, 2.0);
    EXPECT_NEAR(box->yMin, marginTopPt + 72, 3.0);
    EXPECT_NEAR(box->xMax - box->xMin, textWidthPt, 2.0);
    const auto second = PdfWordBox(file, "Second");
    ASSERT_TRUE(second.has_value());
    // 5 cm is 5 / 2.54 inches, about 141.7 points; 10 cm is about 283.5 points.
    EXPECT_NEAR(second->xMin, marginLeftPt + 5 / 2.54 * 72, 2.0);
    EXPECT_NEAR(second->yMin, marginTopPt + 10 / 2.54 * 72, 3.0);
}

TEST_F(PrinterTest, LandscapePaperAndLinesAndSymbolText) {
    Printer& p = ThePrinter();
    p.SetOrientation(orientation::Landscape);
    EXPECT_EQ(p.Orientation(), orientation::Landscape);
    EXPECT_GT(p.Width(), p.Height());
    // A box over the whole printable area, from origin to scale width and height.
    p.Line(0, 0, p.ScaleWidth(), p.ScaleHeight(), 0, Box::Outline);
    EXPECT_DOUBLE_EQ(p.CurrentX(), p.ScaleWidth()) << "a box moves the position to its far corner";
    p.SetCurrentX(720);
    p.SetCurrentY(720);
    p.SetFontName("Symbol");
    p.Print("lDm");
    p.EndDoc();
    const auto [w, h] = PdfPageSize(p.LastDocumentFile());
    EXPECT_GT(w, h);
    // The page width in points times 20 is twips, and must match Width().
    EXPECT_NEAR(w * 20, p.Width(), 2);
    // Text printed in the Symbol font comes out in the PDF as the Greek letters.
    EXPECT_TRUE(PdfText(p.LastDocumentFile()).contains(QString::fromUtf8("λΔμ")));
}

TEST_F(PrinterTest, KillDocDiscardsAndEndDocWithoutOutputWritesNothing) {
    Printer& p = ThePrinter();
    // EndDoc with no document open writes no file.
    p.EndDoc();
    EXPECT_TRUE(Files().isEmpty());
    p.Print("to be discarded");
    // KillDoc closes the document without writing its file.
    p.KillDoc();
    EXPECT_FALSE(p.DocumentOpen());
    EXPECT_TRUE(Files().isEmpty());
    p.Print("kept");
    p.EndDoc();
    ASSERT_EQ(Files().size(), 1);
    EXPECT_TRUE(PdfText(p.LastDocumentFile()).contains("kept"));
}

// A PDF file that cannot be written: error 482 names the file and the system's cause, nothing is
// written, and the next document prints. The places hold for root too (who passes over folder
// permissions): a path under a plain file, a read-only file system where one can be mounted, and
// a folder without write permission where the tests do not run as root.
TEST_F(PrinterTest, APdfFileThatCannotBeWrittenNamesTheFileAndTheCause) {
    struct Case {
        const char* what;
        // Some places need privileges; such cases are skipped.
        std::function<bool()> prepare;  // false: the place cannot be made here
        QString file;                   // the PDF file the document goes to
        bool viaFolder;                 // the PDF-folder setting (a new file name in it) or one file
        int error;
    };
    const QString plain = dir.filePath("plain");
    // The temporary QFile creates an empty file and closes it at the end of the statement; paths
    // below it fail with ENOTDIR.
    QFile(plain).open(QIODevice::WriteOnly);
    const QString readOnlyMount = dir.filePath("ro");
    const QString lockedFolder = dir.filePath("locked");
    const Case cases[] = {
        {"a file under a plain file", [] { return true; }, plain + "/dump.pdf", false, ENOTDIR},
        {"the PDF folder under a plain file", [] { return true; }, plain + "/pdf/Dump-001.pdf", true, ENOTDIR},
        {"a read-only file system",
         [&] {
             QDir().mkpath(readOnlyMount);
             // Mounting needs privileges; when the mount fails the case is skipped.
             return ::mount("tmpfs", readOnlyMount.toLocal8Bit().constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
         },
         readOnlyMount + "/dump.pdf", false, EROFS},
        {"a folder without write permission",
         [&] {
             QDir().mkpath(lockedFolder);
             QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::ExeOwner);
             // Root passes over folder permissions, so the case only runs for other users.
             return ::geteuid() != 0;
         },
         lockedFolder + "/Dump-001.pdf", true, EACCES},
    };
    Printer& p = ThePrinter();
    p.SetDocumentName("Dump");
    for (const Case& c : cases) {
        if (!c.prepare()) continue;
        // Via the folder, the printer names the file itself, here the document name plus -001.
        if (c.viaFolder)
            p.SetPdfFolder(QFileInfo(c.file).path());
        else
            p.SetOutputFile(c.file);
        // Stays 0 if nothing throws, which fails the check below.
        int number = 0;
        std::string description;
        // The error may come from Print or from EndDoc, so both are inside the try.
        try {
            p.Print("nowhere");
            p.EndDoc();
        } catch (const RuntimeError& e) {
            number = e.Number();
            description = e.Description();
        }
        EXPECT_EQ(number, PrinterErrorNumber) << c.what;
        const std::string expected =
            "Printer error: Cannot write \"" + c.file.toStdString() + "\": " + std::strerror(c.error) + ".";
        EXPECT_EQ(description, expected) << c.what;
        EXPECT_FALSE(p.DocumentOpen()) << c.what;
        EXPECT_FALSE(QFileInfo::exists(c.file)) << c.what;
        // Back to the fixture's folder: a failed document must leave the printer able to write the
        // next one.
        p.SetPdfFolder(dir.path());
        p.Print("written");
        p.EndDoc();
        EXPECT_TRUE(PdfText(p.LastDocumentFile()).contains("written")) << c.what;
    }
    ::umount2(readOnlyMount.toLocal8Bit().constData(), MNT_DETACH);
    QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PrinterTest, EnvironmentFolderAndSingleOutputFile) {
    QTemporaryDir envDir;
    // Set before the reset, since the new printer reads the folder from the environment.
    qputenv("ORVANE_PRINT_TO_PDF_DIR", envDir.path().toUtf8());
    ResetThePrinter();
    Printer& p = ThePrinter();
    EXPECT_EQ(p.PdfFolder(), envDir.path());
    EXPECT_EQ(p.DeviceName(), "PDF");
    p.Print("one");
    p.EndDoc();
    p.Print("two");
    p.EndDoc();
    // Two documents give two numbered files in the folder.
    EXPECT_EQ(QDir(envDir.path()).entryList({"*.pdf"}).size(), 2) << "a new file per document";

    const QString single = dir.filePath("chosen.pdf");
    // A single output file replaces the numbered names in the folder.
    p.SetOutputFile(single);
    p.Print("three");
    p.EndDoc();
    EXPECT_EQ(p.LastDocumentFile(), single);
    EXPECT_TRUE(PdfText(single).contains("three"));
    qunsetenv("ORVANE_PRINT_TO_PDF_DIR");
}

TEST_F(PrinterTest, SetupChoiceReachesLaterPrintouts) {
    // The hook stands in for the setup dialog: it gets the QPrinter to change, and its return
    // value is ShowPrinterSetup's result.
    SetPrinterSetupHook([](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    EXPECT_TRUE(ShowPrinterSetup());
    Printer& p = ThePrinter();
    p.Print("after setup");
    p.EndDoc();
    // The landscape chosen in setup carries into the next document.
    const auto [w, h] = PdfPageSize(p.LastDocumentFile());
    EXPECT_GT(w, h);
    SetPrinterSetupHook([](QPrinter&) { return false; });
    EXPECT_FALSE(ShowPrinterSetup());
}

// No printer installed: the setup offers "Print to PDF file" alone and chooses it, and a printout
// asks for the PDF file's name; a cancelled name prints nothing and raises no error.
TEST_F(PrinterTest, WithoutAPrinterTheSetupChoosesPdfAndAPrintAsksForTheFile) {
    // No installed printers: the PDF file is the only destination.
    TheUiState().installedPrinters = [] { return QStringList(); };
    ResetThePrinter();
    Printer& p = ThePrinter();
    // With no folder set, a printout has to ask for the file's name.
    p.SetPdfFolder(QString());
    EXPECT_EQ(p.Destination(), kPrintToPdfFile);

    // The real dialog, answered from the keyboard: A5, landscape, Enter for OK.
    QStringList listed;
    // ShowPrinterSetup blocks in the dialog's modal loop, so the answers run from a zero timer
    // once that loop is running; ASSERT_NE here returns only from this lambda.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PrinterSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto& parts = TestAccess::Parts(*dialog);
        for (int i = 0; i < parts.cmbPrinter->count(); ++i) listed << parts.cmbPrinter->itemText(i);
        EXPECT_EQ(parts.cmbPrinter->currentText(), kPrintToPdfFile);
        // The paper list holds the QPageSize id as each entry's data.
        parts.cmbPaper->setCurrentIndex(parts.cmbPaper->findData(int(QPageSize::A5)));
        parts.optLandscape->setChecked(true);
        // Enter accepts the dialog, so ShowPrinterSetup returns true.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(ShowPrinterSetup());
    EXPECT_EQ(listed, QStringList{kPrintToPdfFile});

    std::vector<CommonDialog> asked;
    const QString chosen = dir.filePath("dump");
    // Stands in for the save dialog: records a copy of what was asked, then answers with a name
    // without extension.
    TheUiState().dialogHook = [&](CommonDialogKind kind, CommonDialog& d) {
        EXPECT_EQ(kind, CommonDialogKind::Save);
        asked.push_back(d);
        d.fileName = chosen;
        return true;
    };
    p.SetDocumentName("Screen Dump");
    p.Print("written to the chosen file");
    p.EndDoc();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].dialogTitle, "Print to PDF file");
    // The name offered is the document name plus .pdf.
    EXPECT_EQ(asked[0].fileName, "Screen Dump.pdf");
    // The printer adds .pdf to the chosen name.
    EXPECT_EQ(p.LastDocumentFile(), chosen + ".pdf");
    EXPECT_TRUE(PdfText(chosen + ".pdf").contains("written to the chosen file"));
    const auto [w, h] = PdfPageSize(chosen + ".pdf");
    // 210 mm is 210 / 25.4 * 72 = 595.3 points; the 148 mm height gives 419.5.
    EXPECT_NEAR(w, 595.3, 1.0) << "A5 landscape is 210 mm wide";
    EXPECT_NEAR(h, 419.5, 1.0);

    // Cancel at the file name: no file, no error, the next printout asks again.
    TheUiState().dialogHook = [&](CommonDialogKind, CommonDialog&) { return false; };
    const QStringList before = Files();
    EXPECT_NO_THROW({
        p.Print("nowhere");
        p.EndDoc();
    });
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(p.LastDocumentFile().isEmpty());
    EXPECT_FALSE(p.DocumentOpen());
    // TearDown does not clear these hooks, so the test clears them itself.
    TheUiState().dialogHook = nullptr;
    TheUiState().installedPrinters = nullptr;
}

// Installed printers are listed before the PDF choice; Esc leaves the choice as it was.
TEST_F(PrinterTest, SetupListsTheInstalledPrintersAndEscCancels) {
    // Two installed printers, reported in this order.
    TheUiState().installedPrinters = [] { return QStringList{"Office", "Lab"}; };
    ResetThePrinter();
    QStringList listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PrinterSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto& parts = TestAccess::Parts(*dialog);
        for (int i = 0; i < parts.cmbPrinter->count(); ++i) listed << parts.cmbPrinter->itemText(i);
        parts.optLandscape->setChecked(true);
        // Escape cancels the dialog after the landscape button was checked.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ShowPrinterSetup());
    EXPECT_EQ(listed, (QStringList{"Office", "Lab", kPrintToPdfFile}));
    // The cancelled choice leaves the orientation as it was.
    EXPECT_EQ(ThePrinter().Orientation(), orientation::Portrait);
    TheUiState().installedPrinters = nullptr;
}
