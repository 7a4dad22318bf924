// The glass equivalents over a synthetic 30,000-glass catalogue: building the comparison lists
// from the rows start-up has read, one nearest-equivalents search with the result grid written,
// opening the glass comparison window (both pick lists filled and the first pair queried), and
// switching the comparison window to "Any -> Any".
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <QApplication>

#include "BenchApp.h"
#include "BenchTemp.h"
#include "catalogue/CatalogueState.h"
#include "data/CatalogueBuilder.h"
#include "equivalents/ComparisonLists.h"
#include "equivalents/EquivalentsSearch.h"
#include "equivalents/GlassComparisonWindow.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SpreadGrid.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace orv;

const std::string BenchPassword = "bench-catalogue-password";
constexpr int kGlasses = 30000;

void EnsureApp() { orv::bench::EnsureOffscreenApp<QApplication>("bench_equivalents"); }

// The synthetic catalogue opened as the catalogue database, its comparison lists built.
struct Session {
    Database db;
    Session() {
        const std::filesystem::path dir = orv::bench::TempFolder() / "orvane_bench_catalogue";
        std::filesystem::create_directories(dir);
        const std::filesystem::path path = dir / ("synthetic" + std::to_string(kGlasses) + ".mdb");
        if (!std::filesystem::exists(path)) BuildSyntheticCatalogue(path, BenchPassword, kGlasses, 20240611u);
        ResetCatalogue();
        db = Database::Open(path.string(), true, true, BenchPassword);
        TheCatalogueState().catalogueDb = &db;
        LoadComparisonLists(db.OpenRecordset("GlassData"));
    }
    ~Session() {
        TheCatalogueState().catalogueDb = nullptr;
        ResetComparisonLists();
    }
};

Session& TheSession() {
    static Session session;
    return session;
}

}  // namespace

// Start-up's build of the five comparison lists from the catalogue's rows, already read. The
// counter heap_bytes is what the built lists keep on the heap (glibc's count of allocated bytes
// after the build less that before it).
static void BM_LoadComparisonLists(benchmark::State& state) {
    EnsureApp();
    Session& s = TheSession();
    const Recordset rows = s.db.OpenRecordset("GlassData");
    double heapBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetComparisonLists();
        const auto before = static_cast<double>(mallinfo2().uordblks);
        state.ResumeTiming();
        LoadComparisonLists(rows);
        state.PauseTiming();
        heapBytes = static_cast<double>(mallinfo2().uordblks) - before;
        state.ResumeTiming();
    }
    state.counters["glasses"] = ListCount(GlassList::All);
    state.counters["heap_bytes"] = heapBytes;
}
BENCHMARK(BM_LoadComparisonLists)->Unit(benchmark::kMillisecond);

// One Find: the scan of the catalogue, the ranking of 20 equivalents and the grid written.
static void BM_EquivalentsSearchWithGridWrite(benchmark::State& state) {
    EnsureApp();
    Session& s = TheSession();
    SpreadGrid grid;
    grid.SetMaxCols(5);
    grid.SetMaxRows(20);
    EquivalentSearch search;
    search.nd0 = 1.6f;
    search.Vd0 = 45.0f;
    search.count = 20;
    EquivalentTable table;
    for (auto _ : state) {
        const Recordset candidates = OpenEquivalentCandidates(s.db);
        FindNearestEquivalents(candidates, search, table);
        grid.SetClip(GridBlock{1, 1, 5, 20}, QString::fromStdString(EquivalentsBlock(EquivalentTexts(table, search))));
        benchmark::DoNotOptimize(table.rows[1].name);
    }
}
BENCHMARK(BM_EquivalentsSearchWithGridWrite)->Unit(benchmark::kMillisecond);

// Opening the comparison window: the grids set up, both lists filled and the first pair queried.
static void BM_OpenGlassComparison(benchmark::State& state) {
    EnsureApp();
    TheSession();
    for (auto _ : state) {
        GlassComparisonWindow window;
        window.EnsureLoaded();
        benchmark::DoNotOptimize(TestAccess::Parts(window).QueryCount);
    }
}
BENCHMARK(BM_OpenGlassComparison)->Unit(benchmark::kMillisecond);

// A pick list filled with every glass in the "Name" layout: the lines made and sorted.
static void BM_FillPickListWithAllGlasses(benchmark::State& state) {
    EnsureApp();
    TheSession();
    ComparisonListModel model;
    for (auto _ : state) {
        model.Fill(GlassList::All, ListSort::Name);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_FillPickListWithAllGlasses)->Unit(benchmark::kMillisecond);

// From "Eco -> Non Eco" to "Any -> Any": both lists refilled with every glass, one query.
static void BM_SwitchToAnyToAny(benchmark::State& state) {
    EnsureApp();
    TheSession();
    GlassComparisonWindow window;
    window.EnsureLoaded();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TestAccess::Parts(window).cmbSelType->SetListIndex(2);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        TestAccess::Parts(window).cmbSelType->SetListIndex(0);
    }
}
BENCHMARK(BM_SwitchToAnyToAny)->UseManualTime()->Unit(benchmark::kMillisecond);
