/*
 * Builds the custom plot's per-glass arrays from the catalogue's glass cache. Each glass is
 * evaluated on a scratch GlassRecord. When both axes read only bulk columns, the seven columns are
 * read once and copied row by row with the derived values. Otherwise each whole record is fetched.
 * Colours are filled last by a separate call.
 */
#include "customplot/CustomPlotData.h"

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/CatalogueState.h"
#include "views/style/PlotColours.h"

namespace orv {

// The inclusive range param::Index to param::Density marks the quantities whose inputs Columns
// holds.
bool ReadsColumnsOnly(int quantity) { return quantity >= param::Index && quantity <= param::Density; }

void CustomPlotData::Clear() {
    xs.clear();
    ys.clear();
    xDefined.clear();
    yDefined.clear();
    extrapolated.clear();
    ids.clear();
    colours.clear();
    names.clear();
}

namespace {

// The catalogue columns the quantities 0 to 9 read, a column at a time.
struct Columns {
    std::vector<float> nd, Vd, nFnC, density;
    std::vector<double> PCs, PdC, PgF;

    // Each column is read once for the whole cache; Fill then copies row k, so every vector needs
    // at least Count entries.
    explicit Columns(const GlassCache& cache) {
        cache.ReadColumn(&GlassRecord::nd, nd);
        cache.ReadColumn(&GlassRecord::Vd, Vd);
        cache.ReadColumn(&GlassRecord::nF_nC, nFnC);
        cache.ReadColumn(&GlassRecord::density, density);
        cache.ReadColumn(&GlassRecord::PCs, PCs);
        cache.ReadColumn(&GlassRecord::PdC, PdC);
        cache.ReadColumn(&GlassRecord::PgF, PgF);
    }
    void Fill(std::size_t k, GlassRecord& g) const {
        g.nd = nd[k];
        g.Vd = Vd[k];
        g.nF_nC = nFnC[k];
        g.density = density[k];
        g.PCs = PCs[k];
        g.PdC = PdC[k];
        g.PgF = PgF[k];
    }
};


}  // namespace

void CustomPlotData::Build(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis) {
    const GlassCache& cache = TheCatalogueState().glassCache;
    const int n = cache.Count();
    const std::size_t size = static_cast<std::size_t>(n);
    Clear();
    xs.resize(size);
    ys.resize(size);
    xDefined.resize(size);
    yDefined.resize(size);
    extrapolated.resize(size);
    ids.resize(size);
    names.resize(size);
    // Both axes must qualify, because a single scratch record feeds both evaluations.
    const bool columns = ReadsColumnsOnly(xAxis.nAxisType) && ReadsColumnsOnly(yAxis.nAxisType);
    std::optional<Columns> read;
    if (columns) read.emplace(cache);
    GlassRecord scratch;
    // Cache positions start at 1 and arrays at 0: position 1 is element 0.
    for (int pos = 1; pos <= n; ++pos) {
        const std::size_t k = static_cast<std::size_t>(pos - 1);
        const DerivedGlassValues derived = cache.Derived(pos);
        if (columns) {
            read->Fill(k, scratch);
            derived.CopyTo(scratch);
        } else {
            scratch = cache.Record(pos);
        }
        bool defined = false;
        xs[k] = ParamValue(xAxis, scratch, defined);
        xDefined[k] = defined ? 1 : 0;
        ys[k] = ParamValue(yAxis, scratch, defined);
        yDefined[k] = defined ? 1 : 0;
        // A glass counts as extrapolated when either WithinData entry differs from −1.
        extrapolated[k] = derived.WithinData[0] != -1 || derived.WithinData[1] != -1 ? 1 : 0;
        ids[k] = cache.GlassIdAt(pos);
        const std::string_view name = cache.NameAt(pos);
        names[k] = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).trimmed();
    }
    // colours is not resized above; its length comes from FillGlassPlotColours.
    FillGlassPlotColours(cache, colours);
}

}  // namespace orv
