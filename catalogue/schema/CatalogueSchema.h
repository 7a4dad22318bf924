#pragma once
// The catalogue file's tables, in one place: the column lists in stored order and the SQL that
// creates them. The builder, the database layer's tests and the fixtures all take the layout
// from here, so that readers that walk columns by position (the absorption run T250 .. T2500,
// the temperature-coefficient texts TT1 .. TT6, the companion tool's copy by position) agree with
// what is written.
#include <span>
#include <string>
#include <string_view>

namespace orv {

// Storage kind of a column. Each maps to one declared SQL type (SqlTypeName, what
// sqlite3_column_decltype reports), so that a reader can tell a single from a double, a 16-bit
// from a 32-bit integer, and a yes/no column.
enum class ColumnKind {
    Long,    // 32-bit integer, "INTEGER"
    Short,   // 16-bit integer, "SMALLINT"
    Single,  // single-precision number, "FLOAT"
    Double,  // double-precision number, "DOUBLE"
    Text,    // text, "TEXT", declared COLLATE NOCASE so that it compares without regard to case
    YesNo,   // yes/no stored as -1 (yes) and 0 (no), "BOOLEAN"
};

struct CatalogueColumn {
    std::string_view name;
    ColumnKind kind;
    // True when a catalogue glass must have a value here (readers fail on Null). The file itself
    // accepts Null in every column but the identifier, so fixtures can hold faulty rows.
    bool required;
};

// The names the program addresses the catalogue by: its tables, and the GlassData columns read
// or searched by name. The table layouts below are built from the same constants.
namespace schema {
inline constexpr const char* GlassData = "GlassData";
inline constexpr const char* GlassPair = "GlassPair";
inline constexpr const char* XGlass = "XGlass";
}  // namespace schema

namespace col {
inline constexpr const char* GlassID = "GlassID";
inline constexpr const char* GlassName = "GlassName";
inline constexpr const char* GlassCode = "GlassCode";
inline constexpr const char* SchottName = "SchottName";
inline constexpr const char* Source = "Source";
inline constexpr const char* S1 = "S1";
inline constexpr const char* Status = "Status";
inline constexpr const char* StatusECO = "StatusECO";
inline constexpr const char* StatusMold = "StatusMold";
inline constexpr const char* StatusMelt = "StatusMelt";
inline constexpr const char* nd = "nd";
inline constexpr const char* Vd = "Vd";
inline constexpr const char* ne = "ne";
inline constexpr const char* Ve = "Ve";
inline constexpr const char* nF_nC = "nF_nC";
inline constexpr const char* nFd_nCd = "nFd_nCd";
inline constexpr const char* PCs = "PCs";
inline constexpr const char* PdC = "PdC";
inline constexpr const char* PgF = "PgF";
inline constexpr const char* PolyType = "PolyType";
inline constexpr const char* IndexWvMin = "IndexWvMin";
inline constexpr const char* IndexWvMax = "IndexWvMax";
inline constexpr const char* density = "density";
inline constexpr const char* EMod = "EMod";
inline constexpr const char* Knoop = "Knoop";
inline constexpr const char* Tg = "Tg";
inline constexpr const char* Price = "Price";
inline constexpr const char* CC = "CC";
}  // namespace col

// The numbered GlassData columns: dispersion coefficient "C1" .. "C12" and the temperature
// coefficient texts "TT1" .. "TT6".
std::string CoefficientColumn(int k);
std::string TempCoefficientColumn(int k);

struct CatalogueTable {
    std::string_view name;
    std::span<const CatalogueColumn> columns;
};

const CatalogueTable& GlassDataTable();
const CatalogueTable& GlassPairTable();
const CatalogueTable& XGlassTable();
// The three tables in the order the file creates them.
std::span<const CatalogueTable* const> CatalogueTables();
// The table of that name (without regard to case), or nullptr.
const CatalogueTable* FindCatalogueTable(std::string_view name);

// Position of a column in its table (0-based, without regard to case), or -1.
int ColumnPosition(const CatalogueTable& table, std::string_view column);

// Wavelengths in nm of the absorption columns "T250" .. "T2500", rising, in stored order.
std::span<const int> AbsorptionWavelengths();

std::string_view SqlTypeName(ColumnKind kind);
// CREATE TABLE statement of one table.
std::string CreateTableSql(const CatalogueTable& table);
// Every statement that makes an empty catalogue: the three tables and the index IDIndex.
std::string CatalogueSchemaSql();

inline constexpr std::string_view kCatalogueFileName = "CalyxExA.mdb";
inline constexpr std::string_view kIdIndexName = "IDIndex";

// True when the two names are equal without regard to (ASCII) case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace orv
