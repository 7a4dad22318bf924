#pragma once
// Small catalogue files for tests: glass rows to assemble, one catalogue holding the edge cases
// that readers must cope with, and a direct reader of a file's tables for checking what a test
// wrote. Fixture files use a test password of their own, never the shipped one.
#include "data/CatalogueBuilder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orv::fixtures {

// The password of every fixture catalogue.
std::string FixturePassword();

// A fresh empty folder under the system's temporary folder, named after the running test and
// the process.
std::filesystem::path FreshTempDir();

// The reference glasses K7 and F2 of maker SCHOTT with their catalogue values.
CatalogueRow SchottK7(long long id = 1);
CatalogueRow SchottF2(long long id = 2);
// A glass with the catalogue values of N-BK7 and every column of GlassData filled (C7 .. C12
// are 0, every absorption column and TT1 .. TT6 hold values).
CatalogueRow CompleteGlass(long long id, const std::string& name, const std::string& source);

// GlassIDs of the rows of EdgeCaseContent(); the numbers that are missing are gaps.
namespace edge {
inline constexpr long long K7 = 1;
inline constexpr long long F2 = 2;
inline constexpr long long Complete = 3;         // "N-BK7", SCHOTT, every column filled
inline constexpr long long UnknownFormula = 5;   // PolyType "Xyz"
inline constexpr long long LowerCaseCode = 6;    // PolyType "sel" (no known code matches)
inline constexpr long long NullColumns = 8;      // required columns only, every other column Null
inline constexpr long long Apostrophe = 9;       // named O'HARA'S TEST, maker HOYA
inline constexpr long long OnePointCurve = 10;   // only T400 present
inline constexpr long long TwoPointCurve = 11;   // only T400 and T700 present
inline constexpr long long NullC6 = 12;          // C6 Null (read as 0)
inline constexpr long long UserMelt = 13;        // S1 "8", StatusMelt yes, maker SCHOTT
inline constexpr long long ZeroRun = 14;         // 0.5, 0, 0.2, 0, 0 at 300, 350, 400, 500, 700 nm
inline constexpr long long LimitValues = 15;     // 1 at 400 nm, 1.01 at 500 nm, 0.001 at 700 nm
inline constexpr long long OddTexts = 16;        // CR "3.2", FR "A1", S1 "2.5", CC and Status with blanks
inline constexpr long long Hoya = 20;            // makers for the maker-dependent layouts, each a
inline constexpr long long Chengdu = 21;         // complete glass: CHENGDU and CDGM share a name
inline constexpr long long Cdgm = 22;
inline constexpr long long Ohara = 23;
inline constexpr long long Corning = 24;
inline constexpr long long Sumita = 25;
inline constexpr long long Hikari = 26;
inline constexpr long long Quillmarsh = 27;
inline constexpr long long Generic = 28;         // maker "[generic]"
inline constexpr long long Obsolete = 29;        // Status "O", not eco
inline constexpr long long Highest = 40;         // the highest GlassID, after a run of gaps
}  // namespace edge

// K7, F2 and one row for each edge case above in GlassData (in the order of their ids), three
// obsolete glasses in XGlass (one with an apostrophe, one without density) and no GlassPair rows.
CatalogueContent EdgeCaseContent();

// Writes the content as a catalogue file at `path` with FixturePassword(); returns `path`.
std::filesystem::path BuildFixtureCatalogue(const std::filesystem::path& path, const CatalogueContent& content);

// Rewrites table GlassData of a catalogue file without the named columns (its rows and the index
// IDIndex kept), as an older or damaged catalogue would lack them.
void DropGlassDataColumns(const std::filesystem::path& path, const std::string& password,
                          const std::vector<std::string>& columns);

// Every row of one table of a catalogue file, read straight through SQLCipher (not through the
// program's database layer): column names in stored order and the values of each row.
struct TableDump {
    std::vector<std::string> columns;
    std::vector<std::vector<CatalogueValue>> rows;
    int Column(const std::string& name) const;  // position by name without regard to case, or -1
};
TableDump ReadCatalogueTable(const std::filesystem::path& path, const std::string& password, const std::string& table);
// The result of one SELECT on a catalogue file, for checks the dump does not cover.
TableDump QueryCatalogue(const std::filesystem::path& path, const std::string& password, const std::string& select);

}  // namespace orv::fixtures
