#pragma once
// What the P(F,d):V map and the n:density map share, apart from any window: the table of the
// points that differ between them (axis direction, plotted point, extents, smallest zoom spans,
// read-out formats, tip quantities), the points of the selection prepared once per selection, and
// the rules every map applies to them: the strict view test, the nearest glass, the marker
// placement, the data extents, the rubber-band view, the pan formulas and the doublet-power
// answer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/GlassCache.h"
#include "catalogue/GlassRecord.h"
#include "catalogue/SpectralLines.h"
#include "platform/ui/ColourValue.h"
#include "views/PlotDataRange.h"
#include "views/PlotScales.h"
#include "views/PlotZoom.h"

namespace orv {

// The grid steps of a map's view: major and minor steps of x and y in plot units.
struct MapGridSteps {
    float MajorX = 0.0f;
    float MinorX = 0.0f;
    float MajorY = 0.0f;
    float MinorY = 0.0f;
    bool operator==(const MapGridSteps&) const = default;
};

struct MapPoint {
    float X = 0.0f;
    float Y = 0.0f;
    bool operator==(const MapPoint&) const = default;
};

// The differences between the two maps. Every routine below takes the table of its map.
struct GlassMapTable {
    int PlotType = 0;
    // Whether x grows to the right (density) or falls to the right (V).
    bool XIncreasing = false;
    // The point a glass is drawn, tested and marked at, by the standard-line flags.
    MapPoint (*Point)(const GlassRecord& glass, const StandardLineFlags& flags) = nullptr;
    // The point the data extents take (the n:density map's y is always the index at Mid).
    MapPoint (*ExtentPoint)(const GlassRecord& glass, const StandardLineFlags& flags) = nullptr;
    // Whether the values the map plots lie within the glass's dispersion data.
    bool (*InsideData)(const GlassRecord& glass) = nullptr;
    // Smallest spans of a rubber-band zoom and of Zoom In.
    float MinSpanX = 0.0f;
    float MinSpanY = 0.0f;
    // Read-out formats of the vertical (lblCurrX) and horizontal (lblCurrY) quantity.
    const char* ReadoutFormatY = "";
    const char* ReadoutFormatX = "";
    // PlotParam quantities of the glass tip.
    short TipQuantityX = 0;
    short TipQuantityY = 0;
};

// right < x < left (or left < x < right when x increases) and bottom < y < top: a value on a limit
// is outside.
bool InsideView(const GlassMapTable& map, const ScaleSet& view, float x, float y);

// The plotted points of the selection, by cache position (index 0 is position 1), with the
// GlassID, whether the glass lies inside its data and its colour (pure blue outside its data).
// Prepared once per selection, colour scheme or wavelength change; redraws, marker moves and the
// nearest-glass search only read it.
struct MapPointSet {
    std::vector<float> X;
    std::vector<float> Y;
    std::vector<std::int32_t> GlassId;
    std::vector<std::uint8_t> InsideData;
    std::vector<ColourValue> Colour;

    int Count() const { return static_cast<int>(X.size()); }
    MapPoint At(int pos) const { return {X[static_cast<std::size_t>(pos - 1)], Y[static_cast<std::size_t>(pos - 1)]}; }
};

// Colour of a glass outside its data.
inline constexpr ColourValue kOutsideDataColour = 0xFF0000;  // RGB(0, 0, 255)

// Reads positions 1 to count of the cache once each. colourOf gives the colour of a glass inside
// its data by cache position.
template <class ColourOf>
MapPointSet BuildMapPoints(const GlassMapTable& map, const GlassCache& cache, int count, const StandardLineFlags& flags,
                           ColourOf&& colourOf);

// The GlassID of the plotted glass nearest (px, py) within a thirtieth of each span of the view,
// searched from the highest cache position down, so of two glasses at the same distance the higher
// position wins; 0 when none is that near. Glasses outside the view are never found.
std::int32_t NearestGlass(const GlassMapTable& map, const MapPointSet& points, float px, float py,
                          const ScaleSet& view);

// Where a marker of the given size (plot units, both positive) goes for a glass's point: its
// top-left corner is the point moved by 0.45 of the marker's size to the left and upwards on the
// screen; it is shown only when that corner lies strictly inside the view.
struct MarkerSpot {
    bool Inside = false;
    float Left = 0.0f;
    float Top = 0.0f;
};
MarkerSpot PlaceMarker(const GlassMapTable& map, const ScaleSet& view, MapPoint point, float width, float height);
// A marker that is not shown keeps its left and moves its top here, above the picture.
inline float ParkedMarkerTop(const ScaleSet& view) { return 1.1f * view.Top; }

// The cache position of the other glass: 0 for a cleared record (GlassID 0 or below), an
// identifier above the highest of the catalogue or a glass outside the selection.
std::int32_t OtherGlassPosition(std::int32_t glassId);

// The data extents of the glasses inside their data at positions 1 to count; with none the four
// values stay at -1e30, 1e30, -1e30, 1e30.
PlotDataRange ComputeDataExtents(const GlassMapTable& map, const GlassCache& cache, int count,
                                 const StandardLineFlags& flags);

// The default block of the map's plot type under the flags: see the two maps' files.
// Copies a block into the view and the grid steps (minor steps a fifth of the major ones).
void ApplyDefaultBlock(const ScaleSet& block, ScaleSet& view, MapGridSteps& steps);

// The view a rubber band from (x0, y0) to (x1, y1) gives, in the map's x direction, each edge
// clamped to the full extents so that a band released outside the picture stays within them.
ScaleSet BandView(const GlassMapTable& map, float x0, float y0, float x1, float y1, const FullExtents& full);
// Whether a band release was a click: either span below the map's smallest span.
bool BandIsClick(const GlassMapTable& map, float x0, float y0, float x1, float y1);
// Whether a right press released at (x1, y1) moved by more than the smallest span.
bool RightPressMoved(const GlassMapTable& map, float x0, float y0, float x1, float y1);

// The view after a pan bar moved to value v (0 to 10000): the span stays, value 0 puts the view
// at the full left (top) edge and 10000 at the full right (bottom) edge.
void PanHorizontal(const GlassMapTable& map, ScaleSet& view, const FullExtents& full, int v);
void PanVertical(ScaleSet& view, const FullExtents& full, int v);

// The answer to the doublet-power prompt: empty, or a leading number of 0, cancels; a number as
// a whole is the power; anything else is no number and is asked again.
struct PowerAnswer {
    enum Kind { Cancel, Power, NotANumber } kind = Cancel;
    float value = 0.0f;
};
PowerAnswer ReadPowerAnswer(std::string_view answer);

// The pointer read-out of a value in one of the read-out formats ("#.#####" shows 0.55 as .55).
std::string ReadoutText(float value, const char* format);

template <class ColourOf>
MapPointSet BuildMapPoints(const GlassMapTable& map, const GlassCache& cache, int count, const StandardLineFlags& flags,
                           ColourOf&& colourOf) {
    MapPointSet set;
    const auto n = static_cast<std::size_t>(count < 0 ? 0 : count);
    set.X.resize(n);
    set.Y.resize(n);
    set.GlassId.resize(n);
    set.InsideData.resize(n);
    set.Colour.resize(n);
    for (int pos = 1; pos <= count; ++pos) {
        const auto k = static_cast<std::size_t>(pos - 1);
        const GlassRecord glass = cache.Record(pos);
        const MapPoint p = map.Point(glass, flags);
        const bool inside = map.InsideData(glass);
        set.X[k] = p.X;
        set.Y[k] = p.Y;
        set.GlassId[k] = glass.GlassID;
        set.InsideData[k] = inside ? 1 : 0;
        set.Colour[k] = inside ? colourOf(pos) : kOutsideDataColour;
    }
    return set;
}

}  // namespace orv
