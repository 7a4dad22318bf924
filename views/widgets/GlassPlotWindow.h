#pragma once
// The base of the glass plot windows, the glass maps and the custom plot, over the plot area they
// build alike (GlassPlotParts.h). It keeps the view and the controls both have, builds the Scale
// button and the zoom block, and wires them, the plot's mouse and the blink and hover timers to
// the window's handlers. The zoom buttons, Resize and the view notices run here, on what the
// window states of its own (its default view, its zoom rules, its plotted numbers, its markers).
// After a resize it lays the window out with its painting held, draws where the picture changed
// size or has no drawing, and places the glass markers; a press on the plot starts the mouse's
// band or click; the read-out's glass name is cleared when the mouse is off the plot or the window
// goes inactive; a right press on the frame (or on the vertical title, where the window says so)
// opens the graph popup.
#include <memory>
#include <string>

#include "views/plot/PlotScales.h"
#include "views/widgets/GlassPlotParts.h"
#include "views/widgets/PlotWindow.h"
#include "views/widgets/ZoomPanBlock.h"

class QPushButton;
class QTimer;

namespace orv {

// The view, the controls and the timers every glass plot has, and what its last redraw drew: the
// window's own, reached from outside only by tests and benchmarks (TestAccess). A window keeps its
// frame, its plot picture and its x-limit panels, which it names itself, in parts of its own.
struct GlassPlotWindowParts {
    // State.
    ScaleSet CurrentScale;
    GridSteps Steps;
    // The axes' names in the read-out, as the last redraw left them.
    std::string LastXAxisName, LastYAxisName;

    // Controls.
    PictureBox* pctPointer = nullptr;   // the current glass's cross
    PictureBox* pctBookMark = nullptr;  // the second glass's cross
    ShapeMarker* shpTagGlass[3] = {};
    Panel3D* pnlY[2] = {};           // 1 top, 0 bottom limit
    Label* lbl[2] = {};              // 1 the horizontal title; 0 hidden
    PictureBox* pctLabel = nullptr;  // the vertical title
    QPushButton* comScale = nullptr;
    // The zoom buttons, pan bars and Resize button.
    std::unique_ptr<ZoomPanBlock> zoomPan;
    QTimer* Timer1 = nullptr;  // the blink
    QTimer* Timer2 = nullptr;  // the hover tip's delay

    // Glass points the last redraw drew (those strictly inside the view).
    int PointsDrawn = 0;
};

class GlassPlotWindow : public PlotWindow, protected GlassPlotWindowParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = GlassPlotWindowParts;

public:
    ~GlassPlotWindow() override;

    // The full redraw into the plot's persistent image.
    virtual void RedrawPlot() = 0;
    // Places the controls over the window's inner size.
    virtual void LayoutPlotWindow() = 0;
    // The crosses of the current and the second glass, and the markers of the tagged glasses, at
    // their places in the view (never a redraw).
    virtual void PlaceGlassMarkers() = 0;
    virtual void PlaceTaggedGlassMarkers() = 0;

    // The mouse on the plot (x, y in the plot's scale) and the timers.
    void PlotMouseDown(int button, double x, double y);
    virtual void PlotMouseMove(int button, double x, double y) = 0;
    virtual void PlotMouseUp(int button, double x, double y) = 0;
    virtual void PlotClick() = 0;
    virtual void BlinkTimer() = 0;
    virtual void HoverTimer() = 0;
    // The Scale button and the pan bars.
    virtual void ScaleClick() = 0;
    virtual void HPanChange() = 0;
    virtual void VPanChange() = 0;
    // The zoom buttons, guarded: the view narrowed or widened by the window's rules (ZoomViewIn,
    // ZoomViewOut) with the pan bars' changes ignored, and drawn again when it changed.
    void ZoomInClick();
    void ZoomOutClick();
    // Resize: the zoom controls hidden, the window laid out (the titles take back their room) and
    // the default view drawn.
    void ResizeClick();

    // The view is zoomed: the zoom buttons and pan bars are shown.
    bool IsZoomed() const { return zoomPan->Zoomed(); }

protected:
    explicit GlassPlotWindow(QWidget* parent);

    // The frame and plot BuildGlassPlotArea built, beside the vertical title (pctLabel): the
    // window filters the title's events (a right press on it opens the popup when titlePopup) and
    // takes the plot's mouse.
    void UsePlotArea(QWidget* frame, PictureBox* plot, bool titlePopup);
    // Timer1, the blink of the crosses (every 200 ms), and Timer2, the hover tip's delay (once,
    // after hoverMs), stopped.
    void MakeTimers(int hoverMs);
    // comScale, "Scale" at its designed place in the frame; a click runs ScaleClick, guarded.
    void MakeScaleButton(QWidget* frame);
    // zoomPan, at the given places in the frame: the zoom buttons run ZoomInClick and
    // ZoomOutClick, the pan bars HPanChange and VPanChange and Resize ResizeClick, those three
    // guarded.
    void MakeZoomPan(QWidget* frame, const ZoomPanPlaces& places);
    // The glass markers after a resize; sizeChanged: the plot picture changed size.
    virtual void PlaceMarkersAfterResize(bool sizeChanged) = 0;
    // The default view and its grid steps into CurrentScale and Steps.
    virtual void LoadDefaultView() = 0;
    // Narrows or widens CurrentScale around its centre and sets the pan bars; false when the view
    // stays as it is (the zoom limit reached).
    virtual bool ZoomViewIn() = 0;
    virtual bool ZoomViewOut() = 0;
    // The plotted numbers no longer hold (a new selection, wavelengths or point style).
    virtual void PlotDataChanged() = 0;
    // The window's controls beyond the zoom block that the zoomed state hides or shows (by
    // default none).
    virtual void ShowZoomedControls(bool zoomed) { (void)zoomed; }

    // The notices every glass plot takes: a new selection or point style (Update) draws it anew,
    // the current or second glass (UpdatePointer) and the tags (SmTaggedGlasses) move the
    // markers, new wavelengths (ReScale) draw the default view anew.
    bool OnMessage(ViewMessage message) override;

    const QWidget* PlotPicture() const override;
    void FormResize() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The mouse on the plot: the band, the click and the hover point.
    GlassPlotMouse m_mouse;

private:
    QWidget* m_frame = nullptr;
    PictureBox* m_plot = nullptr;
    bool m_titlePopup = true;
};

}  // namespace orv
