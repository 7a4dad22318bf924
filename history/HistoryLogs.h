#pragma once
// What the shell calls of the history logs (history/): the glass log and the second-glass log,
// newest first, the history window's commands and the logs' keeping between runs. Until the
// history subsystem is built, shell/standins/HistoryLogsStandIn implements these.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "views/style/PlotColours.h"
#include "selection/SearchCriteria.h"

class QListWidget;

namespace orv {

// A log holds at most this many glasses.
inline constexpr int kGlassLogLimit = 25;

// One entry of a glass log: the glass's identifier, name and maker.
struct LoggedGlass {
    std::int32_t GlassID = 0;
    std::string GlassName;
    std::string Source;
    bool operator==(const LoggedGlass&) const = default;
};

// While suspended, LogCurrentGlass logs nothing.
void SetGlassLogSuspended(bool suspended);
// Puts the current glass at the head of the glass log (a glass already logged moves there).
void LogCurrentGlass();
// Puts the second glass at the head of the second-glass log.
void LogOtherGlass();

// The history window: shows or hides its second-glass list, and shows the logs anew.
void ShowHideOtherGlassLog();
void RefreshHistoryWindow();
// The history popup's commands on the list the history window recorded.
void DeleteLogItem();
void ClearLog();

// Reads the logs kept from the last run; a missing or damaged file leaves what was read so far.
void LoadHistoryLogs();
// Keeps the logs for the next run, replacing the file whole or not at all (WriteFileSafely,
// platform/runtime/SafeFile.h); a failure is told in a warning box naming the file and the cause.
void SaveHistoryLogs();

// Enters a plot colour scheme in the colour-code log.
void AddColourLogEntry(const PlotColourScheme& scheme);
// The search log: the searches that made selections, newest first, at most kSearchLogLimit. It
// always has a current entry; at start-up that is "All Glasses", the whole catalogue.
inline constexpr int kSearchLogLimit = 26;
inline constexpr const char* kAllGlassesName = "All Glasses";
inline constexpr const char* kAllGlassesSql = "SELECT ALL * From GlassData";

// Logs a search (name, statement, WHERE text, criteria). While the name is empty, or is "All
// Glasses" for a statement other than the whole catalogue's, the user is asked for a title. The
// status flags are normalised; an entry of the same name is replaced, otherwise the search goes
// first; either way it becomes current.
void AddSearchLogEntry(SearchCriteria entry);
// A copy of the current search-log entry.
SearchCriteria CurrentSearchLogEntry();
// Status elements 0 to 2, 5, 6, 9 and 10 that hold no Boolean become True; then each group (0 to
// 2, 5 and 6, 9 and 10) whose elements are all False becomes all True.
void NormaliseSearchFlags(std::array<CriterionValue, 16>& status);
// Removes from the glass log every glass that the current selection does not hold.
void PruneGlassLog();
// Empties the second-glass log.
void ClearOtherGlassLog();

const std::vector<LoggedGlass>& GlassLog();
// Refills a list box with the glass log, newest first: "name - maker", followed by " [Tagged]"
// for a glass in a tag slot; each line's item data (Qt::UserRole) is the glass's GlassID.
void FillGlassLogList(QListWidget& list);
const std::vector<LoggedGlass>& OtherGlassLog();

}  // namespace orv
