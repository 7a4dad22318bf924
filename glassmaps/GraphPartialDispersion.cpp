/*
 * Implements the shared window of the three partial-dispersion maps, which differs from map to map
 * only by its PartialMap and MapKind rows. The current line flags give the default view, the point
 * function and the normal line. DrawOverGrid recomputes the normal line on every drawing, keeps it
 * in DrawnNormalLine and draws it across the current view. The factories pair each map's rows.
 */
#include "glassmaps/GraphPartialDispersion.h"

#include "catalogue/CatalogueState.h"
#include "platform/ui/PictureBox.h"
#include "views/plot/AxisLabels.h"

namespace orv {

const MapKind& PCsVdKind() {
    static const MapKind kind{"PCs : Vd", "PCsVd", "GraphPCsVd", 2, 200, false, true, true, false, true, 150, 2220, 1650};
    return kind;
}

const MapKind& PdCVdKind() {
    static const MapKind kind{"PdC : Vd", "PdCVd", "GraphPdCVd", 3, 200, false, true, true, false, true, 150, 2250, 1680};
    return kind;
}

const MapKind& PgFVdKind() {
    static const MapKind kind{"PgF : Vd", "PgFVd", "GraphPgFVd", 5, 200, true, true, false, false, true, 210, 2160, 1680};
    return kind;
}

GraphPartialDispersion::GraphPartialDispersion(const PartialMap& map, const MapKind& kind, QWidget* parent)
    : GlassMapWindow(kind, parent), m_map(map) {}

void GraphPartialDispersion::LoadDefaultScale(ScaleSet& scale) {
    ApplyScaleBlock(PartialDefaultBlock(m_map, TheCatalogueState().lineFlags), scale, Steps);
}

PointFunction GraphPartialDispersion::Points() const { return PartialPoints(m_map, TheCatalogueState().lineFlags); }

void GraphPartialDispersion::ReadoutNames(std::string& xName, std::string& yName) const {
    ReadoutAxisNames(m_map.plotType, xName, yName);
}

std::optional<NormalLine> GraphPartialDispersion::NormalLineToDraw() const {
    const CatalogueState& c = TheCatalogueState();
    return PartialNormalLine(m_map, c.lineFlags, c.referenceGlasses[0], c.referenceGlasses[1]);
}

void GraphPartialDispersion::DrawOverGrid(bool) {
    // Stored before the check, so a drawing without a line clears the one kept from before.
    DrawnNormalLine = NormalLineToDraw();
    if (!DrawnNormalLine) return;  // no line through references that are missing or share one V
    // The line is evaluated at the view's left and right edges, so it spans the whole visible
    // width.
    const double x1 = CurrentScale.Left;
    const double x2 = CurrentScale.Right;
    const float y1 = static_cast<float>(DrawnNormalLine->a + DrawnNormalLine->b * x1);
    const float y2 = static_cast<float>(DrawnNormalLine->a + DrawnNormalLine->b * x2);
    pct->SetDrawWidth(2);
    pct->Line(static_cast<float>(x1), y1, static_cast<float>(x2), y2, 0xC8C8C8);
    pct->SetDrawWidth(1);
}

GraphPartialDispersion* NewGraphPCsVd(QWidget* parent) {
    return new GraphPartialDispersion(PartialMapPCs(), PCsVdKind(), parent);
}
GraphPartialDispersion* NewGraphPdCVd(QWidget* parent) {
    return new GraphPartialDispersion(PartialMapPdC(), PdCVdKind(), parent);
}
GraphPartialDispersion* NewGraphPgFVd(QWidget* parent) {
    return new GraphPartialDispersion(PartialMapPgF(), PgFVdKind(), parent);
}

}  // namespace orv
