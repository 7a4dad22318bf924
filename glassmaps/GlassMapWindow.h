#pragma once
// The glass map window: the base of every glass map (n:V, the partial-dispersion maps, and the
// n:density and P(F,d) maps that build on it). It builds the controls, the layout, the full redraw
// into the plot's persistent image, the markers of the current, second and tagged glasses (child
// controls over the plot, so moving them never redraws it), the blink, and the interaction every
// map shares: picking, the second-glass choice, the read-out and hover tip, the rubber band (on
// the screen layer only), zoom, pan bars and Scale. A map states what differs through MapKind and
// the virtual functions below. The sources: GlassMapWindow.cpp (controls, load, layout),
// GlassMapDrawing.cpp, GlassMapMarkers.cpp (markers and hover tip) and GlassMapMouse.cpp (buttons,
// bars, band, picking). What the custom plot does alike is shared: the view and the controls both
// have, the wiring and the common steps of the zoom buttons and Resize, the notices, the drawing
// after a resize, the popup and the read-out's name off the plot (views/widgets/GlassPlotWindow.h),
// and the plot area, the mouse's band and click and the hover tip (views/widgets/GlassPlotParts.h).
#include <cstdint>
#include <string>
#include <vector>

#include "glassmaps/GlassMapKind.h"
#include "glassmaps/MapRules.h"
#include "views/plot/PlotScales.h"
#include "views/widgets/GlassPlotWindow.h"

class QFrame;

namespace orv {

class Panel3D;
class PictureBox;

// The map window's kind, plotted numbers, frame, plot and x-limit panels: the window's own,
// reached from outside only by tests (TestAccess); the view and the controls every glass plot has
// are its base's (GlassPlotWindowParts).
struct GlassMapParts {
    // State.
    const MapKind* Kind = nullptr;  // what the map is, for the window's life
    // The plotted x and y of every glass as the last redraw prepared them (cache order).
    std::vector<float> PlottedX, PlottedY;

    // Controls.
    QFrame* frm = nullptr;
    PictureBox* pct = nullptr;
    Panel3D* pnlVd[2] = {};  // 1 left, 0 right limit
};

class GlassMapWindow : public GlassPlotWindow, protected GlassMapParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = GlassMapParts;

public:
    explicit GlassMapWindow(const MapKind& kind, QWidget* parent = nullptr);
    ~GlassMapWindow() override;

    // Operations.
    void RedrawPlot() override;
    virtual void LoadDefaultScale(ScaleSet& scale) = 0;
    void PlaceGlassMarkers(const ScaleSet& scale);
    void PlaceTaggedGlassMarkers(const ScaleSet& scale);
    // At the view in force.
    void PlaceGlassMarkers() override { PlaceGlassMarkers(CurrentScale); }
    void PlaceTaggedGlassMarkers() override { PlaceTaggedGlassMarkers(CurrentScale); }
    // The limit panels, the caption and the axis titles (a map with texts of its own overrides).
    virtual void ShowAxisLimits();
    void LayoutPlotWindow() override;
    // The identifier of the plotted glass nearest to a point of the view; 0 when none.
    std::int32_t NearestGlassAt(float x, float y) const;
    // Fills PlotDataRange with the range of the glasses inside their data (by default of their
    // plotted points).
    virtual void ComputeDataExtents();

    // What differs between the maps.
    virtual int PlotType() const = 0;
    virtual PointFunction Points() const = 0;
    virtual short XQuantityCode() const = 0;
    virtual short YQuantityCode() const = 0;
    virtual float MinZoomSpanX() const = 0;
    virtual float MinZoomSpanY() const = 0;
    // The names the read-out shows (LastXAxisName, LastYAxisName after a redraw).
    virtual void ReadoutNames(std::string& xName, std::string& yName) const = 0;
    // Names for the caption (short or full by the option) and the axis titles.
    std::string XAxisName() const;
    std::string YAxisName() const;
    std::string XAxisTitle() const;
    std::string YAxisTitle() const;

    // Event handlers of the interaction.
    void PlotMouseMove(int button, double x, double y) override;
    void PlotMouseUp(int button, double x, double y) override;
    void PlotClick() override;
    void HoverTimer() override;
    void ScaleClick() override;
    void HPanChange() override;
    void VPanChange() override;
    void BlinkTimer() override;

protected:
    // Steps of the load that a map adds: before the default scale is loaded (the n:V map reads
    // its graph type there).
    virtual void BeforeDefaultScale() {}
    // Drawing between the grid and the points: family labels and lines, the normal line. dense:
    // the minor grid lines were drawn.
    virtual void DrawOverGrid(bool dense) { (void)dense; }
    // Controls the layout places beyond the shared ones.
    virtual void LayoutExtraControls() {}
    // Whether the grid has a frame around the view.
    virtual bool DrawsFrame() const { return true; }
    // The format of the horizontal value in the read-out.
    virtual const char* ReadoutFormatX() const { return "#.#####"; }
    // The second glass's plotted place from its cache position (default: its plotted point).
    virtual bool OtherGlassPoint(int cachePos, float& x, float& y) const;

    // The plotted numbers, prepared for the current flags: call at the start of a redraw.
    void PreparePoints();

    void OnLoad() override;
    void OnUnload() override;
    // A resize places the markers again where the picture changed size, or every time where the
    // map's kind says so.
    void PlaceMarkersAfterResize(bool sizeChanged) override;
    // The map's default block (LoadDefaultScale), zoomed within the plot type's extents; the
    // plotted numbers built afresh.
    void LoadDefaultView() override { LoadDefaultScale(CurrentScale); }
    bool ZoomViewIn() override;
    bool ZoomViewOut() override;
    void PlotDataChanged() override;

private:
    void DrawPlotGrid();
    void DrawGlassPoints();
    void PlaceCross(QWidget* marker, bool known, float x, float y, const ScaleSet& scale);
    void ChooseSecondGlass(std::int32_t id);
    void Guard(const char* procedure, const std::function<void()>& body);

    PointFunction m_points;
};

}  // namespace orv
