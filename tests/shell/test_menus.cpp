// The menu tree and the toolbar, which commands are offered, and the view windows that the
// Graphs, Tables and View menus open and close, with their ticks and pressed buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "MenuTestSupport.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "customplot/CustomPlotMenuWindows.h"
#include "doublet/DoubletMenuWindows.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "history/HistoryMenuWindows.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Screen.h"
#include "shell/mainwindow/DataControlBar.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainMenus.h"
#include "doublet/Achromat.h"
#include "equivalents/EquivalentsMenuWindows.h"
#include "history/HistoryService.h"
#include "selection/QuickFinder.h"
#include "selection/SelectionMenuWindows.h"
#include "tables/TablesMenuWindows.h"
#include "tests/support/TestAccess.h"
#include "wavegraphs/WaveGraphsMenuWindows.h"

using namespace orv;
using namespace orv::test;

namespace {

// The items of a menu as the user sees them: captions joined with "|".
QString Shown(const QMenu* menu) {
    QStringList captions;
    for (const QAction* a : menu->actions())
        if (a->isVisible()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions.join(QLatin1Char('|'));
}

// Where each item of the main window's menus stands: its array and index.
struct ItemPlace {
    MainMenu array;
    int index;
};
std::map<const QAction*, ItemPlace> ItemPlaces(Orvane& w) {
    std::map<const QAction*, ItemPlace> places;
    for (int a = 0; a < kMainMenuCount; ++a)
        for (int index = 0; index < 64; ++index)
            if (const QAction* item = w.Menu(static_cast<MainMenu>(a)).Item(index))
                places[item] = {static_cast<MainMenu>(a), index};
    return places;
}

// The main window's own items of a menu as shown, without the offered rows' items.
QString OwnItemsShown(Orvane& w, const QMenu* menu, const MenuWindowTable& rows) {
    const auto places = ItemPlaces(w);
    QStringList captions;
    for (const QAction* a : menu->actions()) {
        const ItemPlace at = places.at(a);
        const bool ofRow = std::any_of(rows.begin(), rows.end(), [&](const MenuWindow& row) {
            return MainMenuOf(row.place.menu) == at.array && row.place.index == at.index;
        });
        if (a->isVisible() && !ofRow) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return captions.join(QLatin1Char('|'));
}

}  // namespace

// The menus hold the main window's own items as designed and every offered row's item as the
// row declares it, each array's items in the order of their indexes.
TEST_F(MenuTest, MenuTreeFollowsTheDesign) {
    QStringList bar;
    for (const QAction* a : window->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar.join('|'), "&File|&View|&Tables|&Graphs|&Search|&Doublets|&Wavelength|&Window|&Help");

    const MenuWindowTable rows = OfferedWindows();
    const std::vector<std::pair<int, QString>> menus = {
        {topmenu::File, "&Export|-|Print |Print &Select Glasses|Print &Doublet Data|-|Screen &Dump|&Printer Setup|-|E&xit"},
        {topmenu::View, "Tool&bar|&Sidebar|-|&Glass Tips|-"},
        {topmenu::Tables, "-|-|-|-"},
        // The plot colour separator is shown by start-up.
        {topmenu::Graphs, "-|-|-|Large glass 'points'|Thick glass curves|-|Glass names on plots|"
                          "Glass name options ...|-"},
        {topmenu::Search, ""},
        {topmenu::Doublets, "&Doublet Maker"},
        {topmenu::Wavelength, "&Define Wavelengths"},
        {topmenu::Window, "&Cascade |Tile &Vertically|-|&Windows"},
        {topmenu::Help, "&Contents|&How to use Help|-|&About Orvane..."},
        {topmenu::GraphPopup, "Dump to printer|Copy to clipboard|-|Clone this graph|-|Always display current glass|"
                              "Always display selected glass"},
        {topmenu::TablePopup, "Dump to printer|Copy to clipboard|Copy table data to clipboard|-|Clone this table|-|"
                              "Always display current glass|Always display selected glass"},
        {topmenu::HistoryPopup, "Delete item|Clear log"},
    };
    for (const auto& [index, expected] : menus)
        EXPECT_EQ(OwnItemsShown(*window, window->TopMenu(index), rows).toStdString(), expected.toStdString())
            << "mnu(" << index << ")";
    EXPECT_EQ(Shown(window->Menu(MainMenu::File).Item(fileitem::Export)->menu()), "Current &Glass|Current &Selection");

    // Every row's item: its caption and shortcut, shown (the custom plot's and the plot colours'
    // by start-up), enabled unless it waits for a doublet, and tickable from the start when it
    // opens a view window, before any window was opened (the custom plot's, shown by start-up, and
    // the doublet graph's, disabled, too), never when it opens a modal window or runs a tool.
    for (const MenuWindow& row : rows) {
        const MenuArray& array = window->Menu(MainMenuOf(row.place.menu));
        const QAction* item = array.Item(row.place.index);
        ASSERT_NE(item, nullptr) << row.entry.caption;
        EXPECT_EQ(item->text().toStdString(), row.entry.caption);
        EXPECT_EQ(item->shortcut().toString().toStdString(), row.entry.shortcut) << row.entry.caption;
        EXPECT_EQ(item->isVisible(), row.entry.start != MenuItemStart::Hidden) << row.entry.caption;
        EXPECT_EQ(item->isEnabled(), row.rule == MenuRule::Always) << row.entry.caption;
        EXPECT_EQ(item->isCheckable(), TicksItsItem(row)) << row.entry.caption;
        EXPECT_FALSE(item->isChecked()) << row.entry.caption;
    }
    EXPECT_TRUE(window->Menu(MainMenu::Graphs).Item(graphitem::CustomPlot)->isCheckable());
    // In each top menu the items of an array stand in the order of their indexes, and the arrays
    // in the order of their places.
    const auto places = ItemPlaces(*window);
    for (const auto& [index, expected] : menus) {
        std::optional<ItemPlace> last;
        for (const QAction* a : window->TopMenu(index)->actions()) {
            const ItemPlace at = places.at(a);
            if (last) {
                if (last->array == at.array)
                    EXPECT_LT(last->index, at.index) << "mnu(" << index << ")";
                else
                    EXPECT_LT(static_cast<int>(last->array), static_cast<int>(at.array)) << "mnu(" << index << ")";
            }
            last = at;
        }
    }

    // Hidden items keep their captions; the Help item's "F1" stands 33 blanks after its caption.
    EXPECT_EQ(window->Menu(MainMenu::Help).Caption(helpitem::HelpKey), "&Help" + QString(33, ' ') + "F1");
    EXPECT_FALSE(window->Menu(MainMenu::Help).Enabled(helpitem::SearchHelp));
    for (auto [array, index] : std::vector<std::pair<MenuArray*, int>>{{&window->Menu(MainMenu::Graphs), 13},
                                                                       {&window->Menu(MainMenu::View), 4},
                                                                       {&window->Menu(MainMenu::Doublets), 2},
                                                                       {&window->Menu(MainMenu::File), 8},
                                                                       {&window->Menu(MainMenu::Window), 2}})
        EXPECT_FALSE(array->Visible(index)) << array->Caption(index).toStdString();

    struct Shortcut {
        MenuArray* array;
        int index;
        const char* keys;
    };
    const Shortcut shortcuts[] = {
        {&window->Menu(MainMenu::Export), 0, "Ctrl+F2"},
        {&window->Menu(MainMenu::Export), 1, "Ctrl+F3"},
        {&window->Menu(MainMenu::Spots), 1, "F6"},
        {&window->Menu(MainMenu::Spots), 2, "F7"},
        {&window->Menu(MainMenu::GlassNames), 1, "Shift+F6"},
        {&window->Menu(MainMenu::GlassNames), 2, "Shift+F7"},
        {&window->Menu(MainMenu::Doublets), 0, "F3"},
        {&window->Menu(MainMenu::Wavelength), 0, "F4"},
    };
    for (const Shortcut& s : shortcuts)
        EXPECT_EQ(s.array->Item(s.index)->shortcut().toString(), s.keys) << s.array->Caption(s.index).toStdString();
}

// The toolbar: the rows' buttons of the Tables, Graphs and Search menus in the order of their
// items, the doublet and wavelength buttons, the View menu's rows' buttons, the print button.
TEST_F(MenuTest, ToolbarButtonsStandInTheirOrderWithTheirTips) {
    std::vector<QToolButton*> buttons;
    for (QToolButton* b :
         TestAccess::Parts(window->Tools()).pnlToolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        buttons.push_back(b);
    std::sort(buttons.begin(), buttons.end(),
              [](QToolButton* a, QToolButton* b) { return ControlRect(a).left < ControlRect(b).left; });
    QStringList names;
    for (QToolButton* b : buttons) names << b->objectName();

    const MenuWindowTable rows = OfferedWindows();
    QStringList expected;
    std::map<QString, const MenuWindow*> rowOf;  // a row's button by its name
    auto rowButtons = [&](ViewMenuKind menu, const char* ribbons) {
        std::vector<const MenuWindow*> of;
        for (const MenuWindow& row : rows)
            if (row.place.menu == menu && !row.entry.buttonText.empty()) of.push_back(&row);
        std::sort(of.begin(), of.end(), [](auto* a, auto* b) { return a->place.index < b->place.index; });
        for (const MenuWindow* row : of) {
            const QString name = row->entry.buttonName.empty()
                                     ? QStringLiteral("%1(%2)").arg(ribbons).arg(row->place.index)
                                     : QString::fromStdString(row->entry.buttonName);
            expected << name;
            rowOf[name] = row;
        }
    };
    rowButtons(ViewMenuKind::Table, "grpTable");
    rowButtons(ViewMenuKind::Graph, "grpGraph");
    rowButtons(ViewMenuKind::Search, "");
    expected << "comDoublet" << "comWavLen";
    rowButtons(ViewMenuKind::View, "grpView");
    expected << "comPrint";
    EXPECT_EQ(names.join(' ').toStdString(), expected.join(' ').toStdString());
    // The program's buttons today: thirteen of the Tables menu, thirteen of the Graphs menu.
    EXPECT_GE(buttons.size(), 32u);
    EXPECT_NEAR(ControlRect(buttons.front()).left, 60, 15);
    // Designed 375 wide and 390 apart, with a wider gap after the Tables' and the Graphs' buttons;
    // a button whose text needs more is wider, and the buttons after it move along, keeping their
    // gaps.
    EXPECT_GE(ControlRect(buttons.back()).left, 60 + 390 * static_cast<int>(buttons.size() - 1) + 2 * 60 - 15);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const TwipsRect r = ControlRect(buttons[i]);
        EXPECT_NEAR(r.top, 30, 15);
        EXPECT_GE(r.width, 375 - 15);
        EXPECT_NEAR(r.height, 345, 15);
        if (i > 0) {
            const TwipsRect before = ControlRect(buttons[i - 1]);
            EXPECT_GE(r.left, before.left + before.width) << buttons[i]->objectName().toStdString();
        }
    }
    // Each row's button shows its row's text and tip.
    for (QToolButton* b : buttons) {
        const auto row = rowOf.find(b->objectName());
        if (row == rowOf.end()) continue;
        EXPECT_EQ(b->text().toStdString(), row->second->entry.buttonText);
        EXPECT_EQ(b->toolTip().toStdString(), row->second->entry.buttonTip);
    }
    EXPECT_EQ(TestAccess::Parts(window->Tools()).grpTable(tableitem::IndexDataSelection)->toolTip(),
              "Index data for selected glasses [mini catalog] at current waveband");
    EXPECT_EQ(TestAccess::Parts(window->Tools()).rowButtons.at("comEcoGlass")->toolTip(), "Load glass comparison form");
    EXPECT_EQ(TestAccess::Parts(window->Tools()).grpView(viewitem::HistoryLog)->toolTip(), "History log");
    // The custom plot's button is shown by start-up; the doublet graph's waits for a doublet.
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::CustomPlot)->isHidden());
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isHidden());
}

// The free indexes of every menu array are exactly those its built menu holds no item at, and the
// indexes beyond them. The test's output lists them for the menus that take rows.
TEST_F(MenuTest, FreeMenuIndexesAreTheIndexesWithoutAnItem) {
    for (int a = 0; a < kMainMenuCount; ++a) {
        const auto menu = static_cast<MainMenu>(a);
        const std::vector<int> free = FreeMenuIndexes(menu);
        ASSERT_FALSE(free.empty()) << "menu array " << a;
        for (int index = 0; index < 64; ++index) {
            const bool listed = index > free.back() || std::binary_search(free.begin(), free.end(), index);
            EXPECT_NE(window->Menu(menu).Exists(index), listed) << "menu array " << a << ", index " << index;
        }
    }
    for (const auto& [name, menu] : {std::pair{"View", MainMenu::View}, {"Tables", MainMenu::Tables},
                                     {"Graphs", MainMenu::Graphs}, {"Search", MainMenu::Search}}) {
        std::cout << "Free indexes of the " << name << " menu:";
        for (int index : FreeMenuIndexes(menu)) std::cout << ' ' << index;
        std::cout << " and beyond\n";
    }
}

// Hidden items, and each menu's first free index (whatever the rows take), run nothing.
TEST_F(MenuTest, HiddenItemsAndFreeIndexesHaveNoCommand) {
    for (const char* name : {"GraphNdVd", "TableAllData", "frmHistoryLog"}) RegisterTestView(name);
    GraphMenuCommand(graphitem::InverseNdVd);
    ViewMenuCommand(viewitem::ToolTips);
    DoubletMenuCommand(doubletitem::Options);
    FileMenuCommand(fileitem::Export);
    const std::pair<MainMenu, void (*)(int)> commands[] = {
        {MainMenu::Graphs, GraphMenuCommand}, {MainMenu::Tables, TableMenuCommand},
        {MainMenu::View, ViewMenuCommand},    {MainMenu::Search, SearchMenuCommand},
        {MainMenu::PlotColours, PlotColourCommand}, {MainMenu::Window, WindowMenuCommand},
    };
    for (const auto& [menu, command] : commands) {
        const int index = FreeMenuIndexes(menu).front();
        command(index);
        Settle();
        QStringList opened;
        for (const QMdiSubWindow* sub : window->Area()->subWindowList())
            if (sub->isVisible()) opened << sub->widget()->objectName();
        EXPECT_TRUE(opened.isEmpty()) << "free index " << index << " of menu array " << static_cast<int>(menu)
                                      << " opened " << opened.join(", ").toStdString();
    }
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(TheMenuCodeState().GraphMenuBusy, 0);
    EXPECT_EQ(TheMenuCodeState().ViewMenuBusy, 0);
}

// Registry views from the Graphs and Tables items and their buttons: the first use opens one
// window, clones add more, the next use closes them all (last opened first) and the tick and the
// button follow, whether the windows close together or one by one through their close boxes.
TEST_F(MenuTest, TickAndButtonFollowTheRegistryViews) {
    struct Case {
        int type;
        MenuArray* array;
        RibbonButton* button;
        int index;
    };
    const Case cases[] = {
        {4, &window->Menu(MainMenu::Graphs),
         TestAccess::Parts(window->Tools()).grpGraph(graphitem::InternalTransmittance),
         graphitem::InternalTransmittance},
        {11, &window->Menu(MainMenu::Tables),
         TestAccess::Parts(window->Tools()).grpTable(tableitem::TemperatureCoefficients),
         tableitem::TemperatureCoefficients},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<std::int32_t> closed;
        OfferViewAs(c.type, [&c, &closed] {
            auto* view = new TestRegistryView(c.type);
            QObject::connect(view, &Form::Unloaded, [view, &closed] { closed.push_back(view->Key()); });
            return view;
        });
        EXPECT_TRUE(c.array->Enabled(c.index));
        auto inStep = [&](int open) {
            Settle();
            EXPECT_EQ(OpenChildren(), open);
            EXPECT_EQ(FormsRegistry().CountFormsType(static_cast<short>(c.type)), open);
            EXPECT_EQ(c.array->Checked(c.index), open > 0);
            EXPECT_EQ(c.button->Value(), open > 0);
        };

        c.button->click();  // pressed by the user
        inStep(1);
        RegistryView* first = FormsRegistry().FirstForm(static_cast<short>(c.type));
        first->Clone();
        first->Clone();
        inStep(3);
        c.array->Trigger(c.index);  // the ticked item: all close, the last opened first
        inStep(0);
        EXPECT_EQ(closed, (std::vector<std::int32_t>{3, 2, 1}));

        closed.clear();
        c.array->Trigger(c.index);
        FormsRegistry().FirstForm(static_cast<short>(c.type))->Clone();
        inStep(2);
        for (int left = 2; left >= 1; --left) {
            // Close boxes, the first opened first: only the last one unticks and releases.
            auto* view = dynamic_cast<Form*>(FormsRegistry().FirstForm(static_cast<short>(c.type)));
            view->SubWindow()->close();
            inStep(left - 1);
        }
        EXPECT_EQ(closed, (std::vector<std::int32_t>{4, 5}));
        c.button->click();
        inStep(1);
        EXPECT_EQ(FormsRegistry().FirstForm(static_cast<short>(c.type))->Key(), 6);
        c.button->click();  // released by the user
        inStep(0);
    }
    EXPECT_EQ(TheMenuCodeState().GraphMenuBusy, 0);
    EXPECT_EQ(TheMenuCodeState().TableMenuBusy, 0);
    EXPECT_TRUE(boxes->Shown().empty());
}

// A single-instance window of each menu: opened from the menu or its button, closed from the menu,
// its button or its close box, the item's tick and the button's pressed state follow the window,
// and one action never makes two windows.
TEST_F(MenuTest, TickAndButtonFollowTheSingleWindow) {
    struct Case {
        const char* formName;
        MenuArray* array;
        RibbonButton* button;
        int index;
        const char* notice;
        std::optional<ViewEvent> event;
    };
    const Case cases[] = {
        {"GraphNdVd", &window->Menu(MainMenu::Graphs), TestAccess::Parts(window->Tools()).grpGraph(graphitem::NdVd),
         graphitem::NdVd, "Update", ViewEvent::PointStyleChanged},
        {"TableAllData", &window->Menu(MainMenu::Tables),
         TestAccess::Parts(window->Tools()).grpTable(tableitem::Selection), tableitem::Selection, "ShowCurrentGlass",
         ViewEvent::CurrentGlassMoved},
        {"frmHistoryLog", &window->Menu(MainMenu::View),
         TestAccess::Parts(window->Tools()).grpView(viewitem::HistoryLog), viewitem::HistoryLog, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formName);
        RegisterTestView(c.formName);
        auto inStep = [&](bool open) {
            Settle();
            EXPECT_EQ(OpenChildren(), open ? 1 : 0);
            EXPECT_EQ(c.array->Checked(c.index), open);
            EXPECT_EQ(c.button->Value(), open);
            EXPECT_EQ(OpenSingleWindow(c.formName) != nullptr, open);
        };

        c.array->Trigger(c.index);
        inStep(true);
        EXPECT_EQ(made[c.formName], 1);
        if (c.event) {
            // The open window receives its notices through its message port.
            auto* view = static_cast<TestView*>(OpenSingleWindow(c.formName));
            Notify(*c.event);
            EXPECT_EQ(view->lastMessage, c.notice);
        }
        c.array->Trigger(c.index);
        inStep(false);

        c.button->click();  // pressed by the user
        inStep(true);
        EXPECT_EQ(made[c.formName], 2);
        c.button->click();  // released by the user
        inStep(false);

        c.button->click();
        inStep(true);
        OpenSingleWindow(c.formName)->SubWindow()->close();  // its close box
        inStep(false);
        EXPECT_EQ(made[c.formName], 3);
        if (c.event) Notify(*c.event);  // a closed window receives nothing and is not made again
        EXPECT_EQ(made[c.formName], 3);
    }
    EXPECT_EQ(TheMenuCodeState().GraphMenuBusy, 0);
    EXPECT_EQ(TheMenuCodeState().TableMenuBusy, 0);
    EXPECT_EQ(TheMenuCodeState().ViewMenuBusy, 0);
}

TEST_F(MenuTest, ClosingTheMainWindowClosesTheViewsAndReleasesTheirButtons) {
    RegisterTestView("GraphNdVd");
    TestAccess::Parts(window->Tools()).grpGraph(graphitem::NdVd)->click();
    Settle();
    ASSERT_EQ(OpenChildren(), 1);
    window->close();
    Settle();
    EXPECT_TRUE(ProgramEnding());
    EXPECT_EQ(made["GraphNdVd"], 1);
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::NdVd));
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::NdVd)->Value());
}

TEST_F(MenuTest, AFailingCommandIsShownOnceAndTheNextClickRuns) {
    bool fail = true;
    OfferWindowAs("GraphPCsVd", [&]() -> Form* {
        if (fail) throw RuntimeError(5, "Invalid procedure call");
        return new TestView("PCs");
    });
    TestAccess::Parts(window->Tools()).grpGraph(graphitem::PCsVd)->click();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].title, kGeneralErrorTitle);
    EXPECT_TRUE(boxes->Shown()[0].text.startsWith("Error:  5 Invalid procedure call"));
    EXPECT_FALSE(IsErrorPending());
    // The user's press did not open anything: the button follows the tick.
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::PCsVd)->Value());
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::PCsVd));
    EXPECT_EQ(TheMenuCodeState().GraphMenuBusy, 0);

    // A window whose own load fails is dropped: nothing stays open, ticked or pressed.
    struct FailingView : TestView {
        FailingView() : TestView("PCs") {}
        void OnLoad() override { throw RuntimeError(75, "Path/File access error"); }
    };
    OfferWindowAs("GraphPCsVd", []() -> Form* { return new FailingView; });
    window->Menu(MainMenu::Graphs).Trigger(graphitem::PCsVd);
    Settle();
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_TRUE(boxes->Shown()[1].text.startsWith("Error:  75 "));
    EXPECT_TRUE(window->Area()->subWindowList().isEmpty());
    EXPECT_EQ(OpenSingleWindow("GraphPCsVd"), nullptr);
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::PCsVd));
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::PCsVd)->Value());

    fail = false;
    OfferWindowAs("GraphPCsVd", [&]() -> Form* {
        if (fail) throw RuntimeError(5, "Invalid procedure call");
        return new TestView("PCs");
    });
    TestAccess::Parts(window->Tools()).grpGraph(graphitem::PCsVd)->click();
    Settle();
    EXPECT_EQ(OpenChildren(), 1);
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::PCsVd)->Value());
    EXPECT_EQ(boxes->Shown().size(), 2u);
}

TEST_F(MenuTest, CommandsIgnoreClicksWhileAnErrorIsPending) {
    RegisterTestView("GraphNdVd");
    RecordError("test", 5, "Invalid procedure call");
    GraphMenuCommand(graphitem::NdVd);
    EXPECT_TRUE(made.empty());
    ClearPendingError();
    GraphMenuCommand(graphitem::NdVd);
    EXPECT_EQ(made["GraphNdVd"], 1);
}

TEST_F(MenuTest, WindowMenuArrangesAndListsTheChildWindows) {
    RegisterTestView("GraphNdVd");
    RegisterTestView("TableAllData");
    // Nothing to arrange or list: the items are offered once there is a child window.
    emit window->TopMenu(topmenu::Window)->aboutToShow();
    for (int index : {0, 4, 8}) EXPECT_FALSE(window->Menu(MainMenu::Window).Enabled(index));
    window->Menu(MainMenu::Graphs).Trigger(graphitem::NdVd);
    window->Menu(MainMenu::Tables).Trigger(tableitem::Selection);
    Settle();
    emit window->TopMenu(topmenu::Window)->aboutToShow();
    for (int index : {0, 4, 8}) EXPECT_TRUE(window->Menu(MainMenu::Window).Enabled(index));
    const QList<QMdiSubWindow*> subs = window->Area()->subWindowList();
    ASSERT_EQ(subs.size(), 2);
    const QRect area = window->Area()->viewport()->rect();

    window->Menu(MainMenu::Window).Trigger(windowitem::TileVertically);  // side by side, full height
    EXPECT_EQ(subs[0]->geometry().top(), 0);
    EXPECT_EQ(subs[1]->geometry().top(), 0);
    EXPECT_EQ(subs[0]->height(), area.height());
    EXPECT_NE(subs[0]->geometry().left(), subs[1]->geometry().left());

    window->Menu(MainMenu::Window).Trigger(windowitem::Cascade);
    EXPECT_NE(subs[0]->geometry().top(), subs[1]->geometry().top());

    WindowMenuCommand(windowitem::TileHorizontally);  // the hidden item: one above the other, full width
    EXPECT_EQ(subs[0]->width(), area.width());
    EXPECT_NE(subs[0]->geometry().top(), subs[1]->geometry().top());

    QMenu* list = window->Menu(MainMenu::Window).Item(windowitem::Windows)->menu();
    emit list->aboutToShow();
    QStringList listed;
    for (const QAction* a : list->actions())
        if (!a->isSeparator()) listed << a->text();
    EXPECT_EQ(listed.join('|'), "&1 GraphNdVd|&2 TableAllData");
}

TEST_F(MenuTest, FindAGlassMakesItCurrentOrTheSecondGlass) {
    std::int32_t answerId = 3;
    std::vector<std::int32_t> typesSeen;
    bool ok = true;
    TheFinderState().display = [&](std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType) {
        EXPECT_TRUE(szGlass.empty());
        typesSeen.push_back(nFindGlassType);
        if (!ok) return false;
        nGlassID = answerId;
        nFindGlassType = 4;
        return true;
    };
    TheFinderState().finderText = "N-BK7";

    TestAccess::Parts(window->Status()).comFind2->click();
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "N-BK7");
    EXPECT_EQ(TestAccess::Parts(window->Status()).Data1->Caption(), "3");
    EXPECT_EQ(TheFinderState().searchFindType, 4);

    // Meant as the second glass: the current glass stays, the second glass and its box move.
    TheCatalogueState().doubletPower = 1.0f;
    window->FillOtherGlassCombo(window->Data().GetRecordset());
    TheFinderState().finderSecondGlass = true;
    answerId = 5;
    window->Menu(MainMenu::Search).Trigger(searchitem::FindGlass);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "N-BK7");
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "S-BSL7");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), 4);
    EXPECT_FALSE(TestAccess::Parts(window->Glass()).pnldubGlassA(0)->isHidden());
    ASSERT_FALSE(History().OtherGlassLog().empty());
    EXPECT_EQ(History().OtherGlassLog()[0].GlassID, 5);
    EXPECT_TRUE(boxes->Shown().empty());

    // A glass outside the selection: a warning named by the kind of name searched.
    answerId = 77;
    for (bool oldStyle : {false, true}) {
        TheFinderState().finderOldStyleNames = oldStyle;
        TestAccess::Parts(window->Tools()).rowButtons.at("comFind")->click();
    }
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown()[0].text, "N-BK7 is not in the current selection of glasses from the database.");
    EXPECT_EQ(boxes->Shown()[0].title, "MODERN NAME");
    EXPECT_EQ(boxes->Shown()[1].title, "OLD STYLE NAME");
    EXPECT_EQ(mb::Icon(boxes->Shown()[0].style), mb::Exclamation);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "N-BK7");
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "S-BSL7");

    // Cancelled: nothing moves; the find type goes to the finder from one call to the next.
    ok = false;
    answerId = 1;
    window->Menu(MainMenu::Search).Trigger(searchitem::FindGlass);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "N-BK7");
    EXPECT_EQ(typesSeen, (std::vector<std::int32_t>{0, 4, 4, 4, 4}));
}

TEST_F(MenuTest, SelectGlassesRefillsTheSecondGlassBoxOnlyWithADoublet) {
    int shown = 0;
    // The selector, once shown, is left with Esc.
    auto leaveWhenShown = [&shown] {
        QTimer::singleShot(0, [&shown] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Search") && w->isVisible()) {
                    ++shown;
                    QTest::keyClick(w, Qt::Key_Escape);
                }
        });
    };
    TestAccess::Parts(window->Status()).cmbOtherGlass->Clear();
    leaveWhenShown();
    TestAccess::Parts(window->Tools()).rowButtons.at("comSearch")->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListCount(), 0);

    // With a doublet the box is refilled and still shows the second glass.
    CatalogueState& c = TheCatalogueState();
    c.doubletPower = 2.0f;
    Recordset rows = window->Data().GetRecordset().Clone();
    ASSERT_TRUE(MoveToGlass(rows, 5));
    ReadGlassRecord(rows, c.otherGlass, false);
    leaveWhenShown();
    window->Menu(MainMenu::Search).Trigger(searchitem::SelectGlasses);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListCount(), 5);
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->Text(), "S-BSL7");
}

// The Tables menu's tools are rows like the windows: the obsolete glasses shown modally and let go
// when closed, the comparisons run with the glass tip put away; item and button run the same row.
TEST_F(MenuTest, TheTablesMenusToolsRunFromTheirRowsByItemAndButton) {
    int obsolete = 0;
    QPointer<Form> lastObsolete;
    int comparisons = 0;
    OfferWindows({ModalMenuWindow({ViewMenuKind::Table, tableitem::ObsoleteGlasses}, {}, "frmOldGlas",
                                  [&]() -> Form* {
                                      auto* view = new TestView("Obsolete");
                                      QObject::connect(view, &Form::Loaded, view, [view, &obsolete] {
                                          ++obsolete;
                                          QTimer::singleShot(0, view, &Form::Unload);
                                      });
                                      lastObsolete = view;
                                      return view;
                                  },
                                  DumpHeader::Nothing()),
                  ToolMenuItem({ViewMenuKind::Table, tableitem::GlassComparisons}, {}, "frmTableEco",
                               [&] { ++comparisons; }, DumpHeader::ShownGlass())});
    window->Menu(MainMenu::Tables).Trigger(tableitem::ObsoleteGlasses);
    EXPECT_EQ(obsolete, 1);
    TestAccess::Parts(window->Tools()).rowButtons.at("comOldGlass")->click();
    EXPECT_EQ(obsolete, 2);
    Settle();
    EXPECT_TRUE(lastObsolete.isNull()) << "a closed modal tool is let go";
    EXPECT_EQ(OpenChildren(), 0);

    window->Menu(MainMenu::Tables).Trigger(tableitem::GlassComparisons);
    TestAccess::Parts(window->Tools()).rowButtons.at("comEcoGlass")->click();
    EXPECT_EQ(comparisons, 2);
    EXPECT_FALSE(window->Menu(MainMenu::Tables).Checked(tableitem::GlassComparisons));
}

TEST_F(MenuTest, DoubletGraphIsOfferedWhileADoubletIsSet) {
    RegisterTestView("GraphDoublet");
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Enabled(graphitem::DoubletGraph));
    QTimer::singleShot(0, [this] {
        auto* dialog = window->findChild<Achromat*>();
        ASSERT_NE(dialog, nullptr);
        TestAccess::Parts(*dialog).txtK->SetText("1.5");
        TestAccess::Parts(*dialog).Comm[Achromat::Search]->click();
        TestAccess::Parts(*dialog).Comm[Achromat::Close]->click();
    });
    TestAccess::Parts(window->Tools()).comDoublet->click();
    EXPECT_TRUE(window->Menu(MainMenu::Graphs).Enabled(graphitem::DoubletGraph));
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isHidden());
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isEnabled());

    window->Menu(MainMenu::Graphs).Trigger(graphitem::DoubletGraph);
    Settle();
    ASSERT_EQ(OpenChildren(), 1);
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->Value());

    // K = 0 in the power box gives the doublet up and closes its graph.
    TestAccess::Parts(window->Glass()).txtDubGlassA->SetText("0");
    window->txtDubGlassA_KeyDown(13, 0);
    Settle();
    EXPECT_EQ(OpenChildren(), 0);
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::DoubletGraph));
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Enabled(graphitem::DoubletGraph));
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isHidden());
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->Value());
}

// Every window of the program's rows handles each message its row declares: a window that does
// not know a notice it was given would ignore it unseen.
TEST_F(MenuTest, EveryWindowHandlesTheNoticesItsRowDeclares) {
    // The doublet graph draws a doublet of the first glass and the third.
    CatalogueState& c = TheCatalogueState();
    c.doubletPower = 1.0f;
    Recordset rows = window->Data().GetRecordset().Clone();
    ASSERT_TRUE(MoveToGlass(rows, 3));
    ReadGlassRecord(rows, c.otherGlass, false);
    int checked = 0;
    for (const MenuWindow& row : OfferedWindows()) {
        if (row.notices.empty()) continue;
        SCOPED_TRACE(row.viewType != 0 ? "view type " + std::to_string(row.viewType) : row.formName);
        ViewPort* port = nullptr;
        if (row.viewType != 0) {
            FormsRegistry().ManageForms(row.viewType);
            port = FormsRegistry().FirstForm(static_cast<short>(row.viewType));
        } else {
            ASSERT_TRUE(RunMenuWindow(row.place.menu, row.place.index));
            port = dynamic_cast<ViewPort*>(OpenSingleWindow(row.formName));
        }
        ASSERT_NE(port, nullptr) << "the row's window takes no notices";
        for (const ViewNotice& notice : row.notices) {
            port->Post(notice.message);
            EXPECT_EQ(port->Unhandled(), ViewMessage::None) << ViewMessageText(notice.message);
            ++checked;
        }
    }
    EXPECT_GE(checked, 12 + 9 * 6);  // the registry types' notices and the single windows'
}

// What each window's screen dump names below its title, as its row declares it.
TEST_F(MenuTest, EachWindowsDumpNamesWhatItShows) {
    CatalogueState& c = TheCatalogueState();
    Recordset rows = window->Data().GetRecordset().Clone();
    ASSERT_TRUE(MoveToGlass(rows, 5));
    ReadGlassRecord(rows, c.otherGlass, false);
    const std::string current = GlassIdentityText(c.currentGlass);
    const std::string other = GlassIdentityText(c.otherGlass);
    ASSERT_EQ(other, "OHARA: S-BSL7  517642");
    using K = DumpHeader::Kind;
    const struct {
        const char* formName;
        K kind;
        std::vector<std::string> lines;
    } cases[] = {
        {"GraphNdVd", K::Lines, {"nd: Vd"}},
        {"GraphPCsVd", K::Lines, {"PCs: Vd"}},
        {"GraphPdCVd", K::Lines, {"PdC: Vd"}},
        {"GraphPFdVd", K::Lines, {"PFd: Vd"}},
        {"GraphPgFVd", K::Lines, {"PgF: Vd"}},
        {"GraphNdDensity", K::Lines, {"nd: Material Density"}},
        {"GraphCustom", K::Lines, {"Current Glass Selection"}},
        {"GraphDoublet", K::Lines, {current, other}},
        {"TableAllData", K::ShownGlass, {}},
        {"TableCalculator", K::ShownGlass, {}},
        {"Search", K::Nothing, {}},
        {"frmOldGlas", K::Nothing, {}},
    };
    for (const auto& w : cases) {
        SCOPED_TRACE(w.formName);
        const MenuWindow* row = OfferedWindow(w.formName);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->dumpHeader.kind, w.kind);
        if (w.kind == K::Lines) {
            EXPECT_EQ(row->dumpHeader.lines(), w.lines);
        }
    }
    for (int type = kFirstViewType; type <= kLastViewType; ++type)
        EXPECT_EQ(OfferedRegistryView(type)->dumpHeader.kind, K::ShownGlass) << type;
}

// A row placed on one of a menu's own items (a separator here) would replace it unseen: building
// the menus refuses it, naming both.
TEST_F(MainWindowTest, ARowOnAMenusOwnItemIsRefused) {
    InstallCatalogue(SmallCatalogue());
    OfferWindows({SingleMenuWindow({ViewMenuKind::Table, 12}, {.caption = "&Stray"}, "Stray", nullptr, {},
                                   DumpHeader::Nothing())});
    try {
        Start();
        FAIL() << "the menus were built";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("item 12 (\"-\", \"&Stray\")"), std::string::npos) << e.what();
    }
}
