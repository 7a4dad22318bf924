#pragma once
// Zoom and pan of a plot's view within the full extents of its plot type (the factory set in force
// for the current analysis wavelengths) or, on the custom plot, of its two quantities.
//
// The routines reach a window's pan bars and zoom-out button through PanControls, so they run on
// any window that has them and in tests without one. The bars run from 0 to 10000: value 0 puts
// the view at the full left (top) edge, 10000 at the full right (bottom) edge, whichever way the
// axis runs. Edges and spans are single precision, every step rounded to it.
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotScales.h"

namespace orv {

inline constexpr int kPanBarMax = 10000;

// One pan scroll bar. Values given as numbers are rounded to whole numbers by the bar.
class PanBarPort {
public:
    virtual ~PanBarPort() = default;
    virtual void SetValue(int value) = 0;
    virtual int LargeChange() const = 0;
    virtual void SetLargeChange(int page) = 0;
    virtual void SetSmallChange(int step) = 0;
    virtual void SetVisible(bool on) = 0;
};

// The pan bars hscrPan, vscrPan and the button comZoomOut of a plot window.
class PanControls {
public:
    virtual ~PanControls() = default;
    virtual PanBarPort& HScrPan() = 0;
    virtual PanBarPort& VScrPan() = 0;
    virtual void SetZoomOutVisible(bool on) = 0;
    // Tells the user that the limit on zoom in has been reached (kZoomLimitMessage, an
    // information box with OK).
    virtual void ShowZoomLimit() = 0;
};

// The full extents of a plot type: the edges of its factory set.
struct FullExtents {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};
FullExtents PlotTypeFullExtents(int plotType);

// Sizes and places both bars for the view and shows or hides them and the zoom-out button: a bar
// is hidden when the view spans the full width (height), and the button when it spans both.
void SetPanBars(PanControls& window, const ScaleSet& view, float fullLeft, float fullRight, float fullWidth,
                float viewWidth, float fullTop, float fullHeight, float viewHeight);

// The pan bars of a plot type's window for its view. Does nothing while an error is pending; an
// error inside goes through the error convention under "SetPanScales".
void SetPanScales(int plotType, PanControls& window, const ScaleSet& view);

// Narrows the view around its centre by 1.5, kept within the full extents, and re-sizes the bars.
// False, with the message "Limit on zoom in has been reached." and the view untouched, when its x
// span is below minSpanX or its y span below minSpanY.
bool ZoomIn(int plotType, PanControls& window, ScaleSet& view, float minSpanX, float minSpanY);
// Widens the view around its centre by 1.5, clamped to the full extents; always true.
bool ZoomOut(int plotType, PanControls& window, ScaleSet& view);

// The custom plot's counterparts over the extents of its two quantities.
void SetPanScales(int xQuantity, int yQuantity, bool xRelative, bool yRelative, PanControls& window,
                  const ScaleSet& view);
bool ZoomInParams(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis, PanControls& window, ScaleSet& view,
                  float minSpanX, float minSpanY);
bool ZoomOutParams(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis, PanControls& window, ScaleSet& view);

inline constexpr const char* kZoomLimitMessage = "Limit on zoom in has been reached.";

}  // namespace orv
