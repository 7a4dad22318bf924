#include "glassmaps/GraphNdDensity.h"

#include <algorithm>

#include "catalogue/CatalogueState.h"
#include "glassmaps/GlassMapsState.h"
#include "glassmaps/GraphNdDensityPlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "services/core/IniFile.h"
#include "views/plot/AxisLabels.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/style/RotatedText.h"

namespace orv {

namespace {
// Design size of lblHoriz (twips); the layout keeps it.
constexpr double kTitleWidth = 1245;
constexpr double kTitleHeight = 315;
}  // namespace

const MapKind& NdDensityKind() {
    static const MapKind kind{"Nd v Density", "NdDensity", "GraphNdDensity", 1, 200, false, false, true, false, false, 240, 2160, 1680};
    return kind;
}

GraphNdDensity::GraphNdDensity(QWidget* parent) : GlassMapWindow(NdDensityKind(), parent) {
    for (ShapeMarker* shape : shpTagGlass) shape->SetShapeKind(ShapeMarker::Square);
    // lblHoriz: the fixed x title, centred under the plot by the layout.
    PlaceControl(lbl[1], 2580, 3990, kTitleWidth, kTitleHeight);
    lbl[1]->SetCaption(QString::fromUtf8(kNdDensityXTitle));
    PlaceControl(zoomPan->hscrPan, 1680, 4140, 3075, 250);
}

void GraphNdDensity::LoadDefaultScale(ScaleSet& scale) {
    ApplyScaleBlock(NdDensityDefaultBlock(PlotScalesOf(plottype::NdDensity), TheCatalogueState().lineFlags), scale,
                    Steps);
    if (FormLoading()) Steps = NdDensityLoadSteps();
}

PointFunction GraphNdDensity::Points() const { return NdDensityPoints(TheCatalogueState().lineFlags); }

void GraphNdDensity::ReadoutNames(std::string& xName, std::string& yName) const {
    ReadoutAxisNames(plottype::NdDensity, xName, yName);
}

void GraphNdDensity::ShowAxisLimits() {
    const AxisLimitTexts t = NdDensityLimitTexts(CurrentScale);
    pnlY[1]->SetCaption(QString::fromStdString(t.Top));
    pnlY[0]->SetCaption(QString::fromStdString(t.Bottom));
    pnlVd[1]->SetCaption(QString::fromStdString(t.Left));
    pnlVd[0]->SetCaption(QString::fromStdString(t.Right));
    SetCaption(QString::fromStdString(NdDensityCaption(FullCaptionsOption() != 0)));
    DrawVerticalText(QString::fromStdString(YAxisTitle()), *pctLabel);
}

void GraphNdDensity::ComputeDataExtents() {
    const GlassMapData& data = MapData();
    std::vector<float> xs(static_cast<std::size_t>(data.Count()));
    std::vector<float> ys(xs.size());
    const PointFunction extent = NdDensityExtentPoints();
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = extent.x(data.values[i]);
        ys[i] = extent.y(data.values[i]);
    }
    ThePlotFrameworkState().plotDataRange = DataExtents(xs.data(), ys.data(), data.values.data(), data.Count(), extent);
}

bool GraphNdDensity::OtherGlassPoint(int cachePos, float& x, float& y) const {
    const GlassMapData& data = MapData();
    if (cachePos < 1 || cachePos > data.Count()) return false;
    NdDensityOtherGlassPoint(TheCatalogueState().otherGlass, data.values[static_cast<std::size_t>(cachePos - 1)].nMid,
                             TheCatalogueState().lineFlags, x, y);
    return true;
}

void GraphNdDensity::LayoutExtraControls() {
    // While zoomed the title keeps its place beside the pan bar (the shared layout's).
    if (IsZoomed()) return;
    // lblHoriz centred under the picture at the height of the limit panels; its width stays.
    const TwipsRect p = ControlRect(pct);
    const TwipsRect v1 = ControlRect(pnlVd[1]);
    // At least its design width, and wide enough for its text in the user's font.
    const double width = std::max(kTitleWidth, PixelsToTwipsX(NeededTextWidth(lbl[1], lbl[1]->Caption())));
    PlaceControl(lbl[1], p.left + p.width / 2 - width / 2, v1.top, width, kTitleHeight);
}

}  // namespace orv
