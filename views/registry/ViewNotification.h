#pragma once
// The notices to the view windows. Registry views get numbered messages through the registry
// (every open window of a type, in opening order); each single-instance window gets its named
// messages from its own dispatcher, only while its menu item on the main window is ticked (its
// load ticks it, its unload clears it) and, for most of them, not while the main window loads.
// A dispatcher never opens a window.
//
// The events of the program send fixed groups of them in a fixed order; the functions at the end
// are those sequences, so that every caller keeps the same order.
#include <functional>
#include <optional>

#include "views/registry/ViewMessages.h"

namespace orv {

class ViewPort;

// The single-instance window's load attaches its port, its unload detaches it (nullptr).
void AttachSingleView(SingleView view, ViewPort* port);
ViewPort* SingleViewPort(SingleView view);

// Named dispatchers.
void SendShowCurrentGlass();
void SendUpdateAllDataTable();
void SendUpdateCalculator();
void SendUpdateMeltTable();
void SendUpdateIndexDataTable();
void SendUpdateDoubletPlot();
void SendReScaleDoubletPlot();
void SendUpdateNdVdPlot();
void SendUpdateNdVdPointer();
void SendReScaleNdVdPlot();
void SendUpdatePCsVdPlot();  // these "no" rows of the table also act while the main window loads
void SendUpdatePCsVdPointer();
void SendReScalePCsVdPlot();
void SendUpdatePdCVdPlot();
void SendUpdatePdCVdPointer();
void SendReScalePdCVdPlot();
void SendUpdatePFdVdPlot();
void SendUpdatePFdVdPointer();
void SendReScalePFdVdPlot();
void SendUpdatePgFVdPlot();
void SendUpdatePgFVdPointer();
void SendReScalePgFVdPlot();
void SendUpdateNdDensityPlot();
void SendUpdateNdDensityPointer();
void SendReScaleNdDensityPlot();
void SendUpdateCustomPlot();
void SendUpdateCustomPointer();
void SendReScaleCustomPlot();

// Refresh dispatchers: message 1 to every open window of one registry type, unless the main
// window is loading.
void RefreshGraphNWaveViews();
void RefreshGraphNDWaveViews();
void RefreshGraphNDDWaveViews();
void RefreshGraphIntTranViews();
void RefreshGraphTotTranViews();
void RefreshTableRefIndViews();
void RefreshTableIndexDataViews();
void RefreshTableDispConViews();
void RefreshTablePartDispViews();
void RefreshTableIntTransViews();
void RefreshTableTempViews();
void RefreshTableOtherViews();

// The groups.
// The pointer group, leaving out one window's own dispatcher when a glass map itself moved the
// second glass (it re-places its own markers).
void SendPointerGroup(std::optional<SingleView> except = std::nullopt);
void SendPlotGroup();
void SendRescaleGroup();
void RefreshGraphViews();  // types 1 to 5
void RefreshTableViews();  // types 6 to 12

// The events.
// The current glass moved: the pointer group and the selection table, then reloadCurrentGlass
// (not while the main window loads), then the tables, the calculator, the melt predictor, the
// graphs and the doublet graph, which read the reloaded glass.
void NotifyCurrentGlassMoved(const std::function<void()>& reloadCurrentGlass);
// The second glass changed (combo box, finder, history): the doublet graph, then the pointers.
void NotifySecondGlassChanged(std::optional<SingleView> except = std::nullopt);
// A tag slot set or cleared: "40" straight to each ticked glass map and the custom plot (even
// while the main window loads), then to the wavelength graphs.
void NotifyTaggedGlassesChanged();
// The analysis wavelengths changed with OK: the rescale group, the graphs, the index-data tables
// and the selection's index table.
void NotifyWavelengthsChanged();
// A new selection, after the glass cache was rebuilt.
void NotifyNewSelection();

}  // namespace orv
