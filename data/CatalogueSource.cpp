// Reading the text source of a catalogue and the key file.
#include "data/CatalogueBuilder.h"
#include "catalogue/schema/CatalogueSchema.h"

#include <charconv>
#include <fstream>
#include <istream>

namespace orv {

namespace {

// Strips spaces, tabs and line ends from both ends. The returned view still points into the
// caller's text.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Each bar ends a cell, so n bars give n + 1 cells. For example "a||b" gives a, an empty cell and
// b, and a line ending in a bar gets an empty last cell.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = line.find('|', start);
        cells.push_back(Trim(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start)));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    return cells;
}

// Succeeds only when the whole text is one number, so "12x" and " 12" fail. from_chars reads "."
// as the decimal point whatever the locale.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Holds the state of the table being read: its definition, the vector its rows go to, and the
// column mapping from its header line.
struct Section {
    const CatalogueTable* table = nullptr;
    std::vector<CatalogueRow>* rows = nullptr;
    std::vector<int> positions;  // column position per cell, -1 for a note column
    bool headerRead = false;
};

}  // namespace

CatalogueContent ParseCatalogueSource(std::istream& in, const std::string& sourceName) {
    CatalogueContent content;
    Section section;
    std::string line;
    int lineNumber = 0;
    // Returns the error for the caller to throw, prefixed with the source name and the number of
    // the line being read.
    const auto fail = [&](const std::string& what) -> CatalogueBuildError {
        return CatalogueBuildError(sourceName + ", line " + std::to_string(lineNumber) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string_view text = Trim(line);
        if (text.empty() || text.front() == '#')
            continue;
        if (text.front() == '[' && text.back() == ']') {
            const std::string_view name = text.substr(1, text.size() - 2);
            // A table line resets the state, so the next content line is read as that table's
            // header. A table that appears twice has its rows appended to the same vector.
            section = Section{};
            section.table = FindCatalogueTable(name);
            if (section.table == nullptr)
                throw fail("unknown table \"" + std::string(name) + "\"");
            // A table found that is neither GlassData nor XGlass goes to the pairs.
            section.rows = section.table == &GlassDataTable() ? &content.glasses
                           : section.table == &XGlassTable()  ? &content.obsolete
                                                              : &content.pairs;
            continue;
        }
        if (section.table == nullptr)
            throw fail("a row before any [table] line");
        const std::vector<std::string_view> cells = SplitCells(text);
        // The first content line after a table line is its header. Note columns map to -1, so
        // their cells are skipped in every row.
        if (!section.headerRead) {
            for (std::string_view name : cells) {
                if (!name.empty() && name.front() == '#') {
                    section.positions.push_back(-1);
                    continue;
                }
                const int position = ColumnPosition(*section.table, name);
                if (position < 0)
                    throw fail("table " + std::string(section.table->name) + " has no column \"" + std::string(name) + "\"");
                section.positions.push_back(position);
            }
            section.headerRead = true;
            continue;
        }
        // Each row must have exactly as many cells as the header, note cells included.
        if (cells.size() != section.positions.size())
            throw fail(std::to_string(cells.size()) + " cells where the header names " +
                       std::to_string(section.positions.size()));
        CatalogueRow row;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (section.positions[i] < 0)
                continue;
            const CatalogueColumn& column = section.table->columns[section.positions[i]];
            const std::string_view cell = cells[i];
            // An empty cell is stored as an explicit Null, which has the same effect as leaving
            // the column out.
            if (cell.empty()) {
                row.SetNull(column.name);
                continue;
            }
            const std::string where = " in column " + std::string(column.name);
            switch (column.kind) {
            case ColumnKind::Text:
                row.Set(column.name, std::string(cell));
                break;
            case ColumnKind::Long:
            case ColumnKind::Short:
            // Short, Long and yes/no cells are all read as whole numbers into a long long. A
            // yes/no cell must then be -1 or 0.
            case ColumnKind::YesNo: {
                long long value = 0;
                if (!ParseWhole(cell, value))
                    throw fail("\"" + std::string(cell) + "\" is not a whole number" + where);
                if (column.kind == ColumnKind::YesNo && value != -1 && value != 0)
                    throw fail("a yes/no value must be -1 or 0" + where);
                row.Set(column.name, value);
                break;
            }
            case ColumnKind::Single:
            // Single and Double cells are both stored as double.
            case ColumnKind::Double: {
                double value = 0;
                if (!ParseWhole(cell, value))
                    throw fail("\"" + std::string(cell) + "\" is not a number" + where);
                row.Set(column.name, value);
                break;
            }
            }
        }
        // A table with a header but no further lines adds no rows.
        section.rows->push_back(std::move(row));
    }
    return content;
}

CatalogueContent ReadCatalogueSource(const std::filesystem::path& sourceFile) {
    // The file is opened in text mode, and a missing or unreadable file is reported before any
    // parsing.
    std::ifstream in(sourceFile);
    if (!in)
        throw CatalogueBuildError("cannot read the catalogue source " + sourceFile.string());
    return ParseCatalogueSource(in, sourceFile.string());
}

std::string ReadPasswordFile(const std::filesystem::path& keyFile) {
    // The file is read in binary mode, so nothing is translated. Only the first line counts, and a
    // trailing \r from a CRLF line end is stripped below.
    std::ifstream in(keyFile, std::ios::binary);
    if (!in)
        throw CatalogueBuildError("cannot read the key file " + keyFile.string());
    std::string key;
    std::getline(in, key);
    while (!key.empty() && (key.back() == '\r' || key.back() == '\n'))
        key.pop_back();
    if (key.empty())
        throw CatalogueBuildError("the key file " + keyFile.string() + " holds no password");
    return key;
}

}  // namespace orv
