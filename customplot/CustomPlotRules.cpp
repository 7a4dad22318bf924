/*
 * Axis and view rules for the custom plot, kept free of widgets. They cover repairing stored axis
 * specs, choosing the default scale per quantity, testing and placing points and markers in a
 * view, turning a drag into a zoom view or a click, mapping pan bar values to views, measuring
 * data extents, and checking and formatting thicknesses.
 */
#include "customplot/CustomPlotRules.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "views/plot/PlotZoom.h"

namespace orv {

// Repairs each field on its own. A quantity outside 0..Count−1 takes the default, a column outside
// 1..12 becomes 6, and a thickness outside (0, 1000] becomes 10; the negated test also catches
// NaN. For example, −5 becomes 10. bRelDisp is kept only for partial dispersions.
PlotAxisSpec CheckedAxis(const PlotAxisSpec& axis, short defaultQuantity) {
    PlotAxisSpec a = axis;
    if (a.nAxisType < 0 || a.nAxisType >= param::Count) a.nAxisType = defaultQuantity;
    if (a.nTransField < 1 || a.nTransField > 12) a.nTransField = 6;
    if (!(a.sTransWidth > 0.0f && a.sTransWidth <= 1000.0f)) a.sTransWidth = 10.0f;
    if (!IsPartialDispersionParam(a.nAxisType)) a.bRelDisp = false;
    return a;
}

// Quantities at a user wavelength use the custom sets, the rest the plain ones. The catalogue's
// user flag chooses the user set over the factory set.
const ScaleSet& DefaultScaleSet(int quantity) {
    const PlotScaleRec& rec = ParamCatalogueOf(quantity);
    if (IsUserWavelengthParam(quantity))
        return rec.Sets[rec.UserDefaultCustom ? scaleset::UserCustom : scaleset::FactoryCustom];
    return rec.Sets[rec.UserDefault ? scaleset::User : scaleset::Factory];
}

void LoadDefaultScale(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis, ScaleSet& view, GridSteps& steps) {
    const ScaleSet& x = DefaultScaleSet(xAxis.nAxisType);
    // The relative limits and grid are used only when the axis asks for them and the quantity is a
    // partial dispersion.
    const bool xRel = xAxis.bRelDisp && IsPartialDispersionParam(xAxis.nAxisType);
    view.Left = xRel ? x.RelLeft : x.Left;
    view.Right = xRel ? x.RelRight : x.Right;
    const ScaleSet& y = DefaultScaleSet(yAxis.nAxisType);
    const bool yRel = yAxis.bRelDisp && IsPartialDispersionParam(yAxis.nAxisType);
    view.Top = yRel ? y.RelTop : y.Top;
    view.Bottom = yRel ? y.RelBottom : y.Bottom;
    steps = GridStepsOf(xRel ? x.RelGridX : x.GridX, yRel ? y.RelGridY : y.GridY);
}

bool InsideView(float x, float y, const ScaleSet& view) {
    const float minX = std::min(view.Left, view.Right);
    const float maxX = std::max(view.Left, view.Right);
    // The inequalities are strict, so a point on an edge is outside. x is tested either way round;
    // y assumes Top above Bottom.
    return x > minX && x < maxX && y > view.Bottom && y < view.Top;
}

// The marker is set off by 0.45 of its size. With Left 90, Right 20, x 50 and width 10, left is
// 54.5. inside is tested on this corner, not on the point.
CustomMarkerPlace PlaceCustomMarker(float x, float y, float width, float height, const ScaleSet& view) {
    CustomMarkerPlace m;
    // Left of the point on the screen: towards the left edge's value, whichever way x runs.
    m.left = view.Left > view.Right ? x + 0.45f * width : x - 0.45f * width;
    m.top = y + 0.45f * height;
    m.inside = InsideView(m.left, m.top, view);
    return m;
}

ScaleSet CustomBandView(float ax, float ay, float bx, float by, short xQuantity) {
    ScaleSet v;
    // The Abbe axis runs high to low: ax 40 and bx 60 give Left 60 and Right 40.
    const bool highToLow = xQuantity == param::Abbe;
    v.Left = highToLow ? std::max(ax, bx) : std::min(ax, bx);
    v.Right = highToLow ? std::min(ax, bx) : std::max(ax, bx);
    v.Top = std::max(ay, by);
    v.Bottom = std::min(ay, by);
    return v;
}

bool CustomBandIsClick(float ax, float ay, float bx, float by, float minSpanX, float minSpanY) {
    // A drag smaller than the minimum on either axis counts as a click.
    return std::fabs(ax - bx) < minSpanX || std::fabs(ay - by) < minSpanY;
}

void PanCustomHorizontal(ScaleSet& view, const PlotAxisSpec& xAxis, int value) {
    const AxisExtent full = ParamFullExtentX(xAxis.nAxisType, xAxis.bRelDisp);
    const float w = std::fabs(view.Left - view.Right);
    // The pan bar's 0..kPanBarMax maps onto the free travel, full span minus view width. With
    // First 20, Second 100, width 20 and a value of half the maximum, g is 30, so a non-Abbe view
    // becomes 50 to 70.
    const float g = static_cast<float>(value) / static_cast<float>(kPanBarMax) * (std::fabs(full.Second - full.First) - w);
    if (xAxis.nAxisType == param::Abbe) {
        view.Left = full.First - g;
        view.Right = view.Left - w;
    } else {
        view.Left = full.First + g;
        view.Right = view.Left + w;
    }
}

void PanCustomVertical(ScaleSet& view, const PlotAxisSpec& yAxis, int value) {
    const AxisExtent full = ParamFullExtentY(yAxis.nAxisType, yAxis.bRelDisp);
    const float h = view.Top - view.Bottom;
    // At 0, Top sits at full.First; at kPanBarMax, Top is full.Second + h, so Bottom lands on
    // full.Second.
    view.Top = full.First - (full.First - full.Second - h) * static_cast<float>(value) / static_cast<float>(kPanBarMax);
    view.Bottom = view.Top - h;
}

PlotDataRange CustomDataExtents(const float* xs, const float* ys, const std::uint8_t* xDefined,
                                const std::uint8_t* yDefined, int count) {
    // Undefined values are skipped per axis; with count 0 or nothing defined, the Start range
    // comes back unchanged.
    PlotDataRange r = PlotDataRange::Start();
    for (int i = 0; i < count; ++i) {
        if (xDefined[i]) {
            r.XMax = std::max(r.XMax, xs[i]);
            r.XMin = std::min(r.XMin, xs[i]);
        }
        if (yDefined[i]) {
            r.YMax = std::max(r.YMax, ys[i]);
            r.YMin = std::min(r.YMin, ys[i]);
        }
    }
    return r;
}

// Only exact zeros are replaced here; other out-of-range values pass through, unlike CheckedAxis.
void PrepareOptionsAxis(short& transField, float& thickness) {
    if (transField == 0) transField = 6;
    if (thickness == 0.0f) thickness = 10.0f;
}

bool IsAcceptedThickness(float t, bool horizontal) {
    return t > 0.0f && (horizontal ? t < 1000.0f : t <= 1000.0f);
}

std::string ThicknessRefusal(bool horizontal) {
    return horizontal ? "Thickness must be >0mm and <1000mm.  Please try again."
                      : "Thickness must be >0mm and <=1000mm.  Please try again.";
}

// The number format follows the user's locale.
std::string ThicknessText(float t) { return Format(t, "0.0", UserNumberLocale()) + "mm"; }

}  // namespace orv
