#pragma once
// The selection statement: one SELECT on GlassData made from a criteria record, with its WHERE
// text joined from the nine pages' clauses and its ORDER BY list from the chosen sort keys.
#include <string>
#include <vector>

#include "services/search/SearchCriteria.h"

namespace orv {

// The whole statement: "SELECT ALL * From GlassData ", " WHERE " and the WHERE text when there is
// one, " ORDER BY " and the sort list when there is one, ";". The WHERE text also goes into
// `sWhere` and into TheSelectionState().lastSearchWhere, at every build.
std::string BuildSearchSql(const SearchCriteria& criteria, std::string& sWhere);

// The WHERE text without " WHERE ", or "". The pages join with " AND " in the order general,
// partial dispersion, transmission, chemical, mechanical, availability, thermal, others; the two
// general pages are alternatives ("(" page 1 " OR " page 2 ")"), unless page 2 is isolated: then
// it is an alternative to all the rest ("(" rest ") OR " page 2).
std::string BuildWhereClause(const SearchCriteria& criteria);

// The chosen sort keys, first key first, as the sort frame shows them after the record is applied:
// the sort-box indices of the record's sort keys up to the first that is negative (an empty value
// counts as 0, "[Default]"); a key chosen twice counts once, and a value that names no sort box
// ends the list.
std::vector<int> ChosenSortKeys(const SearchCriteria& criteria);

// The ORDER BY list without " ORDER BY ": the terms of the chosen keys joined with ",", or "".
std::string BuildOrderBy(const SearchCriteria& criteria);

// The ORDER BY term of sort box 0 .. 13 ("GlassID ASC", ..., "Status ASC").
const char* SortTerm(int sortKey);
inline constexpr int kSortKeyCount = 14;
inline constexpr int kMaxSortKeys = 3;

// The tables a selection statement may read; the caller gives them to the query bridge.
std::vector<std::string> SelectionTables();

}  // namespace orv
