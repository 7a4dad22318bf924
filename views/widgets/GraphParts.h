#pragma once
// What the wavelength graphs and the doublet graph share: the layout of the plot and the controls
// around it in the frame, and the rubber band; and what the plot windows' limit panels share: the
// texts of a view's ends, and room for the numbers they show.
#include <QPoint>

class QWidget;

namespace orv {

class Panel3D;
class PictureBox;
struct ScaleSet;

// The limit panels' texts for a view: each pair's ends in its format (formatY for the top and the
// bottom, formatX for the left and the right), each with as many more decimals as its axis's span
// needs to show the end itself (AxisLimitText).
void ShowLimitPanels(const ScaleSet& view, Panel3D* const limitsY[2], Panel3D* const limitsX[2], const char* formatY,
                     const char* formatX);
// A plot's limit panels, the y pair ([1] top, [0] bottom) beside the plot and the x pair ([1] left,
// [0] right) under it, each pair as wide as designed or, where a number it shows needs more, as
// wide as its wider number needs (FittedWidth), the two of a pair alike, so that no number is shown
// cut. Returns the least left of the plot (pixels, in the panels' parent): its designed gap right
// of the y pair, so that the plot gives the room the y pair takes beyond its design.
int FitLimitPanels(Panel3D* const limitsY[2], Panel3D* const limitsX[2]);
// Whether the limit panels have the widths FitLimitPanels gives them for the numbers they show
// now; when not, the window lays itself out again before it draws.
bool LimitPanelsFitted(Panel3D* const limitsY[2], Panel3D* const limitsX[2]);

// A graph's plot, its limit panels, its Resize button and its axis titles, in the frame.
struct GraphArea {
    PictureBox* plot;
    Panel3D* const* limitsY;  // [1] top, [0] bottom
    Panel3D* const* limitsX;  // [1] left, [0] right
    QWidget* resize;
    QWidget* yTitle;
    QWidget* xTitle;
};

// Whether a window of the inner size (pixels) holds two limit panels each way; a smaller one is
// not laid out.
bool GraphAreaFits(const GraphArea& area, int width, int height);
// Lays the area out in a frame of the size (pixels), the plot at its place, or right of it as far
// as the limit panels fitted to their numbers need (FitLimitPanels): the plot fills the frame but
// the limit panels' room (1.24 y-panel widths beside it, two x-panel heights under it), at least
// one pixel each way; the bottom y-limit panel at its foot; the x-limit panels a tenth of their
// height under it, the left one under its left edge, the right one ending at its right edge, the
// Resize button level with them; the y title halfway down the plot, the x title centred under it,
// level with the x-limit panels. Returns the x-limit panels' top.
int LayOutGraphArea(const GraphArea& area, QPoint plotPlace, int frameWidth, int frameHeight);

// A graph's rubber band: a solid magenta rectangle two pixels wide from the press to the mouse,
// drawn in XOR on the picture's screen layer only, so it never reaches the persistent image and
// drawing it again erases it.
class GraphBand {
public:
    // A left press: the band starts there, its far corner off by the factors so that it shows.
    void Start(PictureBox& plot, double x, double y, double growX, double growY);
    // The mouse dragged to (x, y): the far corner follows it.
    void Drag(PictureBox& plot, double x, double y);
    // The release: the band goes, and the picture draws again with its usual pen (copy, solid,
    // one pixel, black).
    void End(PictureBox& plot);

    bool Active() const { return m_active; }
    // Where the band started.
    double StartX() const { return m_startX; }
    double StartY() const { return m_startY; }

private:
    void Draw(PictureBox& plot) const;

    bool m_active = false;
    double m_startX = 0.0, m_startY = 0.0, m_endX = 0.0, m_endY = 0.0;
};

}  // namespace orv
