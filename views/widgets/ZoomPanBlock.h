#pragma once
// The zoom and pan controls every plot window has (the glass maps, the custom plot, the wavelength
// graphs, the doublet graph): the zoom-in and zoom-out buttons, the two pan bars and the Resize
// button, built at the window's designed places and wired to what the window does. All five show
// while the plot is zoomed and hide with Resize. While the window's zoom code moves the bars
// (Locked), their changes do nothing.
#include <functional>

#include "platform/ui/Screen.h"
#include "views/widgets/PanBarWidgets.h"

class QPushButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace orv {

// The designed places of the block's controls in twips, and the zoom-out button's caption.
struct ZoomPanPlaces {
    const char* zoomOutCaption = "-";  // UTF-8
    TwipsRect zoomIn{60, 930, 255, 255};
    TwipsRect zoomOut{330, 930, 255, 255};
    TwipsRect vscrPan{590, 930, 250, 2655};
    TwipsRect hscrPan{1680, 3990, 3075, 250};
    TwipsRect resize{60, 3960, 795, 315};
};

// What the window does on each control. The pan actions are not called while the block is locked.
struct ZoomPanActions {
    std::function<void()> zoomIn;
    std::function<void()> zoomOut;
    std::function<void()> hPan;
    std::function<void()> vPan;
    std::function<void()> resize;
};

class ZoomPanBlock {
public:
    // Builds the controls hidden, in the order zoom in, zoom out, vertical bar, horizontal bar,
    // Resize, as children of parent (which owns them).
    ZoomPanBlock(QWidget* parent, const ZoomPanPlaces& places, ZoomPanActions actions);
    ZoomPanBlock(const ZoomPanBlock&) = delete;
    ZoomPanBlock& operator=(const ZoomPanBlock&) = delete;

    // The zoomed state: the Resize button shows.
    bool Zoomed() const;
    // Shows or hides all five controls.
    void ShowZoomControls(bool zoomed);
    // Shows the zoom buttons and the pan bars (Resize as it is).
    void ShowZoomButtonsAndBars();

    // The bars and the zoom-out button as the zoom and pan routines reach them.
    PanControls& Pan() { return m_pan; }
    // Runs body with the bars' changes ignored; the lock goes however body ends.
    void Locked(const std::function<void()>& body);
    bool IsLocked() const { return m_locked; }

    QToolButton* const comZoomIn;
    QToolButton* const comZoomOut;
    QScrollBar* const vscrPan;
    QScrollBar* const hscrPan;
    QPushButton* const comResize;

private:
    WidgetPanControls m_pan;
    ZoomPanActions m_actions;
    bool m_locked = false;
};

}  // namespace orv
