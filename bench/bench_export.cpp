// The export of a whole selection to AGF and to GLC files, over synthetic catalogues.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchTemp.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "data/CatalogueBuilder.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "printing/CatalogueExport.h"

namespace {

using namespace orv;

// A password for the benchmark's own throw-away files.
const std::string BenchPassword = "bench-catalogue-password";

// A synthetic catalogue opened with the whole table as the selection.
struct Session {
    Database db;
    Recordset rows;
    std::filesystem::path folder;

    explicit Session(int glasses) {
        folder = orv::bench::TempFolder() / "orvane_bench_export";
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / ("synthetic" + std::to_string(glasses) + ".mdb");
        // Building happens only when the file is absent, so a catalogue left in the folder by an
        // earlier run is reused with the same fixed seed.
        if (!std::filesystem::exists(path)) BuildSyntheticCatalogue(path, BenchPassword, glasses, 20240611u);
        ResetCatalogue();
        BuildLineTables();
        db = Database::Open(path.string(), true, true, BenchPassword);
        rows = db.OpenRecordset("SELECT ALL * From GlassData ", RecordsetType::Dynaset, {schema::GlassData});
    }
};

// Keeps a single session alive and rebuilds it only when the requested size changes, so runs at
// 3000 then 30000 then 3000 again build three sessions.
Session& SessionOf(int glasses) {
    static std::unique_ptr<Session> session;
    static int open = 0;
    if (!session || open != glasses) {
        // Destroys the old session, with its database and recordset, before the new one is built,
        // so two catalogues are never open at once.
        session.reset();
        session = std::make_unique<Session>(glasses);
        open = glasses;
    }
    return *session;
}

void ExportSelection(benchmark::State& state, short format) {
    const int glasses = static_cast<int>(state.range(0));
    Session& session = SessionOf(glasses);
    // Both formats write to one fixed path per format in the session folder, so every iteration
    // targets the same file.
    const std::filesystem::path file = session.folder / (format == exportformat::Agf ? "all.AGF" : "all.GLC");
    for (auto _ : state) {
        // Each iteration exports from its own clone of the selection rather than from the
        // session's recordset.
        Recordset clone = session.rows.Clone();
        const ExportResult result = ExportGlasses(clone, true, format, file);
        // A failed write marks the benchmark as skipped with the file's own message.
        if (!result.file.Ok()) state.SkipWithError(result.file.Message().c_str());
        benchmark::DoNotOptimize(result.written);
        state.counters["written"] = result.written;
    }
    // Items count every glass of the catalogue once per iteration, so 5 iterations at 3000 report
    // 15,000 items whatever was written.
    state.SetItemsProcessed(state.iterations() * glasses);
}

void BM_ExportAgf(benchmark::State& state) { ExportSelection(state, exportformat::Agf); }
void BM_ExportGlc(benchmark::State& state) { ExportSelection(state, exportformat::Glc); }
BENCHMARK(BM_ExportAgf)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportGlc)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
