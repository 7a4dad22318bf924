#pragma once
// The rules the glass maps share, without a window: which numbers of a glass a map plots under
// the current standard-line flags (one point function per map, used by the points, the extents,
// the markers and the picking alike), the default scale, the range of the glasses inside their
// data, marker places, the rubber-band view, panning, the normal line of a partial-dispersion map
// and the stored graph type. Picking is the plots' own (views/plot/PlotPicking.h), the
// doublet-power entry the doublet power's rule (catalogue/DoubletPower.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/ScaleBlock.h"
#include "catalogue/SpectralLines.h"
#include "glassmaps/GlassMapData.h"
#include "views/plot/PlotDataRange.h"
#include "views/plot/PlotPicking.h"
#include "views/plot/PlotScales.h"
#include "views/plot/PlotZoom.h"

namespace orv {

struct NumberLocale;

// One coordinate of a glass.
using Coord = float (*)(const PlotValues&);

// How a map plots a glass: its x and y, and the two within-data flags that must both be set for
// the glass to count as inside its data (otherwise it is drawn blue and its tip says so).
struct PointFunction {
    Coord x = nullptr;
    Coord y = nullptr;
    int withinA = within::N;
    int withinB = within::V;

    bool Extrapolated(const PlotValues& v) const { return v.within[withinA] != -1 || v.within[withinB] != -1; }
};

// The coordinates a map may use, each by its flag: the catalogue value while the flag is set,
// else the value at the analysis wavelengths.
namespace coord {
float V(const PlotValues& v, bool catalogue);
float N(const PlotValues& v, bool catalogue);
float Reciprocal(float value);  // 0 for 0
float Dispersion(const PlotValues& v, bool catalogue);  // nF-nC, or (n - 1) / V (0 when V is 0)
}  // namespace coord

// The n:V map's five graph types (1 "n:V" .. 5 "n:dn").
inline constexpr int kGraphTypeCount = 5;
struct GraphTypeRow {
    const char* text;
    short xQuantity;
    short yQuantity;
    float minSpanX;
    float minSpanY;
};
const GraphTypeRow& GraphTypeOf(int graphType);  // 1 to 5; anything else gives type 1
PointFunction NdVdPoints(int graphType, const StandardLineFlags& flags);

// The stored graph type ("GraphType"/"NdVd"): 1 to 5; any other text gives 1 and asks that the
// setting be written back.
int GraphTypeFromSetting(std::string_view text, bool& rewrite);

// A map of one relative partial dispersion against V: what differs between such maps. A further
// map of this kind is one more row (see MapRules.cpp).
struct PartialMap {
    int plotType;            // 6, 7, 9
    short yQuantity;         // PlotParam 5, 6, 8
    bool StandardLineFlags::*pFlag;
    Coord catalogueY;        // y while the P flag is set
    Coord analysisY;         // y otherwise
    int analysisP;           // index into PlotValues::P of the y at the analysis wavelengths
    int withinP;             // index into PlotValues::within
    double normalA, normalB;  // fixed normal line P = a + b V at the standard lines
};
const PartialMap& PartialMapPCs();
const PartialMap& PartialMapPdC();
const PartialMap& PartialMapPgF();
PointFunction PartialPoints(const PartialMap& map, const StandardLineFlags& flags);

// The normal line of a partial-dispersion map as (a, b) of P = a + b V: the fixed line while the
// map's P flag and the V flag are set, else the line through the reference glasses K7 and F2 at
// the analysis wavelengths. None when a reference glass is missing or both have the same V.
struct NormalLine {
    double a = 0.0;
    double b = 0.0;
};
std::optional<NormalLine> PartialNormalLine(const PartialMap& map, const StandardLineFlags& flags,
                                            const GlassRecord& k7, const GlassRecord& f2);

// A map takes its default block into its view with ApplyScaleBlock (catalogue/ScaleBlock.h).
// The default block of the n:V map's plot type (1 to 5): set 1 or 2 at the standard lines (and in
// the e-line system), else set 3 or 4.
const ScaleSet& NdVdDefaultBlock(int plotType);
// The default block of a partial-dispersion map: set 1 or 2 while its P flag and the V flag are
// set, the e-line set in the e-line system, else set 3 or 4.
const ScaleSet& PartialDefaultBlock(const PartialMap& map, const StandardLineFlags& flags);

// The range of the plotted values of the glasses inside their data (start values when none is); a
// glass without a coordinate (NaN) takes no part.
PlotDataRange DataExtents(const float* xs, const float* ys, const PlotValues* values, int count,
                          const PointFunction& points);

// Where a marker of the given size (plot units, magnitudes) goes for a glass at (x, y): its
// upper-left corner 0.45 of its size left of and above the point on the screen; inside when that
// corner lies strictly inside the view.
struct MarkerPlace {
    bool inside = false;
    float left = 0.0f;
    float top = 0.0f;
};
MarkerPlace PlaceMarker(float x, float y, float width, float height, const ScaleSet& view);

// Whether a view runs x from large at the left to small at the right.
inline bool XFallsToRight(const ScaleSet& view) { return view.Left >= view.Right; }

// The view a rubber band from a to b gives, kept within the full extents: left the larger x on a
// map whose x falls to the right, the smaller otherwise; top the larger y.
ScaleSet BandView(float ax, float ay, float bx, float by, bool xFalls, const FullExtents& full);
// Whether a band from a to b is a plain click: narrower than a smallest span on either axis.
bool BandIsClick(float ax, float ay, float bx, float by, float minSpanX, float minSpanY);

// Pans the view to a bar value 0 .. 10000 within the full extents, keeping its size: 0 puts its
// left (top) edge on the full left (top) edge, whichever way the axis runs.
void PanHorizontal(ScaleSet& view, const FullExtents& full, int value, bool xFalls);
void PanVertical(ScaleSet& view, const FullExtents& full, int value);

}  // namespace orv
