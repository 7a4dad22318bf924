// The wavelength graphs: one full redraw of the index graph at 1920 x 1080 with the factory grid
// and with the finest grid the Scales dialog lets through, one mouse move (read-out and
// cross-hair) on the index graph and on the total transmittance graph, and one move of the
// current glass with a window of every view type the program provides open, on a 30,000-glass
// catalogue.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchProgram.h"
#include "bench/BenchReset.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/SpectralLines.h"
#include "platform/ui/PictureBox.h"
#include "services/info/HelpState.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/Orvane.h"
#include "tables/TablesMenuWindows.h"
#include "wavegraphs/WaveGraphsMenuWindows.h"
#include "shell/mainwindow/MainShellPort.h"
#include "services/core/ShellState.h"
#include "views/style/HouseStyle.h"
#include "views/plot/PlotScales.h"
#include "views/registry/ViewRegistry.h"
#include "views/registry/ViewsState.h"
#include "wavegraphs/IndexGraphs.h"
#include "wavegraphs/TransmissionGraphs.h"
#include "wavegraphs/WaveGraphsState.h"
#include "shell/mainwindow/MenuServices.h"
#include "tests/support/TestAccess.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

GlassRecord Bk7() {
    GlassRecord g;
    g.GlassID = 3;
    g.GlassName = "N-BK7";
    g.Source = "SCHOTT";
    g.PolyType = "Sel";
    const double c[6] = {1.03961212, 0.231792344, 1.01046945, 0.00600069867, 0.0200179144, 103.560653};
    for (int k = 0; k < 6; ++k) g.C[static_cast<std::size_t>(k)] = c[k];
    g.CC = "33/29";
    g.IndexWvMax = 2325.0f;
    return g;
}

TransmissionCurve Bk7Transmission() {
    std::vector<TransmissionPoint> points;
    for (int nm : {290, 300, 310, 320, 334, 350, 365, 370, 380, 390, 400, 405, 420, 436, 460, 500, 546, 580, 620,
                   660, 700, 1060, 1530, 1970, 2325, 2500})
        points.push_back({static_cast<float>(nm), nm < 400 ? 0.4f * std::exp(-(nm - 290) / 20.0f) : 0.0002f});
    return TransmissionCurve(std::move(points));
}

// A graph window on its own, shown at 1920 x 1080 on the current glass N-BK7 with a tag in each
// slot.
struct GraphSetting {
    GraphSetting() {
        bench::EnsureApplication("bench_wavegraphs");
        ResetCatalogue();
        BuildLineTables();
        InitPlotScales();
        ResetWaveGraphs();
        CatalogueState& c = TheCatalogueState();
        c.currentGlass = Bk7();
        c.currentTransmission = Bk7Transmission();
        for (std::size_t s = 0; s < 3; ++s) {
            c.taggedGlasses[s] = Bk7();
            c.taggedGlasses[s].GlassName = "TAG " + std::to_string(s);
            c.taggedGlasses[s].C[0] += 0.05 * static_cast<double>(s + 1);
            c.taggedTransmission[s] = Bk7Transmission();
        }
        TheShellState().glassNamesOption = true;
    }
};

template <class Graph>
struct StandaloneGraph : GraphSetting {
    StandaloneGraph() {
        window.Display(nullptr, 1);
        window.resize(1920, 1080);
        QApplication::processEvents();
    }
    ~StandaloneGraph() {
        // The unload deletes the window.
        window.ForceUnload();
        QApplication::processEvents();
        ResetCatalogue();
    }
    Graph& window = *new Graph;
};

// Arg 0: the factory grid (250 nm, 0.1); arg 1: the finest grid the dialog takes (any step above 0).
void BM_IndexGraphRedraw1080p(benchmark::State& state) {
    auto* g = new StandaloneGraph<GraphNWave>;
    if (state.range(0) == 1) {
        TestAccess::Parts<WaveGraph>(g->window).Steps = GridSteps{1e-4f, 2e-5f, 1e-7f, 2e-8f};
    }
    for (auto _ : state) {
        g->window.RedrawPlot();
        QApplication::processEvents();  // the picture's repaint from its image
    }
    state.counters["picture_px"] = TestAccess::Parts<WaveGraph>(g->window).pctGraph->InnerWidthPixels() *
                                   TestAccess::Parts<WaveGraph>(g->window).pctGraph->InnerHeightPixels();
    delete g;
}
BENCHMARK(BM_IndexGraphRedraw1080p)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The pointer moving across the plot: read-out texts and cross-hair, no redraw of the plot; the
// repaint of the cross-hair's lines is counted.
template <class Graph>
void MouseMoves(benchmark::State& state, double y) {
    auto* g = new StandaloneGraph<Graph>;
    double x = 300.0;
    for (auto _ : state) {
        x = x > 2400.0 ? 300.0 : x + 7.3;
        g->window.PlotMouseMove(0, 0, x, y);
        QApplication::processEvents();
    }
    delete g;
}

void BM_IndexGraphMouseMove(benchmark::State& state) { MouseMoves<GraphNWave>(state, 1.5); }
BENCHMARK(BM_IndexGraphMouseMove)->Unit(benchmark::kMicrosecond);

void BM_TotalTransmittanceMouseMove(benchmark::State& state) { MouseMoves<GraphTotTran>(state, 50.0); }
BENCHMARK(BM_TotalTransmittanceMouseMove)->Unit(benchmark::kMicrosecond);

// The whole program on a synthetic catalogue: one window of every view type it provides (the five
// graphs and the tables built so far), then the current glass moved from glass to glass as the
// main window's navigation does; each move reloads the glass and notifies every view.
void BM_CurrentGlassMoveWithEveryViewOpen(benchmark::State& state) {
    bench::EnsureApplication("bench_wavegraphs");
    const int glasses = static_cast<int>(state.range(0));
    const fs::path home = bench::ProgramFolder("orvane_bench_startup", glasses);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    bench::ResetProgramKeepingFolder();
    InstallMainShellPort();
    OfferWindows(TablesMenuWindows());
    OfferWindows(WaveGraphsMenuWindows());
    if (!Main()) {
        state.SkipWithError("start-up failed");
        return;
    }
    QApplication::processEvents();
    int open = 0;
    for (int type = kFirstViewType; type <= kLastViewType; ++type) {
        FormsRegistry().ManageForms(type);
        open += FormsRegistry().CountFormsType(static_cast<short>(type));
    }
    QApplication::processEvents();
    const int count = TheCatalogueState().selectionSize;
    int pos = 1;
    for (auto _ : state) {
        pos = pos >= count ? 1 : pos + 1;
        GoToGlassId(std::to_string(TheCatalogueState().glassCache.Record(pos).GlassID));
    }
    state.counters["views_open"] = open;
    state.counters["glasses"] = count;
    delete MainWindow();
    ResetShell();
    ResetCatalogue();
}
BENCHMARK(BM_CurrentGlassMoveWithEveryViewOpen)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
