#pragma once
// The history logs as the program installs them (history/HistoryService.h): the glass and
// second-glass logs, the axis, colour-code and search logs in TheHistoryState(), the history
// window's lists kept in step while it is open, the re-applying of a logged entry, and the history
// file read at start-up and written at exit.
#include <string>

#include "history/HistoryService.h"

namespace orv {

class Form;

class HistorySubsystem final : public HistoryService {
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
    void ReadAxisXSetting(PlotAxisSpec& axis) override;
    void ReadAxisYSetting(PlotAxisSpec& axis) override;
    void SaveAxisXSetting(const PlotAxisSpec& axis) override;
    void SaveAxisYSetting(const PlotAxisSpec& axis) override;
    void AddAxisXLogEntry(const PlotAxisSpec& axis) override;
    void AddAxisYLogEntry(const PlotAxisSpec& axis) override;
    void NotifyCustomPlotStatus(bool loaded) override;
};

// A new history window (the View menu's "frmHistoryLog"); a fresh instance for every opening.
Form* NewHistoryWindow();

// The history window's right click: the list (0 to 5) and the entry under the pointer (-1: none).
void SetLogPopupTarget(int list, int item);
// Re-applies entry `position` of list 0 to 3: an axis of the open custom plot, a colour scheme, or
// a logged search as the selection. Nothing while the program itself sets a list's selection.
void ApplyLogEntry(int list, int position);
// Makes the logged search the selection, through the selection's interface with the statement
// rebuilt from the record's lists (the record's own statement text is never run): true when it is.
bool ApplySearch(const SearchCriteria& search);
// The history file's folder: the program folder's "HistoryLogs".
std::string HistoryFolderPath();

}  // namespace orv
