// Opening a catalogue and reading every row of GlassData, at 3,000 and 30,000 glasses.
// The catalogue is a stand-in made here: a GlassData table of 100 columns of the catalogue's
// mix (whole numbers, doubles, short and long texts, about one value in ten Null), filled with
// generated rows, encrypted like the shipped file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "platform/db/Database.h"

namespace {

using orv::Database;
using orv::FieldValue;
using orv::Recordset;
using orv::RecordsetType;

const std::string kPassword = "bench-only-password";
constexpr int kTextColumns = 14, kLongTextColumns = 7, kIntegerColumns = 6, kRealColumns = 73;

std::string ColumnList() {
    std::string cols = "GlassID INTEGER NOT NULL, GlassName TEXT COLLATE NOCASE";
    for (int i = 0; i < kTextColumns; ++i) cols += ", Txt" + std::to_string(i) + " TEXT COLLATE NOCASE";
    for (int i = 0; i < kLongTextColumns; ++i) cols += ", Long" + std::to_string(i) + " TEXT COLLATE NOCASE";
    for (int i = 0; i < kIntegerColumns; ++i) cols += ", Int" + std::to_string(i) + " INTEGER";
    for (int i = 0; i < kRealColumns; ++i) cols += ", Real" + std::to_string(i) + " REAL";
    return cols;
}

// The files made for this run, removed at its end.
struct BenchFiles {
    std::map<int, std::string> paths;
    ~BenchFiles() {
        for (auto& [n, path] : paths) std::filesystem::remove(path);
    }
};

// Builds (once per size and run) a catalogue of n rows and returns its path.
const std::string& Catalogue(int n) {
    static BenchFiles bench;
    auto& files = bench.paths;
    auto it = files.find(n);
    if (it != files.end()) return it->second;
    std::string path = (std::filesystem::temp_directory_path() /
                        ("orvane-bench-" + std::to_string(::getpid()) + "-" + std::to_string(n) + ".mdb"))
                           .string();
    std::filesystem::remove(path);
    Database db = Database::Create(path, kPassword);
    db.Execute("CREATE TABLE GlassData (" + ColumnList() + "); CREATE UNIQUE INDEX IDIndex ON GlassData (GlassID);");
    int total = 2 + kTextColumns + kLongTextColumns + kIntegerColumns + kRealColumns;
    std::string insert = "INSERT INTO GlassData VALUES (?";
    for (int i = 1; i < total; ++i) insert += ",?";
    insert += ")";
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> real(0.0, 2.0);
    std::uniform_int_distribution<int> tenth(0, 9);
    db.BeginTrans();
    std::vector<FieldValue> row;
    for (int id = 1; id <= n; ++id) {
        row.clear();
        row.emplace_back(id);
        row.emplace_back("N-GLASS" + std::to_string(id));
        for (int i = 0; i < kTextColumns; ++i) row.emplace_back(tenth(rng) ? FieldValue(std::to_string(i) + "." + std::to_string(id % 7)) : FieldValue());
        for (int i = 0; i < kLongTextColumns; ++i)
            row.emplace_back(tenth(rng) ? FieldValue("temperature row " + std::to_string(id) + " -2.1 0.9 1.4 0.7") : FieldValue());
        for (int i = 0; i < kIntegerColumns; ++i) row.emplace_back(tenth(rng) ? FieldValue(-(id % 2)) : FieldValue());
        for (int i = 0; i < kRealColumns; ++i) row.emplace_back(tenth(rng) ? FieldValue(real(rng)) : FieldValue());
        db.Execute(insert, row);
    }
    db.CommitTrans();
    db.Close();
    return files.emplace(n, path).first->second;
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
        Recordset rs = db.OpenRecordset("SELECT ALL * From GlassData ");
        benchmark::DoNotOptimize(ReadAll(rs));
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCatalogueAndReadEveryRow)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The table kind keeps each row's rowid for writing back.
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
    Recordset rs = db.OpenRecordset("SELECT ALL * From GlassData ");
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
