#pragma once
// The main window's menu bar and its hidden popup menus, built from tables in the order of the
// window's design, and the wiring of every item and bar button to its command routine.
namespace orv {

class Orvane;

// The top-level menus, their items (captions with accelerators, shortcuts, the start states) and
// the three hidden popups.
void BuildMainMenus(Orvane& window);
// Connects the menu items and the bars' buttons to the command routines, and enables the commands whose
// windows exist.
void ConnectMenuCommands(Orvane& window);

}  // namespace orv
