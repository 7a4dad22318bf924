#pragma once
// The full drawing of the P(F,d):V and n:density maps on a canvas: the grid (and on P(F,d):V the
// frame and the normal line), then the glass points with their names. It draws from the points
// prepared once per selection, so a redraw reads no glass record and looks up no colour.
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "glassmaps/GraphPFdNdDensityCore.h"
#include "glassmaps/GraphPFdVdPlot.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontSpec.h"

namespace orv {

struct MapDrawing {
    ScaleSet View;
    MapGridSteps Steps;
    bool Frame = false;                     // P(F,d):V only
    std::optional<NormalLine> Normal;       // P(F,d):V only, none when V(K7) = V(F2)
    bool LargeSpots = false;
    bool Names = false;
    const std::vector<QString>* NameTexts = nullptr;  // trimmed names by cache position - 1
    FontSpec NameFont;
};

// Clears the canvas (its scale set to the view) and draws everything; returns the number of
// glasses drawn.
std::int64_t DrawGlassMap(Canvas& picture, const GlassMapTable& map, const MapPointSet& points,
                          const MapDrawing& drawing);

// The half-sizes of a large spot: 0.004 of the x span, and the same fraction of the y span
// stretched by the picture's width over its height, so that the spot is square on the screen.
struct SpotSize {
    double W = 0.0;
    double H = 0.0;
};
SpotSize LargeSpotSize(const ScaleSet& view, int pictureWidth, int pictureHeight);

}  // namespace orv
