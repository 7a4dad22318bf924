#include "views/widgets/GlassPlotWindow.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

#include "platform/draw/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "services/core/ShellPort.h"

namespace orv {

GlassPlotWindow::GlassPlotWindow(QWidget* parent) : PlotWindow(parent) {}

GlassPlotWindow::~GlassPlotWindow() = default;

void GlassPlotWindow::UsePlotArea(QWidget* frame, PictureBox* plot, QWidget* yTitle, bool titlePopup) {
    m_frame = frame;
    m_plot = plot;
    m_yTitle = yTitle;
    m_titlePopup = titlePopup;
    yTitle->installEventFilter(this);
    connect(plot, &PictureBox::MouseDown, this,
            [this](int button, int, double x, double y) { PlotMouseDown(button, x, y); });
    connect(plot, &PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { PlotMouseMove(button, x, y); });
    connect(plot, &PictureBox::MouseUp, this,
            [this](int button, int, double x, double y) { PlotMouseUp(button, x, y); });
    connect(plot, &PictureBox::Click, this, [this] { PlotClick(); });
}

void GlassPlotWindow::MakeTimers(QTimer*& blink, QTimer*& hover, int hoverMs) {
    blink = new QTimer(this);
    blink->setInterval(200);
    hover = new QTimer(this);
    hover->setSingleShot(true);
    hover->setInterval(hoverMs);
    connect(blink, &QTimer::timeout, this, [this] { BlinkTimer(); });
    connect(hover, &QTimer::timeout, this, [this] { HoverTimer(); });
}

const QWidget* GlassPlotWindow::PlotPicture() const { return m_plot; }

void GlassPlotWindow::FormResize() {
    SetMousePointer(pointer::Hourglass);
    setUpdatesEnabled(false);
    const QSize before = m_plot->size();
    LayoutPlotWindow();
    const bool changed = m_plot->size() != before;
    if (changed || NeedsDrawing()) RedrawPlot();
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
    if (event->type() == QEvent::MouseButtonPress && (watched == m_frame || (watched == m_yTitle && m_titlePopup)))
        ShowPlotPopup(MouseButtonCode(static_cast<QMouseEvent*>(event)->button()));
    if (event->type() == QEvent::MouseMove && watched == m_frame) TheShellPort().SetCurrentGlassCaption("");
    return PlotWindow::eventFilter(watched, event);
}

}  // namespace orv
