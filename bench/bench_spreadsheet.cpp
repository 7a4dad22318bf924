// The selection spreadsheet on a synthetic catalogue of 30,000 glasses: opening it to its first
// painted rows, a rebuild with all eight column groups, scrolling to the last row, a full refresh
// (its Update notice), and a selection run with the sheet open (all groups) against one with it
// closed; the counters say how often the statement was fetched. Then the selection waveband table
// on the same glasses: its build (its Update notice) to the first painted rows, and a sort.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchProgram.h"
#include "BenchReset.h"
#include "catalogue/CatalogueState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpreadGrid.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionState.h"
#include "services/info/HelpState.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/Orvane.h"
#include "tables/TablesMenuWindows.h"
#include "shell/mainwindow/MainShellPort.h"
#include "services/core/ShellState.h"
#include "tables/TableAllData.h"
#include "tables/TableIndexDataSel.h"
#include "tables/TablesState.h"
#include "views/style/HouseStyle.h"
#include "views/registry/ViewPort.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

// The one catalogue size for every benchmark here, read from the same folder as the start-up
// benchmark.
constexpr int kGlasses = 30000;

void ResetProgram() {
    bench::ResetProgramKeepingFolder();
}

// The order matters: the application exists first, ORVANE_HOME is set before the reset and Main,
// and the port and the tables' windows are installed before Main starts. On false the benchmark
// has already been skipped, and each caller simply returns.
bool StartProgram(benchmark::State& state) {
    bench::EnsureApplication("bench_spreadsheet");
    const fs::path home = bench::ProgramFolder("orvane_bench_startup", kGlasses);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ResetProgram();
    InstallMainShellPort();
    OfferWindows(TablesMenuWindows());
    if (!Main()) {
        state.SkipWithError("start-up failed");
        return false;
    }
    QApplication::processEvents();
    return true;
}

// qobject_cast gives null when the open window is not a TableAllData, and every caller
// dereferences the result without checking it.
TableAllData* Sheet() { return qobject_cast<TableAllData*>(OpenSingleWindow("TableAllData")); }

// Paints the grid's visible rows now.
void Paint(TableAllData& sheet) {
    // repaint draws at once rather than queueing, so the paint of the grid and of its column
    // header falls inside the timing.
    TestAccess::Parts(sheet).ss->viewport()->repaint();
    TestAccess::Parts(sheet).ss->horizontalHeader()->viewport()->repaint();
}

void TickAll(TableAllData& sheet) {
    for (CheckBox3D* box : TestAccess::Parts(sheet).chkOpt) {
        // The blocker stops each box's signals while it is ticked, so the single
        // RebuildSelectionGrid below is the only rebuild that runs.
        const QSignalBlocker quiet(box);
        box->SetValue(true);
    }
    sheet.RebuildSelectionGrid();
}

// What a selector gives a run: no criteria.
class PlainSelector : public SelectionRunClient {
public:
    // Every hook is empty and both criteria records stay default, so a run takes only the
    // statement it is given.
    void ReadCriteria() override {}
    void ApplyCriteria(const SearchCriteria&) override {}
    SearchCriteria& CurrentCriteria() override { return current; }
    SearchCriteria& PreviousCriteria() override { return previous; }
    void EnableClearSearch() override {}
    SearchCriteria current, previous;
};

void BM_SpreadsheetOpenToFirstPaint(benchmark::State& state) {
    if (!StartProgram(state)) return;
    for (auto _ : state) {
        TableMenuCommand(tableitem::Selection);
        TableAllData* sheet = Sheet();
        Paint(*sheet);
        state.PauseTiming();
        // The same menu command again, outside the timing, with its events processed, before the
        // next timed open.
        TableMenuCommand(tableitem::Selection);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = TheCatalogueState().selectionSize;
    ResetProgram();
}
BENCHMARK(BM_SpreadsheetOpenToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SpreadsheetAllGroupsRebuild(benchmark::State& state) {
    if (!StartProgram(state)) return;
    TableMenuCommand(tableitem::Selection);
    TableAllData* sheet = Sheet();
    // The same fixed window size in each benchmark, so that each paint covers the same visible
    // area.
    sheet->resize(1200, 700);
    for (auto _ : state) {
        TickAll(*sheet);
        Paint(*sheet);
    }
    state.counters["cols"] = TestAccess::Parts(*sheet).ss->MaxCols();
    ResetProgram();
}
BENCHMARK(BM_SpreadsheetAllGroupsRebuild)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SpreadsheetScrollToEnd(benchmark::State& state) {
    if (!StartProgram(state)) return;
    TableMenuCommand(tableitem::Selection);
    TableAllData* sheet = Sheet();
    sheet->resize(1200, 700);
    TickAll(*sheet);
    for (auto _ : state) {
        // Each iteration starts at the first row and then shows the last, so every pass scrolls
        // the whole range and paints at both ends.
        TestAccess::Parts(*sheet).ss->SetTopRow(1);
        Paint(*sheet);
        TestAccess::Parts(*sheet).ss->ShowCell(1, TestAccess::Parts(*sheet).ss->MaxRows());
        Paint(*sheet);
    }
    state.counters["rows"] = TestAccess::Parts(*sheet).ss->MaxRows();
    ResetProgram();
}
BENCHMARK(BM_SpreadsheetScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SpreadsheetFullRefresh(benchmark::State& state) {
    if (!StartProgram(state)) return;
    TableMenuCommand(tableitem::Selection);
    TableAllData* sheet = Sheet();
    sheet->resize(1200, 700);
    TickAll(*sheet);
    for (auto _ : state) {
        // Each Update notice rebuilds the sheet with the groups ticked above, then paints it.
        sheet->Post(ViewMessage::Update);
        Paint(*sheet);
    }
    ResetProgram();
}
BENCHMARK(BM_SpreadsheetFullRefresh)->Unit(benchmark::kMillisecond)->Iterations(20);

// Arg 1: the sheet open with all eight groups; 0: closed. Two searches alternate so that every run
// installs a new selection of about half the catalogue.
void BM_SelectionRunWithSheet(benchmark::State& state) {
    if (!StartProgram(state)) return;
    // With range 0 the sheet is never opened, so the two arguments compare the same runs with and
    // without it.
    const bool open = state.range(0) != 0;
    if (open) {
        TableMenuCommand(tableitem::Selection);
        Sheet()->resize(1200, 700);
        TickAll(*Sheet());
    }
    PlainSelector selector;
    bool above = false;
    // The fetch count after start-up and the optional open, so only the runs' own fetches are
    // counted.
    const long fetches = TheSelectionState().selectionFetches;
    long runs = 0;
    for (auto _ : state) {
        above = !above;
        // above starts false, so the first run selects Vd above 45 and the next Vd up to 45, in
        // turn. Of the 10 runs, 5 take each statement.
        RunSearch(above ? "SELECT * FROM GlassData WHERE Vd > 45 ORDER BY nd ASC;"
                        : "SELECT * FROM GlassData WHERE Vd <= 45 ORDER BY nd ASC;",
                  selector);
        if (open) Paint(*Sheet());
        ++runs;
    }
    state.counters["fetches_per_run"] =
        runs ? static_cast<double>(TheSelectionState().selectionFetches - fetches) / runs : 0;
    // The size of the last run only; with 10 iterations that is the Vd up to 45 statement.
    state.counters["selected"] = TheCatalogueState().selectionSize;
    ResetProgram();
}
BENCHMARK(BM_SelectionRunWithSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_IndexDataSelBuild(benchmark::State& state) {
    if (!StartProgram(state)) return;
    TableMenuCommand(tableitem::IndexDataSelection);
    auto* table = qobject_cast<TableIndexDataSel*>(OpenSingleWindow("TableIndexDataSel"));
    table->resize(1200, 700);
    for (auto _ : state) {
        // Each notice rebuilds the waveband table over the current selection before its grid is
        // painted.
        table->Post(ViewMessage::Update);
        TestAccess::Parts(*table).ssRefind->viewport()->repaint();
    }
    state.counters["rows"] = TestAccess::Parts(*table).Table.Rows();
    ResetProgram();
}
BENCHMARK(BM_IndexDataSelBuild)->Unit(benchmark::kMillisecond)->Iterations(10);

// Alternating descending and ascending sorts by the Abbe number column, painted.
void BM_IndexDataSelSort(benchmark::State& state) {
    if (!StartProgram(state)) return;
    TableMenuCommand(tableitem::IndexDataSelection);
    auto* table = qobject_cast<TableIndexDataSel*>(OpenSingleWindow("TableIndexDataSel"));
    table->resize(1200, 700);
    bool ascending = false;
    for (auto _ : state) {
        ascending = !ascending;
        // Column 15 is sorted ascending on the first iteration and descending on the next, so each
        // direction is sorted 10 times over the 20 iterations.
        table->SortWaveDataGrid(15, ascending);
        TestAccess::Parts(*table).ssRefind->viewport()->repaint();
    }
    state.counters["rows"] = TestAccess::Parts(*table).Table.Rows();
    ResetProgram();
}
BENCHMARK(BM_IndexDataSelSort)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
