#pragma once
// A subsystem's windows as the main window's menus open them: one row per window, with the function
// that makes it. Each subsystem declares its rows in one table in its own folder (for example
// tables/TablesMenuWindows.h); the composition root hands every table to the main window
// (OfferWindows, shell/mainwindow/MenuServices.h), whose menu items and buttons then open them.
// No widgets here: a row names its window's class only through the function that makes it.
#include <functional>
#include <utility>
#include <vector>

#include "views/registry/ViewsState.h"

namespace orv {

class Form;

struct MenuWindow {
    // A registry view type (1 to 12): the view registry opens, clones and closes its windows, made
    // by makeView.
    int viewType = 0;
    RegistryViewFactory makeView;
    // Else a single-instance window under its form name, the key of its menu command, made by make.
    const char* formName = nullptr;
    std::function<Form*()> make;
};

using MenuWindowTable = std::vector<MenuWindow>;

// A row of each kind.
inline MenuWindow RegistryMenuWindow(int viewType, RegistryViewFactory make) {
    return {viewType, std::move(make), nullptr, {}};
}
inline MenuWindow SingleMenuWindow(const char* formName, std::function<Form*()> make) {
    return {0, {}, formName, std::move(make)};
}

}  // namespace orv
