// Registry views as real child windows of a frame: the offset of a second window, the close box,
// and the placement kept under the type's position key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RegistryTestSupport.h"
#include "platform/settings/ProfileFile.h"
#include "platform/ui/MdiFrame.h"
#include "tests/data/CatalogueFixtures.h"
#include "views/widgets/RegistryViewForm.h"
#include "services/core/ShellState.h"
#include "services/ui/WindowPositions.h"

using namespace orv;
using namespace orv::test;

namespace {

// The frame of a test, with the ticks of FakeHost.
class FrameHost : public FakeHost {
public:
    // Reports the test's MdiFrame as the frame, so forms opened through the registry become its
    // sub windows.
    FrameHost(EventLog& log, MdiFrame& frame) : FakeHost(log), m_frame(frame) {}
    MdiFrame* Frame() const override { return &m_frame; }

private:
    MdiFrame& m_frame;
};

// A minimal registry form of a chosen type, with a 3000 by 2000 client size and a fixed caption;
// Refill does nothing.
class SmallGraph : public RegistryViewForm {
public:
    explicit SmallGraph(int type) : RegistryViewForm("SmallGraph"), m_type(type) {
        SetClientSize(3000, 2000);
        SetViewCaption(QStringLiteral("Small view"));
    }
    int FormType() const override { return m_type; }
    bool restoringSeenInResize = false;

protected:
    void Refill() override {}
    // The |= keeps the flag set once any resize has happened during a position restore.
    void OnResize() override { restoringSeenInResize |= IsRestoringPosition(); }

private:
    int m_type;
};

class RegistryWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ResetViews();
        ResetCatalogue();
        ResetShell();
        // Each test gets a new program folder, and the settings file path is read after the folder
        // is set.
        TheShellState().programFolder = fixtures::FreshTempDir().string() + "/";
        ini = SettingsFilePath();
        frame.resize(900, 700);
        frame.show();
        QApplication::processEvents();
        SetViewHost(&host);
        CreateFormsRegistry();
        // Type 2 windows, built as SmallGraph(2), are offered as a menu window that answers
        // CurrentGlassReloaded with SmRefresh.
        OfferMenuWindows({RegistryMenuWindow(2, TypeItem(2), {}, [] { return new SmallGraph(2); },
                                             {{ViewEvent::CurrentGlassReloaded, ViewMessage::SmRefresh}})});
    }
    void TearDown() override {
        // Deleting each sub window removes its form before the frame and the host are torn down.
        for (Form* f : frame.Children()) delete f->SubWindow();
        SetViewHost(nullptr);
        ResetViews();
        ResetShell();
    }
    // Positions count from 1 within the type 2 group; the cast gives null unless the item is a
    // SmallGraph.
    SmallGraph* Window(int position) {
        return dynamic_cast<SmallGraph*>(FormsRegistry().Node(2).Group().ItemFInt(position));
    }
    // Reads the saved SmallGraph placement from the Positions section, up to 80 characters, or
    // empty if there is none.
    std::string Saved() { return ProfileFile(ini).ReadString("Positions", "SmallGraph", "", 80); }
    // Runs queued events and then deferred deletes, so windows closed or deleted by deleteLater
    // are gone before the checks.
    static void Settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EventLog log;
    MdiFrame frame;
    std::string ini;
    FrameHost host{log, frame};
};

TEST_F(RegistryWindows, EveryWindowLoadsAtTheSavedPlaceAndLaterOnesSitTenPixelsOff) {
    // The saved values after the leading 1 are left 600, top 450, width 4500 and height 3000 in
    // twips; the lines end in CRLF.
    std::ofstream(ini, std::ios::binary) << "[Positions]\r\nSmallGraph= 1, 600, 450, 4500, 3000\r\n";
    CManageForms& registry = FormsRegistry();
    registry.ManageForms(2);
    Window(1)->Clone();
    Window(1)->Clone();
    Settle();
    const QRect first = Window(1)->SubWindow()->geometry();
    EXPECT_EQ(first.topLeft(), QPoint(TwipsToPixelsX(600), TwipsToPixelsY(450)));
    // Both clones sit ten pixels right and down from the first window, not from each other.
    EXPECT_EQ(Window(2)->SubWindow()->geometry(), first.translated(10, 10));
    EXPECT_EQ(Window(3)->SubWindow()->geometry(), first.translated(10, 10));
    EXPECT_EQ(host.ticks["mnuGraph(2)"], true);
}

TEST_F(RegistryWindows, CloseBoxesLeaveTheRegistryAndTheLastOneUnticks) {
    CManageForms& registry = FormsRegistry();
    registry.ManageForms(2);
    Window(1)->Clone();
    SmallGraph* first = Window(1);
    first->SubWindow()->close();  // its close box
    Settle();
    // Closing a window through its frame unloads it from the registry. The remaining window keeps
    // key 2, and the menu tick stays while any window of the type is open.
    EXPECT_EQ(registry.CountFormsType(2), 1);
    EXPECT_EQ(Window(1)->Key(), 2);
    EXPECT_TRUE(host.ticks["mnuGraph(2)"]);
    Window(1)->SubWindow()->close();
    Settle();
    EXPECT_EQ(registry.CountFormsType(2), 0);
    EXPECT_FALSE(host.ticks["mnuGraph(2)"]);
    EXPECT_TRUE(frame.Children().isEmpty());
    // The next window of the type gets the next key.
    registry.ManageForms(2);
    // Keys are not reused: after keys 1 and 2 are closed, the next window gets 3.
    EXPECT_EQ(Window(1)->Key(), 3);
}

TEST_F(RegistryWindows, ThePlacementIsSavedAtTheUnloadAndRestoredClampedToTheFrame) {
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    FormsRegistry().ManageForms(2);
    Window(1)->Move(1200, 600, 7000, 5000);
    const TwipsRect moved = WindowRect(Window(1));
    // Calling ManageForms on an open type closes it, and the unload writes the placement as whole
    // twips after "1,".
    FormsRegistry().ManageForms(2);  // closes the type
    Settle();
    std::ostringstream expected;
    expected << " 1, " << static_cast<long long>(moved.left) << ", " << static_cast<long long>(moved.top) << ", "
             << static_cast<long long>(moved.width) << ", " << static_cast<long long>(moved.height);
    EXPECT_EQ(" " + Saved(), expected.str());  // the file keeps no leading blank of a value

    // Far too large and out to the left: inside the frame's inner area, as large as it.
    std::ofstream(ini, std::ios::binary) << "[Positions]\r\nSmallGraph= 1,-300, 20, 900000, 900000\r\n";
    FormsRegistry().ManageForms(2);
    Settle();
    const QRect area = frame.Area()->viewport()->rect();
    const QRect placed = Window(1)->SubWindow()->geometry();
    // A left of -300 comes to 0, and the huge size is held to the frame's viewport within one
    // pixel.
    EXPECT_EQ(placed.left(), 0);
    EXPECT_LE(placed.width(), area.width() + 1);
    EXPECT_LE(placed.height(), area.height() + 1);
    EXPECT_FALSE(IsRestoringPosition());
    // A shown window's restore resizes it with the restoring flag standing.
    std::ofstream(ini, std::ios::binary) << "[Positions]\r\nSmallGraph= 1, 0, 0, " << int(300 * tx) << ", "
                                         << int(200 * ty) << "\r\n";
    // The 300 by 200 pixel size, written in twips, is applied to a shown window whose OnResize
    // sees the restoring flag; the flag is cleared afterwards.
    RestoreWindowPosition(Window(1), "SmallGraph");
    EXPECT_TRUE(Window(1)->restoringSeenInResize);
    EXPECT_FALSE(IsRestoringPosition());

    // A minimised window leaves the saved value as it was.
    const std::string before = Saved();
    // A minimised window's unload leaves the saved placement unchanged.
    Window(1)->SetState(WindowState::Minimized);
    FormsRegistry().ManageForms(2);
    Settle();
    EXPECT_EQ(Saved(), before);
}

TEST_F(RegistryWindows, ALockedGraphsCaptionBeginsWithAStarATablesDoesNot) {
    OfferMenuWindows({RegistryMenuWindow(9, TypeItem(9), {}, [] { return new SmallGraph(9); }, {})});
    FormsRegistry().ManageForms(2);
    FormsRegistry().ManageForms(9);
    auto* graph = dynamic_cast<SmallGraph*>(FormsRegistry().FirstForm(2));
    auto* table = dynamic_cast<SmallGraph*>(FormsRegistry().FirstForm(9));
    // The star is added for a locked window of type 2 only; the type 9 window keeps its caption.
    graph->ChangeLockedState(true, false);
    table->ChangeLockedState(true, false);
    EXPECT_EQ(graph->SubWindow()->windowTitle(), "*Small view");
    EXPECT_EQ(table->SubWindow()->windowTitle(), "Small view");
    // A caption set while locked still gets the star, and unlocking removes it.
    graph->SetViewCaption(QStringLiteral("Other glass"));
    EXPECT_EQ(graph->Caption(), "*Other glass");
    graph->ChangeLockedState(false, false);
    EXPECT_EQ(graph->Caption(), "Other glass");
}

TEST_F(RegistryWindows, AWindowDestroyedWithoutItsUnloadLeavesTheRegistry) {
    FormsRegistry().ManageForms(2);
    Window(1)->Clone();
    // Deleting a sub window directly, without the form's unload, still takes it out of the
    // registry.
    delete Window(2)->SubWindow();
    EXPECT_EQ(FormsRegistry().CountFormsType(2), 1);
    Notify(ViewEvent::CurrentGlassReloaded);  // reaches the one left, and nothing freed
    // Deleting the last window clears the menu tick.
    delete Window(1)->SubWindow();
    EXPECT_FALSE(host.ticks["mnuGraph(2)"]);
}

}  // namespace
