#pragma once
// Criteria files ("*.SEA"): the value arrays of a criteria record and the chosen sort keys as a
// sequential text file, one value per line after a header line of three values. The layout
// written is "Version 3"; a file whose first value is anything else is read in the older layout,
// which has no status block.
//
// Reading never half-applies: the whole file is read and every value checked against the kind of
// control it belongs to before a record is handed out.
#include <optional>
#include <string>
#include <string_view>

#include "services/search/SearchCriteria.h"

namespace orv {

inline constexpr const char* kCriteriaFileVersion = "Version 3";
inline constexpr const char* kCriteriaFileFilter = "Search Criteria (*.SEA)|*.SEA";
inline constexpr const char* kCriteriaFileExtension = "SEA";
// Longest text a box of the selector takes from a file.
inline constexpr std::size_t kCriteriaTextLimit = 255;

// The whole file for a record: "Version 3", the date (yyyy-mm-dd) and an empty text on the first
// line, then the arrays block by block, the sort-key count and the three sort keys; CR LF after
// every line (143 lines).
std::string CriteriaFileText(const SearchCriteria& criteria, int sortKeyCount, std::string_view isoDate);

// The first text value of the record that holds a double quote, which the file form cannot keep,
// named as the selector shows its box (for example "Glass Name on page General - 1"); nothing
// when every text can be written.
std::optional<std::string> BoxWithDoubleQuote(const SearchCriteria& criteria);

// The criteria a file holds, or nothing when it is too short or a value does not fit its control
// (a text longer than kCriteriaTextLimit counts as not fitting). The record's Name, Sql and Where
// are empty; a file in the older layout leaves the status values empty. The sort-key count is read
// and dropped.
std::optional<SearchCriteria> ParseCriteriaFile(std::string_view text);

// The folder of a chosen path: the path less its bare file name, so it ends with the separator.
std::string FolderOfPath(std::string_view path);

}  // namespace orv
