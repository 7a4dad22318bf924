#include "catalogue/schema/CatalogueSchema.h"

#include <array>
#include <cctype>

namespace orv {

namespace {

using K = ColumnKind;

// GlassData, one row per glass. Column order is part of the file format:
// - GlassID stands first (the companion tool writes the new identifier into field 0 and copies
//   every other field by position);
// - the absorption columns T250 .. T2500 stand together at the end in rising wavelength, with
//   no other column named "T<number>" inside the run (T1013 and T1076 are temperatures and stand
//   with the thermal values);
// - TT1 .. TT6 stand together in that order.
//
// Columns that a catalogue glass must fill (required = true): what names the glass (GlassID,
// GlassName, Source), what places it on the glass map and in the equivalents' distance (nd, Vd)
// and its dispersion formula with its range (PolyType, C1 .. C6, IndexWvMin, IndexWvMax). Every
// other column may be Null, among them the catalogue values that are only shown, compared and
// plotted: GlassCode, ne, Ve, nF_nC, nFd_nCd, PCs, PdC, PgF, density; and SchottName, S1, Status,
// the three yes/no flags, C7 .. C12, the mechanical, thermal and chemical values, Bubble, Price,
// CC, Remark, TT1 .. TT6 and every absorption column. Readers turn those Nulls into their marker
// values.
constexpr std::array kGlassData{
    CatalogueColumn{col::GlassID, K::Long, true},
    CatalogueColumn{col::GlassName, K::Text, true},
    CatalogueColumn{col::GlassCode, K::Long, false},
    CatalogueColumn{col::SchottName, K::Text, false},
    CatalogueColumn{col::Source, K::Text, true},
    CatalogueColumn{col::S1, K::Text, false},  // kind code read as text; 8 = entered by the user
    CatalogueColumn{col::Status, K::Text, false},
    CatalogueColumn{col::StatusECO, K::YesNo, false},
    CatalogueColumn{col::StatusMold, K::YesNo, false},
    CatalogueColumn{col::StatusMelt, K::YesNo, false},
    CatalogueColumn{col::nd, K::Single, true},
    CatalogueColumn{col::Vd, K::Single, true},
    CatalogueColumn{col::ne, K::Single, false},
    CatalogueColumn{col::Ve, K::Single, false},
    CatalogueColumn{col::nF_nC, K::Single, false},
    CatalogueColumn{col::nFd_nCd, K::Single, false},
    CatalogueColumn{col::PCs, K::Double, false},
    CatalogueColumn{col::PdC, K::Double, false},
    CatalogueColumn{col::PgF, K::Double, false},
    CatalogueColumn{col::PolyType, K::Text, true},
    CatalogueColumn{"C1", K::Double, true},
    CatalogueColumn{"C2", K::Double, true},
    CatalogueColumn{"C3", K::Double, true},
    CatalogueColumn{"C4", K::Double, true},
    CatalogueColumn{"C5", K::Double, true},
    CatalogueColumn{"C6", K::Double, true},
    CatalogueColumn{"C7", K::Double, false},
    CatalogueColumn{"C8", K::Double, false},
    CatalogueColumn{"C9", K::Double, false},
    CatalogueColumn{"C10", K::Double, false},
    CatalogueColumn{"C11", K::Double, false},
    CatalogueColumn{"C12", K::Double, false},
    CatalogueColumn{col::IndexWvMin, K::Single, true},
    CatalogueColumn{col::IndexWvMax, K::Single, true},
    CatalogueColumn{col::density, K::Single, false},
    CatalogueColumn{col::EMod, K::Single, false},
    CatalogueColumn{"Poisson", K::Single, false},
    CatalogueColumn{"Torsion", K::Single, false},
    CatalogueColumn{col::Knoop, K::Single, false},
    CatalogueColumn{"a3070", K::Single, false},
    CatalogueColumn{"a20300", K::Single, false},
    CatalogueColumn{col::Tg, K::Single, false},
    CatalogueColumn{"T1013", K::Single, false},
    CatalogueColumn{"T1076", K::Single, false},
    CatalogueColumn{"Cp", K::Single, false},
    CatalogueColumn{"lambda", K::Single, false},
    CatalogueColumn{"CR", K::Text, false},  // chemical classes are texts ("2.3", "52.3")
    CatalogueColumn{"FR", K::Text, false},
    CatalogueColumn{"SR", K::Text, false},
    CatalogueColumn{"AR", K::Text, false},
    CatalogueColumn{"PR", K::Text, false},
    CatalogueColumn{"Bubble", K::Text, false},
    CatalogueColumn{col::Price, K::Single, false},
    CatalogueColumn{col::CC, K::Text, false},
    CatalogueColumn{"Remark", K::Text, false},
    CatalogueColumn{"TT1", K::Text, false},
    CatalogueColumn{"TT2", K::Text, false},
    CatalogueColumn{"TT3", K::Text, false},
    CatalogueColumn{"TT4", K::Text, false},
    CatalogueColumn{"TT5", K::Text, false},
    CatalogueColumn{"TT6", K::Text, false},
    CatalogueColumn{"T250", K::Single, false},
    CatalogueColumn{"T260", K::Single, false},
    CatalogueColumn{"T270", K::Single, false},
    CatalogueColumn{"T280", K::Single, false},
    CatalogueColumn{"T290", K::Single, false},
    CatalogueColumn{"T300", K::Single, false},
    CatalogueColumn{"T310", K::Single, false},
    CatalogueColumn{"T320", K::Single, false},
    CatalogueColumn{"T334", K::Single, false},
    CatalogueColumn{"T350", K::Single, false},
    CatalogueColumn{"T365", K::Single, false},
    CatalogueColumn{"T370", K::Single, false},
    CatalogueColumn{"T380", K::Single, false},
    CatalogueColumn{"T390", K::Single, false},
    CatalogueColumn{"T400", K::Single, false},
    CatalogueColumn{"T405", K::Single, false},
    CatalogueColumn{"T420", K::Single, false},
    CatalogueColumn{"T436", K::Single, false},
    CatalogueColumn{"T460", K::Single, false},
    CatalogueColumn{"T500", K::Single, false},
    CatalogueColumn{"T546", K::Single, false},
    CatalogueColumn{"T580", K::Single, false},
    CatalogueColumn{"T600", K::Single, false},
    CatalogueColumn{"T620", K::Single, false},
    CatalogueColumn{"T660", K::Single, false},
    CatalogueColumn{"T700", K::Single, false},
    CatalogueColumn{"T800", K::Single, false},
    CatalogueColumn{"T900", K::Single, false},
    CatalogueColumn{"T1060", K::Single, false},
    CatalogueColumn{"T1530", K::Single, false},
    CatalogueColumn{"T1970", K::Single, false},
    CatalogueColumn{"T2325", K::Single, false},
    CatalogueColumn{"T2500", K::Single, false},
};

constexpr std::array kAbsorptionWavelengths{250, 260, 270, 280, 290, 300, 310, 320, 334, 350, 365,
                                            370, 380, 390, 400, 405, 420, 436, 460, 500, 546, 580,
                                            600, 620, 660, 700, 800, 900, 1060, 1530, 1970, 2325, 2500};

// GlassPair: the doublet designer's scratch rows of its last pair search. All columns may be Null.
constexpr std::array kGlassPair{
    CatalogueColumn{"Glass2ID", K::Short, false},
    CatalogueColumn{"GlassID", K::Long, false},
    CatalogueColumn{"PowerA", K::Double, false},
    CatalogueColumn{"PowerB", K::Double, false},
    CatalogueColumn{"SumPower", K::Double, false},
    CatalogueColumn{"Petzval", K::Double, false},
    CatalogueColumn{"df_s", K::Double, false},
    CatalogueColumn{"df_C", K::Double, false},
    CatalogueColumn{"df_F", K::Double, false},
    CatalogueColumn{"df_g", K::Double, false},
};

// XGlass: glasses no longer made. Only XGlassID must be filled.
constexpr std::array kXGlass{
    CatalogueColumn{"XGlassID", K::Long, true},
    CatalogueColumn{"XGlassName", K::Text, false},
    CatalogueColumn{"XSource", K::Text, false},
    CatalogueColumn{"Xnd", K::Single, false},
    CatalogueColumn{"XVd", K::Single, false},
    CatalogueColumn{"Xdensity", K::Single, false},
};

const CatalogueTable kGlassDataTable{schema::GlassData, kGlassData};
const CatalogueTable kGlassPairTable{schema::GlassPair, kGlassPair};
const CatalogueTable kXGlassTable{schema::XGlass, kXGlass};
const std::array<const CatalogueTable*, 3> kTables{&kGlassDataTable, &kGlassPairTable, &kXGlassTable};

// Names below are built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal +
// std::string&&.
std::string Quoted(std::string_view name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '"';
    quoted += name;
    quoted += '"';
    return quoted;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string CoefficientColumn(int k) { return std::string("C").append(std::to_string(k)); }
std::string TempCoefficientColumn(int k) { return std::string("TT").append(std::to_string(k)); }

const CatalogueTable& GlassDataTable() { return kGlassDataTable; }
const CatalogueTable& GlassPairTable() { return kGlassPairTable; }
const CatalogueTable& XGlassTable() { return kXGlassTable; }
std::span<const CatalogueTable* const> CatalogueTables() { return kTables; }

const CatalogueTable* FindCatalogueTable(std::string_view name) {
    for (const CatalogueTable* table : kTables) {
        if (SameName(table->name, name))
            return table;
    }
    return nullptr;
}

int ColumnPosition(const CatalogueTable& table, std::string_view column) {
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (SameName(table.columns[i].name, column))
            return static_cast<int>(i);
    }
    return -1;
}

std::span<const int> AbsorptionWavelengths() { return kAbsorptionWavelengths; }

std::string_view SqlTypeName(ColumnKind kind) {
    switch (kind) {
    case K::Long: return "INTEGER";
    case K::Short: return "SMALLINT";
    case K::Single: return "FLOAT";
    case K::Double: return "DOUBLE";
    case K::Text: return "TEXT";
    case K::YesNo: return "BOOLEAN";
    }
    return "";
}

std::string CreateTableSql(const CatalogueTable& table) {
    std::string sql = "CREATE TABLE " + Quoted(table.name) + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const CatalogueColumn& column = table.columns[i];
        if (i > 0)
            sql += ", ";
        sql += Quoted(column.name);
        sql += ' ';
        sql += SqlTypeName(column.kind);
        if (column.kind == K::Text)
            sql += " COLLATE NOCASE";  // texts compare without regard to case, as the program expects
        // Only the identifiers are enforced; the other required columns are checked by readers.
        if (i == 0 && column.required)
            sql += " NOT NULL";
    }
    sql += ")";
    return sql;
}

std::string CatalogueSchemaSql() {
    std::string sql;
    for (const CatalogueTable* table : kTables)
        sql += CreateTableSql(*table) + ";\n";
    sql += "CREATE UNIQUE INDEX " + Quoted(kIdIndexName) + " ON " + Quoted(kGlassDataTable.name) + " (" +
           Quoted(col::GlassID) + ");\n";
    return sql;
}

}  // namespace orv
