// The glass map window's markers and hover tip: the blinking crosses of the current and the
// second glass and the circles of the tagged glasses (child controls over the plot, so moving
// them never redraws it), the glass nearest a point, and the hover tip with its name in the
// main window's read-out.
#include "glassmaps/GlassMapWindow.h"

#include <algorithm>

#include <QTimer>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "glassmaps/GlassMapWindowParts.h"
#include "glassmaps/GlassMapsState.h"
#include "platform/db/DataControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "views/plot/PlotMarks.h"
#include "views/registry/ViewHost.h"

namespace orv {

using namespace mapwindow;

void GlassMapWindow::PlaceCross(QWidget* marker, bool known, float x, float y, const ScaleSet& scale) {
    if (known) {
        const MarkerPlace m = PlaceMarker(x, y, static_cast<float>(pct->ChildWidth(marker)),
                                          static_cast<float>(pct->ChildHeight(marker)), scale);
        if (m.inside) {
            marker->hide();
            pct->MoveChild(marker, m.left, m.top);
            marker->show();
            return;
        }
    }
    // Parked above the plot, out of sight; the blink keeps toggling it.
    const double above = scale.Top > 0 ? 1.1 * scale.Top : scale.Top + (scale.Top - scale.Bottom);
    pct->SetChildTop(marker, above);
}

// Returns false for a position outside the map data, leaving x and y unchanged.
bool GlassMapWindow::OtherGlassPoint(int cachePos, float& x, float& y) const {
    const GlassMapData& data = MapData();
    if (cachePos < 1 || cachePos > data.Count()) return false;
    x = m_points.x(data.values[static_cast<std::size_t>(cachePos - 1)]);
    y = m_points.y(data.values[static_cast<std::size_t>(cachePos - 1)]);
    return true;
}

// Coordinate functions are made here when no redraw has prepared them yet. The scale is applied so
// the crosses are placed in the same units the plot uses. A current glass outside the data parks
// its cross.
void GlassMapWindow::PlaceGlassMarkers(const ScaleSet& scale) {
    if (Host().MainWindowLoading() || !isVisible()) return;
    if (Kind->markersWaitForSelection && TheShellState().selectionChanging) return;
    if (!m_points.x) m_points = Points();
    const GlassMapData& data = MapData();
    ApplyPlotScale(*pct, scale);
    const int c = CurrentGlassCachePosition();
    const bool current = c >= 1 && c <= data.Count();
    float x = 0, y = 0;
    if (current) {
        x = m_points.x(data.values[static_cast<std::size_t>(c - 1)]);
        y = m_points.y(data.values[static_cast<std::size_t>(c - 1)]);
    }
    PlaceCross(pctPointer, current, x, y, scale);
    // A glass whose ID has no cache position parks the second cross.
    const int o = CachePositionOfGlass(TheCatalogueState().otherGlass.GlassID);
    const bool other = o >= 1 && OtherGlassPoint(o, x, y);
    PlaceCross(pctBookMark, other, x, y, scale);
}

// Each of the three circles is hidden first; an empty name marks an empty tag slot. The
// coordinates come from the tagged record itself, not from MapData.
void GlassMapWindow::PlaceTaggedGlassMarkers(const ScaleSet& scale) {
    if (!m_points.x) m_points = Points();
    ApplyPlotScale(*pct, scale);
    for (int s = 0; s < 3; ++s) {
        ShapeMarker* shape = shpTagGlass[s];
        const GlassRecord& tagged = TheCatalogueState().taggedGlasses[static_cast<std::size_t>(s)];
        shape->hide();
        if (tagged.GlassName.empty()) continue;
        const PlotValues v = PlotValuesOf(tagged);
        const MarkerPlace m = PlaceMarker(m_points.x(v), m_points.y(v), static_cast<float>(pct->ChildWidth(shape)),
                                          static_cast<float>(pct->ChildHeight(shape)), scale);
        if (!m.inside) continue;
        pct->MoveChild(shape, m.left, m.top);
        shape->show();
    }
}

// Flips each cross's visibility; a parked cross keeps flipping out of sight.
void GlassMapWindow::BlinkTimer() {
    pctPointer->setVisible(pctPointer->isHidden());
    pctBookMark->setVisible(pctBookMark->isHidden());
}

// --- Picking and the data range -----------------------------------------------------------------

std::int32_t GlassMapWindow::NearestGlassAt(float x, float y) const {
    // Searches the plotted arrays with the ids, so the match is in the current plotted axes.
    const GlassMapData& data = MapData();
    const int n = std::min(data.Count(), static_cast<int>(PlottedX.size()));
    return NearestGlass(PlottedX.data(), PlottedY.data(), data.ids.data(), n, x, y, CurrentScale);
}

// The timer is stopped first, so a hover shows its tip once. An id of 0 means no glass was found,
// and the tip is shown as empty. A glass missing from the map data returns without a tip. When the
// shell gives no tip text, the trimmed cached name is used instead. Any standard exception ends
// the hover silently.
void GlassMapWindow::HoverTimer() {
    Timer2->stop();
    try {
        const std::int32_t id = NearestGlassAt(m_mouse.HoverX(), m_mouse.HoverY());
        std::string tip, name;
        bool extrapolated = false;
        if (id != 0) {
            const int p = CachePositionOfGlass(id);
            const GlassMapData& data = MapData();
            if (p < 1 || p > data.Count()) return;
            const std::size_t k = static_cast<std::size_t>(p - 1);
            if (!TheShellPort().GlassTipText(p, PlottedX[k], PlottedY[k], XQuantityCode(), YQuantityCode(), tip, name))
                name = data.names[k].toStdString();
            extrapolated = m_points.Extrapolated(data.values[k]);
        }
        ShowHoverTip(*pct, id != 0, tip, name, extrapolated);
    } catch (const std::exception&) {
    }
}

}  // namespace orv
