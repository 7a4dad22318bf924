/*
 * Works out the texts and widths of the limit panels, lays out a graph's plot and the controls
 * around it in pixels, and draws the rubber band. LayOutGraphArea calls FitLimitPanels itself, so
 * the panels' captions must be set with ShowLimitPanels before the layout for the widths to match
 * the numbers. GraphBand draws in XOR, so drawing the same rectangle twice restores the picture.
 * Drag and End rely on this to erase the previous rectangle.
 */
#include "views/widgets/GraphParts.h"

#include <algorithm>

#include "platform/runtime/NumberLocale.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "views/plot/AxisLabels.h"
#include "views/plot/PlotScales.h"

namespace orv {

namespace {

constexpr ColourValue kBandColour = 0xFF00FF;  // magenta
constexpr ColourValue kBlack = 0x000000;
// The gap between the y-limit panels and the plot as every plot window has it designed (twips).
constexpr double kPlotGapTwips = 45;

// The width a pair of limit panels takes for the numbers they show.
int PairWidth(Panel3D* const pair[2]) { return std::max(FittedWidth(pair[0]), FittedWidth(pair[1])); }

}  // namespace

void ShowLimitPanels(const ScaleSet& view, Panel3D* const limitsY[2], Panel3D* const limitsX[2], const char* formatY,
                     const char* formatX) {
    // Each end is formatted against its axis's span, so the decimals depend on how wide the view
    // is.
    const NumberLocale& loc = UserNumberLocale();
    const double spanY = view.Top - view.Bottom;
    const double spanX = view.Right - view.Left;
    limitsY[1]->SetCaption(QString::fromStdString(AxisLimitText(view.Top, spanY, formatY, loc)));
    limitsY[0]->SetCaption(QString::fromStdString(AxisLimitText(view.Bottom, spanY, formatY, loc)));
    // In the x pair, [1] is the left end and [0] the right end.
    limitsX[1]->SetCaption(QString::fromStdString(AxisLimitText(view.Left, spanX, formatX, loc)));
    limitsX[0]->SetCaption(QString::fromStdString(AxisLimitText(view.Right, spanX, formatX, loc)));
}

int FitLimitPanels(Panel3D* const limitsY[2], Panel3D* const limitsX[2]) {
    for (Panel3D* const* pair : {limitsY, limitsX}) {
        const int width = PairWidth(pair);
        // Only the width changes; each panel keeps its height.
        for (int i = 0; i < 2; ++i) pair[i]->resize(width, pair[i]->height());
    }
    // The bottom y panel's right edge after widening, plus the designed gap. For example, a panel
    // at x 10 that is 50 wide, with 15 twips to the pixel, gives 10 + 50 + 3 = 63.
    return limitsY[0]->x() + limitsY[0]->width() + TwipsToPixelsX(kPlotGapTwips);
}

bool LimitPanelsFitted(Panel3D* const limitsY[2], Panel3D* const limitsX[2]) {
    for (Panel3D* const* pair : {limitsY, limitsX}) {
        const int width = PairWidth(pair);
        // The same width as FitLimitPanels computes; either panel differing makes the result
        // false.
        if (pair[0]->width() != width || pair[1]->width() != width) return false;
    }
    return true;
}

bool GraphAreaFits(const GraphArea& a, int width, int height) {
    // Only the [0] panels are measured. For example, y panels 20 high need a height of at least
    // 40.
    return 2 * a.limitsY[0]->height() <= height && 2 * a.limitsX[0]->width() <= width;
}

int LayOutGraphArea(const GraphArea& a, QPoint plotPlace, int frameWidth, int frameHeight) {
    const int left = std::max(plotPlace.x(), FitLimitPanels(a.limitsY, a.limitsX));
    const int top = plotPlace.y();
    const int xPanelWidth = a.limitsX[0]->width();
    const int xPanelHeight = a.limitsX[0]->height();
    // A window too narrow for a plot still gets a picture one pixel wide.
    const int plotW = std::max(1, static_cast<int>(frameWidth - 1.24 * a.limitsY[0]->width()));
    const int plotH = std::max(1, frameHeight - 2 * xPanelHeight);
    a.plot->setGeometry(left, top, plotW, plotH);
    a.limitsY[0]->move(a.limitsY[0]->x(), top + plotH - a.limitsY[0]->height());
    // For example, x panels 20 high sit 2 pixels under the plot.
    const int xPanelTop = top + plotH + static_cast<int>(0.1 * xPanelHeight);
    a.limitsX[1]->move(left, xPanelTop);
    a.limitsX[0]->move(left + plotW - xPanelWidth, xPanelTop);
    a.resize->move(a.resize->x(), xPanelTop);
    a.yTitle->move(a.yTitle->x(), top + plotH / 2 - a.yTitle->height() / 2);
    a.xTitle->move(left + plotW / 2 - a.xTitle->width() / 2, xPanelTop);
    return xPanelTop;
}

void GraphBand::Draw(PictureBox& plot) const {
    // With AutoRedraw off, the band goes to the screen layer only.
    plot.SetAutoRedraw(false);
    plot.SetDrawMode(drawmode::XorPen);
    plot.SetDrawStyle(drawstyle::Solid);
    plot.SetDrawWidth(2);
    plot.Line(m_startX, m_startY, m_endX, m_endY, kBandColour, Box::Outline);
}

void GraphBand::Start(PictureBox& plot, double x, double y, double growX, double growY) {
    m_active = true;
    m_startX = x;
    m_startY = y;
    // The far corner is scaled rather than offset. A press at (100, 40) with factors 1.01 puts it
    // at (101, 40.4); on an axis where the press is at 0, the band has no extent.
    m_endX = x * growX;
    m_endY = y * growY;
    Draw(plot);
}

void GraphBand::Drag(PictureBox& plot, double x, double y) {
    // Erasing the old rectangle before the corner moves keeps XOR from leaving traces.
    Draw(plot);
    m_endX = x;
    m_endY = y;
    Draw(plot);
}

void GraphBand::End(PictureBox& plot) {
    m_active = false;
    // Drawing the rectangle a final time erases it, and the pen is then restored for normal
    // drawing.
    Draw(plot);
    plot.SetForeColor(kBlack);
    plot.SetDrawStyle(drawstyle::Solid);
    plot.SetDrawMode(drawmode::CopyPen);
    plot.SetDrawWidth(1);
}

}  // namespace orv
