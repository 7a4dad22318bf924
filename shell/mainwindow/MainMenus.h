#pragma once
// The main window's menu bar and its hidden popup menus, built from tables in the order of the
// window's design, and the wiring of every item and bar button to its command routine.
#include <array>
#include <vector>

#include "services/core/ControlArray.h"
#include "shell/mainwindow/MenuItems.h"

class QMenu;

namespace orv {

class MenuArray;
class Orvane;

// The main window's menus as built: the top-level menus by their topmenu index (16, 17 and 18 are
// the hidden popups) and the menu arrays of their items by MainMenu.
struct MainMenuSet {
    ControlArray<QMenu> top;
    std::array<MenuArray*, kMainMenuCount> arrays{};
};

// The top-level menus, their items (captions with accelerators, shortcuts, the start states) and
// the three hidden popups; the window owns them.
MainMenuSet BuildMainMenus(Orvane& window);
// Connects the menu items and the bars' buttons to the command routines, and enables the commands whose
// windows exist.
void ConnectMenuCommands(Orvane& window);

// The free places of a menu array: the indexes from 0 to one past its highest item that hold no
// item, in rising order. Any of them, or any index beyond the last, may take a new row's item.
// The items counted are the main window's own (its tables in MainMenus.cpp) and the offered
// rows' (OfferedWindows()), as the menus would be built from them now.
std::vector<int> FreeMenuIndexes(MainMenu menu);

}  // namespace orv
