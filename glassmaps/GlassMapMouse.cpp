// The glass map window's interaction: the Scale and Resize buttons, zoom buttons and pan bars,
// the rubber band (drawn on the screen layer only), picking a glass and choosing the second
// glass with the mouse.
#include "glassmaps/GlassMapWindow.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "catalogue/SelectionCache.h"
#include "glassmaps/GlassMapWindowParts.h"
#include "glassmaps/GlassMapsState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"
#include "views/plot/PlotMarks.h"
#include "views/registry/ViewNotification.h"
#include "views/widgets/ScalesDialog.h"

namespace orv {

using namespace mapwindow;

// --- Buttons and bars --------------------------------------------------------------------------

void GlassMapWindow::ScaleClick() {
    ComputeDataExtents();
    ShellPort& shell = TheShellPort();
    QWidget* main = shell.MainWindow();
    if (RunScalesDialog(main, PlotType()) == 1) SendMsgToForm(*this, ViewMessage::ReScale);
}

bool GlassMapWindow::ZoomViewIn() {
    return ZoomIn(PlotType(), zoomPan->Pan(), CurrentScale, MinZoomSpanX(), MinZoomSpanY());
}

bool GlassMapWindow::ZoomViewOut() { return ZoomOut(PlotType(), zoomPan->Pan(), CurrentScale); }

void GlassMapWindow::HPanChange() {
    const FullExtents full = PlotTypeFullExtents(PlotType());
    PanHorizontal(CurrentScale, full, zoomPan->hscrPan->value(), full.Left >= full.Right);
    RedrawPlot();
}

void GlassMapWindow::VPanChange() {
    PanVertical(CurrentScale, PlotTypeFullExtents(PlotType()), zoomPan->vscrPan->value());
    RedrawPlot();
}

// --- The mouse on the plot ---------------------------------------------------------------------

void GlassMapWindow::PlotMouseMove(int button, double x, double y) {
    m_mouse.Move(*pct, button, x, y, {"#.#####", ReadoutFormatX()}, LastYAxisName, LastXAxisName, *Timer2,
                 [this] { ResizeClick(); });
}

void GlassMapWindow::PlotMouseUp(int button, double x, double y) {
    Guard("MouseUp", [&] {
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        if (!m_mouse.ReleaseZooms(*pct, button, fx, fy, MinZoomSpanX(), MinZoomSpanY(), BandIsClick)) return;
        CurrentScale = BandView(m_mouse.AnchorX(), m_mouse.AnchorY(), fx, fy, XFallsToRight(CurrentScale),
                                PlotTypeFullExtents(PlotType()));
        RedrawPlot();
        zoomPan->comResize->show();
        ShowZoomedControls(true);
        zoomPan->Locked([this] { SetPanScales(PlotType(), zoomPan->Pan(), CurrentScale); });
        zoomPan->ShowZoomButtonsAndBars();
        // The titles make room for the zoom controls, the y title drawn again at its new size.
        LayoutPlotWindow();
        ShowAxisLimits();
    });
}

void GlassMapWindow::PlotClick() {
    Guard("Click", [this] {
        if (m_mouse.Dragged()) return;
        const std::int32_t id = NearestGlassAt(m_mouse.ClickX(), m_mouse.ClickY());
        if (id == 0) {
            ShowPlotPopup(m_mouse.PressButton());
            return;
        }
        if (m_mouse.PressButton() == mouse::Left) {
            // Straight to the glass's row by its cache position; the move makes it current and
            // tells every view.
            GoToGlassInSelection(id);
        } else if (m_mouse.PressButton() == mouse::Right) {
            ChooseSecondGlass(id);
        }
    });
}

void GlassMapWindow::ChooseSecondGlass(std::int32_t id) {
    ChooseSecondGlassOnPlot(id, objectName().toStdString(), Kind->hourglassBeforePower, [this] { PlaceGlassMarkers(CurrentScale); });
}

}  // namespace orv
