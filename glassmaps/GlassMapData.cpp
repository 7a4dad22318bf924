#include "glassmaps/GlassMapData.h"

#include <limits>
#include <string>

#include "catalogue/CatalogueState.h"
#include "views/style/PlotColours.h"

namespace orv {

namespace {

// The values derived at the analysis wavelengths: a whole record and the cache's derived values
// name them alike.
template <class Derived>
void SetDerived(PlotValues& v, const Derived& d) {
    v.nMid = d.nMid;
    v.VAnalysis = d.VAnalysis;
    v.PFd = d.PFd;
    v.P = {d.P0, d.P1, d.P2, d.P3};
    v.within = d.WithinData;
}

}  // namespace

float Coordinate(float v) { return HasValue(v) ? v : std::numeric_limits<float>::quiet_NaN(); }
double Coordinate(double v) { return HasValue(v) ? v : std::numeric_limits<double>::quiet_NaN(); }

PlotValues PlotValuesOf(const GlassRecord& g) {
    PlotValues v;
    v.nd = g.nd;
    v.Vd = g.Vd;
    v.nFnC = Coordinate(g.nF_nC);
    v.density = Coordinate(g.density);
    v.PCs = Coordinate(g.PCs);
    v.PdC = Coordinate(g.PdC);
    v.PgF = Coordinate(g.PgF);
    SetDerived(v, g);
    return v;
}

void GlassMapData::Clear() {
    values.clear();
    ids.clear();
    colours.clear();
    names.clear();
}

namespace {

// One catalogue column of every glass into a member of every glass's plotted values; with
// `optional`, a value the glass lacks as NaN.
template <class T, class To>
void ReadInto(const GlassCache& cache, T GlassRecord::*field, To PlotValues::*to, std::vector<PlotValues>& values,
              std::vector<T>& column, bool optional = true) {
    cache.ReadColumn(field, column);
    for (std::size_t k = 0; k < values.size(); ++k) values[k].*to = optional ? Coordinate(column[k]) : column[k];
}


}  // namespace

// The catalogue values a coordinate is made of, read a column at a time; the derived values,
// identifiers and names as the cache keeps them.
void GlassMapData::Build() {
    const GlassCache& cache = TheCatalogueState().glassCache;
    const int n = cache.Count();
    Clear();
    values.resize(static_cast<std::size_t>(n));
    std::vector<float> singles;
    ReadInto(cache, &GlassRecord::nd, &PlotValues::nd, values, singles, false);
    ReadInto(cache, &GlassRecord::Vd, &PlotValues::Vd, values, singles, false);
    ReadInto(cache, &GlassRecord::nF_nC, &PlotValues::nFnC, values, singles);
    ReadInto(cache, &GlassRecord::density, &PlotValues::density, values, singles);
    std::vector<double> doubles;
    ReadInto(cache, &GlassRecord::PCs, &PlotValues::PCs, values, doubles);
    ReadInto(cache, &GlassRecord::PdC, &PlotValues::PdC, values, doubles);
    ReadInto(cache, &GlassRecord::PgF, &PlotValues::PgF, values, doubles);
    ids.resize(static_cast<std::size_t>(n));
    names.resize(static_cast<std::size_t>(n));
    for (int pos = 1; pos <= n; ++pos) {
        const std::size_t k = static_cast<std::size_t>(pos - 1);
        SetDerived(values[k], cache.Derived(pos));
        ids[k] = cache.GlassIdAt(pos);
        const std::string_view name = cache.NameAt(pos);
        names[k] = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).trimmed();
    }
    FillGlassPlotColours(cache, colours);
}

}  // namespace orv
