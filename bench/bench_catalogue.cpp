#include <benchmark/benchmark.h>
#include <string>
#include <vector>
#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "catalogue/SpectralLines.h"

namespace {

using orv::GlassRecord;

// A glass of each formula code with typical coefficients; variant shifts them slightly so that
// a large synthetic catalogue holds no two equal glasses.
GlassRecord SampleGlass(int code, int variant) {
    GlassRecord g;
    g.GlassID = variant + 1;
    // By appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "G" + std::string&&.
    g.GlassName = std::string("G").append(std::to_string(variant));
    g.Source = "BENCH";
    const double s = 1.0 + 1e-5 * (variant % 1000);
    switch (code) {
        case 0:
            g.PolyType = "Sel";
            g.C = {1.03961212 * s, 0.231792344, 1.01046945, 0.00600069867, 0.0200179144, 103.560653};
            break;
        case 1:
            g.PolyType = "Sch";
            g.C = {2.2718929 * s, -1.0108077e-2, 1.0592509e-2, 2.0816965e-4, -7.6472538e-6, 4.9240991e-7};
            break;
        case 2:
            g.PolyType = "Scx";
            g.C = {1e-8, 4.9240991e-7, -7.6472538e-6, 2.0816965e-4, 1.0592509e-2, 2.2718929 * s,
                   -1.0108077e-2, -2e-4, 3e-5, -1e-6};
            break;
        default:
            g.PolyType = "Cau";
            g.C = {2.25 * s, 0.0125, 0.00025};
            break;
    }
    return g;
}

// One index at each of the 24 standard lines per iteration.
void BM_RefractiveIndex(benchmark::State& state) {
    orv::ResetCatalogue();
    orv::BuildLineTables();
    const GlassRecord glass = SampleGlass(static_cast<int>(state.range(0)), 0);
    const orv::LineTable& lines = orv::TheCatalogueState().lineTable;
    for (auto _ : state) {
        for (const orv::SpectralLine& line : lines) benchmark::DoNotOptimize(orv::RefractiveIndex(line, glass));
    }
    state.SetItemsProcessed(state.iterations() * 24);
    state.SetLabel(glass.PolyType);
}
BENCHMARK(BM_RefractiveIndex)->DenseRange(0, 3);

// The five indices at the analysis wavelengths of every glass of a 30,000-glass catalogue, the
// work of a recomputation after the wavelengths change.
void BM_AnalysisIndices30k(benchmark::State& state) {
    orv::ResetCatalogue();
    orv::BuildLineTables();
    std::vector<GlassRecord> glasses;
    glasses.reserve(30000);
    for (int i = 0; i < 30000; ++i) glasses.push_back(SampleGlass(i % 4, i));
    const orv::AnalysisWavelengths& a = orv::TheCatalogueState().analysis;
    for (auto _ : state) {
        for (const GlassRecord& g : glasses) {
            benchmark::DoNotOptimize(orv::RefractiveIndex(a.VLong, g));
            benchmark::DoNotOptimize(orv::RefractiveIndex(a.Long, g));
            benchmark::DoNotOptimize(orv::RefractiveIndex(a.Mid, g));
            benchmark::DoNotOptimize(orv::RefractiveIndex(a.Short, g));
            benchmark::DoNotOptimize(orv::RefractiveIndex(a.VShort, g));
        }
    }
    state.SetItemsProcessed(state.iterations() * 30000 * 5);
}
BENCHMARK(BM_AnalysisIndices30k)->Unit(benchmark::kMillisecond);

}  // namespace
