// A click on a search-log entry to every open view updated, on a synthetic catalogue of 30,000
// glasses with every single-instance view open: alternately "All Glasses" (the whole catalogue)
// and a logged search over about half of it. The statement is fetched once per click (counted).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "BenchProgram.h"
#include "BenchReset.h"
#include "catalogue/CatalogueState.h"
#include "history/HistoryService.h"
#include "history/HistoryState.h"
#include "history/HistorySubsystem.h"
#include "history/LogRules.h"
#include "selection/SelectionState.h"
#include "services/core/ShellState.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/Orvane.h"
#include "views/registry/MenuWindows.h"
#include "views/registry/ViewNotification.h"
#include "views/registry/ViewPort.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

void ResetProgram() {
    bench::ResetProgramKeepingFolder();
}

int SearchPosition(const char* name) {
    const auto& entries = TheHistoryState().search.entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Name == name) return static_cast<int>(i);
    return -1;
}

void BM_SearchLogClickToViewsUpdated(benchmark::State& state) {
    bench::EnsureApplication("bench_history");
    // The catalogue folder is chosen by the glass count in the argument, and ORVANE_HOME is given
    // it with a trailing slash before Main reads it.
    const fs::path home = bench::ProgramFolder("orvane_bench_startup", static_cast<int>(state.range(0)));
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    // Resetting before Main gives each run a fresh program state; the reset at the end leaves one
    // for the next benchmark.
    ResetProgram();
    if (!Main()) {
        state.SkipWithError("start-up failed");
        return;
    }
    QApplication::processEvents();
    // Each port accepts every message and does nothing with it, so the timing holds the program's
    // side of a click and no view's own drawing.
    class IdlePort : public ViewPort {
    protected:
        bool OnMessage(ViewMessage) override { return true; }
    };
    const MenuWindowTable rows = OfferedWindows();
    // The vector is sized once before AttachView takes the addresses of its elements, and it never
    // grows afterwards, so those pointers stay valid.
    std::vector<IdlePort> ports(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) AttachView(rows[i].formName, &ports[i]);
    // A logged search with only the Vd lower limit of 45 filled, which selects about half the
    // catalogue.
    SearchCriteria half;
    half.Name = "V above 45";
    half.General1[criteria::GenVdFrom] = CriterionValue::Text("45");
    History().AddSearchLogEntry(half);

    bool all = false;
    long clicks = 0;
    std::int64_t selected = 0;
    // The fetch count taken after start-up, so that only the clicks' fetches are divided below.
    const long fetchesBefore = TheSelectionState().selectionFetches;
    for (auto _ : state) {
        all = !all;
        // The position is looked up on every click, inside the timing, and is -1 when the name is
        // absent; all starts false, so the first click takes All Glasses, the second the logged
        // search, and over 12 iterations each is clicked 6 times.
        ApplyLogEntry(loglist::Search, SearchPosition(all ? kAllGlassesName : "V above 45"));
        ++clicks;
        selected += TheCatalogueState().selectionSize;
    }
    state.counters["glasses"] = TheCatalogueState().catalogueCount;
    // For example, 6 clicks of 30,000 and 6 of 15,000 make 270,000 over 12, an average of 22,500.
    state.counters["selected_avg"] = clicks ? static_cast<double>(selected) / clicks : 0;
    state.counters["fetches_per_click"] =
        clicks ? static_cast<double>(TheSelectionState().selectionFetches - fetchesBefore) / clicks : 0;
    ResetProgram();
}
BENCHMARK(BM_SearchLogClickToViewsUpdated)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace
