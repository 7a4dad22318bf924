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
    // The custom plot's axes: kept for real in the per-user section "CustomPlot"; the X and Y
    // axis logs in memory only (StandIns().axisXLog, axisYLog), as there is no history file for
    // them yet; the history window's axis columns are only noted (StandIns().customPlotOpen).
    void ReadAxisXSetting(PlotAxisSpec& axis) override;
    void ReadAxisYSetting(PlotAxisSpec& axis) override;
    void SaveAxisXSetting(const PlotAxisSpec& axis) override;
    void SaveAxisYSetting(const PlotAxisSpec& axis) override;
    void AddAxisXLogEntry(const PlotAxisSpec& axis) override;
    void AddAxisYLogEntry(const PlotAxisSpec& axis) override;
    void NotifyCustomPlotStatus(bool loaded) override;
};

// One axis of the custom plot read from the per-user section "CustomPlot" with the keys of one
// direction ("X" or "Y") and that direction's default quantity. Each key falls back to its own
// default when it is missing or unreadable: quantity and column by their leading number, the
// thickness by its leading number, the relative flag written "-1" or " 0" (also "True"/"False").
PlotAxisSpec ReadAxisSetting(const std::string& direction, short defaultQuantity);
void SaveAxisSetting(const std::string& direction, const PlotAxisSpec& axis);

// The file's text for a log, and the log a text gives (as far as it reads).
std::string GlassLogFileText(const std::vector<LoggedGlass>& log);
std::vector<LoggedGlass> ParseGlassLogFile(const std::string& text);

}  // namespace orv
