#pragma once
// Program-wide state of the glass maps, in one place so that a test can reset it: what the maps
// need of the main window (a higher layer, reached through the slots of MapShellLink, which the
// shell fills when it registers the map windows) and the plotted numbers of the selection that
// every open map shares.
#include <cstdint>
#include <functional>
#include <string>

#include "glassmaps/GlassMapData.h"

class QWidget;

namespace orv {

struct MapShellLink {
    // The main window (parent of the Scales dialog); its icon goes on each map.
    std::function<QWidget*()> mainWindow;
    std::function<void(QWidget* window)> setProgramIcon;
    // The main window's graph popup over a map (dump and copy), at the pointer.
    std::function<void(QWidget* window)> showGraphPopup;
    // The main window's read-out: the vertical quantity's name and value in the first pair, the
    // horizontal one's in the second; and the hover-glass panel pnlCurrGlass.
    std::function<void(const std::string& yName, const std::string& yValue, const std::string& xName,
                       const std::string& xValue)>
        showReadout;
    std::function<void(const std::string& text)> setCurrentGlassCaption;
    // The hover tip of the glass at a cache position (GlassTipText).
    std::function<void(std::int32_t cachePos, float x, float y, short xQuantity, short yQuantity, std::string& tip,
                       std::string& name)>
        glassTipText;
    // The second glass's services of the main window and the history logs.
    std::function<void()> showHideOtherGlassLog;
    std::function<void()> logOtherGlass;
    std::function<void()> offerDoubletGraph;  // enables the doublet graph's item and button
    std::function<void()> updateDoubletPanel;
    std::function<void()> selectOtherGlassInCombo;
};

struct GlassMapsState {
    MapShellLink shell;
    // The plotted numbers of the selection, and whether they were built within the event now
    // running (the notices of one event then build them once for every open map).
    GlassMapData data;
    bool dataFresh = false;
};

GlassMapsState& GlassMaps();
void ResetGlassMaps();

// The selection's plotted numbers, rebuilt unless already built within this event or their
// count still matches the cache (when fresh is not asked for).
const GlassMapData& MapData();
const GlassMapData& FreshMapData();
// Makes the next FreshMapData rebuild (a new selection, wavelengths, colours or options).
void InvalidateMapData();

}  // namespace orv
