#include "views/widgets/PlotWindow.h"

#include <QMouseEvent>

#include "platform/ui/PictureBox.h"
#include "services/core/ShellPort.h"

namespace orv {

PlotWindow::PlotWindow(QWidget* parent) : Form(parent) {}

PlotWindow::~PlotWindow() = default;

void PlotWindow::ShowPlotPopup(int button) {
    if (button != mouse::Right) return;
    TheShellPort().ShowGraphPopup(this);
}

void PlotWindow::NoteRedrawn() {
    ++RedrawCount;
    m_drawn = true;
    m_drawnSize = PlotPicture()->size();
}

bool PlotWindow::NeedsDrawing() const { return !m_drawn || PlotPicture()->size() != m_drawnSize; }

void PlotWindow::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (!m_formLoading) FormResize();
}

void PlotWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // The first drawing: whatever resizes the toolkit did or did not deliver while the window was
    // being shown, a window that has not drawn yet (or missed a redraw while hidden) lays itself
    // out and draws now.
    if (NeedsDrawing()) FormResize();
}

void PlotWindow::mousePressEvent(QMouseEvent* event) {
    ShowPlotPopup(MouseButtonCode(event->button()));
    Form::mousePressEvent(event);
}

}  // namespace orv
