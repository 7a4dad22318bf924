/*
 * Builds the P(F,d):V map from the partial-dispersion window, turns its tag markers into squares
 * and draws its normal line through the first two reference glasses.
 */
#include "glassmaps/GraphPFdVd.h"

#include "catalogue/CatalogueState.h"
#include "glassmaps/GraphPFdVdPlot.h"
#include "platform/ui/PictureBox.h"

namespace orv {

const MapKind& PFdVdKind() {
    static const MapKind kind{"PFd : Vd", "PFdVd", "GraphPFdVd", 4, 200, false, true, true, false, true, 180, 2280, 1680};
    return kind;
}

GraphPFdVd::GraphPFdVd(QWidget* parent) : GraphPartialDispersion(PartialMapPFd(), PFdVdKind(), parent) {
    for (ShapeMarker* shape : shpTagGlass) shape->SetShapeKind(ShapeMarker::Square);
}

std::optional<NormalLine> GraphPFdVd::NormalLineToDraw() const {
    const CatalogueState& c = TheCatalogueState();
    // The first reference is taken as K7 and the second as F2.
    return PFdVdNormalLine(c.referenceGlasses[0], c.referenceGlasses[1]);
}

}  // namespace orv
