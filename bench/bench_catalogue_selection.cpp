// The selection held in memory: building the glass cache and deriving every glass's values at the
// analysis wavelengths, and installing a new selection, over synthetic catalogues.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>
#include "catalogue/CatalogueScreening.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/SpectralLines.h"
#include "BenchTemp.h"
#include "data/CatalogueBuilder.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"

namespace {

using namespace orv;

// A password for the benchmark's own throw-away files.
const std::string BenchPassword = "bench-catalogue-password";

class NullCombo : public GlassComboList {
public:
    void Clear() override { count = 0; }
    void AddItem(const std::string&, std::int32_t) override { ++count; }
    int count = 0;
};

// One synthetic catalogue of n glasses, opened as the program opens its catalogue, with the
// start-up reads done.
struct Session {
    Database db;
    Recordset table;
    DataControl data1;
    NullCombo combo;

    explicit Session(int glasses) {
        const std::filesystem::path dir = orv::bench::TempFolder() / "orvane_bench_catalogue";
        std::filesystem::create_directories(dir);
        const std::filesystem::path path = dir / ("synthetic" + std::to_string(glasses) + ".mdb");
        if (!std::filesystem::exists(path)) BuildSyntheticCatalogue(path, BenchPassword, glasses, 20240611u);
        ResetCatalogue();
        BuildLineTables();
        db = Database::Open(path.string(), true, true, BenchPassword);
        data1.SetDatabase(&db);
        data1.SetReadableTables({schema::GlassData});
        CatalogueState& state = TheCatalogueState();
        state.catalogueDb = &db;
        state.data1 = &data1;
        table = db.OpenRecordset("GlassData", RecordsetType::Table);
        state.catalogueCount = state.selectionSize = static_cast<std::int32_t>(table.RecordCount());
        FindHighestGlassId();
        LoadReferenceGlasses(table);
        data1.SetRecordSource("SELECT ALL * From GlassData ");
        data1.SetRepositionHandler([this] {
            if (!IsSelectionEmpty()) ReadGlassRecord(data1.GetRecordset(), TheCatalogueState().currentGlass, false);
        });
        data1.Refresh();
        LoadGlassCache(table);
        RecomputeAllGlasses();
    }
    ~Session() {
        data1.SetRepositionHandler(nullptr);
        CatalogueState& state = TheCatalogueState();
        state.catalogueDb = nullptr;
        state.data1 = nullptr;
    }

    // The catalogue core's part of a new selection, as the selector runs it.
    void NewSelection(const std::string& sql) {
        CatalogueState& state = TheCatalogueState();
        const std::int32_t keep = state.currentGlass.GlassID;
        data1.SetRecordSource(sql);
        data1.Refresh();
        if (IsSelectionEmpty()) return;
        SetSelectionCount();
        LoadGlassCache(data1.GetRecordset());
        RecomputeAllGlasses();
        state.selectionSql = sql;
        SetDoubletPairsValid(false);
        FillCurrentGlassCombo(combo, data1.GetRecordset());
        if (GlassIdIndex(keep) > 0) GoToGlassId(std::to_string(keep));
    }
};

// One open catalogue at a time, as in the program.
Session& SessionOf(int glasses) {
    static std::unique_ptr<Session> session;
    static int open = 0;
    if (!session || open != glasses) {
        session.reset();
        session = std::make_unique<Session>(glasses);
        open = glasses;
    }
    return *session;
}

void BM_LoadCacheAndRecompute(benchmark::State& state) {
    const int glasses = static_cast<int>(state.range(0));
    Session& session = SessionOf(glasses);
    for (auto _ : state) {
        LoadGlassCache(session.table);
        RecomputeAllGlasses();
        benchmark::DoNotOptimize(TheCatalogueState().glassCache[1].dP3);
    }
    state.SetItemsProcessed(state.iterations() * glasses);
}
BENCHMARK(BM_LoadCacheAndRecompute)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The start-up check of every row by the glass row rules, which comes before the cache load.
void BM_ScreenCatalogueRows(benchmark::State& state) {
    const int glasses = static_cast<int>(state.range(0));
    Session& session = SessionOf(glasses);
    for (auto _ : state) {
        TheCatalogueState().startupReport = StartupReport{};
        benchmark::DoNotOptimize(ScreenCatalogueRows(session.table));
    }
    state.SetItemsProcessed(state.iterations() * glasses);
}
BENCHMARK(BM_ScreenCatalogueRows)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Only the recomputation, as after the analysis wavelengths change.
void BM_RecomputeAllGlasses(benchmark::State& state) {
    const int glasses = static_cast<int>(state.range(0));
    Session& session = SessionOf(glasses);
    LoadGlassCache(session.table);
    for (auto _ : state) {
        RecomputeAllGlasses();
        benchmark::DoNotOptimize(TheCatalogueState().glassCache[1].dP3);
    }
    state.SetItemsProcessed(state.iterations() * glasses);
}
BENCHMARK(BM_RecomputeAllGlasses)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// A new selection of ten glasses, and of the whole catalogue.
void BM_NewSelectionOfTen(benchmark::State& state) {
    Session& session = SessionOf(static_cast<int>(state.range(0)));
    // Ten identifiers taken from the catalogue itself (the synthetic one has gaps).
    std::string ids;
    Recordset copy = session.table.Clone();
    for (int k = 0; k < 10 && !copy.IsEOF(); ++k) {
        if (k > 0) ids += ", ";
        ids += copy.Field("GlassID").ToText();
        for (int skip = 0; skip < 97 && !copy.IsEOF(); ++skip) copy.MoveNext();
    }
    const std::string sql = "SELECT * FROM GlassData WHERE GlassID IN (" + ids + ")";
    for (auto _ : state) {
        session.NewSelection(sql);
        benchmark::DoNotOptimize(GetSelectionCount());
    }
}
BENCHMARK(BM_NewSelectionOfTen)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_NewSelectionOfAll(benchmark::State& state) {
    const int glasses = static_cast<int>(state.range(0));
    Session& session = SessionOf(glasses);
    for (auto _ : state) {
        session.NewSelection("SELECT ALL * From GlassData ");
        benchmark::DoNotOptimize(GetSelectionCount());
    }
    state.SetItemsProcessed(state.iterations() * glasses);
}
BENCHMARK(BM_NewSelectionOfAll)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
