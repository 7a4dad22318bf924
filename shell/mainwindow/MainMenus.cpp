#include "shell/mainwindow/MainMenus.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/PopupMenus.h"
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

// A toolbar button: a ribbon button of a menu's array (standing for the item of the same index),
// or a plain command button of the window.
struct ToolButtonSpec {
    double left;
    ControlArray<RibbonButton> Orvane::*ribbons;
    int index;
    QToolButton* Orvane::*command;
    const char* name;
    const char* text;
    const char* tip;
    bool visible;
};

QKeySequence Key(QKeyCombination key) { return QKeySequence(key); }

}  // namespace

void BuildMainMenus(Orvane& w) {
    QMenuBar* bar = w.menuBar();
    for (const TopMenuSpec& spec : kTopMenus) {
        QMenu* menu = spec.inBar ? bar->addMenu(QString::fromLatin1(spec.caption))
                                 : new QMenu(QString::fromLatin1(spec.caption), &w);
        menu->setObjectName(QStringLiteral("mnu(%1)").arg(spec.index));
        w.mnu.Set(spec.index, menu);
    }
    // The popups show every item they are given, separators included (a window's short table
    // popup ends with its separator).
    for (int popup : {16, 17, 18}) w.mnu(popup)->setSeparatorsCollapsible(false);

    QMenu* exportMenu = new QMenu(QStringLiteral("&Export"), &w);
    w.mnuFile = new MenuArray(w.mnu(0), &w);
    w.mnuExport = new MenuArray(exportMenu, &w);
    w.mnuView = new MenuArray(w.mnu(2), &w);
    w.mnuTable = new MenuArray(w.mnu(4), &w);
    w.mnuGraph = new MenuArray(w.mnu(6), &w);
    w.mnuSpots = new MenuArray(w.mnu(6), &w);
    w.mnuGlassNames = new MenuArray(w.mnu(6), &w);
    w.mnuPlotColours = new MenuArray(w.mnu(6), &w);
    w.mnuSearch = new MenuArray(w.mnu(8), &w);
    w.mnuAchromat = new MenuArray(w.mnu(10), &w);
    w.mnuWave = new MenuArray(w.mnu(11), &w);
    w.mnuWnd = new MenuArray(w.mnu(12), &w);
    w.mnuHelp = new MenuArray(w.mnu(14), &w);
    w.mnuXtra = new MenuArray(w.mnu(16), &w);
    w.mnuXtraTable = new MenuArray(w.mnu(17), &w);
    w.mnuXtraHistLog = new MenuArray(w.mnu(18), &w);

    using S = ItemState;
    using O = Orvane;
    const MenuItemSpec items[] = {
        {&O::mnuFile, 0, "&Export", {}, S::Normal},
        {&O::mnuExport, 0, "Current &Glass", Key(Qt::CTRL | Qt::Key_F2), S::Normal},
        {&O::mnuExport, 1, "Current &Selection", Key(Qt::CTRL | Qt::Key_F3), S::Normal},
        {&O::mnuFile, 1, "-", {}, S::Normal},
        {&O::mnuFile, 2, "Print ", {}, S::Normal},
        {&O::mnuFile, 4, "Print &Select Glasses", {}, S::Normal},
        {&O::mnuFile, 6, "Print &Doublet Data", {}, S::Disabled},
        {&O::mnuFile, 7, "-", {}, S::Normal},
        {&O::mnuFile, 8, "Printer &Options....", {}, S::Hidden},
        {&O::mnuFile, 9, "-", {}, S::Hidden},
        {&O::mnuFile, 10, "Screen &Dump", {}, S::Normal},
        {&O::mnuFile, 11, "&Printer Setup", {}, S::Normal},
        {&O::mnuFile, 12, "-", {}, S::Normal},
        {&O::mnuFile, 13, "E&xit", {}, S::Normal},

        {&O::mnuView, 0, "Tool&bar", {}, S::Ticked},
        {&O::mnuView, 1, "&Sidebar", {}, S::Ticked},
        {&O::mnuView, 2, "-", {}, S::Normal},
        {&O::mnuView, 4, "&Tool Tips", {}, S::Hidden},
        {&O::mnuView, 6, "&Glass Tips", {}, S::Tickable},
        {&O::mnuView, 8, "-", {}, S::Normal},
        {&O::mnuView, 10, "&History Log", Key(Qt::Key_F9), S::Tickable},

        {&O::mnuTable, 0, "&Refractive Indices [set wavelengths]", {}, S::Tickable},
        {&O::mnuTable, 1, "Indices [current waveband]", {}, S::Tickable},
        {&O::mnuTable, 2, "&Dispersion Constants", {}, S::Tickable},
        {&O::mnuTable, 4, "Relative &Partial Dispersion", {}, S::Tickable},
        {&O::mnuTable, 6, "&Transmittance", {}, S::Tickable},
        {&O::mnuTable, 8, "Temperature &Coefficients of Ref.Index", {}, S::Tickable},
        {&O::mnuTable, 10, "&Other Properties", {}, S::Tickable},
        {&O::mnuTable, 12, "-", {}, S::Normal},
        {&O::mnuTable, 14, "Current &Selection of Glasses", {}, S::Tickable},
        {&O::mnuTable, 16, "&Index data - current selection/waveband", {}, S::Tickable},
        {&O::mnuTable, 18, "C&alculator ...", {}, S::Tickable},
        {&O::mnuTable, 20, "-", {}, S::Normal},
        {&O::mnuTable, 22, "&Obsolete Glasses ...", {}, S::Normal},
        {&O::mnuTable, 24, "-", {}, S::Normal},
        {&O::mnuTable, 26, "&Melt Predictor ...", {}, S::Tickable},
        {&O::mnuTable, 28, "-", {}, S::Normal},
        {&O::mnuTable, 30, "&Glass comparisons ...", {}, S::Normal},

        {&O::mnuGraph, 0, "&Refractive Index", Key(Qt::CTRL | Qt::Key_R), S::Tickable},
        {&O::mnuGraph, 2, "Refractive Index (&1st deriv)", {}, S::Tickable},
        {&O::mnuGraph, 4, "Refractive Index (&2nd deriv)", {}, S::Tickable},
        {&O::mnuGraph, 6, "&Internal Transmittance", Key(Qt::CTRL | Qt::Key_I), S::Tickable},
        {&O::mnuGraph, 8, "&Total Transmission", Key(Qt::CTRL | Qt::Key_T), S::Tickable},
        {&O::mnuGraph, 10, "-", {}, S::Normal},
        {&O::mnuGraph, 12, "&nd : Vd", Key(Qt::CTRL | Qt::Key_N), S::Tickable},
        {&O::mnuGraph, 13, "&1/Nd : Vd", {}, S::Hidden},
        {&O::mnuGraph, 14, "&PCs : Vd", {}, S::Tickable},
        {&O::mnuGraph, 16, "&PdC : Vd", {}, S::Tickable},
        {&O::mnuGraph, 17, "&PFd : Vd", {}, S::Tickable},
        {&O::mnuGraph, 18, "&PgF : Vd", {}, S::Tickable},
        {&O::mnuGraph, 19, "&nd : Density", {}, S::Tickable},
        {&O::mnuGraph, 20, "&Custom plot", {}, S::Hidden},
        {&O::mnuGraph, 21, "-", {}, S::Normal},
        {&O::mnuGraph, 22, "&Doublet Chromatic Abn", {}, S::Disabled},
        {&O::mnuSpots, 0, "-", {}, S::Normal},
        {&O::mnuSpots, 1, "Large glass 'points'", Key(Qt::Key_F6), S::Tickable},
        {&O::mnuSpots, 2, "Thick glass curves", Key(Qt::Key_F7), S::Tickable},
        {&O::mnuGlassNames, 0, "-", {}, S::Normal},
        {&O::mnuGlassNames, 1, "Glass names on plots", Key(Qt::SHIFT | Qt::Key_F6), S::Tickable},
        {&O::mnuGlassNames, 2, "Glass name options ...", Key(Qt::SHIFT | Qt::Key_F7), S::Normal},
        {&O::mnuPlotColours, 0, "-", {}, S::Hidden},
        {&O::mnuPlotColours, 1, "Plot colour options", Key(Qt::Key_F8), S::Hidden},

        {&O::mnuSearch, 0, "&Select Glasses", Key(Qt::Key_F2), S::Normal},
        {&O::mnuSearch, 2, "&Find a Glass", Key(Qt::CTRL | Qt::Key_F), S::Normal},

        {&O::mnuAchromat, 0, "&Doublet Maker", Key(Qt::Key_F3), S::Normal},
        {&O::mnuAchromat, 2, "&Options", {}, S::Hidden},

        {&O::mnuWave, 0, "&Define Wavelengths", Key(Qt::Key_F4), S::Normal},

        {&O::mnuWnd, 0, "&Cascade ", {}, S::Normal},
        {&O::mnuWnd, 2, "Tile &Horizontally", {}, S::Hidden},
        {&O::mnuWnd, 4, "Tile &Vertically", {}, S::Normal},
        {&O::mnuWnd, 6, "-", {}, S::Normal},
        {&O::mnuWnd, 8, "&Windows", {}, S::Normal},

        {&O::mnuHelp, 0, "&Help                                 F1", {}, S::Hidden},
        {&O::mnuHelp, 2, "&Contents", {}, S::Normal},
        {&O::mnuHelp, 4, "&Search for help on...", {}, S::HiddenDisabled},
        {&O::mnuHelp, 6, "&How to use Help", {}, S::Normal},
        {&O::mnuHelp, 14, "-", {}, S::Normal},
        {&O::mnuHelp, 16, "&About Orvane...", {}, S::Normal},

        {&O::mnuXtra, 0, "Dump to printer", {}, S::Normal},
        {&O::mnuXtra, 2, "Copy to clipboard", {}, S::Normal},
        {&O::mnuXtra, 4, "-", {}, S::Normal},
        {&O::mnuXtra, 6, "Clone this graph", {}, S::Normal},
        {&O::mnuXtra, 7, "-", {}, S::Normal},
        {&O::mnuXtra, 8, "Always display current glass", {}, S::Normal},
        {&O::mnuXtra, 10, "Always display selected glass", {}, S::Normal},

        {&O::mnuXtraTable, 0, "Dump to printer", {}, S::Normal},
        {&O::mnuXtraTable, 2, "Copy to clipboard", {}, S::Normal},
        {&O::mnuXtraTable, 4, "Copy table data to clipboard", {}, S::Normal},
        {&O::mnuXtraTable, 6, "-", {}, S::Normal},
        {&O::mnuXtraTable, 8, "Clone this table", {}, S::Normal},
        {&O::mnuXtraTable, 9, "-", {}, S::Normal},
        {&O::mnuXtraTable, 10, "Always display current glass", {}, S::Normal},
        {&O::mnuXtraTable, 12, "Always display selected glass", {}, S::Normal},

        {&O::mnuXtraHistLog, 0, "Delete item", {}, S::Normal},
        {&O::mnuXtraHistLog, 1, "Clear log", {}, S::Normal},
    };
    for (const MenuItemSpec& spec : items) {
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
    // The Export submenu, and the Window menu's list of the open child windows.
    w.mnuFile->Item(0)->setMenu(exportMenu);
    auto* windows = new QMenu(QStringLiteral("&Windows"), &w);
    w.mnuWnd->Item(8)->setMenu(windows);
    w.AttachWindowList(windows);
}

void BuildToolBarButtons(Orvane& w) {
    using O = Orvane;
    const ToolButtonSpec buttons[] = {
        {60, &O::grpTable, 0, nullptr, nullptr, "n", "Refractive index table ", true},
        {450, &O::grpTable, 1, nullptr, nullptr, "nVP", "Index, V & P values [current waveband]", true},
        {840, &O::grpTable, 2, nullptr, nullptr, "DC", "Dispersion constants table", true},
        {1230, &O::grpTable, 4, nullptr, nullptr, "P", "Relative partial dispersion table", true},
        {1620, &O::grpTable, 6, nullptr, nullptr, "Ti", "Internal transmittance table", true},
        {2010, &O::grpTable, 8, nullptr, nullptr, "dn/dT", "Refractive index temp. Coeffs table", true},
        {2400, &O::grpTable, 10, nullptr, nullptr, "CMT", "Chemical/Mechanical/Thermal properties table", true},
        {2790, &O::grpTable, 14, nullptr, nullptr, "Sel", "Current glasses table", true},
        {3180, &O::grpTable, 16, nullptr, nullptr, "Cat",
         "Index data for selected glasses [mini catalog] at current waveband", true},
        {3570, &O::grpTable, 18, nullptr, nullptr, "Calc", "Index/transmission calculator", true},
        {3960, nullptr, 0, &O::comOldGlass, "comOldGlass", "Obs", "Load obsolete glass list form", true},
        {4350, &O::grpTable, 26, nullptr, nullptr, "Melt", "melt data calculator", true},
        {4740, nullptr, 0, &O::comEcoGlass, "comEcoGlass", "Eco", "Load glass comparison form", true},
        {5190, &O::grpGraph, 0, nullptr, nullptr, "n\xCE\xBB", "Refractive index graph", true},
        {5580, &O::grpGraph, 2, nullptr, nullptr, "n'", "refractive index (1st deriv) graph", true},
        {5970, &O::grpGraph, 4, nullptr, nullptr, "n''", "refractive index (2nd deriv) graph", true},
        {6360, &O::grpGraph, 6, nullptr, nullptr, "Ti\xCE\xBB", "Internal transmittance graph", true},
        {6750, &O::grpGraph, 8, nullptr, nullptr, "Tt\xCE\xBB", "Total transmittance graph", true},
        {7140, &O::grpGraph, 12, nullptr, nullptr, "nV", "Nd:Vd plot", true},
        {7530, &O::grpGraph, 14, nullptr, nullptr, "PCs", "PCs:Vd plot", true},
        {7920, &O::grpGraph, 16, nullptr, nullptr, "PdC", "PdC:Vd plot", true},
        {8310, &O::grpGraph, 17, nullptr, nullptr, "PFd", "PFd:Vd plot", true},
        {8700, &O::grpGraph, 18, nullptr, nullptr, "PgF", "PgF:Vd plot", true},
        {9090, &O::grpGraph, 19, nullptr, nullptr, "n\xCF\x81", "Nd:Density plot", true},
        {9480, &O::grpGraph, 20, nullptr, nullptr, "Cu", "Custom plot", false},
        {9870, &O::grpGraph, 22, nullptr, nullptr, "Df", "Doublet Focal Length graph", false},
        {10320, nullptr, 0, &O::comSearch, "comSearch", "Sel", "Load Glasses Selector", true},
        {10710, nullptr, 0, &O::comFind, "comFind", "?", "Load Quick Glass Finder", true},
        {11100, nullptr, 0, &O::comDoublet, "comDoublet", "Dbl", "Load Doublet Maker Tool", true},
        {11490, nullptr, 0, &O::comWavLen, "comWavLen", "\xCE\xBB", "Load Wavelength Selector", true},
        {11880, &O::grpView, 10, nullptr, nullptr, "Hist", "History log", true},
        {12270, nullptr, 0, &O::comPrint, "comPrint", "Prn", "", true},
    };
    QFont small = w.font();
    small.setPointSizeF(6.75);
    for (const ToolButtonSpec& spec : buttons) {
        QToolButton* button = nullptr;
        if (spec.ribbons) {
            auto* ribbon = new RibbonButton(w.pnlToolBar);
            const char* array = spec.ribbons == &O::grpTable ? "grpTable" : spec.ribbons == &O::grpGraph ? "grpGraph"
                                                                                                        : "grpView";
            ribbon->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(spec.index));
            (w.*spec.ribbons).Set(spec.index, ribbon);
            button = ribbon;
        } else {
            button = new QToolButton(w.pnlToolBar);
            button->setObjectName(QString::fromLatin1(spec.name));
            w.*spec.command = button;
        }
        PlaceControl(button, spec.left, 30, 375, 345);
        button->setText(QString::fromUtf8(spec.text));
        button->setToolTip(QString::fromUtf8(spec.tip));
        button->setFont(small);
        button->setFocusPolicy(Qt::NoFocus);
        button->setVisible(spec.visible);
    }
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
        if (index < 16) QObject::connect(menu, &QMenu::aboutToShow, &w, [index = index] { TopMenuClick(index); });
    // The arrangements and the list of windows are offered while there is a child window.
    QObject::connect(w.mnu(12), &QMenu::aboutToShow, &w, [&w] {
        const bool any = !w.Children().isEmpty();
        for (int index : {0, 2, 4, 8}) w.mnuWnd->SetEnabled(index, any);
    });

    // Ribbon buttons pass their index alone (the pressed state they also carry is not used).
    auto connectRibbons = [&w](ControlArray<RibbonButton>& ribbons, auto command) {
        for (const auto& [index, button] : ribbons.Items())
            QObject::connect(button, &RibbonButton::Click, &w, [command, index = index](bool) { command(index); });
    };
    connectRibbons(w.grpTable, TableMenuCommand);
    connectRibbons(w.grpGraph, GraphMenuCommand);
    connectRibbons(w.grpView, ViewMenuCommand);

    auto connectButton = [&w](QToolButton* button, auto command, int index) {
        QObject::connect(button, &QToolButton::clicked, &w, [command, index] { command(index); });
    };
    connectButton(w.comOldGlass, TableMenuCommand, 22);
    connectButton(w.comEcoGlass, TableMenuCommand, 30);
    connectButton(w.comSearch, SearchMenuCommand, 0);
    connectButton(w.comFind, SearchMenuCommand, 2);
    connectButton(w.comFind2, SearchMenuCommand, 2);
    connectButton(w.comDoublet, DoubletMenuCommand, 0);
    connectButton(w.comWavLen, WavelengthMenuCommand, 0);
    connectButton(w.comPrint, FileMenuCommand, 2);
    connectButton(w.comColCode, PlotColourCommand, 1);
    connectButton(w.comSideBarHide, ViewMenuCommand, 1);
    for (const auto& [index, button] : w.comToggle.Items())
        QObject::connect(button, &QToolButton::clicked, &w, [&w, index = index] { w.comToggle_Click(index); });

    // F1 opens the help's contents, as the hidden Help item's caption says.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &w);
    f1->setContext(Qt::ApplicationShortcut);
    QObject::connect(f1, &QShortcut::activated, &w, [] { HelpMenuCommand(2); });
    // A right press on the analysis-wavelength dialog shows the graph popup.
    WavelengthDialogs().popup = [](QWidget* dialog) { ShowGraphPopup(dialog); };

    ApplyCommandAvailability(w);
    // The help is looked for by the window's load.
    QObject::connect(&w, &MdiFrame::Loaded, &w, [&w] { ApplyCommandAvailability(w); });
}

}  // namespace orv
