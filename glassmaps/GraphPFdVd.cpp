#include "glassmaps/GraphPFdVd.h"

#include "catalogue/CatalogueState.h"
#include "glassmaps/GraphPFdVdPlot.h"
#include "platform/ui/PictureBox.h"
#include "views/AxisLabels.h"

namespace orv {

const MapKind& PFdVdKind() {
    static const MapKind kind{SingleView::GraphPFdVd, "PFd : Vd", "PFdVd", "GraphPFdVd", 4,
                              ViewMessage::UpdatePFdVdPlot, ViewMessage::UpdatePFdVdPointer, ViewMessage::ReScalePFdVdPlot,
                              200, false, true, true, false, true, 180, 2280, 1680};
    return kind;
}

GraphPFdVd::GraphPFdVd(QWidget* parent) : GlassMapWindow(PFdVdKind(), parent) {
    // The tag slots are filled squares on this map.
    for (ShapeMarker* shape : shpTagGlass) shape->SetShapeKind(ShapeMarker::Square);
}

void GraphPFdVd::LoadDefaultScale(ScaleSet& scale) {
    ApplyScaleBlock(PFdVdDefaultBlock(PlotScalesOf(plottype::PFdVd), Catalogue().lineFlags), scale, Steps);
}

PointFunction GraphPFdVd::Points() const { return PFdVdPoints(Catalogue().lineFlags); }

void GraphPFdVd::ReadoutNames(std::string& xName, std::string& yName) const {
    ReadoutAxisNames(plottype::PFdVd, xName, yName);
}

void GraphPFdVd::DrawOverGrid(bool) {
    const CatalogueState& c = Catalogue();
    m_normal = PFdVdNormalLine(c.referenceGlasses[0], c.referenceGlasses[1]);
    if (!m_normal) return;
    const double x1 = CurrentScale.Left;
    const double x2 = CurrentScale.Right;
    pct->SetDrawWidth(2);
    pct->Line(x1, m_normal->a + m_normal->b * x1, x2, m_normal->a + m_normal->b * x2, 0xC8C8C8);
    pct->SetDrawWidth(1);
}

}  // namespace orv
