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

// Its state sits in StandIns() (shell/standins/common/StandInState.h), so that a test resets it
// with the other stand-ins'.
class HistoryLogsStandIn final : public HistoryLogs {
public:
    void SetGlassLogSuspended(bool suspended) override;
    void LogCurrentGlass() override;
    void LogOtherGlass() override;
    void ShowHideOtherGlassLog() override;
    void RefreshHistoryWindow() override;
    void DeleteLogItem() override;
    void ClearLog() override;
    void LoadHistoryLogs() override;
    void SaveHistoryLogs() override;
    void AddColourLogEntry(const PlotColourScheme& scheme) override;
    void AddSearchLogEntry(SearchCriteria entry) override;
    SearchCriteria CurrentSearchLogEntry() override;
    void PruneGlassLog() override;
    void ClearOtherGlassLog() override;
    const std::vector<LoggedGlass>& GlassLog() override;
    void FillGlassLogList(QListWidget& list) override;
    const std::vector<LoggedGlass>& OtherGlassLog() override;
    // The custom plot's axis services are not kept yet: the defaults are read, nothing is saved or
    // logged.
    void ReadAxisXSetting(PlotAxisSpec& axis) override;
    void ReadAxisYSetting(PlotAxisSpec& axis) override;
    void SaveAxisXSetting(const PlotAxisSpec&) override {}
    void SaveAxisYSetting(const PlotAxisSpec&) override {}
    void AddAxisXLogEntry(const PlotAxisSpec&) override {}
    void AddAxisYLogEntry(const PlotAxisSpec&) override {}
    void NotifyCustomPlotStatus(bool) override {}
};

// The file's text for a log, and the log a text gives (as far as it reads).
std::string GlassLogFileText(const std::vector<LoggedGlass>& log);
std::vector<LoggedGlass> ParseGlassLogFile(const std::string& text);

}  // namespace orv
