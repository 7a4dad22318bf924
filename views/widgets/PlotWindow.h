#pragma once
// The base of the plot windows that are single views on the frame: the glass maps, the custom
// plot and the doublet graph. Each draws its plot once into the picture's persistent image, so it
// lays itself out and draws after a resize (not while its load places it) and when it shows
// without a drawing at its picture's size: its first showing, or a drawing missed while it was
// hidden. A right press off the plot opens the main window's graph popup.
#include <QSize>

#include "platform/ui/Form.h"
#include "views/registry/ViewPort.h"

namespace orv {

// The window's count of its drawings: its own, reached from outside only by tests and benchmarks
// (TestAccess).
struct PlotWindowParts {
    // Full redraws since the window opened.
    int RedrawCount = 0;
};

class PlotWindow : public Form, public ViewPort, protected PlotWindowParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = PlotWindowParts;

public:
    ~PlotWindow() override;

    // The graph popup over this window for the right button; any other does nothing.
    void ShowPlotPopup(int button);

protected:
    explicit PlotWindow(QWidget* parent);

    // The picture the plot is drawn in.
    virtual const QWidget* PlotPicture() const = 0;
    // Lays the window out at its size and draws what needs drawing.
    virtual void FormResize() = 0;

    // While the load runs a resize lays nothing out: the load places the window.
    bool FormLoading() const { return m_formLoading; }
    void SetFormLoading(bool loading) { m_formLoading = loading; }
    // A full drawing was made, at the picture's present size.
    void NoteRedrawn();
    // A drawing was skipped (the window hidden): it is made when the window shows.
    void NoteRedrawMissed() { m_drawn = false; }
    // The picture has no drawing at its present size.
    bool NeedsDrawing() const;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_formLoading = false;
    bool m_drawn = false;
    QSize m_drawnSize;  // the picture's size at its last full drawing
};

}  // namespace orv
