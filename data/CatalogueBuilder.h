#pragma once
// Writes encrypted catalogue files: the shipped sample from its text source, synthetic catalogues
// of any size for benchmarks, and small fixture catalogues that tests assemble row by row.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/db/FileLayout.h"

namespace orv {

// A failure to read a source or to write a catalogue. Messages name the file (and the line of a
// source) but never the password.
class CatalogueBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One stored value: Null, an integer, a number or a text.
using CatalogueValue = std::variant<std::monostate, long long, double, std::string>;

// One row of a table: values by column name (names compare without regard to case). A column
// the row does not mention is stored as Null.
class CatalogueRow {
public:
    CatalogueRow& Set(std::string_view column, CatalogueValue value);
    CatalogueRow& SetNull(std::string_view column) { return Set(column, std::monostate{}); }
    // The value set for the column, or nullptr when the row does not mention it.
    const CatalogueValue* Find(std::string_view column) const;
    const std::vector<std::pair<std::string, CatalogueValue>>& Cells() const { return m_cells; }

private:
    std::vector<std::pair<std::string, CatalogueValue>> m_cells;
};

// The rows of a whole catalogue file.
struct CatalogueContent {
    std::vector<CatalogueRow> glasses;   // table GlassData, in stored order
    std::vector<CatalogueRow> obsolete;  // table XGlass
    std::vector<CatalogueRow> pairs;     // table GlassPair
};

// Reads the text source of a catalogue. Format: lines starting with "#" are comments; a line
// "[GlassData]", "[XGlass]" or "[GlassPair]" starts a table, and the next line names its columns,
// separated by "|"; each further line is one row with as many "|"-separated cells. Cells are
// trimmed; an empty cell is Null; columns whose name begins with "#" are notes and are dropped.
// Cells are converted by the column's kind: numbers with "." as decimal point, yes/no as -1 or 0.
CatalogueContent ReadCatalogueSource(const std::filesystem::path& sourceFile);
// The same from a stream; `sourceName` names the source in error messages.
CatalogueContent ParseCatalogueSource(std::istream& in, const std::string& sourceName);

// The catalogue password kept in a key file: its first line without the line end. An empty or
// missing key is an error.
std::string ReadPasswordFile(const std::filesystem::path& keyFile);

// Writes a new catalogue file at `path` (replacing any file there) encrypted with `password` in
// the given file layout, with the schema of CatalogueSchema.h and the given rows, in one
// transaction. The file appears only when it is complete. Every column a row names must exist in
// its table.
void BuildCatalogue(const std::filesystem::path& path, const std::string& password,
                    const CatalogueContent& content, const FileLayout& layout = kCurrentFileLayout);
void BuildCatalogue(const std::filesystem::path& path, const std::string& password,
                    const std::vector<CatalogueRow>& glasses);

inline constexpr int kMaxSyntheticGlasses = 50000;

// A synthetic catalogue of `glassCount` glasses (2 .. kMaxSyntheticGlasses) for benchmarks: the
// reference glasses K7 and F2 of SCHOTT first, then generated glasses with plausible formulas of
// every known code whose catalogue values agree with their formulas, gaps in GlassID, and Null
// in the optional columns about as often as in maker data. The same seed gives the same rows.
CatalogueContent SyntheticCatalogueContent(int glassCount, std::uint32_t seed);
void BuildSyntheticCatalogue(const std::filesystem::path& path, const std::string& password,
                             int glassCount, std::uint32_t seed);

}  // namespace orv
