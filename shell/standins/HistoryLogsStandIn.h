#pragma once
// Stand-in for the history logs (history/HistoryLogs.h) until the history subsystem is built: the
// glass log and the second-glass log kept in memory, newest first, at most kGlassLogLimit glasses
// each; the history window does not exist yet, so its commands only note the call. The glass log
// is kept between runs in a file of its own, "HistoryLogs/StandInGlassLog.TXT" in the program
// folder (never the history file proper, which the history subsystem will own), written on both
// roads of shut-down and read at start-up. Its lines are those of the history file's glasses
// block: "Glasses",n and then "GlassLog i",GlassID,"name","maker" for i from 1 (the newest), CR LF
// each.
#include <string>
#include <vector>

#include "history/HistoryLogs.h"

namespace orv {

inline constexpr const char* kStandInGlassLogFile = "HistoryLogs/StandInGlassLog.TXT";

// The file's text for a log, and the log a text gives (as far as it reads).
std::string GlassLogFileText(const std::vector<LoggedGlass>& log);
std::vector<LoggedGlass> ParseGlassLogFile(const std::string& text);

}  // namespace orv
