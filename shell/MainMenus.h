#pragma once
// The main window's menu bar and toolbar, built from tables in the order of the window's design.
// They hold so far the items and buttons that the main window's own code uses (the doublet and
// display-option items, the custom-plot and doublet-graph buttons, the exit item and the doublet
// maker); the rows of the other items are added to the same tables, in their places, together
// with their commands.
namespace orv {

class Orvane;

void BuildMainMenus(Orvane& window);
void BuildToolBarButtons(Orvane& window);
// Connects the menu items and buttons to the command routines.
void ConnectMenuCommands(Orvane& window);

}  // namespace orv
