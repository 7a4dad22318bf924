// The popup menus of the view windows: which items a window gets, their captions, and what the
// items do to the window that opened the popup.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QMenu>
#include <memory>

#include "selection/QuickFinder.h"
#include "MenuTestSupport.h"
#include "platform/db/DataControl.h"
#include "shell/mainwindow/DataControlBar.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Printer.h"
#include "platform/ui/SpreadGrid.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/PopupMenus.h"
#include "tests/support/RecordingHistory.h"
#include "tests/platform/ui/PdfProbe.h"

using namespace orv;
using namespace orv::test;

namespace {

// The visible item indices of a popup.
std::vector<int> VisibleItems(const MenuArray& items, std::initializer_list<int> indices) {
    // Only the indices asked for are looked at, and they come back in the order given. An index
    // left out of the list never shows up in the result, whatever its visibility.
    std::vector<int> shown;
    for (int i : indices)
        if (items.Visible(i)) shown.push_back(i);
    return shown;
}

}  // namespace

// PopupTest builds on MenuTest, which supplies the main `window`, the scripted message `boxes` and
// the `home` folder used below. Every test here reads popup state straight from the main window's
// menu arrays after a Prepare or Trigger call.
class PopupTest : public MenuTest {
protected:
    // A window shown as a child of the main window, owned by the test.
    template <class W, class... Args>
    W* Child(Args&&... args) {
        // The frame is set before ShowModeless so the window opens as a child of the main window.
        // Turning off destroy-on-unload keeps the returned raw pointer valid even after a command
        // unloads the window.
        auto* w = new W(std::forward<Args>(args)...);
        w->SetMdiFrame(window);
        w->SetDestroyOnUnload(false);
        w->ShowModeless();
        return w;
    }
    // A full graph popup shows all seven of these indices. A short one leaves only 0 and 2, the
    // two dump items.
    std::vector<int> GraphItems() const { return VisibleItems(window->Menu(MainMenu::GraphPopup), {0, 2, 4, 6, 7, 8, 10}); }
    std::vector<int> TableItems() const {
        return VisibleItems(window->Menu(MainMenu::TablePopup), {0, 2, 4, 6, 8, 9, 10, 12});
    }
};

// The number given to TestRegistryView picks the kind of view. Which popup layout follows is
// decided by that kind, not by the caption.
TEST_F(PopupTest, GraphPopupIsFullForWavelengthGraphsOnly) {
    auto* graph = Child<TestRegistryView>(1);
    auto* table = Child<TestRegistryView>(7);
    auto* map = Child<TestView>("nd : Vd");

    PrepareGraphPopup(graph);
    EXPECT_EQ(GraphItems(), (std::vector<int>{0, 2, 4, 6, 7, 8, 10}));
    // The "always current" caption carries the name of the catalogue's current glass. The "always
    // selected" caption stays generic with an ellipsis.
    EXPECT_EQ(window->Menu(MainMenu::GraphPopup).Caption(graphpopupitem::AlwaysCurrent),
              "Always display glass K7 [SCHOTT]");
    EXPECT_EQ(window->Menu(MainMenu::GraphPopup).Caption(graphpopupitem::AlwaysSelected), "Always display glass ...");

    // A glass map, or a view of another kind, gets the two dump items alone, whatever came before.
    for (QWidget* shortOne : {static_cast<QWidget*>(map), static_cast<QWidget*>(table)}) {
        // Preparing the full popup first shows that a later short prepare also hides the items an
        // earlier call made visible, rather than only adding to them.
        PrepareGraphPopup(graph);
        PrepareGraphPopup(shortOne);
        EXPECT_EQ(GraphItems(), (std::vector<int>{0, 2}));
    }
    // A null target is handled like a view of another kind: the two dump items alone.
    PrepareGraphPopup(nullptr);
    EXPECT_EQ(GraphItems(), (std::vector<int>{0, 2}));
}

TEST_F(PopupTest, TablePopupIsFullForPerGlassTablesAndEndsWithItsSeparatorOtherwise) {
    auto* table = Child<TestRegistryView>(12);
    auto* melt = Child<TestView>("Melt Predictor");
    PrepareTablePopup(table);
    EXPECT_EQ(TableItems(), (std::vector<int>{0, 2, 4, 6, 8, 9, 10, 12}));
    EXPECT_EQ(window->Menu(MainMenu::TablePopup).Caption(tablepopupitem::AlwaysCurrent),
              "Always display glass K7 [SCHOTT]");
    EXPECT_EQ(window->Menu(MainMenu::TablePopup).Caption(tablepopupitem::AlwaysSelected), "Always display glass ...");
    // The melt view gets indices 0, 2 and 6. Separator collapsing is off on the top-level menu, so
    // the separator the menu ends with is still drawn rather than dropped.
    PrepareTablePopup(melt);
    EXPECT_EQ(TableItems(), (std::vector<int>{0, 2, 6}));
    EXPECT_FALSE(window->TopMenu(topmenu::TablePopup)->separatorsCollapsible());
}

TEST_F(PopupTest, LockItemsLockAndUnlockTheTargetAndCloneMakesAnother) {
    struct Case {
        int type;
        MainMenu items;
        void (*prepare)(QWidget*);
        void (*command)(int);
        int cloneItem, lockItem, finderItem;
    };
    // Each row gives one popup's item indices for clone, lock and quick finder, and the command
    // function its items run.
    const Case cases[] = {
        {3, MainMenu::GraphPopup, PrepareGraphPopup, GraphPopupCommand, 6, 8, 10},
        {9, MainMenu::TablePopup, PrepareTablePopup, TablePopupCommand, 8, 10, 12},
    };
    // The quick finder picks F2 for a lock on a chosen glass.
    TheFinderState().display = [](std::string&, std::int32_t& id, std::int32_t&) {
        // The stub accepts the finder by returning true, with glass id 2. The string and the last
        // argument are left untouched.
        id = 2;
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The factory is registered before ManageForms so the registry can create the first form
        // of this type, which FirstForm then returns.
        OfferViewAs(c.type, [&c] { return new TestRegistryView(c.type); });
        FormsRegistry().ManageForms(c.type);
        auto* view = dynamic_cast<TestRegistryView*>(FormsRegistry().FirstForm(static_cast<short>(c.type)));
        ASSERT_NE(view, nullptr);
        MenuArray& items = window->Menu(c.items);
        // Opening a popup means preparing it and then naming the target form, which the triggered
        // command acts on. It is redone before every trigger because the lock item's caption
        // depends on the current lock state.
        auto popup = [&] {
            c.prepare(view);
            TheMenuCodeState().PopupTargetForm = view;
        };
        popup();
        items.Trigger(c.lockItem);
        EXPECT_TRUE(view->IsLocked());
        EXPECT_EQ(view->refills, 1);  // redrawn at once
        popup();
        EXPECT_EQ(items.Caption(c.lockItem), "Unlock to display the current glass");
        items.Trigger(c.lockItem);
        EXPECT_FALSE(view->IsLocked());
        popup();
        items.Trigger(c.finderItem);
        // Each pair is (lock, choose a glass): lock on the current glass, unlock, then lock
        // through the quick finder.
        EXPECT_EQ(view->lockCalls,
                  (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}, {true, true}}));
        EXPECT_TRUE(view->IsLocked());
        EXPECT_EQ(view->ShownGlass().GlassName, "F2");
        // Locking on a chosen glass changes only what the view shows; the catalogue's current
        // glass stays the same.
        EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "K7");
        items.Trigger(c.cloneItem);
        EXPECT_EQ(view->clones, 1);
        ASSERT_EQ(FormsRegistry().CountFormsType(static_cast<short>(c.type)), 2);
        // The clone is the second form of the type, with key 2. It starts unlocked, so the
        // original's lock is not copied.
        auto* clone = FormsRegistry().Node(c.type).Group().ItemFInt(2);
        EXPECT_FALSE(clone->IsLocked());
        EXPECT_EQ(clone->Key(), 2);
    }
    // No message box appeared through the whole lock, unlock and clone sequence.
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(PopupTest, ALockOnAChosenGlassReachesGlassesOutsideTheSelectionAndCancelKeepsTheGlass) {
    OfferViewAs(10, [] { return new TestRegistryView(10); });
    FormsRegistry().ManageForms(10);
    auto* view = dynamic_cast<TestRegistryView*>(FormsRegistry().FirstForm(10));
    ASSERT_NE(view, nullptr);
    // The selection holds glasses 1 and 2 only.
    TheShellState().selectionChanging = true;
    DataControl& data = window->Data();
    data.SetRecordSource("SELECT ALL * From GlassData WHERE GlassID < 3");
    data.Refresh();
    TheShellState().selectionChanging = false;

    std::int32_t chosen = 5;  // S-BSL7, outside the selection
    bool ok = true;
    TheFinderState().display = [&](std::string&, std::int32_t& id, std::int32_t&) {
        id = chosen;
        return ok;
    };
    // The finder returns glass 5, which the refreshed selection does not hold. The lock still
    // shows it, so the chooser reaches past the selection.
    view->ChangeLockedState(true, true);
    EXPECT_TRUE(view->IsLocked());
    EXPECT_EQ(view->ShownGlass().GlassName, "S-BSL7");
    EXPECT_NE(view->ShownTransmission(), TransmissionCurve());  // a transmission view also takes the curve

    // When the finder returns false, the view stays locked and keeps showing S-BSL7 rather than
    // falling back to the current glass.
    ok = false;  // Cancel: still locked, on the glass it showed
    view->ChangeLockedState(true, true);
    EXPECT_TRUE(view->IsLocked());
    EXPECT_EQ(view->ShownGlass().GlassName, "S-BSL7");
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(PopupTest, ViewCommandsOnAWindowThatIsNoViewAreReportedOnce) {
    auto* map = Child<TestView>("nd : Vd");
    TheMenuCodeState().PopupTargetForm = map;
    // A plain TestView is no registry view, so the clone command fails with error 438. That error
    // is shown in exactly one box and is no longer pending afterwards.
    GraphPopupCommand(graphpopupitem::CloneGraph);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_TRUE(boxes->Shown()[0].text.startsWith("Error:  438 "));
    EXPECT_FALSE(IsErrorPending());
}

TEST_F(PopupTest, CopyTableDataPutsEveryRowWithTheHeadingsOnTheClipboard) {
    auto* table = Child<TestRegistryView>(6);
    // The grid is cut to 2 x 2 cells plus headings. The clipboard holds other text first, so the
    // check proves the command replaced it.
    auto* grid = new SpreadGrid(table);
    grid->SetMaxCols(2);
    grid->SetMaxRows(2);
    grid->SetClip({0, 0, 2, 2}, "\tnd\tVd\r\nK7\t1.5111\t60.41\r\nF2\t1.6200\t36.37");
    ClipboardSetText("before");
    PrepareTablePopup(table);
    TheMenuCodeState().PopupTargetForm = table;
    TheMenuCodeState().PopupGrid = grid;
    window->Menu(MainMenu::TablePopup).Trigger(tablepopupitem::CopyTableData);
    // The grid's own clipboard format: every row ends with CR LF.
    EXPECT_EQ(ClipboardText().toStdString(), "\tnd\tVd\r\nK7\t1.5111\t60.41\r\nF2\t1.6200\t36.37\r\n");
    EXPECT_FALSE(grid->SelectedBlock().has_value());
    EXPECT_EQ(grid->Text(1, 2), "1.6200");
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(PopupTest, DumpToPrinterFramesTheWindowUnderItsHeader) {
    // The printer writes PDF files into a fresh folder under the test home, so exactly one file is
    // expected there after the dump.
    const QString folder = QString::fromStdString((home / "printouts").string());
    QDir().mkpath(folder);
    ThePrinter().SetPdfFolder(folder);
    auto* graph = Child<TestRegistryView>(2);
    graph->SetCaption("Index graph");
    PrepareGraphPopup(graph);
    TheMenuCodeState().PopupTargetForm = graph;
    window->Menu(MainMenu::GraphPopup).Trigger(graphpopupitem::DumpToPrinter);
    ResetThePrinter();
    EXPECT_TRUE(boxes->Shown().empty());
    const QStringList files = QDir(folder).entryList({"*.pdf"});
    ASSERT_EQ(files.size(), 1);
    const QString text = PdfText(folder + "/" + files[0]);
    EXPECT_EQ(PdfPageCount(folder + "/" + files[0]), 1);
    // The header holds the program name, the caption in capitals, the maker line, today's date as
    // dd-MM-yyyy and the current glass.
    for (const QString& part : {QString("Orvane"), QString("INDEX GRAPH"), QString("by Braxel"),
                                QDate::currentDate().toString("dd-MM-yyyy"), QString("SCHOTT: K7")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
}

TEST_F(PopupTest, CopyToClipboardAsksWhetherToTakeTheFrame) {
    auto* graph = Child<TestRegistryView>(4);
    TheMenuCodeState().PopupTargetForm = graph;
    // Answers are queued in order. The graph item gets Yes and copies with the frame; the table
    // item gets No and copies only the window's own area.
    boxes->Answer(mb::Yes).Answer(mb::No);
    window->Menu(MainMenu::GraphPopup).Trigger(graphpopupitem::CopyToClipboard);
    const QImage whole = ClipboardImage();
    window->Menu(MainMenu::TablePopup).Trigger(tablepopupitem::CopyToClipboard);
    const QImage inside = ClipboardImage();
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown()[0].text, "Include form header & borders?");
    EXPECT_EQ(boxes->Shown()[0].style, mb::YesNo + mb::Question);
    EXPECT_EQ(inside.size(), graph->size());
    EXPECT_GT(whole.height(), inside.height());

    // A maximised window is taken inside its frame without asking.
    graph->SetState(WindowState::Maximized);
    boxes->Clear();
    window->Menu(MainMenu::GraphPopup).Trigger(graphpopupitem::CopyToClipboard);
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(ClipboardImage().size(), graph->size());
}

TEST_F(PopupTest, HistoryPopupItemsReachTheHistoryWindowsCommands) {
    // RecordingHistory logs, by name, each history window command that reaches it.
    RecordingHistory history;
    window->Menu(MainMenu::HistoryPopup).Trigger(historypopupitem::DeleteItem);
    window->Menu(MainMenu::HistoryPopup).Trigger(historypopupitem::ClearLog);
    // Index 2 has no history popup item, so it records nothing.
    HistoryPopupCommand(2);  // no item there: nothing
    EXPECT_EQ(history.calls, (std::vector<std::string>{"DeleteLogItem", "ClearLog"}));
}
