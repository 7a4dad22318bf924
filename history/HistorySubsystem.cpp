/*
 * Implements the history service over the one shared HistoryState: each command changes the state
 * first, then brings the matching list in step only when a history window is open. The plot and
 * search logs change through the LogRules helpers, whose insert result tells whether a redraw or
 * only a highlight is needed. A right click records a list and an entry (SetLogPopupTarget), and
 * DeleteLogItem and ClearLog later act on that pair. ApplyLogEntry makes a chosen entry current
 * and applies it to the plot or the selection. LoadHistoryLogs and SaveHistoryLogs share the
 * leaveFileAsItIs flag, so a damaged file with no kept copy is not written over.
 */
#include "history/HistorySubsystem.h"

#include <QListWidget>

#include "catalogue/CatalogueState.h"
#include "customplot/CustomPlotService.h"
#include "history/AxisSettings.h"
#include "history/HistoryFile.h"
#include "history/HistoryWindow.h"
#include "history/LogRules.h"
#include "platform/ui/MessageBox.h"
#include "selection/SelectionService.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "views/registry/ViewNotification.h"
#include "views/style/PlotColours.h"

namespace orv {

namespace {

HistoryState& S() { return TheHistoryState(); }

// The list of the open window in step with its log, the current entry selected.
void ShowLog(int list) {
    // With no open window nothing is drawn; the log itself already holds the change, and the
    // window shows it when opened.
    if (HistoryWindow* w = OpenHistoryWindow()) w->ShowLog(list, true);
}

void HighlightLogEntry(int list, int position) {
    if (HistoryWindow* w = OpenHistoryWindow()) w->LogHiLite(list, position);
}

// An insert that found an equal entry only changes which entry is current, so a highlight is
// enough; otherwise the list's content changed and the whole list is redrawn.
void AfterInsert(int list, const LogInsert& insert) {
    if (insert.found)
        HighlightLogEntry(list, insert.position);
    else
        ShowLog(list);
}

void RefreshGlassList() {
    if (HistoryWindow* w = OpenHistoryWindow()) w->Update();
}

void RefreshOtherGlassList() {
    if (HistoryWindow* w = OpenHistoryWindow()) w->UpdateDub();
}

// A title for the search log: asked for while the record has none; a Cancel or an empty answer
// gives a generated title, and a title with a double quote (which the history file cannot keep)
// is asked again.
std::string AskTitle(const QString& prompt, const PlotLog<SearchCriteria>& log) {
    // Only a title holding a double quote loops back to the prompt; every other answer ends the
    // loop.
    for (;;) {
        const std::string answer = InputBox(prompt, QStringLiteral("Search title")).toStdString();
        // Cancel and an empty answer both arrive here as an empty string.
        if (answer.empty()) return GeneratedSearchTitle(log);
        if (answer.find('"') == std::string::npos) return answer;
        MsgBox(QStringLiteral("A search title cannot hold a double quote (\")."), mb::Exclamation | mb::OKOnly);
    }
}

}  // namespace

// No separator is added, so programFolder must already end in one.
std::string HistoryFolderPath() { return TheShellState().programFolder + kHistoryFolder; }

// ------------------------------------------------------------------ glass logs

void HistorySubsystem::SetGlassLogSuspended(bool suspended) { S().glassLogSuspended = suspended; }

void HistorySubsystem::LogCurrentGlass() {
    // A suspended log also skips the window refresh, since nothing changed.
    if (S().glassLogSuspended) return;
    const GlassRecord& g = TheCatalogueState().currentGlass;
    PutGlassFirst(S().glassLog, {g.GlassID, g.GlassName, g.Source}, kGlassLogLimit);
    RefreshGlassList();
}

void HistorySubsystem::LogOtherGlass() {
    if (S().otherGlassLogSuspended) return;
    const GlassRecord& g = TheCatalogueState().otherGlass;
    // The second-glass log is capped at 20 entries rather than the glass log's 25.
    PutGlassFirst(S().otherGlassLog, {g.GlassID, g.GlassName, g.Source}, kOtherGlassLogLimit);
    RefreshOtherGlassList();
}

void HistorySubsystem::ShowHideOtherGlassLog() {
    if (HistoryWindow* w = OpenHistoryWindow()) w->ShowHideDub();
}

// Only the glass list is refreshed here; the other lists are redrawn by their own commands.
void HistorySubsystem::RefreshHistoryWindow() { RefreshGlassList(); }

void HistorySubsystem::PruneGlassLog() {
    // Every glass for which IsInSelection is false is removed, and the list is redrawn even when
    // none was.
    PruneGlassEntries(S().glassLog, IsInSelection);
    RefreshGlassList();
}

void HistorySubsystem::ClearOtherGlassLog() {
    S().otherGlassLog.clear();
    RefreshOtherGlassList();
}

const std::vector<LoggedGlass>& HistorySubsystem::GlassLog() { return S().glassLog; }
const std::vector<LoggedGlass>& HistorySubsystem::OtherGlassLog() { return S().otherGlassLog; }

void HistorySubsystem::FillGlassLogList(QListWidget& list) {
    // Cleared first so that a refill never duplicates lines; each new item is owned by the list it
    // is built with.
    list.clear();
    for (const LoggedGlass& entry : S().glassLog) {
        auto* item = new QListWidgetItem(QString::fromStdString(GlassLogLine(entry)), &list);
        item->setData(Qt::UserRole, entry.GlassID);
    }
}

// ------------------------------------------------------------------ the popup

void SetLogPopupTarget(int list, int item) {
    // Only records the target; nothing acts on it until DeleteLogItem or ClearLog reads this pair.
    S().popupList = list;
    S().popupItem = item;
}

namespace {

// Turns DeleteEntry's outcome into the user's message; only an actual deletion redraws the list.
template <class Entry>
void DeleteFrom(PlotLog<Entry>& log, int list, int item, const std::function<bool(const Entry&)>& isDefault = {}) {
    switch (DeleteEntry(log, item, isDefault)) {
        case DeleteOutcome::InUse:
            MsgBox(QStringLiteral("This item is in use - you cannot delete it!"), mb::Information | mb::OKOnly);
            break;
        case DeleteOutcome::DefaultSearch:
            MsgBox(QStringLiteral("You cannot delete this default search pattern!"), mb::Information | mb::OKOnly);
            break;
        case DeleteOutcome::Deleted: ShowLog(list); break;
        case DeleteOutcome::Nothing: break;
    }
}

}  // namespace

void HistorySubsystem::DeleteLogItem() {
    HistoryState& s = S();
    // The item may be -1 (no entry under the click); the glass cases check the range here, and the
    // plot logs leave that check to DeleteEntry.
    const int item = s.popupItem;
    switch (s.popupList) {
        case loglist::AxisY: DeleteFrom(s.axisY, loglist::AxisY, item); break;
        case loglist::AxisX: DeleteFrom(s.axisX, loglist::AxisX, item); break;
        case loglist::Colour: DeleteFrom(s.colour, loglist::Colour, item); break;
        case loglist::Search:
            DeleteFrom<SearchCriteria>(s.search, loglist::Search, item,
                                       [](const SearchCriteria& e) { return e.Name == kAllGlassesName; });
            break;
        case loglist::Glass:
            if (item >= 0 && static_cast<std::size_t>(item) < s.glassLog.size()) {
                s.glassLog.erase(s.glassLog.begin() + item);
                RefreshGlassList();
            }
            break;
        case loglist::OtherGlass:
            if (item >= 0 && static_cast<std::size_t>(item) < s.otherGlassLog.size()) {
                s.otherGlassLog.erase(s.otherGlassLog.begin() + item);
                RefreshOtherGlassList();
            }
            break;
        default: break;
    }
}

void HistorySubsystem::ClearLog() {
    HistoryState& s = S();
    switch (s.popupList) {
        // The plot and search logs keep their current entry, so the log always has one; the glass
        // cases return early because they redraw themselves.
        case loglist::AxisY: KeepCurrentOnly(s.axisY); break;
        case loglist::AxisX: KeepCurrentOnly(s.axisX); break;
        case loglist::Colour: KeepCurrentOnly(s.colour); break;
        case loglist::Search: KeepCurrentOnly(s.search); break;
        case loglist::Glass:
            if (!s.glassLog.empty()) {
                s.glassLog.clear();
                RefreshGlassList();
            }
            return;
        case loglist::OtherGlass:
            if (!s.otherGlassLog.empty()) {
                s.otherGlassLog.clear();
                RefreshOtherGlassList();
            }
            return;
        default: return;
    }
    // Reached only by the four plot and search cases.
    ShowLog(s.popupList);
}

// ------------------------------------------------------------------ plot and search logs

void HistorySubsystem::AddColourLogEntry(const PlotColourScheme& scheme) {
    AfterInsert(loglist::Colour, InsertColour(S().colour, scheme));
}

void HistorySubsystem::AddSearchLogEntry(SearchCriteria entry) {
    PlotLog<SearchCriteria>& log = S().search;
    // The title is asked for only when the record arrives without one.
    if (entry.Name.empty())
        entry.Name = AskTitle(QStringLiteral("Please enter title for this search [needed for search history log]"), log);
    // "All Glasses" names the whole catalogue alone; a Cancel gives a generated title, never it.
    while (entry.Name == kAllGlassesName && entry.Sql != kAllGlassesSql)
        entry.Name =
            AskTitle(QStringLiteral("Please enter new title for this search [needed for search history log]"), log);
    // Normalised before the insert, so the logged entry and any entry it replaces hold the same
    // flag rules.
    NormaliseSearchFlags(entry.Status);
    AfterInsert(loglist::Search, InsertSearch(log, entry));
}

SearchCriteria HistorySubsystem::CurrentSearchLogEntry() {
    const PlotLog<SearchCriteria>& log = S().search;
    // An empty log gives the whole-catalogue search instead of indexing an empty vector.
    if (log.entries.empty()) return AllGlassesSearch();
    return log.entries[static_cast<std::size_t>(log.current)];
}

// The Boolean passed is whether the axis is vertical: false for X, true for Y.
void HistorySubsystem::ReadAxisXSetting(PlotAxisSpec& axis) { axis = ReadAxisSetting(false); }
void HistorySubsystem::ReadAxisYSetting(PlotAxisSpec& axis) { axis = ReadAxisSetting(true); }
void HistorySubsystem::SaveAxisXSetting(const PlotAxisSpec& axis) { SaveAxisSetting(false, axis); }
void HistorySubsystem::SaveAxisYSetting(const PlotAxisSpec& axis) { SaveAxisSetting(true, axis); }

void HistorySubsystem::AddAxisXLogEntry(const PlotAxisSpec& axis) {
    AfterInsert(loglist::AxisX, InsertAxis(S().axisX, axis));
}

void HistorySubsystem::AddAxisYLogEntry(const PlotAxisSpec& axis) {
    AfterInsert(loglist::AxisY, InsertAxis(S().axisY, axis));
}

void HistorySubsystem::NotifyCustomPlotStatus(bool loaded) {
    // Stored even with no window open, because ApplyLogEntry checks it before applying an axis
    // entry.
    S().customPlotOpen = loaded;
    if (HistoryWindow* w = OpenHistoryWindow()) w->CustPlotStatus(loaded);
}

// ------------------------------------------------------------------ re-applying

void ApplyLogEntry(int list, int position) {
    HistoryState& s = S();
    // Generic so that one range check serves the axis, colour and search logs.
    auto valid = [position](const auto& log) {
        return position >= 0 && static_cast<std::size_t>(position) < log.entries.size();
    };
    switch (list) {
        case loglist::AxisY:
        case loglist::AxisX: {
            // Axis entries can be applied only to an open custom plot; otherwise the click changes
            // nothing, not even the current entry.
            if (!s.customPlotOpen) return;
            const bool vertical = list == loglist::AxisY;
            PlotLog<PlotAxisSpec>& log = vertical ? s.axisY : s.axisX;
            if (!valid(log)) return;
            log.current = position;
            const PlotAxisSpec axis = log.entries[static_cast<std::size_t>(position)];
            if (vertical)
                CustomPlot().SetCustomPlotAxisY(axis);
            else
                CustomPlot().SetCustomPlotAxisX(axis);
            // Writes the axis to the per-user settings as well, so the next ReadAxisSetting gives
            // the entry just applied.
            SaveAxisSetting(vertical, axis);
            return;
        }
        case loglist::Colour: {
            if (!valid(s.colour)) return;
            s.colour.current = position;
            // Stores the scheme and logs it again, which finds this same entry.
            SetPlotColourScheme(s.colour.entries[static_cast<std::size_t>(position)]);
            // Tells the views that the point style changed, so they redraw with the new scheme.
            Notify(ViewEvent::PointStyleChanged);
            return;
        }
        case loglist::Search: {
            if (!valid(s.search)) return;
            // Kept so that a failed search can put the current entry back.
            const int previous = s.search.current;
            s.search.current = position;
            const SearchCriteria search = s.search.entries[static_cast<std::size_t>(position)];
            // If the search fails, the selection is unchanged, so the current entry and the
            // highlight return to the previous position.
            if (!ApplySearch(search)) {
                // The selection stayed the previous one: so does the entry in use.
                s.search.current = previous;
                HighlightLogEntry(loglist::Search, previous);
            }
            return;
        }
        default: return;
    }
}

bool ApplySearch(const SearchCriteria& search) {
    // The statement comes from the record's lists; its stored statement and WHERE texts are kept
    // for the file alone. The selector's last built WHERE text stays the selector's.
    const std::string sql = Selection().SearchStatement(search);
    // An empty statement means the record's lists could not be turned into a query; nothing is run
    // and false goes back to ApplyLogEntry.
    if (sql.empty()) {
        MsgBox(QStringLiteral("There is an error in the database query") +
                   QString::fromStdString(TheShellState().lineBreak) +
                   QStringLiteral("Orvane will return to previous selection"),
               mb::Exclamation | mb::OKOnly);
        return false;
    }
    return Selection().RunSearch(sql, search);
}

// ------------------------------------------------------------------ the history file

void HistorySubsystem::LoadHistoryLogs() {
    // Fills the shared state block by block; whatever was read before a stop stays in the logs.
    const HistoryRead read = ReadHistoryFile(HistoryFolderPath(), S());
    if (read.found && !read.complete) {
        // What was not read is kept before the exit writes the file anew; without a copy the file
        // stays as it is.
        KeptHistoryCopy kept;
        // Only a version 3 file is copied, because only that file is written at the end; versions
        // 1 and 2 stay beside it untouched.
        if (read.version == 3) {
            kept = KeepUnreadHistoryFile(read.path);
            // Without a copy, the flag stops SaveHistoryLogs from writing over the unread rest.
            S().leaveFileAsItIs = !kept.kept;
        }
        MsgBox(QString::fromStdString(UnreadHistoryMessage(read, kept)), mb::Exclamation | mb::OKOnly);
    }
    // Makes "All Glasses" current at each start; its name and statement match, so no title is
    // asked and an equal-named logged entry is replaced.
    AddSearchLogEntry(AllGlassesSearch());
}

void HistorySubsystem::SaveHistoryLogs() {
    // The damaged file stays as it is for this whole run; the logs are not saved.
    if (S().leaveFileAsItIs) return;
    const FileWriteStatus status = WriteHistoryFile(HistoryFolderPath(), S());
    // WriteHistoryFile replaces the file whole or not at all, which is why the message can say the
    // old file is intact.
    if (!status.Ok())
        MsgBox(QString::fromStdString("The history log could not be saved. " + status.Message() +
                                      "\r\nThe file is as it was before: nothing saved in it is lost."),
               mb::Exclamation | mb::OKOnly);
}

Form* NewHistoryWindow() { return new HistoryWindow; }

}  // namespace orv
