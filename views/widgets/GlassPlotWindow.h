#pragma once
// The base of the glass plot windows, the glass maps and the custom plot, over the plot area they
// build alike (GlassPlotParts.h). It wires the plot's mouse and the blink and hover timers to the
// window's handlers. After a resize it lays the window out with its painting held, draws where
// the picture changed size or has no drawing, and places the glass markers; a press on the plot
// starts the mouse's band or click; the read-out's glass name is cleared when the mouse is off the
// plot or the window goes inactive; a right press on the frame (or on the vertical title, where
// the window says so) opens the graph popup.
#include "views/widgets/GlassPlotParts.h"
#include "views/widgets/PlotWindow.h"

class QTimer;

namespace orv {

// What the glass plot's last redraw drew: its own, reached from outside only by tests and
// benchmarks (TestAccess).
struct GlassPlotWindowParts {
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

    // The mouse on the plot (x, y in the plot's scale) and the timers.
    void PlotMouseDown(int button, double x, double y);
    virtual void PlotMouseMove(int button, double x, double y) = 0;
    virtual void PlotMouseUp(int button, double x, double y) = 0;
    virtual void PlotClick() = 0;
    virtual void BlinkTimer() = 0;
    virtual void HoverTimer() = 0;

protected:
    explicit GlassPlotWindow(QWidget* parent);

    // The frame and plot BuildGlassPlotArea built, and the vertical title beside the plot: the
    // window filters the title's events (a right press on it opens the popup when titlePopup) and
    // takes the plot's mouse.
    void UsePlotArea(QWidget* frame, PictureBox* plot, QWidget* yTitle, bool titlePopup);
    // The blink of the crosses (every 200 ms) and the hover tip's delay (once, after hoverMs),
    // stopped.
    void MakeTimers(QTimer*& blink, QTimer*& hover, int hoverMs);
    // The glass markers after a resize; sizeChanged: the plot picture changed size.
    virtual void PlaceMarkersAfterResize(bool sizeChanged) = 0;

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
    QWidget* m_yTitle = nullptr;
    bool m_titlePopup = true;
};

}  // namespace orv
