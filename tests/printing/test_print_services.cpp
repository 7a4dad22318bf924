// The print services: base sizes and the font-size box, the abort box of a multi-page print, and
// the export run as the menu starts it (one message, the current glass left where it is).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <fstream>

#include "catalogue/CatalogueState.h"
#include "platform/db/DataControl.h"
#include "platform/ui/Controls.h"
#include "platform/draw/MousePointer.h"
#include "printing/CatalogueExport.h"
#include "printing/PrintBoxes.h"
#include "printing/PrintServices.h"
#include "printing/PrintingSubsystem.h"
#include "tests/printing/ExportFixture.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/ShellPortDouble.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

class PrintServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPrintServices();
        ResetCatalogue();
        BuildLineTables();
        // Every message box goes to this hook, which records the text and answers with the default
        // button, so no box waits for a click. Each box must use the exclamation icon. The
        // previous hook is restored in TearDown.
        previousBoxes = SetBoxHook([this](const BoxRequest& box) {
            messages.push_back(box.text.toStdString());
            EXPECT_EQ(mb::Icon(box.style), mb::Exclamation);
            return BoxAnswer{DefaultButtonOf(box.style), box.defaultText};
        });
    }
    void TearDown() override {
        SetBoxHook(std::move(previousBoxes));
        // Closes any abort box a failed test left open, and resets the pointer it may have left as
        // an hourglass.
        printouts.ClosePrintAbort();
        ResetPrintServices();
        ResetCatalogue();
        SetMousePointer(pointer::Default);
    }

    PrintingSubsystem printouts;
    std::vector<std::string> messages;
    BoxHook previousBoxes;
};

TEST_F(PrintServicesTest, BaseSizesAreTheOneSetForEightPointsWhateverIsAsked) {
    // Before any reset the font size is 0.
    EXPECT_EQ(printouts.PrintFontSize(), 0);
    for (short asked : {10, 8, 12}) {
        // Whatever size is asked for, the same base values are set.
        printouts.ResetPrintBaseSizes(asked);
        EXPECT_EQ(printouts.PrintFontSize(), 8) << asked;
        EXPECT_EQ(printouts.PrintHeaderTop(), 1000);
        EXPECT_EQ(printouts.PrintColumnBase(), 12);
    }
}

TEST_F(PrintServicesTest, FontSizeBoxOpensOnEightPointsAndClosesOnOk) {
    printouts.ResetPrintBaseSizes(10);
    bool eightMarked = false;
    bool tenMarked = true;
    // A zero-delay timer runs once the modal box's event loop is running inside
    // ShowPrinterOptions, which blocks until the box closes. An ASSERT in the lambda only leaves
    // the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<FontSizeBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Font Size");
        eightMarked = TestAccess::Parts(*box).optFontSize[0]->isChecked();
        tenMarked = TestAccess::Parts(*box).optFontSize[1]->isChecked();
        TestAccess::Parts(*box).optFontSize[1]->click();
        TestAccess::Parts(*box).com->click();
    });
    printouts.ShowPrinterOptions();
    EXPECT_TRUE(eightMarked);
    EXPECT_FALSE(tenMarked);
    // Choosing 10 points and pressing OK still leaves the size at 8.
    EXPECT_EQ(printouts.PrintFontSize(), 8);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PrintServicesTest, AbortBoxAsksTheRunToStopOnceAndTheFlagLastsUntilCleared) {
    // The abort flag outlives a run, so it is cleared before the run starts.
    printouts.SetPrintAbortRequested(false);
    printouts.ShowPrintAbort();
    PrintAbortBox* box = printouts.AbortBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The box is neither modal nor hidden behind other windows, so the print run keeps going while
    // it is visible.
    EXPECT_FALSE(box->isModal());
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(box->windowTitle(), "Printing DataSheets");
    printouts.SetPrintAbortProgress("Page 1 of 3");
    EXPECT_EQ(TestAccess::Parts(*box).pnl->Caption(), "Page 1 of 3");
    EXPECT_FALSE(printouts.IsPrintAbortRequested());

    // One click sets the flag, hides the button so it cannot be pressed again, and changes the
    // caption.
    TestAccess::Parts(*box).comAbort->click();
    EXPECT_TRUE(printouts.IsPrintAbortRequested());
    EXPECT_FALSE(TestAccess::Parts(*box).comAbort->isVisible());
    EXPECT_EQ(TestAccess::Parts(*box).pnl->Caption(), "Aborting after this page");
    EXPECT_EQ(MousePointer(), pointer::Hourglass);

    printouts.ClosePrintAbort();
    // Processing events lets the close take effect before the pointer is checked.
    QApplication::processEvents();
    EXPECT_EQ(MousePointer(), pointer::Default);
    // The flag outlives the box until the next run clears it.
    EXPECT_TRUE(printouts.IsPrintAbortRequested());
    printouts.SetPrintAbortRequested(false);
    EXPECT_FALSE(printouts.IsPrintAbortRequested());
}

// The export as the menu runs it, over a selection held by a data control as the main window's.
class ExportRunTest : public PrintServicesTest {
protected:
    void Open(const CatalogueContent& content) {
        catalogue = std::make_unique<ExportCatalogue>(content);
        // The data control opens the same query and table as the fixture's own rows.
        data1.SetDatabase(&catalogue->db);
        data1.SetReadableTables({"GlassData"});
        data1.SetRecordSource("SELECT * FROM GlassData ORDER BY GlassID");
        data1.Refresh();
        // Registering the control as the catalogue's data1 makes the menu export functions use its
        // record set.
        TheCatalogueState().data1 = &data1;
    }
    void TearDown() override {
        // Cleared so the global state holds no pointer to this test's control once the fixture is
        // gone.
        TheCatalogueState().data1 = nullptr;
        PrintServicesTest::TearDown();
    }
    QString Folder() const { return QString::fromStdString(catalogue->folder.string() + "/"); }

    std::unique_ptr<ExportCatalogue> catalogue;
    DataControl data1;
};

TEST_F(ExportRunTest, TheCurrentGlassStaysAndEachRunEndsInAtMostOneMessage) {
    CatalogueContent content;
    for (int id = 1; id <= 10; ++id)
        content.glasses.push_back(ExportGlass(id, "ONE" + std::to_string(id), "Sel", kSellmeierTerms, {{400, 0.004}}));
    Open(content);
    // Glass 4 becomes current; both exports below must leave it there.
    ASSERT_TRUE(data1.GetRecordset().FindFirst(find::FieldEquals("GlassID", FieldValue(4))));

    short glc = exportformat::Glc;
    printouts.ExportCurrentGlass(Folder(), "one.GLC", glc);
    EXPECT_EQ(data1.GetRecordset().Field("GlassID").ToInteger(), 4);
    ASSERT_EQ(messages.size(), 1u);
    // Glass 4 has a single transmission point, so its one message names it.
    EXPECT_NE(messages[0].find("one transmission point of: ONE4 (QUILLMARSH)."), std::string::npos) << messages[0];

    // Ten one-point curves: one message.
    messages.clear();
    printouts.ExportSelection(Folder(), "all.GLC", glc);
    EXPECT_EQ(data1.GetRecordset().Field("GlassID").ToInteger(), 4);
    // Ten one-point glasses still give a single closing message, listed up to ONE10.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("GLC file save: ", 0), 0u);
    EXPECT_NE(messages[0].find("ONE10 (QUILLMARSH)."), std::string::npos) << messages[0];
    EXPECT_EQ(MousePointer(), pointer::Default);

    // A failure of the file: one message naming file and cause, the old file kept.
    messages.clear();
    {
        std::ofstream(catalogue->folder / "kept.AGF") << "old";
    }
    // Only the owner's read permission is left, so replacing the file must fail.
    std::filesystem::permissions(catalogue->folder / "kept.AGF", std::filesystem::perms::owner_read);
    short agf = exportformat::Agf;
    printouts.ExportSelection(Folder(), "kept.AGF", agf);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("AGF file save: ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find((catalogue->folder / "kept.AGF").string()), std::string::npos) << messages[0];
    std::ifstream kept(catalogue->folder / "kept.AGF");
    // The failed run must leave the old content as it was.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
}

}  // namespace
}  // namespace orv::test
