// The glass maps at catalogue size, on a synthetic catalogue of 30,000 glasses with the program
// running: a full redraw of the n:V map at a plot of 1000 x 800 pixels with names off and on, the
// current glass moved (every map's red cross follows, no redraw) with the n:V and the three
// partial-dispersion maps open, and the rebuild of the plotted numbers after a new selection; a
// full redraw of the P(F,d):V and n:density maps (default options, then names and large spots)
// and the current glass moved with both of them open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchProgram.h"
#include "BenchReset.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "glassmaps/GlassMapsState.h"
#include "glassmaps/GlassMapWindow.h"
#include "glassmaps/GraphNdVd.h"
#include "platform/ui/PictureBox.h"
#include "services/info/HelpState.h"
#include "shell/mainwindow/AMain.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/MainShellPort.h"
#include "services/core/ShellState.h"
#include "views/style/HouseStyle.h"
#include "shell/mainwindow/MenuServices.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

void ResetProgram() {
    bench::ResetProgramKeepingFolder();
}

bool StartProgram(benchmark::State& state) {
    bench::EnsureApplication("bench_glassmaps");
    const fs::path home = bench::ProgramFolder("orvane_bench_glassmaps", 30000);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ResetProgram();
    InstallMainShellPort();
    OfferWindows(GlassMapsMenuWindows());
    if (!Main()) {
        state.SkipWithError("start-up failed");
        return false;
    }
    QApplication::processEvents();
    return true;
}

// Opens a map with its plot picture at 1000 x 800 pixels.
GlassMapWindow* OpenMap(int menuIndex, const char* formName) {
    GraphMenuCommand(menuIndex);
    QApplication::processEvents();
    auto* map = dynamic_cast<GlassMapWindow*>(OpenSingleWindow(formName));
    if (!map) return nullptr;
    map->resize(map->width() + 1000 - TestAccess::Parts<GlassMapWindow>(*map).pct->width(),
                map->height() + 800 - TestAccess::Parts<GlassMapWindow>(*map).pct->height());
    QApplication::processEvents();
    return map;
}

// Arg: glass names off (0) or on (1).
void BM_NdVdFullRedraw30k(benchmark::State& state) {
    if (!StartProgram(state)) return;
    TheShellState().glassNamesOption = state.range(0) != 0;
    TheShellState().largeSpotOption = false;
    GlassMapWindow* map = OpenMap(graphitem::NdVd, "GraphNdVd");
    if (!map) {
        state.SkipWithError("no map");
        return;
    }
    for (auto _ : state) map->RedrawPlot();
    state.counters["plot_w"] = TestAccess::Parts<GlassMapWindow>(*map).pct->width();
    state.counters["plot_h"] = TestAccess::Parts<GlassMapWindow>(*map).pct->height();
    state.counters["points"] = TestAccess::Parts<GlassPlotWindow>(*map).PointsDrawn;
    ResetProgram();
}
BENCHMARK(BM_NdVdFullRedraw30k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The current glass moved between two glasses through the selection, as a click or a finder
// does, with four maps open; redraws during the moves are counted (there must be none).
void BM_CurrentGlassMoveFourMaps30k(benchmark::State& state) {
    if (!StartProgram(state)) return;
    GlassMapWindow* maps[4] = {OpenMap(graphitem::NdVd, "GraphNdVd"), OpenMap(graphitem::PCsVd, "GraphPCsVd"),
                               OpenMap(graphitem::PdCVd, "GraphPdCVd"), OpenMap(graphitem::PgFVd, "GraphPgFVd")};
    for (GlassMapWindow* m : maps)
        if (!m) {
            state.SkipWithError("no map");
            return;
        }
    int redraws = 0;
    for (GlassMapWindow* m : maps) redraws -= TestAccess::Parts<PlotWindow>(*m).RedrawCount;
    const std::string ids[2] = {"1200", "25000"};
    int k = 0;
    for (auto _ : state) GoToGlassId(ids[k++ & 1]);
    for (GlassMapWindow* m : maps) redraws += TestAccess::Parts<PlotWindow>(*m).RedrawCount;
    state.counters["redraws"] = redraws;
    ResetProgram();
}
BENCHMARK(BM_CurrentGlassMoveFourMaps30k)->Unit(benchmark::kMillisecond);

// One marker placing on the n:V map.
void BM_MarkerMove30k(benchmark::State& state) {
    if (!StartProgram(state)) return;
    GlassMapWindow* map = OpenMap(graphitem::NdVd, "GraphNdVd");
    if (!map) {
        state.SkipWithError("no map");
        return;
    }
    for (auto _ : state) map->PlaceGlassMarkers(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale);
    ResetProgram();
}
BENCHMARK(BM_MarkerMove30k)->Unit(benchmark::kMicrosecond);

// The plotted numbers of a new selection of 30,000 glasses, built once for every open map.
void BM_MapDataRebuild30k(benchmark::State& state) {
    if (!StartProgram(state)) return;
    for (auto _ : state) {
        InvalidateMapData();
        benchmark::DoNotOptimize(FreshMapData().Count());
    }
    ResetProgram();
}
BENCHMARK(BM_MapDataRebuild30k)->Unit(benchmark::kMillisecond);

// Args: the map's menu item (17 P(F,d):V, 19 n:density); names and large spots off (0) or on (1).
void BM_PFdDensityFullRedraw30k(benchmark::State& state) {
    if (!StartProgram(state)) return;
    const bool options = state.range(1) != 0;
    TheShellState().glassNamesOption = options;
    TheShellState().largeSpotOption = options;
    const int item = static_cast<int>(state.range(0));
    GlassMapWindow* map = OpenMap(item, item == graphitem::PFdVd ? "GraphPFdVd" : "GraphNdDensity");
    if (!map) {
        state.SkipWithError("no map");
        return;
    }
    for (auto _ : state) map->RedrawPlot();
    state.counters["plot_w"] = TestAccess::Parts<GlassMapWindow>(*map).pct->width();
    state.counters["plot_h"] = TestAccess::Parts<GlassMapWindow>(*map).pct->height();
    state.counters["points"] = TestAccess::Parts<GlassPlotWindow>(*map).PointsDrawn;
    ResetProgram();
}
BENCHMARK(BM_PFdDensityFullRedraw30k)
    ->Args({graphitem::PFdVd, 0})
    ->Args({graphitem::PFdVd, 1})
    ->Args({graphitem::NdDensity, 0})
    ->Args({graphitem::NdDensity, 1})
    ->Unit(benchmark::kMillisecond);

// The current glass moved between two glasses through the selection, as a click on a map does,
// with both maps open.
void BM_CurrentGlassMovePFdDensity30k(benchmark::State& state) {
    if (!StartProgram(state)) return;
    GlassMapWindow* maps[2] = {OpenMap(graphitem::PFdVd, "GraphPFdVd"),
                               OpenMap(graphitem::NdDensity, "GraphNdDensity")};
    for (GlassMapWindow* m : maps)
        if (!m) {
            state.SkipWithError("no map");
            return;
        }
    int redraws = 0;
    for (GlassMapWindow* m : maps) redraws -= TestAccess::Parts<PlotWindow>(*m).RedrawCount;
    // Two glasses of the selection, far apart in it.
    const std::int32_t ids[2] = {TheCatalogueState().glassCache.GlassIdAt(1200),
                                 TheCatalogueState().glassCache.GlassIdAt(25000)};
    int k = 0;
    long moved = 0;
    for (auto _ : state) {
        const std::int32_t id = ids[k++ & 1];
        GoToGlassInSelection(id);
        moved += TheCatalogueState().currentGlass.GlassID == id;
    }
    for (GlassMapWindow* m : maps) redraws += TestAccess::Parts<PlotWindow>(*m).RedrawCount;
    state.counters["redraws"] = redraws;
    state.counters["moved_share"] = static_cast<double>(moved) / static_cast<double>(state.iterations());
    ResetProgram();
}
BENCHMARK(BM_CurrentGlassMovePFdDensity30k)->Unit(benchmark::kMillisecond);

}  // namespace
