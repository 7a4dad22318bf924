#pragma once
// What the glass map windows and the custom plot window share: their plot area as it is built,
// the mouse on the plot (the rubber band, the press and release a click picks from, the hover
// point) and the hover tip.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Screen.h"
#include "views/registry/ViewMessages.h"

class QFrame;
class QTimer;
class QWidget;

namespace orv {

class Form;
class Label;
class Panel3D;
class PictureBox;
class ShapeMarker;

// A glass plot window's plot area, as the window's own members that receive it: the frame over
// the window, the plot picture, the crosses of the current (red) and the second glass (green) and
// the markers of the three tagged glasses (child controls over the plot, hidden until placed, so
// moving them never redraws it), and the limit panels beside and below the plot.
struct GlassPlotArea {
    QFrame*& frame;
    PictureBox*& plot;
    PictureBox*& pointer;
    PictureBox*& bookMark;
    ShapeMarker* (&tags)[3];
    Panel3D* (&limitsY)[2];  // 1 top, 0 bottom
    Panel3D* (&limitsX)[2];  // 1 left, 0 right
};

// Gives the window the least size at which every control of a glass plot stays whole and mouse
// tracking, and builds its plot area at the designed places; the frame's events go through the
// window's event filter. The tagged glasses' markers take the given ShapeMarker shape.
void BuildGlassPlotArea(Form& window, int tagShape, const GlassPlotArea& area);
// The house style on a glass plot (ApplyStyleToPlotForm): the window, its frame and plot, the
// titles (BuildAxisTitles), the limit panels and the vertical title's picture.
void StyleGlassPlot(QWidget* window, QFrame* frame, PictureBox* plot, Label* const titles[2], Panel3D* const limitsY[2],
                    Panel3D* const limitsX[2], PictureBox& yTitle);
// The vertical title at its place in the frame: a borderless picture its text is drawn into
// (DrawVerticalText), in MS Sans Serif 9.75.
PictureBox* NewVerticalTitle(QWidget* frame, const TwipsRect& place);
// The horizontal title (titles[1]: centred, plain text) and the hidden label the styler takes
// (titles[0]) at their places in the frame.
void BuildAxisTitles(QWidget* frame, Label* (&titles)[2], const TwipsRect& horizontal, const TwipsRect& hidden);

// Lays the plot area out over the window's inner size (twips): the frame over the whole window,
// the plot inside it leaving room for the limit panels, which are as wide as the numbers they show
// need (FitLimitPanels: the plot moves right of its designed left only as far as the y-limit
// panels grow), the bottom y-limit panel at the plot's foot, the x-limit panels under the plot
// (the left one under its left edge, the right one ending at its right edge) and the Resize button
// level with them. While the window is smaller than two limit panels each way nothing is placed
// and the result is false.
bool LayOutGlassPlotArea(QFrame* frame, PictureBox* plot, Panel3D* const limitsY[2], Panel3D* const limitsX[2],
                         QWidget* resize, double innerWidth, double innerHeight, double twipsPerPixelY);

// The horizontal title and the horizontal pan bar in the gap between the x-limit panels, level
// with them. The title keeps its place, centred in the gap, zoomed or not: unzoomed it spans the
// gap; zoomed it keeps the width its text needs and the pan bar takes the room left of it, at
// least three times the bar's height. Only where the centred title would leave the bar less does
// the title move right, and only a gap too narrow for both cuts it. False when the gap has no room
// for the bar (the bar is then not placed).
bool PlaceHorizontalTitleAndPanBar(Label* title, QWidget* panBar, Panel3D* const limitsX[2], bool zoomed,
                                   double twipsPerPixelX, double twipsPerPixelY);

// The hover tip over a plotted glass: its name in the main window's read-out and, while glass tips
// are on, the tip text as the plot's tool tip (plain text, never markup); an extrapolated point
// says so in both. Without a glass the read-out's name is cleared and the plot has no tip.
void ShowHoverTip(PictureBox& plot, bool glass, std::string tip, std::string name, bool extrapolated);

// A right click on a glass of a glass plot: the glass (a row of the selection) becomes the second
// glass. While no doublet power is set the user is asked for one until a number of the doublet
// power's range comes (a refused answer is told its cause: no number, or outside the range);
// given up (an empty answer, Cancel or 0), there is no doublet and the second glass goes again. Either way the plot places its own markers
// (placeMarkers) and every other view hears of the second glass (plot: the plot's form name).
// hourglassFirst: the hourglass
// shows while the glass is read, not only after the power is given.
void ChooseSecondGlassOnPlot(std::int32_t glassId, const std::string& plot, bool hourglassFirst,
                             const std::function<void()>& placeMarkers);

// The mouse on a glass plot. A left press starts the rubber band (dotted, drawn in XOR on the
// plot's screen layer only, never into its persistent image), a left drag moves its corner and
// the left release erases it; a right press and release mark a click. The click that follows picks
// the glass nearest the release point unless the press dragged. The window does what differs:
// the zoom to the band, the pick, the tip.
class GlassPlotMouse {
public:
    // The formats of the read-out's values.
    struct ReadoutFormats {
        const char* y;
        const char* x;
    };
    // A test of whether a band is too small to zoom to (then it is a click): the band's corners,
    // then the least spans.
    using BandIsClickTest = bool (*)(float, float, float, float, float, float);

    void Press(PictureBox& plot, int button, double x, double y);
    // The read-out shows the point, the vertical value first as in the caption, under the axes'
    // names; a left drag moves the band's corner; a new hover point restarts the tip's timer. A
    // failure tells the user and sends the graph back to its default view (resize).
    void Move(PictureBox& plot, int button, double x, double y, ReadoutFormats formats, const std::string& nameY,
              const std::string& nameX, QTimer& hoverTimer, const std::function<void()>& resize);
    // True when a left release ends a band large enough to zoom to (the window zooms from
    // AnchorX/AnchorY to the release point). A right release wider than the least spans keeps the
    // click from picking.
    bool ReleaseZooms(PictureBox& plot, int button, float x, float y, float leastX, float leastY,
                      BandIsClickTest isClick);

    // Where the band or the right drag started.
    float AnchorX() const { return m_anchorX; }
    float AnchorY() const { return m_anchorY; }
    // The button of the last press, and where it was released.
    int PressButton() const { return m_pressButton; }
    float ClickX() const { return m_clickX; }
    float ClickY() const { return m_clickY; }
    // The last press dragged: its click picks nothing.
    bool Dragged() const { return m_dragged; }
    float HoverX() const { return m_hoverX; }
    float HoverY() const { return m_hoverY; }

private:
    void DrawBand(PictureBox& plot) const;

    bool m_bandActive = false;
    float m_anchorX = 0, m_anchorY = 0;
    float m_cornerX = 0, m_cornerY = 0;
    int m_pressButton = 0;
    bool m_dragged = false;
    float m_clickX = 0, m_clickY = 0;
    float m_hoverX = 0, m_hoverY = 0;
};

}  // namespace orv
