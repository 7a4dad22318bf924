#include "catalogue/CatalogueScreening.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace orv {

namespace {

constexpr const char* kCrLf = "\r\n";
// Lines of one list in the message; the rest are counted.
constexpr std::size_t kMaxListed = 20;

std::string TextOf(const Recordset& rs, std::string_view column) {
    const int ordinal = rs.FieldOrdinal(column);
    if (ordinal < 0) return {};
    const FieldValue& value = rs.Field(ordinal);
    return value.IsNull() ? std::string() : value.ToText();
}

std::string GlassNameOf(const UnreadableGlass& glass) {
    std::string text = glass.name.empty() ? "GlassID " + glass.id : glass.name;
    if (!glass.maker.empty()) text += ", " + glass.maker;
    return text;
}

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
    if (items.empty()) return;
    if (!text.empty()) text += std::string(kCrLf) + kCrLf;
    text += heading;
    std::size_t shown = 0;
    for (const auto& item : items) {
        if (shown == kMaxListed) {
            text += std::string(kCrLf) + "    ... and " + std::to_string(items.size() - shown) + " more";
            break;
        }
        text += std::string(kCrLf) + "    " + line(item);
        ++shown;
    }
}

}  // namespace

std::vector<std::int32_t> ScreenCatalogueRows(const Recordset& recordset, bool& hideByType) {
    StartupReport& report = Catalogue().startupReport;
    hideByType = false;
    const GlassRowCheck check(recordset);
    std::string missingRequired;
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

    std::vector<std::int32_t> hidden;
    const std::vector<GlassRowCheck::RowFault> faults = check.CheckAllRows(recordset);
    Recordset rows = recordset.Clone();
    for (std::size_t i = 0; i < faults.size();) {
        const long position = faults[i].position;
        UnreadableGlass glass;
        for (; i < faults.size() && faults[i].position == position; ++i) {
            glass.faults.push_back(faults[i].fault);
            glass.leftOut = glass.leftOut || faults[i].fault.required;
        }
        rows.SetAbsolutePosition(position);
        glass.name = TextOf(rows, col::GlassName);
        glass.maker = TextOf(rows, col::Source);
        glass.id = TextOf(rows, col::GlassID);
        if (glass.leftOut) {
            std::int32_t id = 0;
            if (ReadInt32(rows.Field(col::GlassID), id) == ValueFault::None)
                hidden.push_back(id);
            else
                hideByType = true;
        }
        report.glasses.push_back(std::move(glass));
    }
    return hidden;
}

void HideGlasses(Database& db, const std::vector<std::int32_t>& glassIds, bool hideByType) {
    std::string where;
    if (hideByType) where = "typeof(GlassID) = 'integer' AND GlassID BETWEEN -2147483648 AND 2147483647";
    if (!glassIds.empty()) {
        if (!where.empty()) where += " AND ";
        where += "GlassID NOT IN (";
        for (std::size_t i = 0; i < glassIds.size(); ++i) {
            if (i) where += ',';
            where += std::to_string(glassIds[i]);
        }
        where += ')';
    }
    if (where.empty()) return;
    // Unqualified names find the temporary schema first, so every query of this connection that
    // names GlassData reads the view; the identifiers are numbers the program wrote itself.
    const std::string table(schema::GlassData);
    db.Execute("CREATE TEMP VIEW " + table + " AS SELECT * FROM main." + table + " WHERE " + where);
}

CollectStartupMessages::CollectStartupMessages() { Catalogue().startupReport.collecting = true; }

CollectStartupMessages::~CollectStartupMessages() { Catalogue().startupReport.collecting = false; }

std::string StartupReportText(const StartupReport& report) {
    std::vector<const UnreadableGlass*> leftOut, partly;
    for (const UnreadableGlass& glass : report.glasses) (glass.leftOut ? leftOut : partly).push_back(&glass);
    auto glassLine = [](const UnreadableGlass* g) { return GlassNameOf(*g) + ": " + FaultsOf(*g); };

    std::string text;
    AddList(text, "These glasses of the catalogue cannot be read and are left out of the selection:", leftOut,
            glassLine);
    AddList(text, "These glasses have values that cannot be read; they count as missing:", partly, glassLine);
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
