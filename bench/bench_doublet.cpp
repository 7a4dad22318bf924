// The doublet designer on synthetic catalogues of 3,000 and 30,000 glasses, the whole catalogue
// selected: a Search (the old pairs deleted and the new ones stored in one transaction, the pair
// query, the list and its first row as the candidate), and a click on a row of the list.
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
#include "platform/ui/Controls.h"
#include "platform/ui/SpreadGrid.h"
#include "services/core/ShellState.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/Orvane.h"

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
    d->txtK->SetText("1");
    return d;
}

void BM_DoubletSearch(benchmark::State& state) {
    const int glasses = static_cast<int>(state.range(0));
    if (!StartProgram(state, glasses)) return;
    Achromat* d = OpenDesigner();
    for (auto _ : state) {
        d->CommClick(Achromat::Search);
        benchmark::DoNotOptimize(DoubletDesignerData().pairCount);
    }
    if (!GetDoubletPairsValid()) state.SkipWithError("the search failed");
    state.counters["selected"] = Catalogue().selectionSize;
    state.counters["pairs"] = DoubletDesignerData().pairCount;
    delete d;
    ResetProgram();
}
BENCHMARK(BM_DoubletSearch)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DoubletRowClick(benchmark::State& state) {
    const int glasses = static_cast<int>(state.range(0));
    if (!StartProgram(state, glasses)) return;
    Achromat* d = OpenDesigner();
    d->CommClick(Achromat::Search);
    const int rows = d->ss->MaxRows();
    int row = 1;
    for (auto _ : state) {
        d->GridClick(1, row);
        row = row % rows + 1;
        benchmark::DoNotOptimize(DoubletDesignerData().pickedRow);
    }
    state.counters["rows"] = rows;
    delete d;
    ResetProgram();
}
BENCHMARK(BM_DoubletRowClick)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
