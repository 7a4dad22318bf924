#pragma once
// The custom plot's rules without a window: an axis checked where it enters the plot, the default
// view of two axes from the parameter catalogue, where the glass markers go, the view a rubber band
// gives, panning within the full extents of the two quantities, the range of the plotted values
// for the Scales dialog, and the options dialog's entry and thickness rules.
#include <cstdint>
#include <string>

#include "catalogue/ScaleBlock.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotDataRange.h"
#include "views/plot/PlotScales.h"

namespace orv {

// The defaults of the two axes: n across, V up.
inline constexpr short kDefaultQuantityX = param::Index;
inline constexpr short kDefaultQuantityY = param::Abbe;

// An axis from the per-user store, the history or a dialog, made safe to index with: a quantity
// outside 0..20 becomes defaultQuantity, a transmission column outside 1..12 becomes 6, a
// thickness that is not in (0, 1000] becomes 10, and the relative flag holds only for 5..8.
PlotAxisSpec CheckedAxis(const PlotAxisSpec& axis, short defaultQuantity);

// The scale set in force for a quantity: the custom-waveband pair when it is taken at the analysis
// wavelengths (IsUserWavelengthParam), the standard pair otherwise; the user set of the pair while
// its flag is set, else the factory set.
const ScaleSet& DefaultScaleSet(int quantity);

// The default view of the two axes: left, right and the horizontal step from the horizontal
// quantity's set, top, bottom and the vertical step from the vertical quantity's set, each from
// the relative words when the axis shows a relative partial dispersion; the grid steps from those
// two steps (GridStepsOf).
void LoadDefaultScale(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis, ScaleSet& view, GridSteps& steps);

// Where a marker of the given size (plot units, magnitudes) goes for a glass at (x, y): its
// upper-left corner 0.45 of its size left of and above the point on the screen; inside when that
// corner lies strictly inside the view.
struct CustomMarkerPlace {
    bool inside = false;
    float left = 0.0f;
    float top = 0.0f;
};
CustomMarkerPlace PlaceCustomMarker(float x, float y, float width, float height, const ScaleSet& view);

// Whether a point lies strictly inside the view (the plot draws and picks only those).
bool InsideView(float x, float y, const ScaleSet& view);

// The view a rubber band from a to b gives: top the larger y; left the larger x when the
// horizontal quantity is V (the one axis whose scales run from high to low), else the smaller.
ScaleSet CustomBandView(float ax, float ay, float bx, float by, short xQuantity);
// Whether a left band from a to b is a click: narrower or lower than the axes' zoom limits.
bool CustomBandIsClick(float ax, float ay, float bx, float by, float minSpanX, float minSpanY);

// Pans the view to a bar value 0..10000 within the full extents of its axes, keeping its spans:
// 0 puts the view's left (top) edge on the full left (top) edge.
void PanCustomHorizontal(ScaleSet& view, const PlotAxisSpec& xAxis, int value);
void PanCustomVertical(ScaleSet& view, const PlotAxisSpec& yAxis, int value);

// The range of the plotted values: each direction widened only by the glasses whose value on that
// axis is defined (start values where none is).
PlotDataRange CustomDataExtents(const float* xs, const float* ys, const std::uint8_t* xDefined,
                                const std::uint8_t* yDefined, int count);

// The options dialog: a transmission column of 0 opens as 6, a thickness of exactly 0 as 10.
void PrepareOptionsAxis(short& transField, float& thickness);
// A typed thickness: 0 < t < 1000 across, 0 < t <= 1000 up.
bool IsAcceptedThickness(float t, bool horizontal);
// The refusal message of each axis.
std::string ThicknessRefusal(bool horizontal);
// The thickness box's text, "0.0" and "mm" in the user's number style.
std::string ThicknessText(float t);

}  // namespace orv
