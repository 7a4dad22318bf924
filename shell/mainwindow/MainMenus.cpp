#include "shell/mainwindow/MainMenus.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/PopupMenus.h"
#include "shell/mainwindow/SideBar.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "shell/mainwindow/MenuItems.h"

namespace orv {

namespace {

enum class ItemState { Normal, Hidden, Disabled, HiddenDisabled, Ticked, Tickable };

struct MenuItemSpec {
    MainMenu menu;
    int index;
    const char* caption;
    QKeySequence shortcut;
    ItemState state;
};

// The top-level menus: index, caption, shown in the menu bar (the popups are not).
struct TopMenuSpec {
    int index;
    const char* caption;
    bool inBar;
};

constexpr TopMenuSpec kTopMenus[] = {
    {0, "&File", true},        {2, "&View", true},           {4, "&Tables", true},
    {6, "&Graphs", true},      {8, "&Search", true},         {10, "&Doublets", true},
    {11, "&Wavelength", true}, {12, "&Window", true},        {14, "&Help", true},
    {16, " Popup", false},     {17, "PopupMenuTable", false}, {18, "PopupMenuHistLog", false},
};

QKeySequence Key(QKeyCombination key) { return QKeySequence(key); }

// The command of a plain button of the toolbar, the status bar or the side bar.
void BarButtonCommand(BarButton button) {
    switch (button) {
        // The status bar's two tool buttons run the items of the tools they stand for.
        case BarButton::Find2: RunMenuCommandOf("frmFindGlass"); break;
        case BarButton::Doublet: DoubletMenuCommand(doubletitem::DoubletMaker); break;
        case BarButton::WavLen: WavelengthMenuCommand(waveitem::DefineWavelengths); break;
        case BarButton::Print: FileMenuCommand(fileitem::PrintCurrent); break;
        case BarButton::ColourCode: RunMenuCommandOf("popPlotCustColour"); break;
        case BarButton::SideBarHide: ViewMenuCommand(viewitem::Sidebar); break;
    }
}

// The top-level menus of the bar and the three hidden popups.
void BuildTopMenus(Orvane& w, MainMenuSet& m) {
    QMenuBar* bar = w.menuBar();
    for (const TopMenuSpec& spec : kTopMenus) {
        QMenu* menu = spec.inBar ? bar->addMenu(QString::fromLatin1(spec.caption))
                                 : new QMenu(QString::fromLatin1(spec.caption), &w);
        menu->setObjectName(QStringLiteral("mnu(%1)").arg(spec.index));
        m.top.Set(spec.index, menu);
    }
    // The popups show every item they are given, separators included (a window's short table
    // popup ends with its separator).
    for (int popup : {topmenu::GraphPopup, topmenu::TablePopup, topmenu::HistoryPopup})
        m.top(popup)->setSeparatorsCollapsible(false);
}

using M = MainMenu;

// The item arrays over the menus (the Graphs menu holds four) and the Export submenu.
void BuildMenuArrays(Orvane& w, MainMenuSet& m) {
    auto* exportMenu = new QMenu(QStringLiteral("&Export"), &w);
    auto put = [&](MainMenu which, QMenu* menu) {
        m.arrays[static_cast<std::size_t>(which)] = new MenuArray(menu, &w);
    };
    put(M::File, m.top(topmenu::File));
    put(M::Export, exportMenu);
    put(M::View, m.top(topmenu::View));
    put(M::Tables, m.top(topmenu::Tables));
    put(M::Graphs, m.top(topmenu::Graphs));
    put(M::Spots, m.top(topmenu::Graphs));
    put(M::GlassNames, m.top(topmenu::Graphs));
    put(M::PlotColours, m.top(topmenu::Graphs));
    put(M::Search, m.top(topmenu::Search));
    put(M::Doublets, m.top(topmenu::Doublets));
    put(M::Wavelength, m.top(topmenu::Wavelength));
    put(M::Window, m.top(topmenu::Window));
    put(M::Help, m.top(topmenu::Help));
    put(M::GraphPopup, m.top(topmenu::GraphPopup));
    put(M::TablePopup, m.top(topmenu::TablePopup));
    put(M::HistoryPopup, m.top(topmenu::HistoryPopup));
}

// The items of each menu that are not menu windows, in the order of the window's design; the
// offered menu windows' items join the View, Tables and Graphs menus in the order of their
// indexes.
using S = ItemState;

// The File menu with its Export submenu.
const MenuItemSpec kFileItems[] = {
    {M::File, fileitem::Export, "&Export", {}, S::Normal},
    {M::Export, exportitem::CurrentGlass, "Current &Glass", Key(Qt::CTRL | Qt::Key_F2), S::Normal},
    {M::Export, exportitem::CurrentSelection, "Current &Selection", Key(Qt::CTRL | Qt::Key_F3), S::Normal},
    {M::File, 1, "-", {}, S::Normal},
    {M::File, fileitem::PrintCurrent, "Print ", {}, S::Normal},
    {M::File, fileitem::PrintSelected, "Print &Select Glasses", {}, S::Normal},
    {M::File, fileitem::PrintDoublet, "Print &Doublet Data", {}, S::Disabled},
    {M::File, 7, "-", {}, S::Normal},
    {M::File, fileitem::PrinterOptions, "Printer &Options....", {}, S::Hidden},
    {M::File, 9, "-", {}, S::Hidden},
    {M::File, fileitem::ScreenDump, "Screen &Dump", {}, S::Normal},
    {M::File, fileitem::PrinterSetup, "&Printer Setup", {}, S::Normal},
    {M::File, 12, "-", {}, S::Normal},
    {M::File, fileitem::Exit, "E&xit", {}, S::Normal},
};

// The View menu.
const MenuItemSpec kViewItems[] = {
    {M::View, viewitem::Toolbar, "Tool&bar", {}, S::Ticked},
    {M::View, viewitem::Sidebar, "&Sidebar", {}, S::Ticked},
    {M::View, 2, "-", {}, S::Normal},
    {M::View, viewitem::ToolTips, "&Tool Tips", {}, S::Hidden},
    {M::View, viewitem::GlassTips, "&Glass Tips", {}, S::Tickable},
    {M::View, 8, "-", {}, S::Normal},
};

// The Tables menu.
const MenuItemSpec kTableItems[] = {
    {M::Tables, 12, "-", {}, S::Normal},
    {M::Tables, 20, "-", {}, S::Normal},
    {M::Tables, 24, "-", {}, S::Normal},
    {M::Tables, 28, "-", {}, S::Normal},
};

// The Graphs menu with its display options.
const MenuItemSpec kGraphItems[] = {
    {M::Graphs, 10, "-", {}, S::Normal},
    {M::Graphs, graphitem::InverseNdVd, "&1/Nd : Vd", {}, S::Hidden},
    {M::Graphs, 21, "-", {}, S::Normal},
    {M::Spots, 0, "-", {}, S::Normal},
    {M::Spots, spotsitem::LargePoints, "Large glass 'points'", Key(Qt::Key_F6), S::Tickable},
    {M::Spots, spotsitem::ThickCurves, "Thick glass curves", Key(Qt::Key_F7), S::Tickable},
    {M::GlassNames, 0, "-", {}, S::Normal},
    {M::GlassNames, glassnamesitem::NamesOnPlots, "Glass names on plots", Key(Qt::SHIFT | Qt::Key_F6), S::Tickable},
    {M::GlassNames, glassnamesitem::NameOptions, "Glass name options ...", Key(Qt::SHIFT | Qt::Key_F7), S::Normal},
    {M::PlotColours, plotcoloursitem::Separator, "-", {}, S::Hidden},
};

// The Doublets menu.
const MenuItemSpec kDoubletItems[] = {
    {M::Doublets, doubletitem::DoubletMaker, "&Doublet Maker", Key(Qt::Key_F3), S::Normal},
    {M::Doublets, doubletitem::Options, "&Options", {}, S::Hidden},
};

// The Wavelength menu.
const MenuItemSpec kWaveItems[] = {
    {M::Wavelength, waveitem::DefineWavelengths, "&Define Wavelengths", Key(Qt::Key_F4), S::Normal},
};

// The Window menu.
const MenuItemSpec kWindowItems[] = {
    {M::Window, windowitem::Cascade, "&Cascade ", {}, S::Normal},
    {M::Window, windowitem::TileHorizontally, "Tile &Horizontally", {}, S::Hidden},
    {M::Window, windowitem::TileVertically, "Tile &Vertically", {}, S::Normal},
    {M::Window, 6, "-", {}, S::Normal},
    {M::Window, windowitem::Windows, "&Windows", {}, S::Normal},
};

// The Help menu.
const MenuItemSpec kHelpItems[] = {
    {M::Help, helpitem::HelpKey, "&Help                                 F1", {}, S::Hidden},
    {M::Help, helpitem::Contents, "&Contents", {}, S::Normal},
    {M::Help, helpitem::SearchHelp, "&Search for help on...", {}, S::HiddenDisabled},
    {M::Help, helpitem::HowToUseHelp, "&How to use Help", {}, S::Normal},
    {M::Help, 14, "-", {}, S::Normal},
    {M::Help, helpitem::About, "&About Orvane...", {}, S::Normal},
};

// The graph popup.
const MenuItemSpec kGraphPopupItems[] = {
    {M::GraphPopup, graphpopupitem::DumpToPrinter, "Dump to printer", {}, S::Normal},
    {M::GraphPopup, graphpopupitem::CopyToClipboard, "Copy to clipboard", {}, S::Normal},
    {M::GraphPopup, 4, "-", {}, S::Normal},
    {M::GraphPopup, graphpopupitem::CloneGraph, "Clone this graph", {}, S::Normal},
    {M::GraphPopup, 7, "-", {}, S::Normal},
    {M::GraphPopup, graphpopupitem::AlwaysCurrent, "Always display current glass", {}, S::Normal},
    {M::GraphPopup, graphpopupitem::AlwaysSelected, "Always display selected glass", {}, S::Normal},
};

// The table popup.
const MenuItemSpec kTablePopupItems[] = {
    {M::TablePopup, tablepopupitem::DumpToPrinter, "Dump to printer", {}, S::Normal},
    {M::TablePopup, tablepopupitem::CopyToClipboard, "Copy to clipboard", {}, S::Normal},
    {M::TablePopup, tablepopupitem::CopyTableData, "Copy table data to clipboard", {}, S::Normal},
    {M::TablePopup, 6, "-", {}, S::Normal},
    {M::TablePopup, tablepopupitem::CloneTable, "Clone this table", {}, S::Normal},
    {M::TablePopup, 9, "-", {}, S::Normal},
    {M::TablePopup, tablepopupitem::AlwaysCurrent, "Always display current glass", {}, S::Normal},
    {M::TablePopup, tablepopupitem::AlwaysSelected, "Always display selected glass", {}, S::Normal},
};

// The history popup.
const MenuItemSpec kHistoryPopupItems[] = {
    {M::HistoryPopup, historypopupitem::DeleteItem, "Delete item", {}, S::Normal},
    {M::HistoryPopup, historypopupitem::ClearLog, "Clear log", {}, S::Normal},
};

// A menu's own items (none for the Search menu, whose items are all the selection's tools).
struct MenuTable {
    MainMenu menu;
    std::span<const MenuItemSpec> items;
};

// Every menu in the order of the window's design.
const MenuTable kMenus[] = {
    {M::File, kFileItems},     {M::View, kViewItems},     {M::Tables, kTableItems},
    {M::Graphs, kGraphItems},  {M::Search, {}},           {M::Doublets, kDoubletItems},
    {M::Wavelength, kWaveItems}, {M::Window, kWindowItems}, {M::Help, kHelpItems},
    {M::GraphPopup, kGraphPopupItems}, {M::TablePopup, kTablePopupItems}, {M::HistoryPopup, kHistoryPopupItems},
};

// An item as it is added: from a menu's table or from an offered menu window's row.
struct MenuItemToAdd {
    MainMenu menu;
    int index;
    QString caption;
    QKeySequence shortcut;
    ItemState state;
    bool tickable;  // a window's item: tickable also while it starts hidden or disabled
};

MenuItemToAdd FromSpec(const MenuItemSpec& spec) {
    return {spec.menu, spec.index, QString::fromUtf8(spec.caption), spec.shortcut, spec.state, false};
}

ItemState StateOfStart(MenuItemStart start) {
    switch (start) {
        case MenuItemStart::Hidden:
        case MenuItemStart::ShownByLoad: return S::Hidden;
        case MenuItemStart::Disabled: return S::Disabled;
        case MenuItemStart::Normal: break;
    }
    return S::Normal;
}

MenuItemToAdd FromRow(const MenuWindow& row) {
    return {MainMenuOf(row.place.menu), row.place.index, QString::fromStdString(row.entry.caption),
            QKeySequence::fromString(QString::fromStdString(row.entry.shortcut), QKeySequence::PortableText),
            StateOfStart(row.entry.start), TicksItsItem(row)};
}

// A menu's items: its table's, array by array in the table's order (the Graphs menu's display
// options follow the Graphs items), each array with the offered rows of that array among its own
// items in the order of their indexes.
std::vector<MenuItemToAdd> MenuItems(const MenuTable& table, const MenuWindowTable& rows) {
    std::vector<MainMenu> arrays;
    for (const MenuItemSpec& spec : table.items)
        if (std::find(arrays.begin(), arrays.end(), spec.menu) == arrays.end()) arrays.push_back(spec.menu);
    if (arrays.empty()) arrays.push_back(table.menu);
    std::vector<MenuItemToAdd> items;
    for (MainMenu array : arrays) {
        std::vector<MenuItemToAdd> run;
        for (const MenuItemSpec& spec : table.items)
            if (spec.menu == array) run.push_back(FromSpec(spec));
        for (const MenuWindow& row : rows)
            if (MainMenuOf(row.place.menu) == array) run.push_back(FromRow(row));
        std::stable_sort(run.begin(), run.end(),
                         [](const MenuItemToAdd& a, const MenuItemToAdd& b) { return a.index < b.index; });
        // A row on one of the menu's own items (a separator too) would replace it unseen.
        for (std::size_t i = 1; i < run.size(); ++i)
            if (run[i].index == run[i - 1].index)
                throw std::logic_error("The menu item " + std::to_string(run[i].index) + " (\"" +
                                       run[i - 1].caption.toStdString() + "\", \"" + run[i].caption.toStdString() +
                                       "\") is taken twice");
        items.insert(items.end(), run.begin(), run.end());
    }
    return items;
}

// Adds one item with its caption, shortcut and start state.
void AddMenuItem(MainMenuSet& m, const MenuItemToAdd& spec) {
    using S = ItemState;
    MenuArray* array = m.arrays[static_cast<std::size_t>(spec.menu)];
    QAction* item = array->Add(spec.index, spec.caption, spec.shortcut);
    // A separator is drawn as a line alone (a style would show its text beside the line).
    if (item->isSeparator()) item->setText(QString());
    switch (spec.state) {
        case S::Hidden: array->SetVisible(spec.index, false); break;
        case S::Disabled: array->SetEnabled(spec.index, false); break;
        case S::HiddenDisabled:
            array->SetVisible(spec.index, false);
            array->SetEnabled(spec.index, false);
            break;
        case S::Ticked: array->SetChecked(spec.index, true); break;
        case S::Tickable: array->Item(spec.index)->setCheckable(true); break;
        case S::Normal: break;
    }
    if (spec.tickable) array->Item(spec.index)->setCheckable(true);
}

}  // namespace

std::vector<int> FreeMenuIndexes(MainMenu menu) {
    std::vector<int> taken;
    for (const MenuTable& table : kMenus)
        for (const MenuItemSpec& spec : table.items)
            if (spec.menu == menu) taken.push_back(spec.index);
    for (const MenuWindow& row : OfferedWindows())
        if (MainMenuOf(row.place.menu) == menu) taken.push_back(row.place.index);
    const int end = taken.empty() ? 0 : *std::max_element(taken.begin(), taken.end()) + 1;
    std::vector<int> free;
    for (int index = 0; index <= end; ++index)
        if (std::find(taken.begin(), taken.end(), index) == taken.end()) free.push_back(index);
    return free;
}

MainMenuSet BuildMainMenus(Orvane& w) {
    MainMenuSet m;
    BuildTopMenus(w, m);
    BuildMenuArrays(w, m);
    const MenuWindowTable rows = OfferedWindows();
    for (const MenuTable& menu : kMenus)
        for (const MenuItemToAdd& item : MenuItems(menu, rows)) AddMenuItem(m, item);
    auto array = [&m](MainMenu which) { return m.arrays[static_cast<std::size_t>(which)]; };
    // The Export submenu, and the Window menu's list of the open child windows.
    array(M::File)->Item(fileitem::Export)->setMenu(array(M::Export)->Menu());
    auto* windows = new QMenu(QStringLiteral("&Windows"), &w);
    array(M::Window)->Item(windowitem::Windows)->setMenu(windows);
    w.AttachWindowList(windows);
    return m;
}

void ConnectMenuCommands(Orvane& w) {
    auto connectMenu = [&w](MainMenu which, auto command) {
        QObject::connect(&w.Menu(which), &MenuArray::Click, &w, [command](int index) { command(index); });
    };
    connectMenu(M::File, FileMenuCommand);
    connectMenu(M::View, ViewMenuCommand);
    connectMenu(M::Tables, TableMenuCommand);
    connectMenu(M::Graphs, GraphMenuCommand);
    connectMenu(M::PlotColours, PlotColourCommand);
    connectMenu(M::Search, SearchMenuCommand);
    connectMenu(M::Doublets, DoubletMenuCommand);
    connectMenu(M::Wavelength, WavelengthMenuCommand);
    connectMenu(M::Window, WindowMenuCommand);
    connectMenu(M::Help, HelpMenuCommand);
    connectMenu(M::GraphPopup, GraphPopupCommand);
    connectMenu(M::TablePopup, TablePopupCommand);
    connectMenu(M::HistoryPopup, HistoryPopupCommand);
    QObject::connect(&w.Menu(M::Export), &MenuArray::Click, &w, [&w](int index) { w.mnuExport_Click(index); });
    QObject::connect(&w.Menu(M::Spots), &MenuArray::Click, &w, [&w](int index) { w.mnuSpots_Click(index); });
    QObject::connect(&w.Menu(M::GlassNames), &MenuArray::Click, &w, [&w](int index) { w.mnuGlassNames_Click(index); });

    // A click on a menu's title.
    for (const TopMenuSpec& spec : kTopMenus)
        if (spec.index < topmenu::FirstPopup)
            QObject::connect(w.TopMenu(spec.index), &QMenu::aboutToShow, &w,
                             [index = spec.index] { TopMenuClick(index); });
    // The arrangements and the list of windows are offered while there is a child window.
    QObject::connect(w.TopMenu(topmenu::Window), &QMenu::aboutToShow, &w, [&w] {
        const bool any = !w.Children().isEmpty();
        for (int index : {windowitem::Cascade, windowitem::TileHorizontally, windowitem::TileVertically, windowitem::Windows})
            w.Menu(M::Window).SetEnabled(index, any);
    });

    // The bars' buttons run the commands of the menu items they stand for.
    QObject::connect(&w.Tools(), &ToolBar::RibbonClicked, &w, [](ViewMenu menu, int index) {
        switch (menu) {
            case ViewMenu::Table: TableMenuCommand(index); break;
            case ViewMenu::Graph: GraphMenuCommand(index); break;
            case ViewMenu::View: ViewMenuCommand(index); break;
            case ViewMenu::Search: SearchMenuCommand(index); break;
            case ViewMenu::PlotColours: PlotColourCommand(index); break;
        }
    });
    QObject::connect(&w.Tools(), &ToolBar::ButtonClicked, &w, BarButtonCommand);
    QObject::connect(&w.Status(), &StatusBar::ButtonClicked, &w, BarButtonCommand);
    QObject::connect(&w.Side(), &SideBar::HideClicked, &w, [] { BarButtonCommand(BarButton::SideBarHide); });
    QObject::connect(&w.Status(), &StatusBar::ToggleClicked, &w, [&w](int index) { w.comToggle_Click(index); });

    // F1 opens the help's contents, as the hidden Help item's caption says.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &w);
    f1->setContext(Qt::ApplicationShortcut);
    QObject::connect(f1, &QShortcut::activated, &w, [] { HelpMenuCommand(helpitem::Contents); });

    ApplyCommandAvailability(w);
    // The help is looked for by the window's load.
    QObject::connect(&w, &MdiFrame::Loaded, &w, [&w] { ApplyCommandAvailability(w); });
}

}  // namespace orv
