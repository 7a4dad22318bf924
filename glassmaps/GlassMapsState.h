#pragma once
// Program-wide state of the glass maps, in one place so that a test can reset it: the plotted
// numbers of the selection that every open map shares. What the maps need of the main window they
// reach through the shell port (services/core/ShellPort.h).
#include "glassmaps/GlassMapData.h"

namespace orv {

struct GlassMapsState {
    // The plotted numbers of the selection, and whether they were built within the event now
    // running (the notices of one event then build them once for every open map).
    GlassMapData data;
    bool dataFresh = false;
};

GlassMapsState& TheGlassMapsState();
void ResetGlassMaps();

// The selection's plotted numbers, rebuilt unless already built within this event or their
// count still matches the cache (when fresh is not asked for).
const GlassMapData& MapData();
const GlassMapData& FreshMapData();
// Makes the next FreshMapData rebuild (a new selection, wavelengths, colours or options).
void InvalidateMapData();

}  // namespace orv
