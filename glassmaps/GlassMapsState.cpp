#include "glassmaps/GlassMapsState.h"

#include <QCoreApplication>
#include <QTimer>

#include "catalogue/CatalogueState.h"

namespace orv {

GlassMapsState& GlassMaps() {
    static GlassMapsState state;
    return state;
}

void ResetGlassMaps() { GlassMaps() = GlassMapsState{}; }

const GlassMapData& MapData() {
    GlassMapsState& s = GlassMaps();
    if (s.data.Count() != Catalogue().glassCache.Count()) return FreshMapData();
    return s.data;
}

const GlassMapData& FreshMapData() {
    GlassMapsState& s = GlassMaps();
    if (s.dataFresh && s.data.Count() == Catalogue().glassCache.Count()) return s.data;
    s.data.Build();
    s.dataFresh = true;
    // Fresh for the rest of this event only: the notices that follow one change reach every open
    // map within the same event, and the next change comes in a later one.
    if (QCoreApplication::instance()) QTimer::singleShot(0, [] { GlassMaps().dataFresh = false; });
    return s.data;
}

void InvalidateMapData() { GlassMaps().dataFresh = false; }

}  // namespace orv
