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

// Largest file taken as a criteria file: a "Version 3" file with every text at its limit is
// under 40 KB, so anything larger is some other file and is not read whole.
inline constexpr std::size_t kCriteriaFileSizeLimit = 64 * 1024;

// How reading a criteria file ended: the criteria, or the cause it was refused for, worded to
// follow the file's name in a message ("file ends early: ...", "not a criteria file: ...",
// "version 99 is not known", "permission denied", "line 9: ...").
struct CriteriaFileRead {
    std::optional<SearchCriteria> criteria;
    std::string cause;  // empty when read
};

// The criteria a file's text holds, or the cause when it is empty, binary, larger than
// kCriteriaFileSizeLimit, of a version above 3, too short, or has a value that does not fit its
// control (a text longer than kCriteriaTextLimit counts as not fitting). The record's Name, Sql
// and Where are empty; a file in the older layout leaves the status values empty. The sort-key
// count is read and dropped.
CriteriaFileRead ParseCriteriaFile(std::string_view text);

// The same for the file at `path`, read without blocking on a special file and never beyond the
// size limit; a file that cannot be read gives the system's cause ("permission denied", "it is a
// folder, not a file", "its folder no longer exists", ...).
CriteriaFileRead ReadCriteriaFile(const std::string& path);

// The folder of a chosen path: the path less its bare file name, so it ends with the separator.
std::string FolderOfPath(std::string_view path);

}  // namespace orv
