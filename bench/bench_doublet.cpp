// The doublet designer on synthetic catalogues of 3,000 and 30,000 glasses, the whole catalogue
// selected: a Search (the old pairs deleted and the new ones stored in one transaction, the pair
// list put together from the rows held in memory, the list and its first row as the candidate), a
// click on a row of the list, a Re-Sort by three keys with all six column groups shown, a column
// group ticked or unticked; and the doublet focal-length graph: a full redraw and a mouse move
// over its plot.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchProgram.h"
#include "BenchReset.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "doublet/Achromat.h"
#include "doublet/DoubletState.h"
#include "doublet/GraphDoublet.h"
#include <QCheckBox>

#include "platform/ui/Controls.h"
#include "platform/ui/SpreadGrid.h"
#include "services/core/ShellState.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/Orvane.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

void ResetProgram() {
    bench::ResetProgramKeepingFolder();
}

bool StartProgram(benchmark::State& state, int glasses) {
    bench::EnsureApplication("bench_doublet");
    const fs::path home = bench::ProgramFolder("orvane_bench_doublet", glasses);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ResetProgram();
    InstallMainShellPort();
    bench::AnswerBoxesByDefault();
    if (!Main()) {
        state.SkipWithError("start-up failed");
        return false;
    }
    QApplication::processEvents();
    return true;
}

// The designer, shown without its modal loop so that its buttons can be pressed from here.
Achromat* OpenDesigner() {
    auto* d = new Achromat(MainWindow());
    d->EnsureLoaded();
    d->show();
    QApplication::processEvents();
    TestAccess::Parts(*d).txtK->SetText("1");
    return d;
}

void BM_DoubletSearch(benchmark::State& state) {
    const int glasses = static_cast<int>(state.range(0));
    if (!StartProgram(state, glasses)) return;
    Achromat* d = OpenDesigner();
    for (auto _ : state) {
        d->CommClick(Achromat::Search);
        benchmark::DoNotOptimize(TheDoubletDesignerState().pairCount);
    }
    if (!GetDoubletPairsValid()) state.SkipWithError("the search failed");
    state.counters["selected"] = TheCatalogueState().selectionSize;
    state.counters["pairs"] = TheDoubletDesignerState().pairCount;
    delete d;
    ResetProgram();
}
BENCHMARK(BM_DoubletSearch)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DoubletRowClick(benchmark::State& state) {
    const int glasses = static_cast<int>(state.range(0));
    if (!StartProgram(state, glasses)) return;
    Achromat* d = OpenDesigner();
    d->CommClick(Achromat::Search);
    const int rows = TestAccess::Parts(*d).ss->MaxRows();
    int row = 1;
    for (auto _ : state) {
        d->GridClick(1, row);
        row = row % rows + 1;
        benchmark::DoNotOptimize(TheDoubletDesignerState().pickedRow);
    }
    state.counters["rows"] = rows;
    delete d;
    ResetProgram();
}
BENCHMARK(BM_DoubletRowClick)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_DoubletReSort(benchmark::State& state) {
    const int glasses = static_cast<int>(state.range(0));
    if (!StartProgram(state, glasses)) return;
    Achromat* d = OpenDesigner();
    d->CommClick(Achromat::Search);
    for (int key : {6, 1, 0}) TestAccess::Parts(*d).chkSort[static_cast<std::size_t>(key)]->setChecked(true);
    for (QCheckBox* group : TestAccess::Parts(*d).chkCustom) group->setChecked(true);
    for (auto _ : state) {
        d->CommClick(Achromat::ReSort);
        benchmark::DoNotOptimize(TestAccess::Parts(*d).ss->MaxRows());
    }
    if (TestAccess::Parts(*d).ss->MaxCols() != 24) state.SkipWithError("not all columns are shown");
    state.counters["pairs"] = TestAccess::Parts(*d).ss->MaxRows();
    delete d;
    ResetProgram();
}
BENCHMARK(BM_DoubletReSort)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(5);

// A column group ticked or unticked: the pairs are listed again in the chosen order with the
// group's columns added or taken away.
void BM_DoubletGroupChange(benchmark::State& state) {
    if (!StartProgram(state, 30000)) return;
    Achromat* d = OpenDesigner();
    d->CommClick(Achromat::Search);
    for (int key : {6, 1, 0}) TestAccess::Parts(*d).chkSort[static_cast<std::size_t>(key)]->setChecked(true);
    bool ticked = false;
    for (auto _ : state) {
        ticked = !ticked;
        TestAccess::Parts(*d).chkCustom[2]->setChecked(ticked);
        benchmark::DoNotOptimize(TestAccess::Parts(*d).ss->MaxCols());
    }
    state.counters["pairs"] = TestAccess::Parts(*d).ss->MaxRows();
    delete d;
    ResetProgram();
}
BENCHMARK(BM_DoubletGroupChange)->Unit(benchmark::kMillisecond)->Iterations(6);

// The graph of the doublet that a Search and Close leave: the current glass and the first partner.
GraphDoublet* OpenGraph(benchmark::State& state) {
    Achromat* d = OpenDesigner();
    d->CommClick(Achromat::Search);
    d->CommClick(Achromat::Close);
    delete d;
    if (TheCatalogueState().otherGlass.GlassName.empty()) {
        state.SkipWithError("no doublet");
        return nullptr;
    }
    auto* g = new GraphDoublet;
    g->EnsureLoaded();
    g->resize(700, 560);
    g->show();
    QApplication::processEvents();
    return g;
}

void BM_DoubletGraphRedraw(benchmark::State& state) {
    if (!StartProgram(state, 3000)) return;
    GraphDoublet* g = OpenGraph(state);
    if (!g) return;
    for (auto _ : state) {
        g->RedrawDoubletPlot();
        benchmark::DoNotOptimize(TestAccess::Parts(*g).FocalSamples.data());
    }
    state.counters["samples"] = static_cast<double>(TestAccess::Parts(*g).FocalSamples.size());
    delete g;
    ResetProgram();
}
BENCHMARK(BM_DoubletGraphRedraw)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_DoubletGraphMouseMove(benchmark::State& state) {
    if (!StartProgram(state, 3000)) return;
    GraphDoublet* g = OpenGraph(state);
    if (!g) return;
    double nm = 400.0;
    for (auto _ : state) {
        g->PlotMouseMove(0, 1.0, nm);
        nm = nm < 1000.0 ? nm + 0.37 : 400.0;
    }
    delete g;
    ResetProgram();
}
BENCHMARK(BM_DoubletGraphMouseMove)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
