#pragma once
// What the shell calls of the history logs (history/): the glass log and the second-glass log,
// newest first, the history window's commands and the logs' keeping between runs. Until the
// history subsystem is built, shell/standins/HistoryLogsStandIn implements these.
#include <cstdint>
#include <string>
#include <vector>

#include "views/PlotColours.h"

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
// Keeps the logs for the next run; a failure raises run-time error 75 naming the file.
void SaveHistoryLogs();

// Enters a plot colour scheme in the colour-code log.
void AddColourLogEntry(const PlotColourScheme& scheme);

const std::vector<LoggedGlass>& GlassLog();
// Refills a list box with the glass log, newest first: "name - maker", followed by " [Tagged]"
// for a glass in a tag slot; each line's item data (Qt::UserRole) is the glass's GlassID.
void FillGlassLogList(QListWidget& list);
const std::vector<LoggedGlass>& OtherGlassLog();

}  // namespace orv
