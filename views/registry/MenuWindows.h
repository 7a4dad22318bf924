#pragma once
// A subsystem's windows as the main window's menus open them: one row per window, with its place
// (the menu item, and the toolbar's button of the same index), the item's caption, shortcut and
// start state, the button's text and tip, the rule that enables it and the function that makes it.
// The main window builds its items and buttons from the offered rows. Each subsystem declares its rows in one
// table in its own folder (for example tables/TablesMenuWindows.h); the composition root hands
// every table to the main window (OfferWindows, shell/mainwindow/MenuServices.h), whose items and
// buttons then open the windows.
// No widgets here: a row names its window's class only through the function that makes it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "views/registry/MenuPlaces.h"
#include "views/registry/ViewMessages.h"
#include "views/registry/ViewsState.h"

namespace orv {

class Form;

// When the main window offers a row's item and button.
enum class MenuRule {
    Always,
    // While a doublet is set: the button shows and the item is enabled only then.
    WhileDoublet,
};

// How a row's menu item starts.
enum class MenuItemStart {
    Tickable,  // ticked while its window is open
    Normal,
    Hidden,
    Disabled,
};

// A row's menu item and toolbar button. The toolbar puts the buttons of the Tables, Graphs and
// View menus in the order of their items; a window's button is a ribbon button pressed while it is
// open, a modal window's or a tool's a plain button named buttonName.
struct MenuEntry {
    std::string caption{};
    std::string shortcut{};  // a key sequence's portable text ("Ctrl+R", "F9"), or empty
    MenuItemStart start = MenuItemStart::Tickable;
    std::string buttonText{};
    std::string buttonTip{};
    bool buttonShown = true;  // false: the button waits for start-up or for its rule
    std::string buttonName{};
};

struct MenuWindow {
    ViewItem place;
    MenuEntry entry;
    MenuRule rule = MenuRule::Always;
    // A registry view type (1 to 12): the view registry opens, clones and closes its windows, made
    // by makeView.
    int viewType = 0;
    RegistryViewFactory makeView;
    // Else a window made by make: a single-instance child window under its form name (the key of
    // its tick and its notices), or, when modal, a tool shown modally and let go when it closes.
    std::string formName;
    std::function<Form*()> make;
    bool modal = false;
    // Else a tool that shows itself (run).
    std::function<void()> run;
};

using MenuWindowTable = std::vector<MenuWindow>;

// A row of each kind. A registry view's place is its type's (RegistryViewItem).
inline MenuWindow RegistryMenuWindow(int viewType, MenuEntry entry, RegistryViewFactory make) {
    MenuWindow row;
    row.place = RegistryViewItem(viewType);
    row.entry = std::move(entry);
    row.viewType = viewType;
    row.makeView = std::move(make);
    return row;
}
inline MenuWindow SingleMenuWindow(ViewItem place, MenuEntry entry, std::string formName, std::function<Form*()> make,
                                   MenuRule rule = MenuRule::Always) {
    MenuWindow row;
    row.place = place;
    row.entry = std::move(entry);
    row.rule = rule;
    row.formName = std::move(formName);
    row.make = std::move(make);
    return row;
}
inline MenuWindow ModalMenuWindow(ViewItem place, MenuEntry entry, std::function<Form*()> make) {
    MenuWindow row;
    row.place = place;
    row.entry = std::move(entry);
    row.make = std::move(make);
    row.modal = true;
    return row;
}
inline MenuWindow ToolMenuItem(ViewItem place, MenuEntry entry, std::function<void()> run) {
    MenuWindow row;
    row.place = place;
    row.entry = std::move(entry);
    row.run = std::move(run);
    return row;
}

}  // namespace orv
