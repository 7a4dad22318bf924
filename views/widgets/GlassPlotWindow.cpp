/*
 * Gives the glass plot windows the behaviour they share, with the drawing, layout and zoom rules
 * left to virtual hooks each window supplies. UsePlotArea, MakeTimers, MakeScaleButton and
 * MakeZoomPan connect the plot's mouse signals, the timers, the Scale button and the zoom block to
 * those handlers. The zoom buttons, Resize, the view notices and a window resize each run the
 * hooks in a fixed order. UsePlotArea has to come before any resize or plot press, because
 * FormResize and PlotMouseDown dereference m_plot. The glass caption in the main window is cleared
 * whenever the mouse is over the window but off the plot, or the window loses activation.
 */
#include "views/widgets/GlassPlotWindow.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "platform/draw/MousePointer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "services/core/ShellPort.h"
#include "services/ui/ErrorCodes.h"

namespace orv {

GlassPlotWindow::GlassPlotWindow(QWidget* parent) : PlotWindow(parent) {}

GlassPlotWindow::~GlassPlotWindow() = default;

void GlassPlotWindow::UsePlotArea(QWidget* frame, PictureBox* plot, bool titlePopup) {
    m_frame = frame;
    m_plot = plot;
    m_titlePopup = titlePopup;
    // pctLabel must already exist here. The frame's events reach eventFilter through the filter
    // set while the plot area was built, so only the title is added.
    pctLabel->installEventFilter(this);
    // The second int each mouse signal carries is dropped; the handlers take only the button and
    // the point.
    connect(plot, &PictureBox::MouseDown, this,
            [this](int button, int, double x, double y) { PlotMouseDown(button, x, y); });
    connect(plot, &PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { PlotMouseMove(button, x, y); });
    connect(plot, &PictureBox::MouseUp, this,
            [this](int button, int, double x, double y) { PlotMouseUp(button, x, y); });
    connect(plot, &PictureBox::Click, this, [this] { PlotClick(); });
}

void GlassPlotWindow::MakeTimers(int hoverMs) {
    // Neither timer is started here. Timer1 repeats by default, while Timer2 fires once for each
    // start.
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    Timer2->setInterval(hoverMs);
    connect(Timer1, &QTimer::timeout, this, [this] { BlinkTimer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { HoverTimer(); });
}

void GlassPlotWindow::MakeScaleButton(QWidget* frame) {
    comScale = new QPushButton(QStringLiteral("Scale"), frame);
    PlaceControl(comScale, 60, 600, 795, 315);
    connect(comScale, &QPushButton::clicked, this, [this] { Guarded("comScale", [this] { ScaleClick(); }); });
}

void GlassPlotWindow::MakeZoomPan(QWidget* frame, const ZoomPanPlaces& places) {
    zoomPan =
        std::make_unique<ZoomPanBlock>(frame, places,
                                       ZoomPanActions{[this] { ZoomInClick(); }, [this] { ZoomOutClick(); },
                                                      [this] { Guarded("hscrPan", [this] { HPanChange(); }); },
                                                      [this] { Guarded("vscrPan", [this] { VPanChange(); }); },
                                                      [this] { Guarded("comResize", [this] { ResizeClick(); }); }});
}

void GlassPlotWindow::ZoomInClick() {
    Guarded("comZoomIn", [this] {
        zoomPan->Locked([this] {
            // Redraws only when the hook reports a changed view, so a click at the zoom limit
            // costs no redraw.
            if (ZoomViewIn()) RedrawPlot();
        });
    });
}

void GlassPlotWindow::ZoomOutClick() {
    Guarded("comZoomOut", [this] {
        zoomPan->Locked([this] {
            if (ZoomViewOut()) RedrawPlot();
        });
    });
}

void GlassPlotWindow::ResizeClick() {
    zoomPan->ShowZoomControls(false);
    ShowZoomedControls(false);
    LayoutPlotWindow();  // the titles take back the room of the zoom controls
    // The default view is loaded after the layout and before the redraw, so RedrawPlot draws the
    // new CurrentScale at the plot's new size.
    LoadDefaultView();
    RedrawPlot();
}

bool GlassPlotWindow::OnMessage(ViewMessage message) {
    switch (message) {
        // Update and ReScale both mark the plotted numbers stale before redrawing. Only ReScale
        // also returns to the default view, so an Update keeps the user's zoom.
        case ViewMessage::Update:
            PlotDataChanged();
            RedrawPlot();
            return true;
        case ViewMessage::UpdatePointer: PlaceGlassMarkers(); return true;
        case ViewMessage::ReScale:
            PlotDataChanged();
            LoadDefaultView();
            RedrawPlot();
            return true;
        case ViewMessage::SmTaggedGlasses: PlaceTaggedGlassMarkers(); return true;
        // Notices not handled here return false, so the caller can pass them elsewhere.
        default: return false;
    }
}

const QWidget* GlassPlotWindow::PlotPicture() const { return m_plot; }

void GlassPlotWindow::FormResize() {
    // The hourglass and the disabled updates bracket the layout, so the window is never painted
    // half laid out.
    SetMousePointer(pointer::Hourglass);
    setUpdatesEnabled(false);
    // The size is taken before the layout to tell whether the picture changed size. A resize that
    // only moves the controls around the plot skips the redraw unless nothing is drawn yet.
    const QSize before = m_plot->size();
    LayoutPlotWindow();
    const bool changed = m_plot->size() != before;
    if (changed || NeedsDrawing()) RedrawPlot();
    // Runs after any redraw, on every resize, and is told whether the picture's size changed.
    PlaceMarkersAfterResize(changed);
    setUpdatesEnabled(true);
    SetMousePointer(pointer::Default);
}

void GlassPlotWindow::PlotMouseDown(int button, double x, double y) { m_mouse.Press(*m_plot, button, x, y); }

void GlassPlotWindow::mouseMoveEvent(QMouseEvent* event) {
    TheShellPort().SetCurrentGlassCaption("");
    PlotWindow::mouseMoveEvent(event);
}

void GlassPlotWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) TheShellPort().SetCurrentGlassCaption("");
    PlotWindow::changeEvent(event);
}

bool GlassPlotWindow::eventFilter(QObject* watched, QEvent* event) {
    // Any button press on the frame, or on the title when m_titlePopup is set, goes to
    // ShowPlotPopup with its button code.
    if (event->type() == QEvent::MouseButtonPress && (watched == m_frame || (watched == pctLabel && m_titlePopup)))
        ShowPlotPopup(MouseButtonCode(static_cast<QMouseEvent*>(event)->button()));
    if (event->type() == QEvent::MouseMove && watched == m_frame) TheShellPort().SetCurrentGlassCaption("");
    // The event is always handed on and never consumed here.
    return PlotWindow::eventFilter(watched, event);
}

}  // namespace orv
