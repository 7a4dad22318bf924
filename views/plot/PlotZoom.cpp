#include "views/plot/PlotZoom.h"

#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "views/plot/PlotFrameworkState.h"

namespace orv {

namespace {

constexpr float kZoomFactor = 1.5f;
constexpr float kBarSpan = static_cast<float>(kPanBarMax);
// A distance from a full edge, relative to the full span, that counts as on the edge: some tens of
// single-precision roundings, far below a pixel or a bar step.
constexpr float kEdgeSnap = 1e-5f;

// A bar's number as the bar takes it: a whole number, halves to even.
int BarNumber(float v) { return CInt(static_cast<double>(v)); }

float ClampBar(float v, float least) {
    if (v > kBarSpan) return kBarSpan;
    if (v < least) return least;
    return v;
}

// One bar for an axis: offset is the distance of the view's first edge from the full first edge,
// measured into the axis.
void SizeBar(PanBarPort& bar, float offset, float fullSize, float viewSize) {
    if (fullSize == viewSize) {
        bar.SetVisible(false);
        return;
    }
    const float travel = fullSize - viewSize;
    bar.SetValue(BarNumber(ClampBar(offset * kBarSpan / travel, 0.0f)));
    bar.SetLargeChange(BarNumber(ClampBar(viewSize * kBarSpan / travel, 10.0f)));
    bar.SetSmallChange(BarNumber(static_cast<float>(bar.LargeChange()) / 10.0f));
    bar.SetVisible(true);
}

void SizeBarsFor(PanControls& window, const ScaleSet& view, const FullExtents& full) {
    const float fullWidth = std::fabs(full.Right - full.Left);
    const float viewWidth = std::fabs(view.Right - view.Left);
    const float fullHeight = full.Top - full.Bottom;
    const float viewHeight = std::fabs(view.Top - view.Bottom);
    SetPanBars(window, view, full.Left, full.Right, fullWidth, viewWidth, full.Top, fullHeight, viewHeight);
}

// Scales the view about its centre (half spans divided or multiplied by 1.5), keeps each edge
// within the full extents and re-sizes the bars.
void ScaleView(PanControls& window, ScaleSet& view, const FullExtents& full, bool zoomIn) {
    const float spanX = std::fabs(view.Left - view.Right);
    const float spanY = std::fabs(view.Top - view.Bottom);
    const float cx = (view.Left + view.Right) / 2.0f;
    const float cy = (view.Top + view.Bottom) / 2.0f;
    float hx = spanX / 2.0f;
    float hy = spanY / 2.0f;
    hx = zoomIn ? hx / kZoomFactor : hx * kZoomFactor;
    hy = zoomIn ? hy / kZoomFactor : hy * kZoomFactor;

    float left = view.Left >= view.Right ? cx + hx : cx - hx;
    float right = view.Left >= view.Right ? cx - hx : cx + hx;
    float top = cy + hy;
    float bottom = cy - hy;

    // Single-precision steps out and back in do not retrace each other exactly: an edge within a
    // hair of the full edge is put on it, so that zooming out comes back to the full view itself.
    const float hairX = std::fabs(full.Right - full.Left) * kEdgeSnap;
    const float hairY = std::fabs(full.Top - full.Bottom) * kEdgeSnap;
    auto snap = [](float& edge, float fullEdge, float hair) {
        if (std::fabs(edge - fullEdge) <= hair) edge = fullEdge;
    };
    snap(left, full.Left, hairX);
    snap(right, full.Right, hairX);
    snap(top, full.Top, hairY);
    snap(bottom, full.Bottom, hairY);

    if (top > full.Top) top = full.Top;
    if (bottom < full.Bottom) bottom = full.Bottom;
    if (full.Left >= full.Right) {
        if (left > full.Left) left = full.Left;
        if (right < full.Right) right = full.Right;
    } else {
        if (left < full.Left) left = full.Left;
        if (right > full.Right) right = full.Right;
    }
    view.Left = left;
    view.Right = right;
    view.Top = top;
    view.Bottom = bottom;
    SizeBarsFor(window, view, full);
}

bool BelowLimit(PanControls& window, const ScaleSet& view, float minSpanX, float minSpanY) {
    const float spanX = std::fabs(view.Left - view.Right);
    const float spanY = std::fabs(view.Top - view.Bottom);
    if (spanX < minSpanX || spanY < minSpanY) {
        window.ShowZoomLimit();
        return true;
    }
    return false;
}

FullExtents ParamExtents(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis) {
    const AxisExtent x = ParamFullExtentX(xAxis.nAxisType, xAxis.bRelDisp);
    const AxisExtent y = ParamFullExtentY(yAxis.nAxisType, yAxis.bRelDisp);
    return {x.First, x.Second, y.First, y.Second};
}

// Runs body under the error convention of a routine that traps its own errors: nothing while an
// error is pending; an error inside is recorded under the procedure's name and shown.
template <class Body>
void Trapped(const char* procedure, Body&& body) {
    PlotFrameworkState& s = ThePlotFrameworkState();
    if (s.errorPending && s.errorPending()) return;
    try {
        body();
    } catch (const RuntimeError& e) {
        if (!s.trapError) throw;
        s.trapError(procedure, e.Number(), e.Description());
    }
}

}  // namespace

FullExtents PlotTypeFullExtents(int plotType) {
    const ScaleSet& f = FactorySet(plotType);
    return {f.Left, f.Right, f.Top, f.Bottom};
}

void SetPanBars(PanControls& window, const ScaleSet& view, float fullLeft, float fullRight, float fullWidth,
                float viewWidth, float fullTop, float fullHeight, float viewHeight) {
    const float offsetX = fullRight > fullLeft ? view.Left - fullLeft : fullLeft - view.Left;
    SizeBar(window.HScrPan(), offsetX, fullWidth, viewWidth);
    SizeBar(window.VScrPan(), fullTop - view.Top, fullHeight, viewHeight);
    window.SetZoomOutVisible(fullWidth != viewWidth || fullHeight != viewHeight);
}

void SetPanScales(int plotType, PanControls& window, const ScaleSet& view) {
    Trapped("SetPanScales", [&] { SizeBarsFor(window, view, PlotTypeFullExtents(plotType)); });
}

bool ZoomIn(int plotType, PanControls& window, ScaleSet& view, float minSpanX, float minSpanY) {
    if (BelowLimit(window, view, minSpanX, minSpanY)) return false;
    ScaleView(window, view, PlotTypeFullExtents(plotType), true);
    return true;
}

bool ZoomOut(int plotType, PanControls& window, ScaleSet& view) {
    ScaleView(window, view, PlotTypeFullExtents(plotType), false);
    return true;
}

void SetPanScales(int xQuantity, int yQuantity, bool xRelative, bool yRelative, PanControls& window,
                  const ScaleSet& view) {
    Trapped("SetPanScales", [&] {
        PlotAxisSpec x;
        x.nAxisType = static_cast<short>(xQuantity);
        x.bRelDisp = xRelative;
        PlotAxisSpec y;
        y.nAxisType = static_cast<short>(yQuantity);
        y.bRelDisp = yRelative;
        SizeBarsFor(window, view, ParamExtents(x, y));
    });
}

bool ZoomInParams(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis, PanControls& window, ScaleSet& view,
                  float minSpanX, float minSpanY) {
    if (BelowLimit(window, view, minSpanX, minSpanY)) return false;
    ScaleView(window, view, ParamExtents(xAxis, yAxis), true);
    return true;
}

bool ZoomOutParams(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis, PanControls& window, ScaleSet& view) {
    ScaleView(window, view, ParamExtents(xAxis, yAxis), false);
    return true;
}

}  // namespace orv
