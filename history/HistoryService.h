#pragma once
// What the other subsystems and the shell call of the history logs (history/): the glass log and
// the second-glass log, newest first, the search log, the history window's commands and the logs'
// keeping between runs. Callers reach it through History(); the composition root installs the
// implementation (shell/root/RegisterSubsystems.cpp): HistorySubsystem (history/HistorySubsystem.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "services/search/SearchCriteria.h"
#include "views/plot/ParamCatalogue.h"
#include "views/style/PlotColours.h"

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

// The search log: the searches that made selections, newest first, at most kSearchLogLimit. It
// always has a current entry; at start-up that is "All Glasses", the whole catalogue.
inline constexpr int kSearchLogLimit = 26;
inline constexpr const char* kAllGlassesName = "All Glasses";
inline constexpr const char* kAllGlassesSql = "SELECT ALL * From GlassData";

class HistoryService {
public:
    virtual ~HistoryService();

    // While suspended, LogCurrentGlass logs nothing.
    virtual void SetGlassLogSuspended(bool suspended) = 0;
    // Puts the current glass at the head of the glass log (a glass already logged moves there).
    virtual void LogCurrentGlass() = 0;
    // Puts the second glass at the head of the second-glass log.
    virtual void LogOtherGlass() = 0;

    // The history window: shows or hides its second-glass list, and shows the logs anew.
    virtual void ShowHideOtherGlassLog() = 0;
    virtual void RefreshHistoryWindow() = 0;
    // The history popup's commands on the list the history window recorded.
    virtual void DeleteLogItem() = 0;
    virtual void ClearLog() = 0;

    // Reads the logs kept from the last run; a missing or damaged file leaves what was read so far.
    // A file not read whole is copied beside it first, and a box says so and names the copy; when
    // no copy can be kept, the file is never written over in this run.
    virtual void LoadHistoryLogs() = 0;
    // Keeps the logs for the next run, replacing the file whole or not at all (WriteFileSafely,
    // platform/runtime/SafeFile.h); a failure is told in a warning box naming the file and the cause.
    virtual void SaveHistoryLogs() = 0;

    // Enters a plot colour scheme in the colour-code log.
    virtual void AddColourLogEntry(const PlotColourScheme& scheme) = 0;
    // Logs a search (name, statement, WHERE text, criteria). While the name is empty, or is "All
    // Glasses" for a statement other than the whole catalogue's, the user is asked for a title. The
    // status flags are normalised (NormaliseSearchFlags); an entry of the same name is replaced,
    // otherwise the search goes first; either way it becomes current.
    virtual void AddSearchLogEntry(SearchCriteria entry) = 0;
    // A copy of the current search-log entry.
    virtual SearchCriteria CurrentSearchLogEntry() = 0;
    // Removes from the glass log every glass that the current selection does not hold.
    virtual void PruneGlassLog() = 0;
    // Empties the second-glass log.
    virtual void ClearOtherGlassLog() = 0;

    virtual const std::vector<LoggedGlass>& GlassLog() = 0;
    // Refills a list box with the glass log, newest first: "name - maker", followed by " [Tagged]"
    // for a glass in a tag slot; each line's item data (Qt::UserRole) is the glass's GlassID.
    virtual void FillGlassLogList(QListWidget& list) = 0;
    virtual const std::vector<LoggedGlass>& OtherGlassLog() = 0;

    // The custom plot's axes: the per-user settings section "CustomPlot" (read with its defaults,
    // written back after the options dialog's OK) and the X and Y axis logs (an equal entry becomes
    // current, else the entry goes first; at most kSearchLogLimit entries).
    virtual void ReadAxisXSetting(PlotAxisSpec& axis) = 0;
    virtual void ReadAxisYSetting(PlotAxisSpec& axis) = 0;
    virtual void SaveAxisXSetting(const PlotAxisSpec& axis) = 0;
    virtual void SaveAxisYSetting(const PlotAxisSpec& axis) = 0;
    virtual void AddAxisXLogEntry(const PlotAxisSpec& axis) = 0;
    virtual void AddAxisYLogEntry(const PlotAxisSpec& axis) = 0;
    // The custom plot window opened (true) or closed (false): the history window shows or hides
    // its axis columns.
    virtual void NotifyCustomPlotStatus(bool loaded) = 0;
};

// The installed history logs; calling it before the composition root installed them is a fault
// of the program's wiring and throws std::logic_error.
HistoryService& History();
// Installs the history logs (not owned); nullptr: none.
void SetHistoryService(HistoryService* logs);

// Status elements 0 to 2, 5, 6, 9 and 10 that hold no Boolean become True; then each group (0 to
// 2, 5 and 6, 9 and 10) whose elements are all False becomes all True.
void NormaliseSearchFlags(std::array<CriterionValue, 16>& status);

}  // namespace orv
