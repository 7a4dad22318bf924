#pragma once
// The history file: the X-axis, Y-axis, colour-code and search logs and the glass log, kept from
// one run to the next in "HistoryLogs/HistoryLogsPlotv3.TXT" of the program's per-user folder.
//
// A line-oriented text file, CR LF after every line, items separated by ",": texts in double
// quotes, whole numbers in decimal, singles in their shortest decimal form with ".", Booleans as
// "#TRUE#" / "#FALSE#". Five blocks: X axis, Y axis, colour code, search (each its head record,
// current position, count and records), then the glasses (none for an empty glass log). Versions
// 2 ("HistoryLogsPlotv2.TXT") and 1 ("HistoryLogsPlot.TXT") are read and converted when no
// version 3 file exists; only version 3 is written, in UTF-8 (an older file that is not UTF-8 is
// read as Windows-1252).
//
// Characters the form cannot carry are replaced on writing: a double quote in a text becomes "'",
// a line break a blank, and a "," inside a value-list element ";", so every file holds one item
// where one was written. Reading trusts nothing: a count sizes nothing before its records are
// read, positions and identifiers are checked, and reading stops at the first item that is not
// what its place needs, keeping the blocks read whole before it. A file not read whole is copied
// beside it (KeepUnreadHistoryFile) before the program writes over it, so no history is lost unseen.
#include <filesystem>
#include <string>
#include <string_view>

#include "history/HistoryState.h"
#include "platform/runtime/SafeFile.h"

namespace orv {

inline constexpr const char* kHistoryFolder = "HistoryLogs";
inline constexpr const char* kHistoryFileV3 = "HistoryLogsPlotv3.TXT";
inline constexpr const char* kHistoryFileV2 = "HistoryLogsPlotv2.TXT";
inline constexpr const char* kHistoryFileV1 = "HistoryLogsPlot.TXT";
// A larger file is no history file of this program and is not read.
inline constexpr std::size_t kHistoryFileSizeLimit = 4 * 1024 * 1024;

// How a read ended.
struct HistoryRead {
    bool found = false;      // a file was there
    int version = 0;         // 3, 2 or 1
    bool complete = true;    // false: reading stopped at `line` for `cause` (line 0: nothing read)
    int line = 0;
    std::string cause;
    std::filesystem::path path;
};

// The file's text for the logs.
std::string HistoryFileText(const HistoryState& state);
// Reads a version's text into the four logs and the glass log, block by block: a block read whole
// replaces its log's content as the format says; the block where reading stops, and every later
// one, leave their logs alone. New colour positions start from the default scheme.
HistoryRead ParseHistoryText(std::string_view text, int version, HistoryState& state);

// The newest version present in `folder` (the history folder), read into the state; found false
// when there is none. A file too large to be a history file, or one that cannot be opened, is not
// read at all (complete false, line 0).
HistoryRead ReadHistoryFile(const std::filesystem::path& folder, HistoryState& state);
// Writes the version 3 file into `folder`, created when missing: replaced whole or not at all,
// readable and writable by the user alone.
FileWriteStatus WriteHistoryFile(const std::filesystem::path& folder, const HistoryState& state);

// A history file that was not read whole, kept beside it before anything writes over it.
struct KeptHistoryCopy {
    bool kept = false;
    std::filesystem::path copy;  // the copy, when kept
    std::string failure;         // why no copy could be kept, when not
};
// Copies `file` beside it as "<name>.damaged", or "<name>.damaged-2", "-3" ... when that name is
// taken: an earlier copy is never replaced, and one that already holds the same bytes is the copy.
// The copy is the user's alone and is written whole or not at all.
KeptHistoryCopy KeepUnreadHistoryFile(const std::filesystem::path& file);
// The start-up message for a file not read whole: where reading stopped and why, what the program
// goes on with, and what becomes of the file: kept as `kept.copy` and written anew at the end, left
// as it is when no copy could be kept, or (versions 1 and 2, which are never written) left beside
// the version 3 file that takes the history from now on.
std::string UnreadHistoryMessage(const HistoryRead& read, const KeptHistoryCopy& kept);

// Text that is not valid UTF-8, taken as Windows-1252, in UTF-8; valid UTF-8 as it is.
std::string FromLegacyCodePage(std::string_view text);

}  // namespace orv
