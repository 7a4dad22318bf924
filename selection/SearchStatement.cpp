/*
 * Turns a criteria record into the selection statement. The WHERE text is built from the page
 * clause builders, and the ORDER BY list from the record's sort keys read as sort-box indices.
 * BuildSearchSql joins the two into one SELECT and records the WHERE text in the selection state.
 * ChosenSortKeys is also used by the search window, which ticks its sort boxes in the order that
 * function returns.
 */
#include "selection/SearchStatement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "catalogue/schema/CatalogueSchema.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"
#include "selection/PageClauses.h"
#include "selection/SelectionState.h"
#include "selection/StatementText.h"

namespace orv {

namespace {

// Indexed by sort-box number, so the order must follow the sort boxes: index 2 gives "nd ASC" and
// index 13 gives "Status ASC".
constexpr std::array<const char*, kSortKeyCount> kSortTerms{
    "GlassID ASC", "GlassName ASC", "nd ASC", "vd ASC", "SchottName ASC", "Density ASC", "Tg ASC",
    "Knoop ASC",   "CR ASC",        "FR ASC", "SR ASC", "AR ASC",         "Price ASC",   "Status ASC"};

// A sort key value as a number: empty is 0, a Boolean -1 or 0, a text read as a number (nothing
// when it is none), Null nothing.
std::optional<double> SortKeyNumber(const CriterionValue& value) {
    // An unset key reads as 0, so it names box 0 and does not end the key list.
    if (value.IsEmpty()) return 0.0;
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsFlag()) return value.AsFlag() ? -1.0 : 0.0;
    if (value.IsText()) {
        try {
            // A text that is no number makes CDbl throw RuntimeError. It is caught as no key,
            // which ends the list in ChosenSortKeys.
            return CDbl(value.AsText());
        } catch (const RuntimeError&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

const char* SortTerm(int sortKey) {
    return sortKey >= 0 && sortKey < kSortKeyCount ? kSortTerms[static_cast<std::size_t>(sortKey)] : "";
}

std::vector<int> ChosenSortKeys(const SearchCriteria& criteria) {
    std::vector<int> keys;
    for (const CriterionValue& value : criteria.SortKeys) {
        const auto number = SortKeyNumber(value);
        // The first value that is missing, negative, 14 or more, or fractional stops the scan, and
        // later keys are dropped. For example, texts "3", "1", "-1", "2" give keys 3 and 1 only.
        if (!number || *number < 0.0 || *number >= kSortKeyCount || *number != std::floor(*number)) break;
        const int key = static_cast<int>(*number);
        // A repeated key is skipped without ending the list: "2", "2", "5" gives 2 and 5.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
    return keys;
}

std::string BuildOrderBy(const SearchCriteria& criteria) {
    std::string out;
    // Keys 1 and 2 give "GlassName ASC,nd ASC".
    for (int key : ChosenSortKeys(criteria)) AppendJoined(out, SortTerm(key), ",");
    return out;
}

std::string BuildWhereClause(const SearchCriteria& criteria) {
    const std::string general1 = BuildGeneralClause(criteria, 1);
    const std::string general2 = BuildGeneralClause(criteria, 2);
    const std::string rest[] = {
        BuildPartialDispersionClause(criteria), BuildTransmissionClause(criteria), BuildChemicalClause(criteria),
        BuildMechanicalClause(criteria),        BuildStatusClause(criteria),       BuildThermalClause(criteria),
        BuildOtherClause(criteria)};
    // Isolation counts only when page 2 yields a clause. An isolate tick with an empty page 2
    // leaves the general pages handled as usual.
    const bool isolated = !general2.empty() && Ticked(criteria.General2[criteria::GenIsolate]);

    std::string where;
    // Isolated, page 2 stays out of the AND chain and is added as an alternative at the end.
    if (isolated) {
        where = general1;
    } else if (!general1.empty() && !general2.empty()) {
        where = "(" + general1 + " OR " + general2 + ")";
    } else {
        where = general1.empty() ? general2 : general1;
    }
    // The remaining pages follow the general part in the fixed order of rest.
    for (const std::string& clause : rest) AppendJoined(where, clause);

    if (!isolated) return where;
    // When only page 2 is present, the result is page 2 alone instead of an empty pair of
    // parentheses before " OR ".
    return where.empty() ? general2 : "(" + where + ") OR " + general2;
}

std::string BuildSearchSql(const SearchCriteria& criteria, std::string& sWhere) {
    const std::string where = BuildWhereClause(criteria);
    // Stored at every build, before the ORDER BY list is made.
    TheSelectionState().lastSearchWhere = where;
    sWhere = where;
    const std::string orderBy = BuildOrderBy(criteria);

    std::string sql = "SELECT ALL * From GlassData ";
    if (!where.empty()) sql += " WHERE " + where;
    if (!orderBy.empty()) sql += " ORDER BY " + orderBy;
    sql += ';';
    return sql;
}

std::vector<std::string> SelectionTables() { return {std::string(GlassDataTable().name)}; }

}  // namespace orv
