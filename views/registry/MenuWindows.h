#pragma once
// A subsystem's windows as the main window's menus open them: one row per window, with its place
// (the menu item, and the toolbar's ribbon button of the same index where the toolbar has one),
// the rule that enables it and the function that makes it. Each subsystem declares its rows in one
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

struct MenuWindow {
    ViewItem place;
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
inline MenuWindow RegistryMenuWindow(int viewType, RegistryViewFactory make) {
    MenuWindow row;
    row.place = RegistryViewItem(viewType);
    row.viewType = viewType;
    row.makeView = std::move(make);
    return row;
}
inline MenuWindow SingleMenuWindow(ViewItem place, std::string formName, std::function<Form*()> make,
                                   MenuRule rule = MenuRule::Always) {
    MenuWindow row;
    row.place = place;
    row.rule = rule;
    row.formName = std::move(formName);
    row.make = std::move(make);
    return row;
}
inline MenuWindow ModalMenuWindow(ViewItem place, std::function<Form*()> make) {
    MenuWindow row;
    row.place = place;
    row.make = std::move(make);
    row.modal = true;
    return row;
}
inline MenuWindow ToolMenuItem(ViewItem place, std::function<void()> run) {
    MenuWindow row;
    row.place = place;
    row.run = std::move(run);
    return row;
}

}  // namespace orv
