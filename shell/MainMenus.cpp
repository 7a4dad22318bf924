/*
 * Builds the main window's menu bar, its toolbar graph buttons and the menu connections from spec
 * tables. Each menu row names, by pointer to member, which of the window's MenuArrays gets the
 * item. It also gives the item's design index, caption, shortcut and start state, and the loop
 * adds the rows in table order. The arrays and buttons stored on the window are what MenuCode
 * later enables, hides or reads by index. So both builders must run before ConnectMenuCommands and
 * before any command routine.
 */
#include "shell/MainMenus.h"

#include <QMenu>
#include <QMenuBar>

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"
#include "shell/MenuCode.h"
#include "shell/Orvane.h"

namespace orv {

namespace {

// Normal changes nothing. Ticked starts checked. Tickable can be checked but starts unchecked.
enum class ItemState { Normal, Hidden, Disabled, Ticked, Tickable };

struct MenuItemSpec {
    // A pointer to a member of Orvane, so one table can serve all seven arrays of the window.
    MenuArray* Orvane::*array;
    // The item's design index, which the command routines receive on a click. The indices are not
    // contiguous: File has 6, 12 and 13.
    int index;
    const char* caption;
    QKeySequence shortcut;
    ItemState state;
};

// left is the button's horizontal position. text is its short caption and tip its tooltip.
struct ToolButtonSpec {
    int index;
    double left;
    const char* text;
    const char* tip;
    bool visible;
};

}  // namespace

void BuildMainMenus(Orvane& w) {
    QMenuBar* bar = w.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    QMenu* graphs = bar->addMenu(QStringLiteral("&Graphs"));
    QMenu* doublets = bar->addMenu(QStringLiteral("&Doublets"));
    w.mnuFile = new MenuArray(file, &w);
    w.mnuView = new MenuArray(view, &w);
    w.mnuGraph = new MenuArray(graphs, &w);
    // Three more arrays sit on the Graphs menu, each holding its own group of items there.
    w.mnuSpots = new MenuArray(graphs, &w);
    w.mnuGlassNames = new MenuArray(graphs, &w);
    w.mnuPlotColours = new MenuArray(graphs, &w);
    w.mnuAchromat = new MenuArray(doublets, &w);

    using S = ItemState;
    const MenuItemSpec items[] = {
        {&Orvane::mnuFile, 6, "Print &Doublet Data", {}, S::Disabled},
        {&Orvane::mnuFile, 12, "-", {}, S::Normal},
        {&Orvane::mnuFile, 13, "E&xit", {}, S::Normal},

        {&Orvane::mnuView, 0, "Tool&bar", {}, S::Ticked},
        {&Orvane::mnuView, 1, "&Sidebar", {}, S::Ticked},
        {&Orvane::mnuView, 2, "-", {}, S::Normal},
        {&Orvane::mnuView, 6, "&Glass Tips", {}, S::Tickable},

        {&Orvane::mnuGraph, 20, "&Custom plot", {}, S::Hidden},
        {&Orvane::mnuGraph, 21, "-", {}, S::Normal},
        {&Orvane::mnuGraph, 22, "&Doublet Chromatic Abn", {}, S::Disabled},
        {&Orvane::mnuSpots, 0, "-", {}, S::Normal},
        {&Orvane::mnuSpots, 1, "Large glass 'points'", QKeySequence(Qt::Key_F6), S::Tickable},
        {&Orvane::mnuSpots, 2, "Thick glass curves", QKeySequence(Qt::Key_F7), S::Tickable},
        {&Orvane::mnuGlassNames, 0, "-", {}, S::Normal},
        {&Orvane::mnuGlassNames, 1, "Glass names on plots", QKeySequence(Qt::SHIFT | Qt::Key_F6), S::Tickable},
        {&Orvane::mnuPlotColours, 0, "-", {}, S::Hidden},
        {&Orvane::mnuPlotColours, 1, "Plot colour options", QKeySequence(Qt::Key_F8), S::Hidden},

        {&Orvane::mnuAchromat, 0, "&Doublet Maker", QKeySequence(Qt::Key_F3), S::Normal},
    };
    for (const MenuItemSpec& spec : items) {
        // Dereferences the member pointer on this window to reach the array created above.
        MenuArray* array = w.*(spec.array);
        array->Add(spec.index, QString::fromUtf8(spec.caption), spec.shortcut);
        switch (spec.state) {
            case S::Hidden: array->SetVisible(spec.index, false); break;
            case S::Disabled: array->SetEnabled(spec.index, false); break;
            case S::Ticked: array->SetChecked(spec.index, true); break;
            // A tickable item only becomes checkable here. Its ticked state is left to the code
            // that handles it.
            case S::Tickable: array->Item(spec.index)->setCheckable(true); break;
            case S::Normal: break;
        }
    }
}

void BuildToolBarButtons(Orvane& w) {
    const ToolButtonSpec buttons[] = {
        {20, 9480, "Cu", "Custom plot", false},
        {22, 9870, "Df", "Doublet Focal Length graph", false},
    };
    for (const ToolButtonSpec& spec : buttons) {
        auto* button = new RibbonButton(w.pnlToolBar);
        // The button's object name carries its index, as in "grpGraph(22)".
        button->setObjectName(QStringLiteral("grpGraph(%1)").arg(spec.index));
        PlaceControl(button, spec.left, 30, 375, 345);
        button->setText(QString::fromLatin1(spec.text));
        button->setToolTip(QString::fromLatin1(spec.tip));
        button->setFocusPolicy(Qt::NoFocus);
        // Both buttons start hidden. DoubletMenuCommand shows or hides button 22 once a doublet
        // has been made.
        button->setVisible(spec.visible);
        // Registers the button under its index, so later code reaches it as w.grpGraph(22).
        w.grpGraph.Set(spec.index, button);
    }
}

void ConnectMenuCommands(Orvane& w) {
    // Only the File and Doublets menus are wired. Each click passes the item's design index on
    // unchanged.
    QObject::connect(w.mnuFile, &MenuArray::Click, &w, [](int index) { FileMenuCommand(index); });
    QObject::connect(w.mnuAchromat, &MenuArray::Click, &w, [](int index) { DoubletMenuCommand(index); });
}

}  // namespace orv
