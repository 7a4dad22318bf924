#pragma once
// The command routines of the main window's menus, toolbar and buttons: one routine per menu,
// each taking the item's index, so that a menu item and its toolbar button run the same command.
// The File menu's routine and its export command live in FileMenu.cpp, the popup menus of the
// view windows in PopupMenus.h, the display options in MenuOptions.cpp.
//
// Ticks and pressed buttons: the item of a view window carries a tick exactly while the window
// is open (for a registry view type: while any window of the type is open), and its ribbon button
// is pressed exactly while the item is ticked. The windows' load and unload (and the view
// registry) set both through SetViewItemOpen; the commands never do. Pressing or releasing a
// ribbon button from code raises its Click, which would run the command again: SetViewItemOpen
// and the busy counters of the Graphs, Tables and View routines absorb that Click.
#include <QPointer>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "views/registry/ViewMessages.h"

class QObject;
class QWidget;

namespace orv {

class Form;
class MenuArray;
class Orvane;
class SpreadGrid;

// The menus whose items open view windows, each with its ribbon buttons of the same index.
using ViewMenu = ViewMenuKind;

// Module state of the command routines, for the whole run.
struct MenuCodeState {
    // Busy counters of GraphMenuCommand, TableMenuCommand and ViewMenuCommand.
    short GraphMenuBusy = 0;
    short TableMenuBusy = 0;
    short ViewMenuBusy = 0;
    // The window (and, for tables, the grid) that last opened a graph or table popup.
    QPointer<QWidget> PopupTargetForm;
    QPointer<SpreadGrid> PopupGrid;
    // The open single-instance view windows by form name (held as objects, so that a window on
    // its way out is never taken for a whole one).
    std::map<std::string, QPointer<QObject>> singleWindows;
};

MenuCodeState& TheMenuCodeState();
void ResetMenuCode();

// Graphs and Tables: the menu window at the item's place (the registry view types' places, and
// the rows the subsystems offer, MenuServices.h).
void GraphMenuCommand(int Index);
void TableMenuCommand(int Index);
// View: 0 toolbar, 1 side bar, 6 glass tips; the menu windows offered at its places (the history
// window).
void ViewMenuCommand(int Index);
// Search: the tool offered at the item's place (the criteria selector, the quick finder).
void SearchMenuCommand(int Index);
// Doublets: 0 the doublet designer, then the doublet graph's item and button and the doublet
// panel follow the doublet it leaves.
void DoubletMenuCommand(int Index);
// Wavelength: the analysis-wavelength dialog (the index is not used); after OK every held glass
// is recomputed and the open views rescale and redraw.
void WavelengthMenuCommand(int Index);
// Window: 0 cascade, 2 tile horizontally, 4 tile vertically.
void WindowMenuCommand(int Index);
// Help: 2 contents, 4 search, 6 how to use help, 16 the About box. Errors are ignored.
void HelpMenuCommand(int Index);
// Plot colours: the tool offered at the item's place (the plot colour-scheme dialog).
void PlotColourCommand(int Index);
// The command of the menu item of the row of that form name, as its item would run it (the status
// bar's buttons that stand for a tool of the Search menu or the plot colour item).
void RunMenuCommandOf(std::string_view formName);
// Opens (or, for a single-instance window, closes) the menu window of the row offered at that
// place: a window of its registry view type, its single window, its modal window or its tool.
// False when the place has none.
bool RunMenuWindow(ViewMenu menu, int index);
// A click on a top-level menu's title: the hourglass for a moment.
void TopMenuClick(int Index);
// File: 2 data sheet of the current glass, 4 data sheets of the selection, 6 the doublet sheet,
// 8 the base font size box, 10 screen dump of the main window, 11 printer setup, 13 the exit
// routine (which a pending error never blocks). Any other index does nothing.
void FileMenuCommand(int Index);

// Shows the single-instance window of that form name as a child window of the main window when
// the item carries no tick, and unloads it when it does. The window's load and unload tick and
// press, clear and release. The window is the offered row of that form name (MenuServices.h).
void ToggleSingleWindow(const std::string& formName, MenuArray& mnuItem, int index);
// The open window of that form name, or nullptr.
Form* OpenSingleWindow(const std::string& formName);

// Ticks or clears the item of a view window and presses or releases its ribbon button (where it
// has one), absorbing the Click that the button raises. For the view registry and the windows'
// own load and unload.
void SetViewItemOpen(ViewMenu menu, int index, bool open);

// The items and buttons of the rows offered while a doublet is set (MenuRule::WhileDoublet, the
// doublet graph): the button shows and the item is enabled while offered.
void SetDoubletWindowsOffered(Orvane& window, bool offered);

// Closes the open windows of the rows offered while a doublet is set (the doublet graph), as their
// own unload would: each window leaves and its item loses its tick.
void UnloadDoubletWindows();

}  // namespace orv
