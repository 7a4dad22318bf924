// The melt predictor window on a move of the current glass: the 40 predictions recomputed for the
// new glass and written into the grid (the work of the "UpdateMeltTable" notice).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <QApplication>

#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "tables/TableMelt.h"
#include "tables/TablesState.h"

namespace {

void EnsureApp() {
    static int argc = 1;
    static char name[] = "bench_tables";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    (void)app;
}

orv::GlassRecord Sellmeier(const std::string& name, std::initializer_list<double> c) {
    orv::GlassRecord g;
    g.GlassName = name;
    g.Source = "SCHOTT";
    g.PolyType = "Sel";
    int k = 0;
    for (double v : c) g.C[k++] = v;
    g.IndexWvMin = 310.0f;
    return g;
}

}  // namespace

static void BM_MeltTableOnGlassMove(benchmark::State& state) {
    EnsureApp();
    orv::ResetCatalogue();
    orv::BuildLineTables();
    orv::CatalogueState& cat = orv::Catalogue();
    cat.referenceGlasses[0] =
        Sellmeier("K7", {1.1273555, 0.124412303, 0.827100531, 0.00720341707, 0.0269835916, 100.384588});
    cat.referenceGlasses[1] =
        Sellmeier("F2", {1.34533359, 0.209073176, 0.937357162, 0.00997743871, 0.0470450767, 111.886764});
    const orv::GlassRecord glasses[2] = {
        Sellmeier("N-BK7", {1.03961212, 0.231792344, 1.01046945, 0.00600069867, 0.0200179144, 103.560653}),
        cat.referenceGlasses[1]};
    cat.currentGlass = glasses[0];
    orv::ResetTables();
    orv::TableMelt window;
    window.EnsureLoaded();
    int i = 0;
    for (auto _ : state) {
        cat.currentGlass = glasses[++i & 1];
        window.ComputeMeltTable();
    }
    orv::ResetTables();
    orv::ResetCatalogue();
}
BENCHMARK(BM_MeltTableOnGlassMove)->Unit(benchmark::kMicrosecond);
