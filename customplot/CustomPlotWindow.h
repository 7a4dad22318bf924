#pragma once
// The custom plot window "GraphCustom": every glass of the selection scattered on two axes the
// user chooses among the plot quantities, with the markers of the current, second and tagged
// glasses (child controls over the plot, so moving them never redraws it), the options and scales
// dialogs, picking, the hover tip, the rubber-band zoom, the zoom buttons and the pan bars. The
// plot is drawn into the picture's persistent image; transient marks stay out of it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "customplot/CustomPlotData.h"
#include "customplot/CustomPlotRules.h"
#include "views/plot/PlotScales.h"
#include "views/widgets/GlassPlotWindow.h"
#include "views/widgets/ZoomPanBlock.h"

class QFrame;
class QPushButton;
class QTimer;
class QToolButton;

namespace orv {

class Label;
class Panel3D;
class PictureBox;
class ShapeMarker;

// The custom plot window's axes, view, controls and timers: the window's own, reached from outside
// only by tests (TestAccess).
struct CustomPlotParts {
    // State.
    PlotAxisSpec AxisX;
    PlotAxisSpec AxisY;
    ScaleSet CurrentScale;
    GridSteps Steps;
    std::string LastXAxisName, LastYAxisName;

    // Controls.
    QFrame* fraCustom = nullptr;
    PictureBox* pctCustom = nullptr;
    PictureBox* pctPointer = nullptr;
    PictureBox* pctBookMark = nullptr;
    ShapeMarker* shpTagGlass[3] = {};
    Panel3D* pnlY[2] = {};  // 1 top, 0 bottom value
    Panel3D* pnlX[2] = {};  // 1 left, 0 right value
    Label* lbl[2] = {};     // 1 the horizontal title; 0 hidden
    PictureBox* pctLabel = nullptr;
    QPushButton* comScale = nullptr;
    QPushButton* comOptions = nullptr;
    QToolButton* comPrint = nullptr;
    // The zoom buttons, pan bars and Resize button.
    std::unique_ptr<ZoomPanBlock> zoomPan;
    QTimer* Timer1 = nullptr;  // the blink
    QTimer* Timer2 = nullptr;  // the hover tip's delay
};

class CustomPlotWindow : public GlassPlotWindow, protected CustomPlotParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = CustomPlotParts;

public:
    explicit CustomPlotWindow(QWidget* parent = nullptr);
    ~CustomPlotWindow() override;

    static constexpr short FormTag() { return 6; }

    // Operations.
    void LoadDefaultScale();
    void RedrawPlot() override;
    void ShowAxisLimits();
    void PlaceGlassMarkers();
    void PlaceTaggedGlassMarkers();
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
    void ScaleClick();
    void ResizeClick();
    void ZoomInClick();
    void ZoomOutClick();
    void HPanChange();
    void VPanChange();
    void BlinkTimer() override;
    void HoverTimer() override;
    void PlotMouseMove(int button, double x, double y) override;
    void PlotMouseUp(int button, double x, double y) override;
    void PlotClick() override;
    void PrintClick();

    bool IsZoomed() const;
    // The plotted numbers as the last redraw used them (cache order).
    const CustomPlotData& Data() const { return m_data; }
    // Makes the next redraw rebuild the plotted numbers.
    void InvalidateData() { m_dataStale = true; }

protected:
    void OnLoad() override;
    void OnUnload() override;
    bool OnMessage(ViewMessage message) override;
    // Every resize places the markers again.
    void PlaceMarkersAfterResize(bool sizeChanged) override;

private:
    void EnsureData();
    void DrawPlotGrid(PictureBox& target);
    void DrawGlassPoints(PictureBox& target);
    void PlaceCross(QWidget* marker, bool known, float x, float y);
    bool GlassPoint(int cachePos, float& x, float& y) const;
    void ChooseSecondGlass(std::int32_t id);
    void ShowZoomControls(bool zoomed);
    void ApplyAxes(const PlotAxisSpec& x, const PlotAxisSpec& y);

    CustomPlotData m_data;
    bool m_dataStale = true;
    bool m_blinkShown = false;  // the two crosses' phase of the blink
};

// The open custom plot window, or nullptr.
CustomPlotWindow* OpenCustomPlot();

}  // namespace orv
