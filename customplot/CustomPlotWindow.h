#pragma once
// The custom plot window "GraphCustom": every glass of the selection scattered on two axes the
// user chooses among the plot quantities, with the markers of the current, second and tagged
// glasses (child controls over the plot, so moving them never redraws it), the options and scales
// dialogs, picking, the hover tip, the rubber-band zoom, the zoom buttons and the pan bars. The
// plot is drawn into the picture's persistent image; transient marks stay out of it.
#include <cstdint>
#include <functional>
#include <string>

#include "customplot/CustomPlotData.h"
#include "customplot/CustomPlotRules.h"
#include "views/plot/PlotScales.h"
#include "views/widgets/GlassPlotWindow.h"

class QFrame;
class QPushButton;
class QToolButton;

namespace orv {

class Panel3D;
class PictureBox;

// The custom plot window's axes and the controls of its own: the window's own, reached from
// outside only by tests (TestAccess); the view and the controls every glass plot has are its
// base's (GlassPlotWindowParts).
struct CustomPlotParts {
    // State.
    PlotAxisSpec AxisX;
    PlotAxisSpec AxisY;
    // The next redraw rebuilds the plotted numbers.
    bool DataStale = true;

    // Controls.
    QFrame* fraCustom = nullptr;
    PictureBox* pctCustom = nullptr;
    Panel3D* pnlX[2] = {};  // 1 left, 0 right value
    QPushButton* comOptions = nullptr;
    QToolButton* comPrint = nullptr;
};

class CustomPlotWindow : public GlassPlotWindow, protected CustomPlotParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = CustomPlotParts;

public:
    explicit CustomPlotWindow(QWidget* parent = nullptr);
    ~CustomPlotWindow() override;

    // Operations.
    void LoadDefaultScale();
    void RedrawPlot() override;
    void ShowAxisLimits();
    void PlaceGlassMarkers() override;
    void PlaceTaggedGlassMarkers() override;
    void LayoutPlotWindow() override;
    void ComputeDataExtents();
    // The identifier of the plotted glass nearest to a point of the view; 0 when none.
    std::int32_t NearestGlass(float x, float y) const;
    // The axis setters of the history window: the axis is checked, both scales go back to their
    // defaults and the plot is drawn again; neither logged nor stored.
    void SetAxisX(const PlotAxisSpec& axis);
    void SetAxisY(const PlotAxisSpec& axis);
    // The printout's preview: the plot's scale, frame, grid and glass points drawn into a picture
    // the caller placed (no markers).
    void PG_Preview(PictureBox& pctToPlot);
    // The full-page printout on the program's printer, from the settings the options dialog left.
    void PrintCustomPlot();

    // Names: short names and long titles of the two axes; the caption's names by the option.
    std::string XAxisShortName() const;
    std::string YAxisShortName() const;
    std::string XAxisTitle() const;
    std::string YAxisTitle() const;

    // Event handlers.
    void OptionsClick();
    void ScaleClick() override;
    void HPanChange() override;
    void VPanChange() override;
    void BlinkTimer() override;
    void HoverTimer() override;
    void PlotMouseMove(int button, double x, double y) override;
    void PlotMouseUp(int button, double x, double y) override;
    void PlotClick() override;
    void PrintClick();

protected:
    void OnLoad() override;
    void OnUnload() override;
    // Every resize places the markers again.
    void PlaceMarkersAfterResize(bool sizeChanged) override;
    // The view of the two axes (LoadDefaultScale), zoomed within their limits and extents.
    void LoadDefaultView() override { LoadDefaultScale(); }
    bool ZoomViewIn() override;
    bool ZoomViewOut() override;
    void PlotDataChanged() override { DataStale = true; }
    void ShowZoomedControls(bool zoomed) override;

private:
    void EnsureData();
    void DrawPlotGrid(PictureBox& target);
    void DrawGlassPoints(PictureBox& target);
    void PlaceCross(QWidget* marker, bool known, float x, float y);
    bool GlassPoint(int cachePos, float& x, float& y) const;
    void ChooseSecondGlass(std::int32_t id);
    void ApplyAxes(const PlotAxisSpec& x, const PlotAxisSpec& y);

    CustomPlotData m_data;
    bool m_blinkShown = false;  // the two crosses' phase of the blink
};

// The open custom plot window, or nullptr.
CustomPlotWindow* OpenCustomPlot();

}  // namespace orv
