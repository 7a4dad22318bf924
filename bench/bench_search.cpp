// A search from the selector's click to every open view updated, on a synthetic catalogue of
// 30,000 glasses with every single-instance view open; the statement is fetched once per search
// (counted).
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchProgram.h"
#include "BenchReset.h"
#include "catalogue/CatalogueState.h"
#include "data/CatalogueBuilder.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/settings/CataloguePassword.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "selection/SearchWindow.h"
#include "selection/SelectionState.h"
#include "services/info/HelpState.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/ExitRoutine.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/Orvane.h"
#include "services/core/ShellState.h"
#include "views/registry/MenuWindows.h"
#include "views/registry/ViewNotification.h"
#include "views/registry/ViewPort.h"
#include "views/style/HouseStyle.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

void EnsureApplication() { bench::EnsureApplication("bench_search"); }

void ResetProgram() {
    SearchWindow::Discard();
    bench::ResetProgramKeepingFolder();
}

// Alternates between two searches over about half the catalogue each (Vd above and below 45, by
// nd), so that every run installs a new selection.
void BM_SearchClickToViewsUpdated(benchmark::State& state) {
    EnsureApplication();
    const int glasses = static_cast<int>(state.range(0));
    const fs::path home = bench::ProgramFolder("orvane_bench_startup", glasses);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ResetProgram();
    InstallMainShellPort();
    if (!Main()) {
        state.SkipWithError("start-up failed");
        return;
    }
    QApplication::processEvents();
    // A port for every single-instance view, each counting what reaches it.
    class IdlePort : public ViewPort {
    protected:
        bool OnMessage(ViewMessage) override { return true; }
    };
    const MenuWindowTable rows = OfferedWindows();
    std::vector<IdlePort> ports(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) AttachView(rows[i].formName, &ports[i]);
    SearchWindow* s = SearchWindow::Instance();
    s->EnsureLoaded();
    s->show();
    TestAccess::Parts(*s).chkSort[0]->setChecked(false);
    TestAccess::Parts(*s).chkSort[2]->setChecked(true);
    bool above = false;
    long searches = 0;
    std::int64_t selected = 0;
    std::vector<double> afterFetchMs;
    for (auto _ : state) {
        state.PauseTiming();
        above = !above;
        s->show();
        TestAccess::Parts(*s).txtGen[5]->SetText(above ? QStringLiteral("45") : QString());
        TestAccess::Parts(*s).txtGen[6]->SetText(above ? QString() : QStringLiteral("45"));
        TestAccess::Parts(*s).txtSearch->SetText(above ? QStringLiteral("above") : QStringLiteral("below"));
        state.ResumeTiming();
        const auto clickStart = std::chrono::steady_clock::now();
        s->SearchCommand();
        const auto clickEnd = std::chrono::steady_clock::now();
        ++searches;
        selected += TheCatalogueState().selectionSize;
        // The same statement fetched alone right after, untimed: the search less this fetch is
        // what follows the fetch, paired so that a load on the machine weighs on both alike.
        state.PauseTiming();
        const auto fetchStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CatalogueDatabase().SelectFromHeld(TheCatalogueState().catalogueRows,
                                                                    TheCatalogueState().selectionSql, {"GlassData"}));
        const auto fetchEnd = std::chrono::steady_clock::now();
        afterFetchMs.push_back(std::chrono::duration<double, std::milli>((clickEnd - clickStart) - (fetchEnd - fetchStart)).count());
        state.ResumeTiming();
    }
    // The share of the fetch alone: the last statement run as a search runs it (its rows taken
    // from those read at start-up), and read whole through the bridge for comparison.
    const std::string sql = TheCatalogueState().selectionSql;
    auto averageMs = [](auto&& fetch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 4; ++i) benchmark::DoNotOptimize(fetch());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 4;
    };
    state.counters["fetch_only_ms"] = averageMs(
        [&] { return CatalogueDatabase().SelectFromHeld(TheCatalogueState().catalogueRows, sql, {"GlassData"}); });
    state.counters["fetch_whole_ms"] =
        averageMs([&] { return CatalogueDatabase().OpenRecordset(sql, RecordsetType::Dynaset, {"GlassData"}); });
    // What follows the fetch (the cache, the combo boxes, the counts and the notices to the
    // views): the median over the searches of each search less its paired fetch.
    if (!afterFetchMs.empty()) {
        std::sort(afterFetchMs.begin(), afterFetchMs.end());
        const std::size_t mid = afterFetchMs.size() / 2;
        state.counters["after_fetch_ms"] = afterFetchMs.size() % 2 ? afterFetchMs[mid] : (afterFetchMs[mid - 1] + afterFetchMs[mid]) / 2;
    }
    state.counters["glasses"] = TheCatalogueState().catalogueCount;
    state.counters["selected_avg"] = searches ? static_cast<double>(selected) / searches : 0;
    state.counters["fetches_per_search"] =
        searches ? static_cast<double>(TheSelectionState().selectionFetches) / searches : 0;
    ResetProgram();
}
BENCHMARK(BM_SearchClickToViewsUpdated)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace
