/*
 * Builds SQLite catalogue files with known contents for tests and reads them back. The row
 * builders fill a CatalogueRow with a shared optical set, and EdgeCaseContent gathers them, each
 * under an id from the edge namespace, together with rows for the obsolete table.
 * BuildFixtureCatalogue writes that content with the fixture password. The reading helpers open a
 * file by trying each readable file layout until a query on it succeeds. DropGlassDataColumns
 * rebuilds the glass table without chosen columns, and QueryCatalogue turns any select into a
 * TableDump of typed values.
 */
#include "tests/data/CatalogueFixtures.h"

#include "catalogue/schema/CatalogueSchema.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <memory>

#include <unistd.h>

namespace orv::fixtures {

namespace {

// A column name such as "C1" or "T250", built by appending: GCC 12 at -O3 warns falsely
// (-Wrestrict) on "C" + std::string&&.
std::string Numbered(const char* prefix, int n) { return std::string(prefix).append(std::to_string(n)); }

// Fills the optical columns that every fixture glass shares, chaining Set on the row. The six
// terms go to C1 to C6. GlassCode is finally set to round((nd - 1) × 1000) × 1000 + round(vd ×
// 10). For example, nd 1.51112 and vd 60.41 give 511 × 1000 + 604 = 511604.
CatalogueRow OpticalRow(long long id, const std::string& name, const std::string& source, double nd, double vd,
                        double ne, double ve, double nFnC, double nFdnCd, double pcs, double pdc, double pgf,
                        std::array<double, 6> terms, double density) {
    CatalogueRow row;
    row.Set("GlassID", id).Set("GlassName", name).Set("GlassCode", 0LL).Set("Source", source);
    row.Set("nd", nd).Set("Vd", vd).Set("ne", ne).Set("Ve", ve).Set("nF_nC", nFnC).Set("nFd_nCd", nFdnCd);
    row.Set("PCs", pcs).Set("PdC", pdc).Set("PgF", pgf).Set("PolyType", std::string("Sel"));
    for (int k = 0; k < 6; ++k)
        row.Set(Numbered("C", k + 1), terms[k]);
    row.Set("IndexWvMin", 365.0).Set("IndexWvMax", 2325.0).Set("density", density);
    row.Set("GlassCode", std::llround((nd - 1) * 1000) * 1000 + std::llround(vd * 10));
    return row;
}

struct DbCloser {
    // Closes the connection whenever the owning unique_ptr lets go of it, including when a helper
    // throws.
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

}  // namespace

// BuildFixtureCatalogue builds with this password, and tests pass it to the reading helpers.
std::string FixturePassword() { return "fixture-catalogue-pass"; }

std::filesystem::path FreshTempDir() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The suite and test name separate directories. Slashes are replaced because gtest puts them
    // into parameterised names, where they would add directory levels. Outside a running test the
    // fixed fallback name is used.
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "orvane-fixture";
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    // The process id keeps concurrent runs of the same test apart.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orvane-tests-" + std::to_string(::getpid())) / name;
    // Removing the directory first means each call returns an empty one; a second call in the same
    // test wipes what the first held.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

CatalogueRow SchottK7(long long id) {
    // A glass with only the shared optical set plus name, status and zero status flags. Unlike
    // CompleteGlass it has no coefficients beyond C6, no mechanical or thermal values and no
    // absorption.
    CatalogueRow row = OpticalRow(id, "K7", "SCHOTT", 1.51112, 60.41, 1.51314, 60.15, 0.008461, 0.008531, 0.5436, 0.3049,
                                  0.5422, {1.1273555, 0.124412303, 0.827100531, 0.00720341707, 0.0269835916, 100.384588},
                                  2.53);
    row.Set("SchottName", std::string("K7")).Set("S1", std::string("0")).Set("Status", std::string("R"));
    row.Set("StatusECO", 0LL).Set("StatusMold", 0LL).Set("StatusMelt", 0LL);
    return row;
}

CatalogueRow SchottF2(long long id) {
    CatalogueRow row = OpticalRow(id, "F2", "SCHOTT", 1.62004, 36.37, 1.62408, 36.11, 0.017050, 0.017284, 0.4882, 0.2938,
                                  0.5828, {1.34533359, 0.209073176, 0.937357162, 0.00997743871, 0.0470450767, 111.886764},
                                  3.60);
    row.Set("SchottName", std::string("F2")).Set("S1", std::string("0")).Set("Status", std::string("R"));
    row.Set("StatusECO", 0LL).Set("StatusMold", 0LL).Set("StatusMelt", 0LL);
    return row;
}

CatalogueRow CompleteGlass(long long id, const std::string& name, const std::string& source) {
    // A glass with every group of columns filled: coefficients C7 to C12 set to zero, mechanical,
    // thermal and chemical values, price, remark, the six TT texts and a full absorption curve.
    // StatusECO is -1 here, against 0 in the two rows above.
    CatalogueRow row = OpticalRow(id, name, source, 1.51680, 64.17, 1.51872, 63.96, 0.008054, 0.008110, 0.5612, 0.3076,
                                  0.5349, {1.03961212, 0.231792344, 1.01046945, 0.00600069867, 0.0200179144, 103.560653},
                                  2.51);
    row.Set("SchottName", std::string("N-BK7")).Set("S1", std::string("0")).Set("Status", std::string("R"));
    row.Set("StatusECO", -1LL).Set("StatusMold", 0LL).Set("StatusMelt", 0LL);
    for (int k = 7; k <= 12; ++k)
        row.Set(Numbered("C", k), 0.0);
    row.Set("EMod", 82.0).Set("Poisson", 0.206).Set("Torsion", 34.0).Set("Knoop", 610.0);
    row.Set("a3070", 7.1).Set("a20300", 8.3).Set("Tg", 557.0).Set("T1013", 557.0).Set("T1076", 719.0);
    row.Set("Cp", 0.858).Set("lambda", 1.114);
    row.Set("CR", std::string("1")).Set("FR", std::string("0")).Set("SR", std::string("1"));
    row.Set("AR", std::string("2.3")).Set("PR", std::string("2.3")).Set("Bubble", std::string("0"));
    row.Set("Price", 10.0).Set("CC", std::string("33/29")).Set("Remark", std::string("complete fixture glass"));
    row.Set("TT1", std::string("2.4;2.9;3.3;0.3;0.8;1.2")).Set("TT2", std::string("2.4;3.0;3.5;1.1;1.6;2.1"));
    row.Set("TT3", std::string("2.5;3.1;3.7;1.5;2.1;2.7")).Set("TT4", std::string("2.6;3.2;3.8"));
    row.Set("TT5", std::string("2.7;3.3;3.9")).Set("TT6", std::string("2.8;3.4;4.0"));
    // Absorption falling from the ultraviolet edge, then rising slowly into the infrared.
    for (int nm : AbsorptionWavelengths()) {
        // Below 400 nm the value is 0.4 at 290 nm and falls by a factor e every 20 nm. From 400 nm
        // up it rises from about 0.0001 towards 0.0401 at 2500 nm.
        const double k = nm < 400 ? 0.4 * std::exp(-(nm - 290) / 20.0) : 0.0001 + 0.04 * std::exp((nm - 2500) / 350.0);
        row.Set(Numbered("T", nm), k);
    }
    return row;
}

CatalogueContent EdgeCaseContent() {
    using namespace edge;
    // Each glass takes its id from the edge namespace, and most variants start from CompleteGlass
    // and change a single column so a test can tell which case it hits.
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(SchottK7(K7));
    g.push_back(SchottF2(F2));
    g.push_back(CompleteGlass(Complete, "N-BK7", "SCHOTT"));
    g.push_back(CompleteGlass(UnknownFormula, "XYZ FORMULA", "QUILLMARSH").Set("PolyType", std::string("Xyz")));
    g.push_back(CompleteGlass(LowerCaseCode, "LOWER CODE", "QUILLMARSH").Set("PolyType", std::string("sel")));

    // Every column not marked required is set to null, so this row holds only what the table
    // cannot do without.
    CatalogueRow bare = CompleteGlass(NullColumns, "BARE GLASS", "OHARA");
    for (const CatalogueColumn& column : GlassDataTable().columns) {
        if (!column.required)
            bare.SetNull(column.name);
    }
    g.push_back(bare);

    g.push_back(CompleteGlass(Apostrophe, "O'HARA'S TEST", "HOYA"));

    // Starts from a complete glass, nulls every absorption column, then sets only the listed
    // wavelengths, so the curve has just those points.
    auto curve = [](long long id, const std::string& name, std::vector<std::pair<int, double>> points) {
        CatalogueRow row = CompleteGlass(id, name, "QUILLMARSH");
        for (int nm : AbsorptionWavelengths())
            row.SetNull(Numbered("T", nm));
        for (const auto& [nm, k] : points)
            row.Set(Numbered("T", nm), k);
        return row;
    };
    g.push_back(curve(OnePointCurve, "ONE POINT", {{400, 0.005}}));
    g.push_back(curve(TwoPointCurve, "TWO POINTS", {{400, 0.01}, {700, 0.0005}}));
    g.push_back(CompleteGlass(NullC6, "NO C6", "QUILLMARSH").SetNull("C6"));
    g.push_back(CompleteGlass(UserMelt, "N-BK7 MELT 1", "SCHOTT")
                    .Set("S1", std::string("8"))
                    .Set("StatusMelt", -1LL)
                    .Set("Status", std::string("A")));
    g.push_back(curve(ZeroRun, "ZERO RUN", {{300, 0.5}, {350, 0.0}, {400, 0.2}, {500, 0.0}, {700, 0.0}}));
    g.push_back(curve(LimitValues, "LIMIT VALUES", {{400, 1.0}, {500, 1.01}, {700, 0.001}}));
    g.push_back(CompleteGlass(OddTexts, "ODD TEXTS", "QUILLMARSH")
                    .Set("CR", std::string("3.2"))
                    .Set("FR", std::string("A1"))
                    .Set("SR", std::string("52.3"))
                    .Set("S1", std::string("2.5"))
                    .Set("CC", std::string("  33/30 "))
                    .Set("Status", std::string(" R "))
                    .Set("Bubble", std::string("B1")));
    g.push_back(CompleteGlass(Hoya, "HOYA GLASS", "HOYA"));
    // Two rows with the same name under different sources.
    g.push_back(CompleteGlass(Chengdu, "TWIN", "CHENGDU"));
    g.push_back(CompleteGlass(Cdgm, "TWIN", "CDGM"));
    g.push_back(CompleteGlass(Ohara, "OHARA GLASS", "OHARA"));
    g.push_back(CompleteGlass(Corning, "CORNING GLASS", "CORNING"));
    g.push_back(CompleteGlass(Sumita, "SUMITA GLASS", "SUMITA"));
    g.push_back(CompleteGlass(Hikari, "HIKARI GLASS", "HIKARI"));
    g.push_back(CompleteGlass(Quillmarsh, "QUILLMARSH GLASS", "QUILLMARSH"));
    g.push_back(CompleteGlass(Generic, "SPECIAL", "[generic]"));
    g.push_back(CompleteGlass(Obsolete, "OLD CROWN", "SCHOTT").Set("Status", std::string("O")).Set("StatusECO", 0LL));
    g.push_back(CompleteGlass(Highest, "LAST GLASS", "SCHOTT"));

    // Obsolete rows use the X-prefixed columns and only a few of them. Ids 1, 2 and 4 leave 3
    // unused, and the third row has no density.
    auto obsolete = [](long long id, const std::string& name, const std::string& source, double nd, double vd) {
        CatalogueRow row;
        row.Set("XGlassID", id).Set("XGlassName", name).Set("XSource", source).Set("Xnd", nd).Set("XVd", vd);
        return row;
    };
    content.obsolete.push_back(obsolete(1, "BAK4", "SCHOTT", 1.56883, 55.98).Set("Xdensity", 3.10));
    content.obsolete.push_back(obsolete(2, "O'LD FLINT", "HOYA", 1.62004, 36.30).Set("Xdensity", 3.58));
    content.obsolete.push_back(obsolete(4, "NO DENSITY", "OHARA", 1.5, 60.0));
    return content;
}

std::filesystem::path BuildFixtureCatalogue(const std::filesystem::path& path, const CatalogueContent& content) {
    // Returns the path so a caller can build and use the file in one expression.
    BuildCatalogue(path, FixturePassword(), content);
    return path;
}

namespace {

// The file opened straight through the engine, with the first of the layouts that reads it.
std::unique_ptr<sqlite3, DbCloser> OpenCatalogueFile(const std::filesystem::path& path, const std::string& password,
                                                     int flags) {
    std::string error;
    for (const FileLayout& layout : kReadableFileLayouts) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.string().c_str(), &raw, flags, nullptr);
        std::unique_ptr<sqlite3, DbCloser> db(raw);
        if (rc != SQLITE_OK)
            throw CatalogueBuildError("cannot open " + path.string());
        // Without a password the first layout's connection is returned unkeyed and untested.
        if (password.empty())
            return db;
        sqlite3_key(db.get(), password.data(), static_cast<int>(password.size()));
        sqlite3_exec(db.get(), layout.Pragmas().c_str(), nullptr, nullptr, nullptr);
        if (sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
            return db;
        // The message of the last failed layout is kept for the final error. The connection closes
        // when db leaves scope at the end of the pass.
        error = sqlite3_errmsg(db.get());
    }
    throw CatalogueBuildError("cannot read " + path.string() + " in any layout: " + error);
}

}  // namespace

void DropGlassDataColumns(const std::filesystem::path& path, const std::string& password,
                          const std::vector<std::string>& columns) {
    // Columns are matched with SameName, and names that match no column are ignored. names
    // collects the kept columns quoted and comma separated, for both sides of the copy.
    std::vector<CatalogueColumn> kept;
    std::string names;
    for (const CatalogueColumn& column : GlassDataTable().columns) {
        bool dropped = false;
        for (const std::string& name : columns) dropped = dropped || SameName(column.name, name);
        if (dropped) continue;
        kept.push_back(column);
        if (!names.empty()) names += ", ";
        names += '"';
        names += column.name;
        names += '"';
    }
    const CatalogueTable table{GlassDataTable().name, kept};
    // The rebuild runs as one transaction: rename the old table, create the new one from the kept
    // columns, copy their values, drop the old table, and recreate the unique index on GlassID.
    // The index needs GlassID among the kept columns.
    const std::string sql = "BEGIN; ALTER TABLE GlassData RENAME TO GlassDataOld; " + CreateTableSql(table) +
                            "; INSERT INTO GlassData (" + names + ") SELECT " + names +
                            " FROM GlassDataOld; DROP TABLE GlassDataOld; CREATE UNIQUE INDEX \"" +
                            std::string(kIdIndexName) + "\" ON GlassData (GlassID); COMMIT;";
    const auto db = OpenCatalogueFile(path, password, SQLITE_OPEN_READWRITE);
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw CatalogueBuildError("cannot drop columns of " + path.string() + ": " + sqlite3_errmsg(db.get()));
}

int TableDump::Column(const std::string& name) const {
    // Returns the index of the first column that SameName matches, or -1 if none does.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (SameName(columns[i], name))
            return static_cast<int>(i);
    }
    return -1;
}

TableDump QueryCatalogue(const std::filesystem::path& path, const std::string& password, const std::string& select) {
    // Opens read-only, so a query cannot change the fixture file.
    const auto db = OpenCatalogueFile(path, password, SQLITE_OPEN_READONLY);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), select.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw CatalogueBuildError("cannot read " + path.string() + ": " + sqlite3_errmsg(db.get()));
    TableDump dump;
    const int count = sqlite3_column_count(stmt);
    for (int i = 0; i < count; ++i)
        dump.columns.emplace_back(sqlite3_column_name(stmt, i));
    int step;
    while ((step = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<CatalogueValue> row;
        for (int i = 0; i < count; ++i) {
            // Values keep their storage type: integers as long long, floats as double and nulls as
            // monostate. Anything else is read through the column text as a string.
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER: row.emplace_back(static_cast<long long>(sqlite3_column_int64(stmt, i))); break;
            case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(stmt, i)); break;
            case SQLITE_NULL: row.emplace_back(std::monostate{}); break;
            default: row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))));
            }
        }
        dump.rows.push_back(std::move(row));
    }
    // The message is read before finalize, while it still describes the failed step. The statement
    // is then finalized before any throw.
    const std::string error = step == SQLITE_DONE ? "" : sqlite3_errmsg(db.get());
    sqlite3_finalize(stmt);
    if (!error.empty())
        throw CatalogueBuildError("cannot read " + path.string() + ": " + error);
    return dump;
}

TableDump ReadCatalogueTable(const std::filesystem::path& path, const std::string& password, const std::string& table) {
    // Dumps every column and row of the named table, with the name quoted.
    return QueryCatalogue(path, password, "SELECT * FROM \"" + table + "\"");
}

}  // namespace orv::fixtures
