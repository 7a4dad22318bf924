#pragma once
// The messages the view windows receive. A message is delivered by a direct call on the window's
// port (ViewPort::Post), never as text: the numbered messages go to the registry views, the others
// to the single-instance windows. Which window gets which message on which event is declared by
// the window's row in its subsystem's table (views/registry/MenuWindows.h).
#include <string_view>

namespace orv {

enum class ViewMessage : short {
    None = 0,
    // Registry views (view types 1 to 12; 2 and 40 only to the wavelength graphs, types 1 to 5).
    SmRefresh = 1,         // follow the current glass unless locked, recompute, redraw
    SmRescaleDefault = 2,  // reload the default scale, redraw
    SmTaggedGlasses = 40,  // the tagged glasses changed (also written to the glass plots)
    // Single-instance windows.
    Update = 100,        // what the window shows changed (its glasses, their values, their style):
                         // redraw or refill it whole
    UpdatePointer,       // the current or the second glass moved: move the window's markers only
    ReScale,             // take the default scale of the analysis wavelengths in force and redraw
    ShowCurrentGlass,    // the selection table: select the current glass's row
    UpdateCurrentGlass,  // the selection table: make its selected row the current glass (to itself)
    HideGrid,            // the selection table: hide the grid while a new selection is installed
    ShowGrid,            // and show it again
};

// The message as the windows' diagnostics name it: "1", "2", "40", or the message's name.
std::string_view ViewMessageText(ViewMessage message);

// The main window's menus that hold the subsystems' menu items: the menu windows of the View,
// Tables and Graphs menus (each item with its toolbar button of the same index), the tools of the
// Search menu, and the plot colour item at the foot of the Graphs menu.
enum class ViewMenuKind { Graph, Table, View, Search, PlotColours };
// A menu item of one of those menus, by its index.
struct ViewItem {
    ViewMenuKind menu = ViewMenuKind::Graph;
    int index = 0;
    bool operator==(const ViewItem&) const = default;
};

// Registry view types: 1 to 5 the wavelength graphs, 6 to 12 the per-glass tables.
inline constexpr int kFirstViewType = 1;
inline constexpr int kLastViewType = 12;
inline constexpr int kLastGraphViewType = 5;
inline bool IsRegistryViewType(int type) { return type >= kFirstViewType && type <= kLastViewType; }

}  // namespace orv
