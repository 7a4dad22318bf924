// Opening a catalogue and reading every row of GlassData, at 3,000 and 30,000 glasses, on the
// synthetic catalogues of the catalogue builder (the full GlassData layout, Null where maker data
// has gaps), encrypted like the shipped file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/CatalogueBuilder.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/Database.h"

namespace {

using orv::Database;
using orv::FieldValue;
using orv::Recordset;
using orv::RecordsetType;

const std::string kPassword = "bench-only-password";

// The files made for this run, removed at its end.
struct BenchFiles {
    std::map<int, std::string> paths;
    ~BenchFiles() {
        for (auto& [n, path] : paths) std::filesystem::remove(path);
    }
};

// Builds (once per size and run) a synthetic catalogue of n glasses and returns its path.
const std::string& Catalogue(int n) {
    static BenchFiles bench;
    auto it = bench.paths.find(n);
    if (it != bench.paths.end()) return it->second;
    std::string path = (std::filesystem::temp_directory_path() /
                        ("orvane-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".mdb"))
                           .string();
    orv::BuildSyntheticCatalogue(path, kPassword, n, 11);
    return bench.paths.emplace(n, path).first->second;
}

// Touches every field of every row, so nothing is skipped.
double ReadAll(Recordset& rs) {
    double sum = 0;
    int fields = rs.FieldCount();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        for (int f = 0; f < fields; ++f) {
            const FieldValue& v = rs.Field(f);
            if (v.IsNumeric()) sum += v.ToDouble();
            else sum += static_cast<double>(v.TextView().size());
        }
    }
    return sum;
}

void BM_OpenCatalogueAndReadEveryRow(benchmark::State& state) {
    const std::string& path = Catalogue(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Database db = Database::Open(path, true, false, kPassword);
        Recordset rs = db.OpenRecordset("SELECT ALL * From GlassData ", RecordsetType::Dynaset, {orv::schema::GlassData});
        benchmark::DoNotOptimize(ReadAll(rs));
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCatalogueAndReadEveryRow)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The table kind keeps each row's rowid for writing back.
// A selection's fetch on an open catalogue: about half the glasses, in order of nd.
void BM_SelectionFetch(benchmark::State& state) {
    const std::string& path = Catalogue(static_cast<int>(state.range(0)));
    Database db = Database::Open(path, true, true, kPassword);
    std::size_t rows = 0;
    for (auto _ : state) {
        Recordset rs = db.OpenRecordset("SELECT ALL * From GlassData  WHERE Vd > 45 ORDER BY nd ASC;",
                                        RecordsetType::Dynaset, {orv::schema::GlassData});
        rows = static_cast<std::size_t>(rs.RecordCount());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SelectionFetch)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_OpenTableRecordsetAndReadEveryRow(benchmark::State& state) {
    const std::string& path = Catalogue(static_cast<int>(state.range(0)));
    Database db = Database::Open(path, true, false, kPassword);
    for (auto _ : state) {
        Recordset rs = db.OpenRecordset("GlassData", RecordsetType::Table);
        benchmark::DoNotOptimize(ReadAll(rs));
    }
}
BENCHMARK(BM_OpenTableRecordsetAndReadEveryRow)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The cost of the password check alone: opening and closing the file.
void BM_OpenOnly(benchmark::State& state) {
    const std::string& path = Catalogue(3000);
    for (auto _ : state) {
        Database db = Database::Open(path, true, false, kPassword);
        benchmark::DoNotOptimize(db.IsOpen());
    }
}
BENCHMARK(BM_OpenOnly)->Unit(benchmark::kMillisecond);

// Reading 60 fields by name on every row, as a reader of glass records does.
void BM_ReadSixtyFieldsByName(benchmark::State& state) {
    const std::string& path = Catalogue(static_cast<int>(state.range(0)));
    Database db = Database::Open(path, true, false, kPassword);
    Recordset rs = db.OpenRecordset("SELECT ALL * From GlassData ", RecordsetType::Dynaset, {orv::schema::GlassData});
    std::vector<std::string> names;
    for (int f = 0; f < 60; ++f) names.push_back(rs.FieldName(f * rs.FieldCount() / 60));
    for (auto _ : state) {
        double sum = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            for (const auto& name : names) sum += rs.Field(name).IsNull() ? 0.0 : 1.0;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadSixtyFieldsByName)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
