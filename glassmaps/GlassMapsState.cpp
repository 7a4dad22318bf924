#include "glassmaps/GlassMapsState.h"

#include <QCoreApplication>
#include <QTimer>

#include "catalogue/CatalogueState.h"

namespace orv {

GlassMapsState& TheGlassMapsState() {
    static GlassMapsState state;
    return state;
}

void ResetGlassMaps() { TheGlassMapsState() = GlassMapsState{}; }

const GlassMapData& MapData() {
    GlassMapsState& s = TheGlassMapsState();
    if (s.data.Count() != TheCatalogueState().glassCache.Count()) return FreshMapData();
    return s.data;
}

const GlassMapData& FreshMapData() {
    GlassMapsState& s = TheGlassMapsState();
    if (s.dataFresh && s.data.Count() == TheCatalogueState().glassCache.Count()) return s.data;
    s.data.Build();
    s.dataFresh = true;
    // Fresh for the rest of this event only: the notices that follow one change reach every open
    // map within the same event, and the next change comes in a later one.
    if (QCoreApplication::instance()) QTimer::singleShot(0, [] { TheGlassMapsState().dataFresh = false; });
    return s.data;
}

void InvalidateMapData() { TheGlassMapsState().dataFresh = false; }

}  // namespace orv
