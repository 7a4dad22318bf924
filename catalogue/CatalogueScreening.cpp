/*
 * Screens the catalogue's rows at start-up and turns the findings into a temporary database view
 * and one message. ScreenCatalogueRows runs the glass row rules over a record set of the whole
 * table. It raises an error when required columns are missing, and otherwise groups the row faults
 * by row position into UnreadableGlass entries of the start-up report. Alongside, it fills a
 * CatalogueScreen with the identifiers to hide and, per optional column, the identifiers whose
 * value must read as Null. ApplyCatalogueScreen turns that screen into a view in front of the
 * table, and StartupReportText later renders the report as text.
 */
#include "catalogue/CatalogueScreening.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace orv {

namespace {

// Lines of the message end in CR LF, and two of them leave a blank line between lists.
constexpr const char* kCrLf = "\r\n";
// Lines of one list in the message; the rest are counted.
constexpr std::size_t kMaxListed = 20;

// Returns "" both for a column the record set lacks and for a Null field, so a caller cannot tell
// the two apart.
std::string TextOf(const Recordset& rs, std::string_view column) {
    const int ordinal = rs.FieldOrdinal(column);
    if (ordinal < 0) return {};
    const FieldValue& value = rs.Field(ordinal);
    return value.IsNull() ? std::string() : value.ToText();
}

// A glass with no readable name falls back on its stored identifier: id "17" of maker "SCHOTT"
// reads "GlassID 17, SCHOTT".
std::string GlassNameOf(const UnreadableGlass& glass) {
    std::string text = glass.name.empty() ? "GlassID " + glass.id : glass.name;
    if (!glass.maker.empty()) text += ", " + glass.maker;
    return text;
}

// Each fault is written as the column name followed by its fault text, and the faults are joined
// with "; ".
std::string FaultsOf(const UnreadableGlass& glass) {
    std::string text;
    for (const ColumnFault& fault : glass.faults) {
        if (!text.empty()) text += "; ";
        text += std::string(fault.column) + " " + std::string(FaultText(fault.fault));
    }
    return text;
}

// A heading, then one line per item (at most kMaxListed, the rest counted).
template <class Items, class Line>
void AddList(std::string& text, const std::string& heading, const Items& items, Line line) {
    // An empty list adds nothing, not even its heading; a list after earlier text is set off by a
    // blank line.
    if (items.empty()) return;
    if (!text.empty()) text += std::string(kCrLf) + kCrLf;
    text += heading;
    std::size_t shown = 0;
    for (const auto& item : items) {
        // With 25 items, 20 lines are written and then "... and 5 more", since items.size() minus
        // shown is 25 minus 20.
        if (shown == kMaxListed) {
            text += std::string(kCrLf) + "    ... and " + std::to_string(items.size() - shown) + " more";
            break;
        }
        text += std::string(kCrLf) + "    " + line(item);
        ++shown;
    }
}

// The identifiers of the rows whose value in the column cannot be read (a new list for a column
// met first).
std::vector<std::int32_t>& IdsOfColumn(CatalogueScreen& screen, std::string_view column) {
    // Names are matched by SameName, so a column met again reuses its list; a new column is
    // appended, which keeps the order in which the check met the columns.
    for (auto& [name, ids] : screen.unreadable)
        if (SameName(name, column)) return ids;
    return screen.unreadable.emplace_back(std::string(column), std::vector<std::int32_t>{}).second;
}

const std::vector<std::int32_t>* UnreadableIn(const CatalogueScreen& screen, std::string_view column) {
    for (const auto& [name, ids] : screen.unreadable)
        if (SameName(name, column)) return &ids;
    return nullptr;
}

}  // namespace

CatalogueScreen ScreenCatalogueRows(const Recordset& recordset) {
    StartupReport& report = TheCatalogueState().startupReport;
    CatalogueScreen screen;
    const GlassRowCheck check(recordset);
    std::string missingRequired;
    // Optional missing columns only go into the report, while required ones are gathered into one
    // comma-separated list so that the error names them all at once.
    for (const GlassColumnRule& rule : check.MissingColumns()) {
        if (rule.required) {
            if (!missingRequired.empty()) missingRequired += ", ";
            missingRequired += rule.column;
        } else {
            report.missingColumns.emplace_back(rule.column);
        }
    }
    if (!missingRequired.empty())
        throw DbError(dberr::ItemNotFound, "The catalogue's table " + std::string(schema::GlassData) +
                                               " has no column " + missingRequired +
                                               ", which every glass needs: no glass can be read.");

    // The inner loop below takes one run of consecutive faults with equal position as one glass,
    // so each run yields one UnreadableGlass.
    const std::vector<GlassRowCheck::RowFault> faults = check.CheckAllRows(recordset);
    // Positioning happens on a clone because the record set passed in is const.
    Recordset rows = recordset.Clone();
    for (std::size_t i = 0; i < faults.size();) {
        const long position = faults[i].position;
        UnreadableGlass glass;
        for (; i < faults.size() && faults[i].position == position; ++i) {
            glass.faults.push_back(faults[i].fault);
            // One fault on a required column is enough to leave the whole glass out.
            glass.leftOut = glass.leftOut || faults[i].fault.required;
        }
        rows.SetAbsolutePosition(position);
        glass.name = TextOf(rows, col::GlassName);
        glass.maker = TextOf(rows, col::Source);
        glass.id = TextOf(rows, col::GlassID);
        std::int32_t id = 0;
        // When GlassID does not read as a 32-bit integer, a left-out glass cannot be named in an
        // IN list, so the screen hides by type instead. A partly readable glass with such an
        // identifier adds nothing to the column lists.
        const bool idRead = ReadInt32(rows.Field(col::GlassID), id) == ValueFault::None;
        if (glass.leftOut) {
            if (idRead)
                screen.hidden.push_back(id);
            else
                screen.hideByType = true;
        } else if (idRead) {
            // A glass that is read (its identifier is required, so it can be read) keeps its row;
            // its unreadable values read as missing.
            for (const ColumnFault& fault : glass.faults) IdsOfColumn(screen, fault.column).push_back(id);
        }
        // Every faulty row goes into the report, whether it is hidden or only partly read.
        report.glasses.push_back(std::move(glass));
    }
    return screen;
}

namespace {

// Double-quotes an SQL identifier and doubles any quote inside it: a"b becomes "a""b".
std::string Quoted(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// Joins with commas and no spaces: {4, 9, 12} gives "4,9,12".
std::string IdList(const std::vector<std::int32_t>& ids) {
    std::string list;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i) list += ',';
        list += std::to_string(ids[i]);
    }
    return list;
}

}  // namespace

void ApplyCatalogueScreen(Database& db, const Recordset& table, const CatalogueScreen& screen) {
    if (screen.Empty()) return;
    std::string where;
    // This clause keeps only rows whose GlassID is stored as an integer within the 32-bit range,
    // which drops the rows whose identifier could not be read.
    if (screen.hideByType) where = "typeof(GlassID) = 'integer' AND GlassID BETWEEN -2147483648 AND 2147483647";
    if (!screen.hidden.empty()) {
        if (!where.empty()) where += " AND ";
        where += "GlassID NOT IN (" + IdList(screen.hidden) + ')';
    }
    // Every column in the table's order (readers walk the absorption run by position), a column
    // with unreadable values as Null in those rows.
    std::string columns;
    // Without unreadable values, "*" keeps every column in its order as it stands.
    if (screen.unreadable.empty()) {
        columns = "*";
    } else {
        for (int k = 0; k < table.FieldCount(); ++k) {
            const std::string& name = table.FieldName(k);
            if (k) columns += ", ";
            const std::vector<std::int32_t>* ids = UnreadableIn(screen, name);
            if (!ids) {
                columns += Quoted(name);
                continue;
            }
            // For unreadable ids 5 and 8 in column Nd, this gives: CASE WHEN GlassID IN (5,8) THEN
            // NULL ELSE "Nd" END AS "Nd".
            columns += "CASE WHEN GlassID IN (" + IdList(*ids) + ") THEN NULL ELSE " + Quoted(name) + " END AS " +
                       Quoted(name);
        }
    }
    // Unqualified names find the temporary schema first, so every query of this connection that
    // names GlassData reads the view; the identifiers are numbers the program wrote itself.
    const std::string name(schema::GlassData);
    // The source is qualified with main., so the view reads the stored table and not itself under
    // the same name.
    db.Execute("CREATE TEMP VIEW " + name + " AS SELECT " + columns + " FROM main." + name +
               (where.empty() ? std::string() : " WHERE " + where));
}

CollectStartupMessages::CollectStartupMessages() { TheCatalogueState().startupReport.collecting = true; }

CollectStartupMessages::~CollectStartupMessages() { TheCatalogueState().startupReport.collecting = false; }

std::string StartupReportText(const StartupReport& report) {
    std::vector<const UnreadableGlass*> leftOut, partly;
    // Splits the glasses into left-out and partly read ones, each list keeping the report's order.
    for (const UnreadableGlass& glass : report.glasses) (glass.leftOut ? leftOut : partly).push_back(&glass);
    auto glassLine = [](const UnreadableGlass* g) { return GlassNameOf(*g) + ": " + FaultsOf(*g); };

    std::string text;
    AddList(text, "These glasses of the catalogue cannot be read and are left out of the selection:", leftOut,
            glassLine);
    AddList(text, "These glasses have values that cannot be read; they count as missing:", partly, glassLine);
    // Missing columns are all named on one line, with no kMaxListed limit.
    if (!report.missingColumns.empty()) {
        if (!text.empty()) text += std::string(kCrLf) + kCrLf;
        text += "The catalogue has no column ";
        for (std::size_t i = 0; i < report.missingColumns.size(); ++i) {
            if (i) text += ", ";
            text += report.missingColumns[i];
        }
        text += ": its values count as missing for every glass.";
    }
    AddList(text, "These glasses have a formula code the program does not know; their indices are taken as 0:",
            report.unknownFormulas, [](const std::string& glass) { return glass; });
    return text;
}

}  // namespace orv
