#pragma once
// Stand-in for the history logs subsystem (history/) until it is built: the glass log and the
// second-glass log kept in memory, newest first, at most 25 glasses each. The glass log is kept
// between runs in a file of its own, "HistoryLogs/StandInGlassLog.TXT" in the program folder
// (never the history file proper, which the history subsystem will own), written on both roads
// of shut-down and read at start-up. Its lines are those of the history file's glasses block:
// "Glasses",n and then "GlassLog i",GlassID,"name","maker" for i from 1 (the newest), CR LF each.
#include <string>
#include <vector>

#include "shell/standins/StandInState.h"

namespace orv {

inline constexpr int kGlassLogLimit = 25;
inline constexpr const char* kStandInGlassLogFile = "HistoryLogs/StandInGlassLog.TXT";

// While suspended, LogCurrentGlass logs nothing.
void SetGlassLogSuspended(bool suspended);
// Puts the current glass at the head of the glass log (a glass already logged moves there).
void LogCurrentGlass();
// Puts the second glass at the head of the second-glass log.
void LogOtherGlass();
// The history window does not exist yet: these note the call.
void ShowHideOtherGlassLog();
void RefreshHistoryWindow();
// The history popup's commands on the list the history window recorded; no history window exists
// yet to record one: these note the call.
void DeleteLogItem();
void ClearLog();

// Reads the glass log back from the program folder; a missing or damaged file leaves the glasses
// read so far.
void LoadHistoryLogs();
// Writes the glass log into the program folder, creating "HistoryLogs"; a failure raises run-time
// error 75 naming the file.
void SaveHistoryLogs();

const std::vector<LoggedGlass>& GlassLog();
const std::vector<LoggedGlass>& OtherGlassLog();

// The file's text for a log, and the log a text gives (as far as it reads).
std::string GlassLogFileText(const std::vector<LoggedGlass>& log);
std::vector<LoggedGlass> ParseGlassLogFile(const std::string& text);

}  // namespace orv
