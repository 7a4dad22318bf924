// The glass map window's drawing: the plotted numbers, the limit panels and titles, the grid and
// the glass points, drawn into the plot's persistent image; and the data range for the Scales
// dialog.
#include "glassmaps/GlassMapWindow.h"

#include <algorithm>

#include "glassmaps/GlassMapWindowParts.h"
#include "glassmaps/GlassMapsState.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/ui/Controls.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "services/core/ShellState.h"
#include "views/plot/AxisLabels.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/PlotMarks.h"
#include "views/registry/ViewHost.h"
#include "views/style/GlassNameFont.h"
#include "views/style/HouseStyle.h"
#include "views/style/RotatedText.h"
#include "views/widgets/GraphParts.h"

namespace orv {

using namespace mapwindow;

// --- Drawing -----------------------------------------------------------------------------------

void GlassMapWindow::PreparePoints() {
    // Rebinds the coordinate functions to the current axes, then computes every glass's plotted x
    // and y once, so that PlottedX and PlottedY run index for index with MapData (index i is cache
    // position i + 1). A catalogue value a glass lacks stays NaN here.
    m_points = Points();
    const GlassMapData& data = MapData();
    const std::size_t n = static_cast<std::size_t>(data.Count());
    PlottedX.resize(n);
    PlottedY.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        PlottedX[i] = m_points.x(data.values[i]);
        PlottedY[i] = m_points.y(data.values[i]);
    }
}

// Nothing is drawn while the main window loads. A hidden window only notes the missed redraw. The
// points come before the scale and limits, the grid before the points because the grid clears the
// image, and the markers last because they are placed by the scale just applied.
void GlassMapWindow::RedrawPlot() {
    if (Host().MainWindowLoading()) return;
    if (!isVisible()) {
        NoteRedrawMissed();  // drawn when it shows again
        return;
    }
    SetMousePointer(pointer::Hourglass);
    PreparePoints();
    ApplyPlotScale(*pct, CurrentScale);
    ShowAxisLimits();
    // Limit panels too narrow (or wider than needed) for their new numbers: the window is laid out
    // again, and the plot drawn at the size it then has.
    if (!LimitPanelsFitted(pnlY, pnlVd)) LayoutPlotWindow();
    DrawPlotGrid();
    DrawGlassPoints();
    PlaceTaggedGlassMarkers(CurrentScale);
    PlaceGlassMarkers(CurrentScale);
    ReadoutNames(LastXAxisName, LastYAxisName);
    NoteRedrawn();
    SetMousePointer(pointer::Default);
}

void GlassMapWindow::ShowAxisLimits() {
    ShowLimitPanels(CurrentScale, pnlY, pnlVd, "0.0##", "#0.0#");
    SetCaption(Q(YAxisName() + " : " + XAxisName()));
    DrawVerticalText(Q(YAxisTitle()), *pctLabel);
    lbl[1]->SetCaption(Q(XAxisTitle()));
}

void GlassMapWindow::DrawPlotGrid() {
    const ScaleSet& s = CurrentScale;
    // Auto-redraw is on only while drawing, so the grid goes into the persistent image; it is
    // turned off again at the end.
    pct->SetAutoRedraw(true);
    pct->Cls();
    // Minor steps count as dense only when both axes have enough pixels for them; DrawOverGrid
    // receives that flag.
    const bool dense = EnoughPixelsX(*pct, Steps.MinorX) && EnoughPixelsY(*pct, Steps.MinorY);
    pct->SetDrawWidth(1);
    if (DrawsFrame()) pct->Line(s.Left, s.Top, s.Right, s.Bottom, kBlack, Box::Outline);
    DrawPlotGridLines(*pct, s, Steps.MajorX, Steps.MajorY, true);
    DrawOverGrid(dense);
    pct->SetAutoRedraw(false);
}

void GlassMapWindow::DrawGlassPoints() {
    if (Host().MainWindowLoading()) return;
    const ScaleSet& s = CurrentScale;
    const GlassMapData& data = MapData();
    const float maxX = std::max(s.Left, s.Right);
    const float minX = std::min(s.Left, s.Right);
    // The sign is -1 when the x axis runs right to left, so the extra pixel drawn beside a large
    // spot lands on the same side on screen either way.
    const float sign = s.Left >= s.Right ? -1.0f : 1.0f;
    // The spot's half-size is 0.4% of the x span. hy turns the same pixel size into y units
    // through the width-to-height ratio. For example, with 500 by 250 pixels, an x span of 10 and
    // a y span of 1, hx is 0.04 and hy is 0.008: 2 pixels each.
    const float hx = 0.004f * (maxX - minX);
    const float hy = static_cast<float>(pct->width()) * 0.004f * (s.Top - s.Bottom) / static_cast<float>(std::max(1, pct->height()));
    const bool large = TheShellState().largeSpotOption;
    const bool names = TheShellState().glassNamesOption;

    pct->SetAutoRedraw(true);
    pct->SetDrawWidth(large ? 1 : 2);
    FontSpec remembered;
    GetPictureFont(*pct, remembered);
    FontSpec nameFont;
    GetGlassNameFont(nameFont);
    SetPictureFont(*pct, nameFont);
    // Bounded by both sizes, so data rebuilt since the last PreparePoints never indexes past the
    // plotted arrays.
    const int n = std::min(data.Count(), static_cast<int>(PlottedX.size()));
    PointsDrawn = 0;
    for (int i = 0; i < n; ++i) {
        const float x = PlottedX[static_cast<std::size_t>(i)];
        const float y = PlottedY[static_cast<std::size_t>(i)];
        // The negated strict test also skips NaN coordinates, because every comparison with NaN is
        // false; spots on the border are not drawn.
        if (!(x > minX && x < maxX && y > s.Bottom && y < s.Top)) continue;
        ++PointsDrawn;
        // A glass extrapolated beyond its data is drawn blue, and as an outlined rather than a
        // filled box when spots are large.
        const bool out = m_points.Extrapolated(data.values[static_cast<std::size_t>(i)]);
        const ColourValue colour = out ? kBlue : data.colours[static_cast<std::size_t>(i)];
        if (large) {
            pct->Line(x - hx, y - hy, x + hx, y + hy, colour, out ? Box::Outline : Box::Filled);
            pct->PSet(x + sign * hx, y - hy, colour);
        } else {
            pct->PSet(x, y, colour);
        }
        if (names) {
            pct->SetForeColor(nameFont.Colour);
            pct->Print(data.names[static_cast<std::size_t>(i)], false);
        }
    }
    // Restores the font, auto-redraw, line width and foreground colour this method changed.
    SetPictureFont(*pct, remembered);
    pct->SetAutoRedraw(false);
    pct->SetDrawWidth(1);
    pct->SetForeColor(kBlack);
}

// Prepares the points itself, so the range given to the Scales dialog follows the current axes
// even when no redraw has run since they changed.
void GlassMapWindow::ComputeDataExtents() {
    PreparePoints();
    const GlassMapData& data = MapData();
    const int n = std::min(data.Count(), static_cast<int>(PlottedX.size()));
    ThePlotFrameworkState().plotDataRange =
        DataExtents(PlottedX.data(), PlottedY.data(), data.values.data(), n, m_points);
}

}  // namespace orv
