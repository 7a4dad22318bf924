// The custom plot at catalogue size, on a synthetic catalogue of 30,000 glasses with the program
// running and the plot picture at 1000 x 800 pixels: a full redraw (names off and on, small and
// large spots) of the default axes, the same with the plotted numbers rebuilt first (as a new
// selection, new axes or new wavelengths do) for n : V and for a transmittance, and the current
// glass moved between two glasses with the plot open (its red cross follows, no redraw; counted).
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
#include "customplot/CustomPlotService.h"
#include "customplot/CustomPlotData.h"
#include "customplot/CustomPlotWindow.h"
#include "platform/ui/PictureBox.h"
#include "services/core/ShellState.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "customplot/CustomPlotMenuWindows.h"
#include "shell/mainwindow/Orvane.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

void ResetProgram() {
    bench::ResetProgramKeepingFolder();
}

bool StartProgram(benchmark::State& state) {
    bench::EnsureApplication("bench_customplot");
    const fs::path home = bench::ProgramFolder("orvane_bench_customplot", 30000);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ResetProgram();
    InstallMainShellPort();
    OfferWindows(CustomPlotMenuWindows());
    if (!Main()) {
        state.SkipWithError("start-up failed");
        return false;
    }
    QApplication::processEvents();
    return true;
}

// Opens the plot with its picture at 1000 x 800 pixels.
CustomPlotWindow* OpenPlot() {
    GraphMenuCommand(graphitem::CustomPlot);
    QApplication::processEvents();
    auto* w = dynamic_cast<CustomPlotWindow*>(OpenSingleWindow("GraphCustom"));
    if (!w) return nullptr;
    w->resize(w->width() + 1000 - TestAccess::Parts(*w).pctCustom->width(),
              w->height() + 800 - TestAccess::Parts(*w).pctCustom->height());
    QApplication::processEvents();
    return w;
}

// Args: glass names off (0) or on (1); small (0) or large (1) spots.
void BM_CustomFullRedraw30k(benchmark::State& state) {
    if (!StartProgram(state)) return;
    TheShellState().glassNamesOption = state.range(0) != 0;
    TheShellState().largeSpotOption = state.range(1) != 0;
    CustomPlotWindow* w = OpenPlot();
    if (!w) {
        state.SkipWithError("no plot");
        return;
    }
    // The default axes, whatever an earlier run stored.
    w->SetAxisX(PlotAxisSpec{0, 6, 10.0f, false});
    w->SetAxisY(PlotAxisSpec{3, 6, 10.0f, false});
    for (auto _ : state) w->RedrawPlot();
    state.counters["plot_w"] = TestAccess::Parts(*w).pctCustom->width();
    state.counters["plot_h"] = TestAccess::Parts(*w).pctCustom->height();
    state.counters["points"] = TestAccess::Parts<GlassPlotWindow>(*w).PointsDrawn;
    ResetProgram();
}
BENCHMARK(BM_CustomFullRedraw30k)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

// The plotted numbers rebuilt, then the redraw (names off, small spots). Arg: the horizontal quantity (0 n, 10 internal
// transmittance, which reads whole records).
void BM_CustomRebuildAndRedraw30k(benchmark::State& state) {
    if (!StartProgram(state)) return;
    TheShellState().glassNamesOption = false;
    TheShellState().largeSpotOption = false;
    CustomPlotWindow* w = OpenPlot();
    if (!w) {
        state.SkipWithError("no plot");
        return;
    }
    w->SetAxisX(PlotAxisSpec{static_cast<short>(state.range(0)), 6, 10.0f, false});
    w->SetAxisY(PlotAxisSpec{3, 6, 10.0f, false});
    for (auto _ : state) {
        TestAccess::Parts(*w).DataStale = true;
        w->RedrawPlot();
    }
    state.counters["points"] = TestAccess::Parts<GlassPlotWindow>(*w).PointsDrawn;
    ResetProgram();
}
BENCHMARK(BM_CustomRebuildAndRedraw30k)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

// The plotted numbers alone, as a new selection or new axes build them. Arg: the horizontal
// quantity (0 n, 10 internal transmittance).
void BM_CustomDataBuild30k(benchmark::State& state) {
    if (!StartProgram(state)) return;
    const PlotAxisSpec x{static_cast<short>(state.range(0)), 6, 10.0f, false};
    const PlotAxisSpec y{3, 6, 10.0f, false};
    CustomPlotData data;
    for (auto _ : state) {
        data.Build(x, y);
        benchmark::DoNotOptimize(data.Count());
    }
    ResetProgram();
}
BENCHMARK(BM_CustomDataBuild30k)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

// The current glass moved between two glasses far apart in the selection, with the plot open;
// redraws during the moves are counted (there must be none).
void BM_CurrentGlassMoveCustom30k(benchmark::State& state) {
    if (!StartProgram(state)) return;
    TheShellState().glassNamesOption = false;
    CustomPlotWindow* w = OpenPlot();
    if (!w) {
        state.SkipWithError("no plot");
        return;
    }
    const int before = TestAccess::Parts<PlotWindow>(*w).RedrawCount;
    const std::int32_t ids[2] = {TheCatalogueState().glassCache.GlassIdAt(1200),
                                 TheCatalogueState().glassCache.GlassIdAt(25000)};
    int k = 0;
    long moved = 0;
    for (auto _ : state) {
        const std::int32_t id = ids[k++ & 1];
        GoToGlassInSelection(id);
        moved += TheCatalogueState().currentGlass.GlassID == id;
    }
    state.counters["redraws"] = TestAccess::Parts<PlotWindow>(*w).RedrawCount - before;
    state.counters["moved_share"] = static_cast<double>(moved) / static_cast<double>(state.iterations());
    ResetProgram();
}
BENCHMARK(BM_CurrentGlassMoveCustom30k)->Unit(benchmark::kMillisecond);

}  // namespace
