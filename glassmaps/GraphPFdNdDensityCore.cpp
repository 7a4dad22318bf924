/*
 * Carries out the map rules shared by the P(F,d):V and n:density maps, each rule taking the
 * GlassMapTable row of its map so that one code path serves both x directions. BuildMapPoints,
 * ComputeDataExtents and ApplyDefaultBlock prepare the points and the view. NearestGlass,
 * PlaceMarker, BandView and the pan routines work on that view, and InsideView's strict test is
 * shared by searching, marking and drawing. The user's number locale governs reading the power
 * answer and writing the read-outs.
 */
#include "glassmaps/GraphPFdNdDensityCore.h"

#include <algorithm>
#include <cmath>

#include "catalogue/SelectionCache.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"

namespace orv {

bool InsideView(const GlassMapTable& map, const ScaleSet& view, float x, float y) {
    // On a V map Left is the larger value: with Left 100 and Right 20, x = 50 passes as 20 < 50 <
    // 100, but x = 20 does not.
    const bool insideX = map.XIncreasing ? (view.Left < x && x < view.Right) : (view.Right < x && x < view.Left);
    return insideX && view.Bottom < y && y < view.Top;
}

std::int32_t NearestGlass(const GlassMapTable& map, const MapPointSet& points, float px, float py,
                          const ScaleSet& view) {
    // sx is the positive width whichever way x runs.
    const float sx = map.XIncreasing ? view.Right - view.Left : view.Left - view.Right;
    const float sy = view.Top - view.Bottom;
    // A view from 20 to 100 gives a window of 80 / 30, about 2.67 units either side of the
    // pointer.
    const float windowX = sx / 30.0f;
    const float windowY = sy / 30.0f;
    double best = 1e7;
    std::int32_t found = 0;
    for (int k = points.Count() - 1; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        const float x = points.X[i];
        const float y = points.Y[i];
        if (!InsideView(map, view, x, y)) continue;
        if (!(std::fabs(px - x) < windowX && std::fabs(py - y) < windowY)) continue;
        // Dividing by the spans weighs x and y alike whatever their units; the starting best of
        // 1e7 is far above any distance inside the window.
        const double dx = (static_cast<double>(px) - x) / sx;
        const double dy = (static_cast<double>(py) - y) / sy;
        const double d = dx * dx + dy * dy;
        // Strict less-than keeps the earlier, higher position on a tie.
        if (d < best) {
            best = d;
            found = points.GlassId[i];
        }
    }
    return found;
}

MarkerSpot PlaceMarker(const GlassMapTable& map, const ScaleSet& view, MapPoint point, float width, float height) {
    MarkerSpot spot;
    // Left on the screen is towards lower x when x increases to the right, towards higher x else.
    spot.Left = map.XIncreasing ? point.X - 0.45f * width : point.X + 0.45f * width;
    // y grows upwards, so adding moves the corner up on the screen.
    spot.Top = point.Y + 0.45f * height;
    // The corner is tested, not the point, so a glass near the top or left edge may have no
    // marker.
    spot.Inside = InsideView(map, view, spot.Left, spot.Top);
    return spot;
}

std::int32_t OtherGlassPosition(std::int32_t glassId) {
    if (glassId <= 0 || glassId > GetHighestGlassId()) return 0;
    return GlassIdIndex(glassId);
}

PlotDataRange ComputeDataExtents(const GlassMapTable& map, const GlassCache& cache, int count,
                                 const StandardLineFlags& flags) {
    PlotDataRange range = PlotDataRange::Start();
    for (int pos = 1; pos <= count; ++pos) {
        const GlassRecord glass = cache.Record(pos);
        // Glasses outside their data leave the extents unchanged.
        if (!map.InsideData(glass)) continue;
        const MapPoint p = map.ExtentPoint(glass, flags);
        range.XMax = std::max(range.XMax, p.X);
        range.XMin = std::min(range.XMin, p.X);
        range.YMax = std::max(range.YMax, p.Y);
        range.YMin = std::min(range.YMin, p.Y);
    }
    return range;
}

void ApplyDefaultBlock(const ScaleSet& block, ScaleSet& view, MapGridSteps& steps) {
    view.Left = block.Left;
    view.Right = block.Right;
    view.Top = block.Top;
    view.Bottom = block.Bottom;
    steps.MajorX = block.GridX;
    // A major step of 10 gives minor steps of 2.
    steps.MinorX = block.GridX / 5.0f;
    steps.MajorY = block.GridY;
    steps.MinorY = block.GridY / 5.0f;
}

namespace {

// The bounds may come in either order, which std::clamp alone does not allow.
float ClampBetween(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

}  // namespace

ScaleSet BandView(const GlassMapTable& map, float x0, float y0, float x1, float y1, const FullExtents& full) {
    ScaleSet view;
    x0 = ClampBetween(x0, full.Left, full.Right);
    x1 = ClampBetween(x1, full.Left, full.Right);
    y0 = ClampBetween(y0, full.Top, full.Bottom);
    y1 = ClampBetween(y1, full.Top, full.Bottom);
    // On a V map a band from 40 to 60 gives Left 60 and Right 40.
    view.Left = map.XIncreasing ? std::min(x0, x1) : std::max(x0, x1);
    view.Right = map.XIncreasing ? std::max(x0, x1) : std::min(x0, x1);
    view.Top = std::max(y0, y1);
    view.Bottom = std::min(y0, y1);
    return view;
}

bool BandIsClick(const GlassMapTable& map, float x0, float y0, float x1, float y1) {
    // A band that is thin in either direction counts as a click, even when long in the other.
    return std::fabs(x0 - x1) < map.MinSpanX || std::fabs(y0 - y1) < map.MinSpanY;
}

bool RightPressMoved(const GlassMapTable& map, float x0, float y0, float x1, float y1) {
    return std::fabs(x0 - x1) > map.MinSpanX || std::fabs(y0 - y1) > map.MinSpanY;
}

void PanHorizontal(const GlassMapTable& map, ScaleSet& view, const FullExtents& full, int v) {
    // With full 0 to 100, view width 20 and v = 5000, Left = 0 + 0.5 × 80 = 40 and Right = 60.
    const float frac = static_cast<float>(v) / 10000.0f;
    if (map.XIncreasing) {
        const float w = std::fabs(view.Left - view.Right);
        view.Left = full.Left + frac * ((full.Right - full.Left) - w);
        view.Right = view.Left + w;
    } else {
        const float w = std::fabs(view.Left - view.Right);
        // Here full.Left is the larger value: with full 100 to 20, width 20 and v = 10000, Left =
        // 100 − 60 = 40 and Right = 20.
        view.Left = full.Left - frac * (std::fabs(full.Right - full.Left) - w);
        view.Right = view.Left - w;
    }
}

void PanVertical(ScaleSet& view, const FullExtents& full, int v) {
    const float h = view.Top - view.Bottom;
    // With full top 2.0, bottom 1.4, height 0.2 and v = 5000, Top = 2.0 − 0.2 = 1.8 and Bottom =
    // 1.6.
    view.Top = full.Top - (full.Top - full.Bottom - h) * static_cast<float>(v) / 10000.0f;
    view.Bottom = view.Top - h;
}

PowerAnswer ReadPowerAnswer(std::string_view answer) {
    PowerAnswer result;
    // The zero test comes first, so an answer such as "0abc" cancels instead of being asked again.
    if (answer.empty() || Val(answer) == 0.0) return result;
    if (!IsNumeric(answer, UserNumberLocale())) {
        result.kind = PowerAnswer::NotANumber;
        return result;
    }
    result.kind = PowerAnswer::Power;
    result.value = CSng(answer, UserNumberLocale());
    return result;
}

std::string ReadoutText(float value, const char* format) { return Format(value, format, UserNumberLocale()); }

}  // namespace orv
