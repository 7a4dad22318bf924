#include "shell/mainwindow/MainMenus.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <span>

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
#include "services/wavelengths/WavelengthDialog.h"

namespace orv {

namespace {

enum class ItemState { Normal, Hidden, Disabled, HiddenDisabled, Ticked, Tickable };

struct MenuItemSpec {
    MenuArray* Orvane::*array;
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
        case BarButton::OldGlass: TableMenuCommand(tableitem::ObsoleteGlasses); break;
        case BarButton::EcoGlass: TableMenuCommand(tableitem::GlassComparisons); break;
        case BarButton::Search: SearchMenuCommand(searchitem::SelectGlasses); break;
        case BarButton::Find:
        case BarButton::Find2: SearchMenuCommand(searchitem::FindGlass); break;
        case BarButton::Doublet: DoubletMenuCommand(doubletitem::DoubletMaker); break;
        case BarButton::WavLen: WavelengthMenuCommand(waveitem::DefineWavelengths); break;
        case BarButton::Print: FileMenuCommand(fileitem::PrintCurrent); break;
        case BarButton::ColourCode: PlotColourCommand(plotcoloursitem::Options); break;
        case BarButton::SideBarHide: ViewMenuCommand(viewitem::Sidebar); break;
    }
}

// The top-level menus of the bar and the three hidden popups.
void BuildTopMenus(Orvane& w) {
    QMenuBar* bar = w.menuBar();
    for (const TopMenuSpec& spec : kTopMenus) {
        QMenu* menu = spec.inBar ? bar->addMenu(QString::fromLatin1(spec.caption))
                                 : new QMenu(QString::fromLatin1(spec.caption), &w);
        menu->setObjectName(QStringLiteral("mnu(%1)").arg(spec.index));
        w.mnu.Set(spec.index, menu);
    }
    // The popups show every item they are given, separators included (a window's short table
    // popup ends with its separator).
    for (int popup : {topmenu::GraphPopup, topmenu::TablePopup, topmenu::HistoryPopup})
        w.mnu(popup)->setSeparatorsCollapsible(false);
}

// The item arrays over the menus (the Graphs menu holds four) and the Export submenu.
void BuildMenuArrays(Orvane& w) {
    auto* exportMenu = new QMenu(QStringLiteral("&Export"), &w);
    w.mnuFile = new MenuArray(w.mnu(topmenu::File), &w);
    w.mnuExport = new MenuArray(exportMenu, &w);
    w.mnuView = new MenuArray(w.mnu(topmenu::View), &w);
    w.mnuTable = new MenuArray(w.mnu(topmenu::Tables), &w);
    w.mnuGraph = new MenuArray(w.mnu(topmenu::Graphs), &w);
    w.mnuSpots = new MenuArray(w.mnu(topmenu::Graphs), &w);
    w.mnuGlassNames = new MenuArray(w.mnu(topmenu::Graphs), &w);
    w.mnuPlotColours = new MenuArray(w.mnu(topmenu::Graphs), &w);
    w.mnuSearch = new MenuArray(w.mnu(topmenu::Search), &w);
    w.mnuAchromat = new MenuArray(w.mnu(topmenu::Doublets), &w);
    w.mnuWave = new MenuArray(w.mnu(topmenu::Wavelength), &w);
    w.mnuWnd = new MenuArray(w.mnu(topmenu::Window), &w);
    w.mnuHelp = new MenuArray(w.mnu(topmenu::Help), &w);
    w.mnuXtra = new MenuArray(w.mnu(topmenu::GraphPopup), &w);
    w.mnuXtraTable = new MenuArray(w.mnu(topmenu::TablePopup), &w);
    w.mnuXtraHistLog = new MenuArray(w.mnu(topmenu::HistoryPopup), &w);
}

// The items of each menu, in the order of the window's design.
using S = ItemState;
using O = Orvane;

// The File menu with its Export submenu.
const MenuItemSpec kFileItems[] = {
    {&O::mnuFile, fileitem::Export, "&Export", {}, S::Normal},
    {&O::mnuExport, exportitem::CurrentGlass, "Current &Glass", Key(Qt::CTRL | Qt::Key_F2), S::Normal},
    {&O::mnuExport, exportitem::CurrentSelection, "Current &Selection", Key(Qt::CTRL | Qt::Key_F3), S::Normal},
    {&O::mnuFile, 1, "-", {}, S::Normal},
    {&O::mnuFile, fileitem::PrintCurrent, "Print ", {}, S::Normal},
    {&O::mnuFile, fileitem::PrintSelected, "Print &Select Glasses", {}, S::Normal},
    {&O::mnuFile, fileitem::PrintDoublet, "Print &Doublet Data", {}, S::Disabled},
    {&O::mnuFile, 7, "-", {}, S::Normal},
    {&O::mnuFile, fileitem::PrinterOptions, "Printer &Options....", {}, S::Hidden},
    {&O::mnuFile, 9, "-", {}, S::Hidden},
    {&O::mnuFile, fileitem::ScreenDump, "Screen &Dump", {}, S::Normal},
    {&O::mnuFile, fileitem::PrinterSetup, "&Printer Setup", {}, S::Normal},
    {&O::mnuFile, 12, "-", {}, S::Normal},
    {&O::mnuFile, fileitem::Exit, "E&xit", {}, S::Normal},
};

// The View menu.
const MenuItemSpec kViewItems[] = {
    {&O::mnuView, viewitem::Toolbar, "Tool&bar", {}, S::Ticked},
    {&O::mnuView, viewitem::Sidebar, "&Sidebar", {}, S::Ticked},
    {&O::mnuView, 2, "-", {}, S::Normal},
    {&O::mnuView, viewitem::ToolTips, "&Tool Tips", {}, S::Hidden},
    {&O::mnuView, viewitem::GlassTips, "&Glass Tips", {}, S::Tickable},
    {&O::mnuView, 8, "-", {}, S::Normal},
    {&O::mnuView, viewitem::HistoryLog, "&History Log", Key(Qt::Key_F9), S::Tickable},
};

// The Tables menu.
const MenuItemSpec kTableItems[] = {
    {&O::mnuTable, tableitem::RefractiveIndices, "&Refractive Indices [set wavelengths]", {}, S::Tickable},
    {&O::mnuTable, tableitem::IndicesWaveband, "Indices [current waveband]", {}, S::Tickable},
    {&O::mnuTable, tableitem::DispersionConstants, "&Dispersion Constants", {}, S::Tickable},
    {&O::mnuTable, tableitem::PartialDispersion, "Relative &Partial Dispersion", {}, S::Tickable},
    {&O::mnuTable, tableitem::Transmittance, "&Transmittance", {}, S::Tickable},
    {&O::mnuTable, tableitem::TemperatureCoefficients, "Temperature &Coefficients of Ref.Index", {}, S::Tickable},
    {&O::mnuTable, tableitem::OtherProperties, "&Other Properties", {}, S::Tickable},
    {&O::mnuTable, 12, "-", {}, S::Normal},
    {&O::mnuTable, tableitem::Selection, "Current &Selection of Glasses", {}, S::Tickable},
    {&O::mnuTable, tableitem::IndexDataSelection, "&Index data - current selection/waveband", {}, S::Tickable},
    {&O::mnuTable, tableitem::Calculator, "C&alculator ...", {}, S::Tickable},
    {&O::mnuTable, 20, "-", {}, S::Normal},
    {&O::mnuTable, tableitem::ObsoleteGlasses, "&Obsolete Glasses ...", {}, S::Normal},
    {&O::mnuTable, 24, "-", {}, S::Normal},
    {&O::mnuTable, tableitem::MeltPredictor, "&Melt Predictor ...", {}, S::Tickable},
    {&O::mnuTable, 28, "-", {}, S::Normal},
    {&O::mnuTable, tableitem::GlassComparisons, "&Glass comparisons ...", {}, S::Normal},
};

// The Graphs menu with its display options.
const MenuItemSpec kGraphItems[] = {
    {&O::mnuGraph, graphitem::RefractiveIndex, "&Refractive Index", Key(Qt::CTRL | Qt::Key_R), S::Tickable},
    {&O::mnuGraph, graphitem::FirstDerivative, "Refractive Index (&1st deriv)", {}, S::Tickable},
    {&O::mnuGraph, graphitem::SecondDerivative, "Refractive Index (&2nd deriv)", {}, S::Tickable},
    {&O::mnuGraph, graphitem::InternalTransmittance, "&Internal Transmittance", Key(Qt::CTRL | Qt::Key_I), S::Tickable},
    {&O::mnuGraph, graphitem::TotalTransmission, "&Total Transmission", Key(Qt::CTRL | Qt::Key_T), S::Tickable},
    {&O::mnuGraph, 10, "-", {}, S::Normal},
    {&O::mnuGraph, graphitem::NdVd, "&nd : Vd", Key(Qt::CTRL | Qt::Key_N), S::Tickable},
    {&O::mnuGraph, graphitem::InverseNdVd, "&1/Nd : Vd", {}, S::Hidden},
    {&O::mnuGraph, graphitem::PCsVd, "&PCs : Vd", {}, S::Tickable},
    {&O::mnuGraph, graphitem::PdCVd, "&PdC : Vd", {}, S::Tickable},
    {&O::mnuGraph, graphitem::PFdVd, "&PFd : Vd", {}, S::Tickable},
    {&O::mnuGraph, graphitem::PgFVd, "&PgF : Vd", {}, S::Tickable},
    {&O::mnuGraph, graphitem::NdDensity, "&nd : Density", {}, S::Tickable},
    {&O::mnuGraph, graphitem::CustomPlot, "&Custom plot", {}, S::Hidden},
    {&O::mnuGraph, 21, "-", {}, S::Normal},
    {&O::mnuGraph, graphitem::DoubletGraph, "&Doublet Chromatic Abn", {}, S::Disabled},
    {&O::mnuSpots, 0, "-", {}, S::Normal},
    {&O::mnuSpots, spotsitem::LargePoints, "Large glass 'points'", Key(Qt::Key_F6), S::Tickable},
    {&O::mnuSpots, spotsitem::ThickCurves, "Thick glass curves", Key(Qt::Key_F7), S::Tickable},
    {&O::mnuGlassNames, 0, "-", {}, S::Normal},
    {&O::mnuGlassNames, glassnamesitem::NamesOnPlots, "Glass names on plots", Key(Qt::SHIFT | Qt::Key_F6), S::Tickable},
    {&O::mnuGlassNames, glassnamesitem::NameOptions, "Glass name options ...", Key(Qt::SHIFT | Qt::Key_F7), S::Normal},
    {&O::mnuPlotColours, 0, "-", {}, S::Hidden},
    {&O::mnuPlotColours, plotcoloursitem::Options, "Plot colour options", Key(Qt::Key_F8), S::Hidden},
};

// The Search menu.
const MenuItemSpec kSearchItems[] = {
    {&O::mnuSearch, searchitem::SelectGlasses, "&Select Glasses", Key(Qt::Key_F2), S::Normal},
    {&O::mnuSearch, searchitem::FindGlass, "&Find a Glass", Key(Qt::CTRL | Qt::Key_F), S::Normal},
};

// The Doublets menu.
const MenuItemSpec kDoubletItems[] = {
    {&O::mnuAchromat, doubletitem::DoubletMaker, "&Doublet Maker", Key(Qt::Key_F3), S::Normal},
    {&O::mnuAchromat, doubletitem::Options, "&Options", {}, S::Hidden},
};

// The Wavelength menu.
const MenuItemSpec kWaveItems[] = {
    {&O::mnuWave, waveitem::DefineWavelengths, "&Define Wavelengths", Key(Qt::Key_F4), S::Normal},
};

// The Window menu.
const MenuItemSpec kWindowItems[] = {
    {&O::mnuWnd, windowitem::Cascade, "&Cascade ", {}, S::Normal},
    {&O::mnuWnd, windowitem::TileHorizontally, "Tile &Horizontally", {}, S::Hidden},
    {&O::mnuWnd, windowitem::TileVertically, "Tile &Vertically", {}, S::Normal},
    {&O::mnuWnd, 6, "-", {}, S::Normal},
    {&O::mnuWnd, windowitem::Windows, "&Windows", {}, S::Normal},
};

// The Help menu.
const MenuItemSpec kHelpItems[] = {
    {&O::mnuHelp, helpitem::HelpKey, "&Help                                 F1", {}, S::Hidden},
    {&O::mnuHelp, helpitem::Contents, "&Contents", {}, S::Normal},
    {&O::mnuHelp, helpitem::SearchHelp, "&Search for help on...", {}, S::HiddenDisabled},
    {&O::mnuHelp, helpitem::HowToUseHelp, "&How to use Help", {}, S::Normal},
    {&O::mnuHelp, 14, "-", {}, S::Normal},
    {&O::mnuHelp, helpitem::About, "&About Orvane...", {}, S::Normal},
};

// The graph popup.
const MenuItemSpec kGraphPopupItems[] = {
    {&O::mnuXtra, graphpopupitem::DumpToPrinter, "Dump to printer", {}, S::Normal},
    {&O::mnuXtra, graphpopupitem::CopyToClipboard, "Copy to clipboard", {}, S::Normal},
    {&O::mnuXtra, 4, "-", {}, S::Normal},
    {&O::mnuXtra, graphpopupitem::CloneGraph, "Clone this graph", {}, S::Normal},
    {&O::mnuXtra, 7, "-", {}, S::Normal},
    {&O::mnuXtra, graphpopupitem::AlwaysCurrent, "Always display current glass", {}, S::Normal},
    {&O::mnuXtra, graphpopupitem::AlwaysSelected, "Always display selected glass", {}, S::Normal},
};

// The table popup.
const MenuItemSpec kTablePopupItems[] = {
    {&O::mnuXtraTable, tablepopupitem::DumpToPrinter, "Dump to printer", {}, S::Normal},
    {&O::mnuXtraTable, tablepopupitem::CopyToClipboard, "Copy to clipboard", {}, S::Normal},
    {&O::mnuXtraTable, tablepopupitem::CopyTableData, "Copy table data to clipboard", {}, S::Normal},
    {&O::mnuXtraTable, 6, "-", {}, S::Normal},
    {&O::mnuXtraTable, tablepopupitem::CloneTable, "Clone this table", {}, S::Normal},
    {&O::mnuXtraTable, 9, "-", {}, S::Normal},
    {&O::mnuXtraTable, tablepopupitem::AlwaysCurrent, "Always display current glass", {}, S::Normal},
    {&O::mnuXtraTable, tablepopupitem::AlwaysSelected, "Always display selected glass", {}, S::Normal},
};

// The history popup.
const MenuItemSpec kHistoryPopupItems[] = {
    {&O::mnuXtraHistLog, historypopupitem::DeleteItem, "Delete item", {}, S::Normal},
    {&O::mnuXtraHistLog, historypopupitem::ClearLog, "Clear log", {}, S::Normal},
};

// Every menu in the order of the window's design.
const std::span<const MenuItemSpec> kMenus[] = {
    kFileItems,   kViewItems,   kTableItems,       kGraphItems,      kSearchItems,     kDoubletItems,
    kWaveItems,   kWindowItems, kHelpItems,        kGraphPopupItems, kTablePopupItems, kHistoryPopupItems,
};

// Adds one item with its caption, shortcut and start state.
void AddMenuItem(Orvane& w, const MenuItemSpec& spec) {
    using S = ItemState;
    MenuArray* array = w.*(spec.array);
    QAction* item = array->Add(spec.index, QString::fromUtf8(spec.caption), spec.shortcut);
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
}

}  // namespace

void BuildMainMenus(Orvane& w) {
    BuildTopMenus(w);
    BuildMenuArrays(w);
    for (std::span<const MenuItemSpec> menu : kMenus)
        for (const MenuItemSpec& spec : menu) AddMenuItem(w, spec);
    // The Export submenu, and the Window menu's list of the open child windows.
    w.mnuFile->Item(fileitem::Export)->setMenu(w.mnuExport->Menu());
    auto* windows = new QMenu(QStringLiteral("&Windows"), &w);
    w.mnuWnd->Item(windowitem::Windows)->setMenu(windows);
    w.AttachWindowList(windows);
}

void ConnectMenuCommands(Orvane& w) {
    auto connectMenu = [&w](MenuArray* array, auto command) {
        QObject::connect(array, &MenuArray::Click, &w, [command](int index) { command(index); });
    };
    connectMenu(w.mnuFile, FileMenuCommand);
    connectMenu(w.mnuView, ViewMenuCommand);
    connectMenu(w.mnuTable, TableMenuCommand);
    connectMenu(w.mnuGraph, GraphMenuCommand);
    connectMenu(w.mnuPlotColours, PlotColourCommand);
    connectMenu(w.mnuSearch, SearchMenuCommand);
    connectMenu(w.mnuAchromat, DoubletMenuCommand);
    connectMenu(w.mnuWave, WavelengthMenuCommand);
    connectMenu(w.mnuWnd, WindowMenuCommand);
    connectMenu(w.mnuHelp, HelpMenuCommand);
    connectMenu(w.mnuXtra, GraphPopupCommand);
    connectMenu(w.mnuXtraTable, TablePopupCommand);
    connectMenu(w.mnuXtraHistLog, HistoryPopupCommand);
    QObject::connect(w.mnuExport, &MenuArray::Click, &w, [&w](int index) { w.mnuExport_Click(index); });
    QObject::connect(w.mnuSpots, &MenuArray::Click, &w, [&w](int index) { w.mnuSpots_Click(index); });
    QObject::connect(w.mnuGlassNames, &MenuArray::Click, &w, [&w](int index) { w.mnuGlassNames_Click(index); });

    // A click on a menu's title.
    for (const auto& [index, menu] : w.mnu.Items())
        if (index < topmenu::FirstPopup) QObject::connect(menu, &QMenu::aboutToShow, &w, [index = index] { TopMenuClick(index); });
    // The arrangements and the list of windows are offered while there is a child window.
    QObject::connect(w.mnu(topmenu::Window), &QMenu::aboutToShow, &w, [&w] {
        const bool any = !w.Children().isEmpty();
        for (int index : {windowitem::Cascade, windowitem::TileHorizontally, windowitem::TileVertically, windowitem::Windows})
            w.mnuWnd->SetEnabled(index, any);
    });

    // The bars' buttons run the commands of the menu items they stand for.
    QObject::connect(&w.Tools(), &ToolBar::RibbonClicked, &w, [](ViewMenu menu, int index) {
        switch (menu) {
            case ViewMenu::Table: TableMenuCommand(index); break;
            case ViewMenu::Graph: GraphMenuCommand(index); break;
            case ViewMenu::View: ViewMenuCommand(index); break;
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
    // A right press on the analysis-wavelength dialog shows the graph popup.
    WavelengthDialogs().popup = [](QWidget* dialog) { ShowGraphPopup(dialog); };

    ApplyCommandAvailability(w);
    // The help is looked for by the window's load.
    QObject::connect(&w, &MdiFrame::Loaded, &w, [&w] { ApplyCommandAvailability(w); });
}

}  // namespace orv
