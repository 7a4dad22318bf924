/*
 * Implements the n:V map window, whose current graph type (1 to kGraphTypeCount) picks the point
 * function, the axis quantities, the smallest zoom spans and the default view. BeforeDefaultScale
 * reads the stored type and fills the combo, and a click on the combo stores the new type, reloads
 * its default view and redraws. On type 1 the grid is overlaid with the family labels and the
 * glass-family lines. OtherGlassPoint places the second glass from its cache element, with its own
 * catalogue index and Abbe values replacing the analysis ones where the line flags are set.
 */
#include "glassmaps/GraphNdVd.h"

#include "catalogue/CatalogueState.h"
#include "glassmaps/GlassMapsState.h"
#include "platform/ui/Controls.h"
#include <QPushButton>

#include "platform/ui/PictureBox.h"
#include "services/core/UserOptions.h"
#include "views/plot/GlassFamilyPoints.h"
#include "views/plot/PlotMarks.h"

namespace orv {

namespace {

// Positions are in the type-1 plot units (V across, n up), so they mean something only on that
// axis pair.
constexpr FamilyLabel kFamilyLabels[] = {
    {"FK", 80, 1.48f},     {"PK", 74, 1.52f},    {"PSK", 73, 1.58f},   {"BK", 64, 1.505f},
    {"K", 59, 1.51f},      {"BaK", 59, 1.555f},  {"SK", 60.5f, 1.605f}, {"KF", 54.5f, 1.535f},
    {"BaLF", 53.5f, 1.575f}, {"SSK", 53, 1.645f}, {"LaK", 61.5f, 1.715f}, {"LLF", 49.8f, 1.54f},
    {"LF", 44.7f, 1.56f},  {"F", 39, 1.59f},     {"SF", 25.3f, 1.82f},  {"TiF", 39.5f, 1.555f},
    {"BaF", 46.5f, 1.635f}, {"BaSF", 41.5f, 1.693f}, {"LaF", 41.5f, 1.76f}, {"LaSF", 36.5f, 1.865f},
};

}  // namespace

// count receives the table's length, 20 entries; the pointer refers to the static table, so it
// stays valid for the whole program.
const FamilyLabel* GlassFamilyLabels(int& count) {
    count = static_cast<int>(std::size(kFamilyLabels));
    return kFamilyLabels;
}

const MapKind& GraphNdVd::Kind() {
    // Built on the first call and shared by every window of this map.
    static const MapKind kind{"Nd v Vd", "NdVd", "GraphNdVd", 0, 100, false, false, true, true, false, 150, 2280, 1680};
    return kind;
}

GraphNdVd::GraphNdVd(QWidget* parent) : GlassMapWindow(Kind(), parent) {
    cmbGraphType = new ComboBox(frm);
    PlaceControl(cmbGraphType, 60, 4140, 795, 315);
    connect(cmbGraphType, &ComboBox::Click, this, [this] { GraphTypeClick(); });
}

void GraphNdVd::BeforeDefaultScale() {
    bool rewrite = false;
    // With nothing stored the default text "1" gives graph type 1.
    GraphType = GraphTypeFromSetting(GetUserSetting("GraphType", "NdVd", "1"), rewrite);
    // A stored type the map does not have falls back to the first and is written back.
    if (rewrite) SaveUserSetting("GraphType", "NdVd", std::to_string(GraphType));
    // Filled after GraphType is known, so the combo's selection matches the type in use.
    FillGraphTypeCombo();
}

void GraphNdVd::FillGraphTypeCombo() {
    cmbGraphType->Clear();
    // Each item carries its type number as data, so ItemData later yields the type itself, not the
    // list position.
    for (int t = 1; t <= kGraphTypeCount; ++t) cmbGraphType->AddItem(QString::fromLatin1(GraphTypeOf(t).text), t);
    cmbGraphType->SetListIndex(cmbGraphType->FindItemData(GraphType));
}

void GraphNdVd::GraphTypeClick() {
    // Clicks while the form is loading store nothing and redraw nothing.
    if (FormLoading()) return;
    const int index = cmbGraphType->ListIndex();
    if (index < 0) return;
    GraphType = cmbGraphType->ItemData(index);
    SaveUserSetting("GraphType", "NdVd", std::to_string(GraphType));
    // The old view belongs to other axes, so the new type starts from its own default view.
    LoadDefaultScale(CurrentScale);
    RedrawPlot();
}

void GraphNdVd::LoadDefaultScale(ScaleSet& scale) { ApplyScaleBlock(NdVdDefaultBlock(GraphType), scale, Steps); }

PointFunction GraphNdVd::Points() const { return NdVdPoints(GraphType, TheCatalogueState().lineFlags); }
short GraphNdVd::XQuantityCode() const { return GraphTypeOf(GraphType).xQuantity; }
short GraphNdVd::YQuantityCode() const { return GraphTypeOf(GraphType).yQuantity; }
float GraphNdVd::MinZoomSpanX() const { return GraphTypeOf(GraphType).minSpanX; }
float GraphNdVd::MinZoomSpanY() const { return GraphTypeOf(GraphType).minSpanY; }

void GraphNdVd::ReadoutNames(std::string& xName, std::string& yName) const {
    xName = XAxisName();
    yName = YAxisName();
}

void GraphNdVd::DrawOverGrid(bool dense) {
    if (GraphType != 1) return;
    const StandardLineFlags& f = TheCatalogueState().lineFlags;
    // Labels need both flags and a dense grid, but the family lines below are drawn on type 1
    // either way.
    if (dense && f.IsNd && f.IsVd) {
        pct->SetForeColor(0xFF0000);
        for (const FamilyLabel& label : kFamilyLabels) {
            // A label that fails to print is skipped, so the remaining labels are still drawn.
            try {
                pct->SetCurrentX(label.V);
                pct->SetCurrentY(label.n);
                pct->Print(QString::fromLatin1(label.text), false);
            } catch (const std::exception&) {
            }
        }
    }
    DrawGlassFamilyLines(*pct, GlassFamilyPoints());
}

// The combo is hidden while the map is zoomed.
void GraphNdVd::ShowZoomedControls(bool zoomed) { cmbGraphType->setVisible(!zoomed); }

void GraphNdVd::LayoutExtraControls() {
    // The combo takes the resize control's top-left corner and keeps its own size.
    const TwipsRect r = ControlRect(zoomPan->comResize);
    const TwipsRect c = ControlRect(cmbGraphType);
    PlaceControl(cmbGraphType, r.left, r.top, c.width, c.height);
}

bool GraphNdVd::OtherGlassPoint(int cachePos, float& x, float& y) const {
    const GlassMapData& data = MapData();
    // Positions are 1-based; out of range, x and y are left unchanged.
    if (cachePos < 1 || cachePos > data.Count()) return false;
    // Where a flag is set the second glass's own catalogue values count; elsewhere its values at
    // the analysis wavelengths, which only its cache element holds.
    PlotValues v = data.values[static_cast<std::size_t>(cachePos - 1)];
    const GlassRecord& other = TheCatalogueState().otherGlass;
    const StandardLineFlags& f = TheCatalogueState().lineFlags;
    if (f.IsVd) {
        v.Vd = other.Vd;
        v.nFnC = Coordinate(other.nF_nC);
    }
    if (f.IsNd) v.nd = other.nd;
    const PointFunction p = Points();
    x = p.x(v);
    y = p.y(v);
    return true;
}

}  // namespace orv
