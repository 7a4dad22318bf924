// The melt predictor window on a move of the current glass: the 40 predictions recomputed for the
// new glass and written into the grid (the work of its Update notice). And a move of the
// current glass through a 30,000-glass catalogue with three windows of each per-glass table type
// (6 to 12) open, from the move to every table refilled.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>
#include <QApplication>

#include "BenchApp.h"
#include "BenchProgram.h"
#include "BenchReset.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "services/info/HelpState.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "tables/TablesMenuWindows.h"
#include "shell/mainwindow/MainShellPort.h"
#include "services/core/ShellState.h"
#include "views/style/HouseStyle.h"
#include "views/registry/RegistryView.h"
#include "views/registry/ViewRegistry.h"
#include "catalogue/SpectralLines.h"
#include "tables/TableMelt.h"
#include "tables/TablesState.h"
#include "shell/mainwindow/MenuServices.h"

namespace {

void EnsureApp() { orv::bench::EnsureOffscreenApp<QApplication>("bench_tables"); }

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
    orv::CatalogueState& cat = orv::TheCatalogueState();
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

namespace {

void ResetProgram() {
    orv::bench::ResetProgramKeepingFolder();
}

}  // namespace

// Types 6 to 12 and the Tables menu item of each.
static void BM_CurrentGlassMoveWithTablesOpen(benchmark::State& state) {
    orv::bench::EnsureApplication("bench_tables");
    const int glasses = static_cast<int>(state.range(0));
    const auto home = orv::bench::ProgramFolder("orvane_bench_tables", glasses);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ResetProgram();
    if (!orv::Main()) {
        state.SkipWithError("start-up failed");
        return;
    }
    orv::InstallMainShellPort();
    orv::OfferWindows(orv::TablesMenuWindows());
    QApplication::processEvents();
    namespace item = orv::tableitem;
    const int items[] = {item::RefractiveIndices, item::IndicesWaveband, item::DispersionConstants,
                         item::PartialDispersion, item::Transmittance,   item::TemperatureCoefficients,
                         item::OtherProperties};
    const int perType = static_cast<int>(state.range(1));
    const int firstType = state.range(2) == 0 ? 6 : static_cast<int>(state.range(2));
    const int lastType = state.range(2) == 0 ? 12 : std::max(firstType, static_cast<int>(state.range(3)));
    for (int type = firstType; type <= lastType && perType > 0; ++type) {
        orv::TableMenuCommand(items[type - 6]);
        for (int copy = 1; copy < perType; ++copy)
            orv::FormsRegistry().Node(type).Group().ItemFInt(1)->Clone();
    }
    QApplication::processEvents();
    int open = 0;
    for (int type = 6; type <= 12; ++type) open += orv::FormsRegistry().CountFormsType(type);
    // Back and forth between two glasses, or on through glasses not shown before (every text new
    // to the tables).
    const orv::GlassCache& cache = orv::TheCatalogueState().glassCache;
    std::vector<std::string> ids{std::to_string(cache.Record(1).GlassID),
                                 std::to_string(cache.Record(cache.Count() / 2).GlassID)};
    if (state.range(4) != 0) {
        ids.clear();
        const int count = static_cast<int>(cache.Count());
        for (int i = 0; i < 200; ++i) ids.push_back(std::to_string(cache.Record(1 + (i * 7919) % count).GlassID));
    }
    std::size_t next = 0;
    double fillMs = 0.0;
    for (auto _ : state) {
        const std::string& id = ids[next++ % ids.size()];
        const auto start = std::chrono::steady_clock::now();
        orv::GoToGlassId(id);
        fillMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The repaint of every window that changed.
        QApplication::processEvents();
    }
    // The share of the move itself (every table refilled), before the repaint.
    state.counters["move_fill_ms"] = fillMs / static_cast<double>(state.iterations());
    state.counters["tables_open"] = open;
    state.counters["glasses"] = orv::TheCatalogueState().selectionSize;
    ResetProgram();
}
// Arguments: glasses, windows of each table type (0 gives the move without tables), the first
// type opened (0: all seven), the last (0: the first alone), and 1 to move on through glasses not
// shown before rather than back and forth between two.
BENCHMARK(BM_CurrentGlassMoveWithTablesOpen)
    ->Args({30000, 0, 0, 0, 0})
    ->Args({30000, 3, 0, 0, 0})
    ->Args({30000, 3, 0, 0, 1})
    ->Args({30000, 3, 6, 8, 0})
    ->Args({30000, 3, 6, 0, 0})
    ->Args({30000, 3, 7, 0, 0})
    ->Args({30000, 3, 8, 0, 0})
    ->Args({30000, 3, 9, 0, 0})
    ->Args({30000, 3, 10, 0, 0})
    ->Args({30000, 3, 11, 0, 0})
    ->Args({30000, 3, 12, 0, 0})
    ->Args({50000, 1, 12, 0, 0})
    ->Unit(benchmark::kMillisecond)->Iterations(40);
