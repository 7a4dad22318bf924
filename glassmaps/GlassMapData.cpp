#include "glassmaps/GlassMapData.h"

#include "catalogue/CatalogueState.h"
#include "views/style/PlotColours.h"

namespace orv {

PlotValues PlotValuesOf(const GlassRecord& g) {
    PlotValues v;
    v.nd = g.nd;
    v.Vd = g.Vd;
    v.nFnC = g.nF_nC;
    v.density = g.density;
    v.nMid = g.nMid;
    v.VAnalysis = g.VAnalysis;
    v.PCs = g.PCs;
    v.PdC = g.PdC;
    v.PFd = g.PFd;
    v.PgF = g.PgF;
    v.P = {g.P0, g.P1, g.P2, g.P3};
    v.within = g.WithinData;
    return v;
}

void GlassMapData::Clear() {
    values.clear();
    ids.clear();
    colours.clear();
    names.clear();
}

void GlassMapData::Build() {
    const GlassCache& cache = Catalogue().glassCache;
    const int n = cache.Count();
    Clear();
    values.reserve(static_cast<std::size_t>(n));
    ids.reserve(static_cast<std::size_t>(n));
    colours.reserve(static_cast<std::size_t>(n));
    names.reserve(static_cast<std::size_t>(n));
    for (int pos = 1; pos <= n; ++pos) {
        const GlassRecord glass = cache.Record(pos);
        values.push_back(PlotValuesOf(glass));
        ids.push_back(glass.GlassID);
        colours.push_back(GlassPlotColour(glass));
        names.push_back(QString::fromStdString(glass.GlassName).trimmed());
    }
}

}  // namespace orv
