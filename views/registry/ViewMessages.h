#pragma once
// The messages the view windows receive. A message is delivered by a direct call on the window's
// port (ViewPort::Post), never as text: the numbered messages go to the registry views, the named
// ones each to one single-instance window.
#include <cstddef>
#include <optional>
#include <string_view>

namespace orv {

enum class ViewMessage : short {
    None = 0,
    // Registry views (view types 1 to 12; 2 and 40 only to the wavelength graphs, types 1 to 5).
    SmRefresh = 1,         // follow the current glass unless locked, recompute, redraw
    SmRescaleDefault = 2,  // reload the default scale, redraw
    SmTaggedGlasses = 40,  // the tagged glasses changed (also written to the glass maps)
    // Single-instance windows.
    ShowCurrentGlass = 100,
    UpdateAllDataTable,
    UpdateCurrentGlass,  // the selection table posts it to itself
    UpdateCalculator,
    UpdateMeltTable,
    UpdateIndexDataTable,
    UpdateDoubletPlot,
    ReScaleDoubletPlot,
    UpdateNdVdPlot,
    UpdateNdVdPointer,
    ReScaleNdVdPlot,
    UpdatePCsVdPlot,
    UpdatePCsVdPointer,
    ReScalePCsVdPlot,
    UpdatePdCVdPlot,
    UpdatePdCVdPointer,
    ReScalePdCVdPlot,
    UpdatePFdVdPlot,
    UpdatePFdVdPointer,
    ReScalePFdVdPlot,
    UpdatePgFVdPlot,
    UpdatePgFVdPointer,
    ReScalePgFVdPlot,
    UpdateNdDensityPlot,
    UpdateNdDensityPointer,
    ReScaleNdDensityPlot,
    UpdateCustomPlot,
    UpdateCustomPointer,
    ReScaleCustomPlot,
};

// The message as the windows' diagnostics name it: "1", "2", "40", or the message's name.
std::string_view ViewMessageText(ViewMessage message);

// The single-instance view windows that the named messages reach, known by their form names
// (SingleViewName). Their menu places are declared by their subsystems' menu-window rows.
enum class SingleView : std::size_t {
    GraphNdVd,
    GraphPCsVd,
    GraphPdCVd,
    GraphPFdVd,
    GraphPgFVd,
    GraphNdDensity,
    GraphCustom,
    GraphDoublet,
    TableAllData,
    TableIndexDataSel,
    TableCalculator,
    TableMelt,
};
inline constexpr std::size_t kSingleViewCount = 12;

// The main window's menu item (with its toolbar button of the same index) that carries the open
// state of a view: an item of the Graphs, Tables or View menu (views/registry/MenuPlaces.h names
// the indexes).
enum class ViewMenuKind { Graph, Table, View };
struct ViewItem {
    ViewMenuKind menu = ViewMenuKind::Graph;
    int index = 0;
    bool operator==(const ViewItem&) const = default;
};

std::string_view SingleViewName(SingleView view);  // the window's form name, "GraphNdVd" ...
std::optional<SingleView> SingleViewByName(std::string_view formName);

// Registry view types: 1 to 5 the wavelength graphs, 6 to 12 the per-glass tables.
inline constexpr int kFirstViewType = 1;
inline constexpr int kLastViewType = 12;
inline constexpr int kLastGraphViewType = 5;
inline bool IsRegistryViewType(int type) { return type >= kFirstViewType && type <= kLastViewType; }
// The menu item of a registry view type (Graphs 0, 2, 4, 6, 8; Tables 0, 1, 2, 4, 6, 8, 10).
ViewItem RegistryViewItem(int formType);

}  // namespace orv
