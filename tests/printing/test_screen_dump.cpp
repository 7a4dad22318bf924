// Screen dumps printed to PDF files and read back, and a dump without a window.
#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <map>

#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Printer.h"
#include "printing/ScreenDump.h"
#include "services/core/ShellState.h"
#include "tests/platform/ui/PdfProbe.h"
#include "views/registry/MenuWindows.h"
#include "views/registry/RegistryView.h"

using namespace orv;
using namespace orv::test;

namespace {

// Each test gets a fresh temporary folder and a 320 by 200 window titled "Dispersion graph". The
// printer is pointed at that folder, so every PDF a dump writes can be found and counted there.
class ScreenDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting before the folder is set means each test starts from the printer's reset state
        // plus this folder, whatever an earlier test changed.
        ResetThePrinter();
        ThePrinter().SetPdfFolder(folder.path());
        window.setWindowTitle("Dispersion graph");
        window.resize(320, 200);
    }
    // The printer is reset again while the temporary folder still exists, so the shared printer is
    // not left pointing at a folder that is deleted with the fixture.
    void TearDown() override { ResetThePrinter(); }

    // Exactly one PDF of exactly one page must be in the folder. With any other file count an
    // empty string comes back, so the caller's contains checks fail too instead of reading some
    // other file.
    QString PrintedText() {
        const QStringList files = QDir(folder.path()).entryList({"*.pdf"});
        EXPECT_EQ(files.size(), 1);
        if (files.size() != 1) return {};
        const QString file = folder.path() + "/" + files[0];
        EXPECT_EQ(PdfPageCount(file), 1);
        return PdfText(file);
    }

    QTemporaryDir folder;
    QWidget window;
    const ScreenDumpHeader header{"Prodname", "Makername", {"First plot line", "Second plot line"}};
};

TEST_F(ScreenDumpTest, AViewWindowStandsUnderAHeaderNamingItAndWhatItShows) {
    // Mode 0 is a view window, which gets the header.
    ScreenDumpToPrinter(&window, 0, header);
    const QString text = PrintedText();
    // The title is printed in capitals, the maker comes after "by", and the date is in the
    // dd-MM-yyyy form of the day the test runs.
    for (const QString& part : {QString("Prodname"), QString("DISPERSION GRAPH"), QString("by Makername"),
                                QDate::currentDate().toString("dd-MM-yyyy"), QString("First plot line"),
                                QString("Second plot line")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
}

TEST_F(ScreenDumpTest, AMainWindowIsPrintedWithoutTheHeader) {
    // Mode 1 is the main window: its page holds the picture only, so no text can be extracted from
    // it, blanks aside.
    ScreenDumpToPrinter(&window, 1, header);
    EXPECT_TRUE(PrintedText().trimmed().isEmpty());
}

TEST_F(ScreenDumpTest, AFailingPrinterLeavesNoDocumentAndThePrinterAsItWas) {
    Printer& printer = ThePrinter();
    // A scale mode other than the reset one is set first, so the check below can see that the
    // failed dump puts it back.
    printer.SetScaleMode(1);
    // The subfolders do not exist, so the file cannot be created and the error carries the ENOENT
    // text.
    const QString file = folder.filePath("missing/folder/dump.pdf");
    printer.SetOutputFile(file);
    try {
        ScreenDumpToPrinter(&window, 0, header);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), PrinterErrorNumber);
        // The general error box names the file and the cause.
        EXPECT_EQ(e.Description(),
                  "Printer error: Cannot write \"" + file.toStdString() + "\": " + std::strerror(ENOENT) + ".");
    }
    // After the failure no document stays open, the scale mode is still the one set above, and the
    // mouse pointer is the default one.
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_EQ(printer.ScaleMode(), 1);
    EXPECT_EQ(MousePointer(), pointer::Default);
    // The next dump prints as usual.
    ScreenDumpToPrinter(&window, 0, header);
    // PrintedText finds exactly one PDF in the temporary folder, so this dump did not go to the
    // failed output file's path.
    EXPECT_TRUE(PrintedText().contains("DISPERSION GRAPH"));
}

// A letter page at 600 dpi: margin 300, band 600, gap 150, available 4200 by 6000 pixels.
TEST(ScreenDumpLayout, ThePictureFillsTheWidthOrTheHeightWhicheverLimitsFirst) {
    PrinterCaps caps;
    caps.horzRes = 4800;
    caps.vertRes = 6600;
    caps.logPixelsX = caps.logPixelsY = 600;
    struct Case {
        QSize window;
        short mode;
        double scale;
        QRect place;
    };
    // In mode 0 the room for the picture is the available area less a gap on each side and the
    // band: 4200 - 2*150 = 3900 wide and 6000 - 600 - 2*150 = 5100 high. The scale is the smaller
    // of 3900 / width and 5100 / height, and the picture is centred across the room. So 200 by 800
    // gives 6.375, with a left edge of 450 + (3900 - 1275) / 2 = 1762.5, rounded to 1763.
    const Case cases[] = {
        {{800, 200}, 0, 4.875, {450, 1050, 3900, 975}},   // wide: (4200 - 300) / 800
        {{200, 800}, 0, 6.375, {1763, 1050, 1275, 5100}}, // tall: (6000 - 600 - 300) / 800, centred
        {{800, 200}, 1, 5.25, {300, 300, 4200, 1050}},    // a main window: no band, no gap
        {{40, 30}, 0, 97.5, {450, 1050, 3900, 2925}},     // small: enlarged
    };
    for (const Case& c : cases) {
        // DumpLayout takes only the device caps, the window size and the mode, so the layout is
        // checked without printing anything.
        const ScreenDumpLayout at = DumpLayout(caps, c.window, c.mode);
        EXPECT_EQ(at.margin, 300);
        EXPECT_EQ(at.band, c.mode == 0 ? 600 : 0);
        EXPECT_EQ(at.gap, c.mode == 0 ? 150 : 0);
        EXPECT_EQ(at.inset, c.mode == 0 ? 60 : 0);
        EXPECT_DOUBLE_EQ(at.scale, c.scale) << c.window.width() << "x" << c.window.height();
        EXPECT_EQ(at.picture, c.place) << c.window.width() << "x" << c.window.height();
    }
}

// A registry view that keeps its glass while locked.
class KeptGlassView : public QWidget, public RegistryViewCore {
public:
    // The smallest registry view: form type 7, and Display does no more than bracket BeginDisplay
    // and EndDisplay with the key. The locked test shows this is enough for the core to keep the
    // glass that was current at that moment.
    int FormType() const override { return 7; }
    void Display(CForms*, std::int32_t key) override {
        BeginDisplay(nullptr, key);
        EndDisplay();
    }
    void ForceUnload() override {}
    void MoveByPixels(int, int) override {}

protected:
    void Refill() override {}
};

GlassRecord Glass(const std::string& source, const std::string& name, std::int32_t code) {
    GlassRecord glass;
    glass.Source = source;
    glass.GlassName = name;
    glass.GlassCode = code;
    return glass;
}

class DumpHeaderTest : public ::testing::Test {
protected:
    // The catalogue and the shell are reset on both sides of each test. The current and other
    // glass are set so that the header lines have known glasses to name.
    void SetUp() override {
        ResetCatalogue();
        ResetShell();
        BuildLineTables();
        TheCatalogueState().currentGlass = Glass("SCHOTT", "N-BK7", 517642);
        TheCatalogueState().otherGlass = Glass("OHARA", "S-TIM2", 620364);
    }
    void TearDown() override {
        ResetCatalogue();
        ResetShell();
    }
    static QStringList ThirdLine(const QWidget* window, const DumpHeader* header) {
        return ViewDumpHeader(window, header).plotLines;
    }
};

TEST_F(DumpHeaderTest, TheThirdLineNamesWhatTheWindowsRowDeclares) {
    QWidget window;
    // The identity text is the source, a colon, the name, two blanks and the code.
    const QString current = "SCHOTT: N-BK7  517642";
    const DumpHeader shown = DumpHeader::ShownGlass();
    const DumpHeader nothing = DumpHeader::Nothing();
    // Lines holds a function rather than the strings, so each ViewDumpHeader call reads the
    // catalogue afresh, as the renamed glass below shows.
    const DumpHeader lines = DumpHeader::Lines([] {
        return std::vector<std::string>{TheCatalogueState().currentGlass.GlassName, "second line"};
    });
    EXPECT_EQ(ThirdLine(&window, &shown), QStringList{current});
    EXPECT_TRUE(ThirdLine(&window, &nothing).isEmpty());
    // A window without a row (the main window, a dialog) names nothing.
    EXPECT_TRUE(ThirdLine(&window, nullptr).isEmpty());
    // The row's lines are taken when the dump is made.
    EXPECT_EQ(ThirdLine(&window, &lines), (QStringList{"N-BK7", "second line"}));
    TheCatalogueState().currentGlass.GlassName = "F2";
    EXPECT_EQ(ThirdLine(&window, &lines), (QStringList{"F2", "second line"}));
    // A glass without a code is named without one.
    TheCatalogueState().currentGlass.GlassCode = 0;
    // With code 0, the two blanks and the code are dropped.
    EXPECT_EQ(ThirdLine(&window, &shown), QStringList{"SCHOTT: F2"});
}

TEST_F(DumpHeaderTest, AViewLockedOnAnotherGlassNamesTheGlassItShows) {
    KeptGlassView view;
    // Key 1 is displayed while the fixture's current glass is still current. Locking then keeps
    // that glass in the header after the current glass changes, and unlocking gives the header the
    // new current glass.
    view.Display(nullptr, 1);
    view.ChangeLockedState(true, false);
    TheCatalogueState().currentGlass = Glass("HOYA", "E-FD1", 717295);
    const DumpHeader shown = DumpHeader::ShownGlass();
    EXPECT_EQ(ThirdLine(&view, &shown), QStringList{"SCHOTT: N-BK7  517642"});
    view.ChangeLockedState(false, false);
    EXPECT_EQ(ThirdLine(&view, &shown), QStringList{"HOYA: E-FD1  717295"});
}

TEST_F(DumpHeaderTest, PrintedHeadersOfADialogAPlotAndAGlassWindow) {
    QTemporaryDir pdfs;
    // This fixture does not touch the printer, so the test resets it and points it at its own
    // folder. It resets it again before that folder is removed at the end of the test.
    ResetThePrinter();
    ThePrinter().SetPdfFolder(pdfs.path());
    QWidget dialog, plot, table;
    dialog.setWindowTitle("Select glasses");
    plot.setWindowTitle("Doublet");
    table.setWindowTitle("Calculator");
    const DumpHeader nothing = DumpHeader::Nothing();
    const DumpHeader glasses = DumpHeader::Lines([] {
        const CatalogueState& c = TheCatalogueState();
        return std::vector<std::string>{GlassIdentityText(c.currentGlass), GlassIdentityText(c.otherGlass)};
    });
    const DumpHeader shown = DumpHeader::ShownGlass();
    // The dialog's row names nothing, the plot's row names both glasses through GlassIdentityText,
    // and the table's row names the glass shown.
    const struct {
        QWidget* window;
        const DumpHeader* header;
        QStringList parts;
    } cases[] = {
        {&dialog, &nothing, {"SELECT GLASSES", "by Braxel"}},
        {&plot, &glasses, {"DOUBLET", "SCHOTT: N-BK7  517642", "OHARA: S-TIM2  620364"}},
        {&table, &shown, {"CALCULATOR", "SCHOTT: N-BK7  517642"}},
    };
    for (const auto& c : cases) {
        c.window->resize(300, 200);
        // The header is built from the window and its row at dump time and handed to the dump
        // whole.
        ScreenDumpToPrinter(c.window, 0, ViewDumpHeader(c.window, c.header));
        // The text tool writes runs of blanks as one.
        const QString text = PdfText(ThePrinter().LastDocumentFile()).simplified();
        // Parts are simplified as the text is, so the two blanks in an identity text match the
        // single blank in the PDF text.
        for (const QString& part : c.parts)
            EXPECT_TRUE(text.contains(part.simplified())) << part.toStdString() << " in " << text.toStdString();
        // The dialog's header has two lines only.
        if (c.window == &dialog) {
            // No glass name may appear, which shows that the Nothing row adds no third line.
            EXPECT_FALSE(text.contains("N-BK7")) << text.toStdString();
        }
    }
    ResetThePrinter();
}

TEST(ScreenDump, WithoutAWindowNothingIsDoneAndError91IsRaised) {
    ResetThePrinter();
    // The unary plus turns each captureless lambda into a plain function pointer, so both fit one
    // initializer list of a single type.
    for (auto dump : {+[] { ScreenDumpToPrinter(nullptr, 0); }, +[] { ScreenDumpToClipboard(nullptr); }}) {
        try {
            dump();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            // Both the printer dump and the clipboard dump raise number 91 with this text when
            // given no window.
            EXPECT_EQ(e.Number(), 91);
            EXPECT_EQ(e.Description(), "Object variable or With block variable not set");
        }
    }
    EXPECT_FALSE(ThePrinter().DocumentOpen());
}

}  // namespace
