// The selection statement: building it from a criteria record with every page filled, and running
// it through the query bridge over a synthetic catalogue, beside the whole-table statement. The
// second argument is the engine's page cache in MiB (0: its default).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchTemp.h"
#include "data/CatalogueBuilder.h"
#include "platform/db/Database.h"
#include "platform/runtime/NumberLocale.h"
#include "selection/SearchStatement.h"

namespace {

using namespace orv;

// A password for the benchmark's own throw-away files.
const std::string BenchPassword = "bench-selection-password";

// The catalogue of that many glasses, opened once. With a page cache in MiB (0: the engine's
// default of about 2 MiB) the decrypted pages of the whole file stay in memory between statements.
const Database& CatalogueOf(int glasses, int cacheMiB) {
    static Database db;
    static int openGlasses = 0, openCache = -1;
    if (openGlasses != glasses || openCache != cacheMiB) {
        db.Close();
        const std::filesystem::path dir = orv::bench::TempFolder() / "orvane_bench_selection";
        std::filesystem::create_directories(dir);
        const std::filesystem::path path = dir / ("synthetic" + std::to_string(glasses) + ".mdb");
        if (!std::filesystem::exists(path)) BuildSyntheticCatalogue(path, BenchPassword, glasses, 20240611u);
        db = Database::Open(path.string(), true, true, BenchPassword);
        if (cacheMiB > 0) db.Execute("PRAGMA cache_size = -" + std::to_string(cacheMiB * 1024));
        openGlasses = glasses;
        openCache = cacheMiB;
    }
    return db;
}

CriterionValue T(const char* text) { return CriterionValue::Text(text); }
CriterionValue B(bool value) { return CriterionValue::Flag(value); }

// Every page holds limits, wide enough that a good share of the catalogue passes, so that the
// engine evaluates every condition for most rows and the result is a real selection.
SearchCriteria EveryPageFilled() {
    SearchCriteria c;
    c.General1[0] = T("SYN-*");
    c.General1[1] = T("*");
    c.General1[3] = T("1.4");
    c.General1[4] = T("2.1");
    c.General1[5] = T("15");
    c.General1[6] = T("95");
    for (int maker = 1; maker <= 10; ++maker) c.General1[7 + maker] = B(maker % 3 != 0);
    c.General2[0] = T("SYN-0*");
    c.General2[7 + 6] = B(true);
    c.General2[18] = B(false);
    c.PartialDispersion[4] = T("0.4");
    c.PartialDispersion[5] = T("0.8");
    c.PartialDispersion[11] = T("0.1");
    c.Transmission[12] = T("10");
    c.Transmission[8] = T("0.01");
    c.Transmission[13] = T("20");
    c.Transmission[16] = T("90");
    c.Chemical[0] = T("6");
    c.Chemical[2] = T("60");
    c.Chemical[5] = B(true);
    c.Mechanical[0] = T("1");
    c.Mechanical[1] = T("10");
    c.Mechanical[8] = T("100");
    c.Mechanical[9] = T("1000");
    c.Mechanical[10] = B(true);
    for (int i : {0, 1, 5, 6, 9, 10}) c.Status[i] = B(true);
    c.Status[2] = B(false);
    c.Thermal[4] = T("300");
    c.Thermal[5] = T("900");
    c.Thermal[14] = B(true);
    c.Other[0] = T("1");
    c.Other[1] = T("1000");
    c.Other[2] = T("5");
    c.Other[7] = B(true);
    c.SortKeys = {T("2"), T("3"), T("-1")};
    return c;
}

void BM_BuildStatementEveryPage(benchmark::State& state) {
    UserNumberLocale() = NumberLocale::Separator(".");
    const SearchCriteria criteria = EveryPageFilled();
    std::string where;
    for (auto _ : state) benchmark::DoNotOptimize(BuildSearchSql(criteria, where));
}
BENCHMARK(BM_BuildStatementEveryPage);

void RunStatement(benchmark::State& state, const std::string& sql) {
    const Database& db = CatalogueOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::vector<std::string> tables = SelectionTables();
    long rows = 0;
    for (auto _ : state) {
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Dynaset, tables);
        rows = rs.RecordCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["glasses"] = static_cast<double>(rows);
}

// The statement with every page filled, run through the bridge: rows selected, sorted and read.
void BM_RunStatementEveryPage(benchmark::State& state) {
    UserNumberLocale() = NumberLocale::Separator(".");
    std::string where;
    RunStatement(state, BuildSearchSql(EveryPageFilled(), where));
}
BENCHMARK(BM_RunStatementEveryPage)->ArgsProduct({{3000, 30000}, {0, 64}})->Unit(benchmark::kMillisecond);

// The same conditions counted by the engine, without reading the rows: the share of the run
// that the conditions and the bridge's functions take.
void BM_CountStatementEveryPage(benchmark::State& state) {
    UserNumberLocale() = NumberLocale::Separator(".");
    const std::string where = BuildWhereClause(EveryPageFilled());
    RunStatement(state, "SELECT COUNT(*) FROM GlassData WHERE " + where + ";");
}
BENCHMARK(BM_CountStatementEveryPage)->ArgsProduct({{3000, 30000}, {0, 64}})->Unit(benchmark::kMillisecond);

// The whole catalogue, as at start-up: the cost of reading the rows alone.
void BM_RunWholeTable(benchmark::State& state) { RunStatement(state, "SELECT ALL * From GlassData ;"); }
BENCHMARK(BM_RunWholeTable)->ArgsProduct({{3000, 30000}, {0, 64}})->Unit(benchmark::kMillisecond);

}  // namespace
