/*
 * Keeps the glass, second-glass, search and axis history logs in the shared StandIns state and
 * saves only the glass log, as a quoted comma-separated file in the program folder. Each logging
 * method first records its call name; the glass and axis logs move a repeat to the head and cap
 * their length, while the search log replaces an entry of the same title. LoadHistoryLogs reads
 * the file through ParseGlassLogFile, and SaveHistoryLogs writes GlassLogFileText through
 * WriteFileSafely. Custom-plot axis settings are kept in the user settings under CustomPlot, each
 * unreadable value falling back to a default.
 */
#include "shell/standins/history/HistoryLogsStandIn.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QListWidget>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "platform/ui/MessageBox.h"
#include "platform/runtime/SafeFile.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "services/core/UserOptions.h"
#include "services/core/ShellState.h"
#include "shell/standins/common/StandInState.h"

namespace orv {

namespace {

// Moves a glass to the front, dropping any older entry with its GlassID, then cuts to
// kGlassLogLimit; e.g. log A,B,C with B logged again becomes B,A,C.
void PutAtHead(std::vector<LoggedGlass>& log, const GlassRecord& glass) {
    LoggedGlass entry{glass.GlassID, glass.GlassName, glass.Source};
    log.erase(std::remove_if(log.begin(), log.end(), [&](const LoggedGlass& e) { return e.GlassID == entry.GlassID; }),
              log.end());
    log.insert(log.begin(), std::move(entry));
    if (log.size() > static_cast<std::size_t>(kGlassLogLimit)) log.resize(kGlassLogLimit);
}

// The items of one line: texts between double quotes, other items as they stand.
std::vector<std::string> LineItems(const std::string& line, std::vector<bool>& quoted) {
    std::vector<std::string> items;
    quoted.clear();
    std::size_t i = 0;
    // i may equal line.size(), so a trailing comma yields a last empty item: a, gives a and an
    // empty item, and an empty line gives one empty item.
    while (i <= line.size()) {
        std::string item;
        bool isQuoted = false;
        if (i < line.size() && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            // An unclosed quote ends the items there, without that item.
            if (close == std::string::npos) break;
            item = line.substr(i + 1, close - i - 1);
            isQuoted = true;
            i = close + 1;
        } else {
            const std::size_t comma = line.find(',', i);
            item = line.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
            i = comma == std::string::npos ? line.size() : comma;
        }
        items.push_back(std::move(item));
        quoted.push_back(isQuoted);
        // Stops unless a comma follows, so text right after a closing quote ends the line: "ab"x,1
        // gives only ab.
        if (i >= line.size() || line[i] != ',') break;
        ++i;
    }
    return items;
}

bool ReadInt(const std::string& text, long& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    // Accepts only an optional minus and digits filling the whole text: 12 passes, while " 12",
    // "12x", "+5" and "" fail.
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last;
}

std::string FilePath() { return Shell().programFolder + kStandInGlassLogFile; }

}  // namespace

void HistoryLogsStandIn::SetGlassLogSuspended(bool suspended) {
    RecordStandInCall(suspended ? "SetGlassLogSuspended(True)" : "SetGlassLogSuspended(False)");
    // While set, LogCurrentGlass still records its call but leaves the glass log alone;
    // LogOtherGlass ignores the flag.
    StandIns().glassLogSuspended = suspended;
}

void HistoryLogsStandIn::LogCurrentGlass() {
    RecordStandInCall("LogCurrentGlass");
    StandInState& s = StandIns();
    if (s.glassLogSuspended) return;
    PutAtHead(s.glassLog, Catalogue().currentGlass);
}

void HistoryLogsStandIn::LogOtherGlass() {
    RecordStandInCall("LogOtherGlass");
    PutAtHead(StandIns().otherGlassLog, Catalogue().otherGlass);
}

// The colour-code log is not kept yet: the entry is only noted.
void HistoryLogsStandIn::AddColourLogEntry(const PlotColourScheme&) { RecordStandInCall("AddColourLogEntry"); }

// These four only record their names and change no log.
void HistoryLogsStandIn::ShowHideOtherGlassLog() { RecordStandInCall("ShowHideOtherGlassLog"); }
void HistoryLogsStandIn::RefreshHistoryWindow() { RecordStandInCall("RefreshHistoryWindow"); }
void HistoryLogsStandIn::DeleteLogItem() { RecordStandInCall("DeleteLogItem"); }
void HistoryLogsStandIn::ClearLog() { RecordStandInCall("ClearLog"); }

namespace {

std::vector<SearchCriteria>& SearchLog() {
    StandInState& s = StandIns();
    // Seeds an empty log with the all-glasses entry at index 0 and makes it current, so a log read
    // through here is never empty.
    if (s.searchLog.empty()) {
        SearchCriteria start;
        start.Name = kAllGlassesName;
        start.Sql = kAllGlassesSql;
        NormaliseSearchFlags(start.Status);
        s.searchLog.push_back(std::move(start));
        s.currentSearch = 0;
    }
    return s.searchLog;
}

}  // namespace

void HistoryLogsStandIn::AddSearchLogEntry(SearchCriteria entry) {
    RecordStandInCall("AddSearchLogEntry");
    // Asks again until a non-empty title is typed.
    while (entry.Name.empty())
        entry.Name = InputBox(QStringLiteral("Please enter title for this search [needed for search history log]"),
                              QStringLiteral("Search title"))
                         .toStdString();
    // The all-glasses title is kept only by a search whose SQL is the all-glasses SQL; any other
    // search with it must be renamed.
    while (entry.Name == kAllGlassesName && entry.Sql != kAllGlassesSql)
        entry.Name = InputBox(QStringLiteral("Please enter new title for this search [needed for search history log]"),
                              QStringLiteral("Search title"))
                         .toStdString();
    NormaliseSearchFlags(entry.Status);
    std::vector<SearchCriteria>& log = SearchLog();
    StandInState& s = StandIns();
    // A known title replaces that entry in place and makes it current; e.g. re-saving the title
    // held at index 2 keeps it there and sets currentSearch to 2.
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].Name != entry.Name) continue;
        log[i] = std::move(entry);
        s.currentSearch = i;
        RefreshHistoryWindow();
        return;
    }
    // A new title goes to the front and becomes current, and the log is cut to kSearchLogLimit,
    // which can drop the oldest entries.
    log.insert(log.begin(), std::move(entry));
    if (log.size() > static_cast<std::size_t>(kSearchLogLimit)) log.resize(kSearchLogLimit);
    s.currentSearch = 0;
    RefreshHistoryWindow();
}

SearchCriteria HistoryLogsStandIn::CurrentSearchLogEntry() {
    const std::vector<SearchCriteria>& log = SearchLog();
    // currentSearch must be a valid index into the log.
    return log[StandIns().currentSearch];
}

void HistoryLogsStandIn::PruneGlassLog() {
    RecordStandInCall("PruneGlassLog");
    std::vector<LoggedGlass>& log = StandIns().glassLog;
    const int highest = GetHighestGlassId();
    // Drops entries whose GlassID is outside 1 to GetHighestGlassId() or for which GlassIdIndex
    // gives 0; e.g. with a highest ID of 500, IDs 0 and 501 go.
    std::erase_if(log, [highest](const LoggedGlass& e) {
        return e.GlassID < 1 || e.GlassID > highest || GlassIdIndex(e.GlassID) == 0;
    });
    RefreshHistoryWindow();
}

void HistoryLogsStandIn::ClearOtherGlassLog() {
    RecordStandInCall("ClearOtherGlassLog");
    StandIns().otherGlassLog.clear();
    RefreshHistoryWindow();
}

const std::vector<LoggedGlass>& HistoryLogsStandIn::GlassLog() { return StandIns().glassLog; }

void HistoryLogsStandIn::FillGlassLogList(QListWidget& list) {
    list.clear();
    const auto& tags = Catalogue().taggedGlasses;
    for (const LoggedGlass& entry : StandIns().glassLog) {
        // An entry is marked [Tagged] when a tagged glass with a non-empty name has its GlassID;
        // each item carries the GlassID as user data.
        const bool tagged = std::any_of(tags.begin(), tags.end(), [&entry](const GlassRecord& t) {
            return !t.GlassName.empty() && t.GlassID == entry.GlassID;
        });
        auto* item = new QListWidgetItem(
            QString::fromStdString(entry.GlassName + " - " + entry.Source + (tagged ? " [Tagged]" : "")), &list);
        item->setData(Qt::UserRole, entry.GlassID);
    }
}
const std::vector<LoggedGlass>& HistoryLogsStandIn::OtherGlassLog() { return StandIns().otherGlassLog; }

std::string GlassLogFileText(const std::vector<LoggedGlass>& log) {
    // A header "Glasses",count, then one CRLF-ended line per entry numbered from 1, e.g. "GlassLog
    // 1",42,"name","source".
    std::string text = "\"Glasses\"," + std::to_string(log.size()) + "\r\n";
    for (std::size_t i = 0; i < log.size(); ++i) {
        const LoggedGlass& e = log[i];
        text += "\"GlassLog " + std::to_string(i + 1) + "\"," + std::to_string(e.GlassID) + ",\"" + e.GlassName +
                "\",\"" + e.Source + "\"\r\n";
    }
    return text;
}

std::vector<LoggedGlass> ParseGlassLogFile(const std::string& text) {
    std::vector<LoggedGlass> log;
    std::istringstream in(text);
    std::string line;
    std::vector<bool> quoted;
    auto next = [&]() -> bool {
        if (!std::getline(in, line)) return false;
        // Drops the CR the writer adds, so CRLF and LF files read alike.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    if (!next()) return log;
    std::vector<std::string> head = LineItems(line, quoted);
    long count = 0;
    // A header that is not exactly two items with a non-negative whole count yields an empty log.
    if (head.size() != 2 || !ReadInt(head[1], count) || count < 0) return log;
    for (long i = 0; i < count && next(); ++i) {
        std::vector<std::string> items = LineItems(line, quoted);
        long id = 0;
        // The first malformed line stops reading and keeps the entries before it; the label item
        // is not checked, the ID must be a plain integer and name and source must be quoted.
        if (items.size() != 4 || !ReadInt(items[1], id) || !quoted[2] || !quoted[3]) break;
        log.push_back({static_cast<std::int32_t>(id), items[2], items[3]});
        // Never loads more than kGlassLogLimit entries, whatever the header count says.
        if (log.size() == static_cast<std::size_t>(kGlassLogLimit)) break;
    }
    return log;
}

void HistoryLogsStandIn::LoadHistoryLogs() {
    RecordStandInCall("LoadHistoryLogs");
    std::ifstream in(FilePath(), std::ios::binary);
    // A file that cannot be opened leaves the glass log as it is.
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    // A file that opens but fails the header check empties the glass log.
    StandIns().glassLog = ParseGlassLogFile(text.str());
}

void HistoryLogsStandIn::SaveHistoryLogs() {
    RecordStandInCall("SaveHistoryLogs");
    const std::string path = FilePath();
    std::error_code ec;
    // The folder creation's own error is not checked; only the write's status is reported.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Replaced whole or not at all: a kill or a full disk during the write keeps the old log.
    const FileWriteStatus status = WriteFileSafely(path, GlassLogFileText(StandIns().glassLog));
    if (!status.Ok())
        MsgBox(QString::fromStdString("The history log could not be saved. " + status.Message() +
                                      "\r\nThe file is as it was before: nothing saved in it is lost."),
               mb::Exclamation | mb::OKOnly);
}

namespace {

constexpr const char* kAxisSection = "CustomPlot";

// Whether a text begins with a number (after blanks): a digit, or a sign or point before one.
bool HasLeadingNumber(const std::string& text) {
    // Examples: " -.5" and "+3" pass; "-x", ".x" and "+" fail.
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    if (text[i] == '-' || text[i] == '+') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// The whole number a text begins with; the default when it begins with none or is out of range.
short LeadingShort(const std::string& text, short defaultValue) {
    const double v = Val(text);
    // Val's result is used only when the text starts with a number, is finite and fits a short,
    // and is then truncated toward zero: "12.9" gives 12, "-3.7" gives -3, "40000" gives the
    // default.
    if (!HasLeadingNumber(text) || !std::isfinite(v) || v < -32768.0 || v > 32767.0) return defaultValue;
    return static_cast<short>(std::trunc(v));
}

bool FlagText(const std::string& text, bool defaultValue) {
    std::string t = text;
    // An all-blank text trims to empty, which ReadInt rejects, so it gives the default.
    t.erase(0, t.find_first_not_of(" \t"));
    t.erase(t.find_last_not_of(" \t") + 1);
    // Reads True, true, False, false or any whole number (nonzero meaning true), so the -1 and "
    // 0" that SaveAxisSetting writes read back as true and false.
    if (t == "True" || t == "true") return true;
    if (t == "False" || t == "false") return false;
    long value = 0;
    if (ReadInt(t, value)) return value != 0;
    return defaultValue;
}

void PutFirst(std::vector<PlotAxisSpec>& log, const PlotAxisSpec& axis) {
    // Two specs match only when all four fields are equal, so a repeat moves to the front instead
    // of appearing twice; the length is capped at kSearchLogLimit.
    auto same = [&axis](const PlotAxisSpec& e) {
        return e.nAxisType == axis.nAxisType && e.nTransField == axis.nTransField &&
               e.sTransWidth == axis.sTransWidth && e.bRelDisp == axis.bRelDisp;
    };
    const auto found = std::find_if(log.begin(), log.end(), same);
    if (found != log.end()) log.erase(found);
    log.insert(log.begin(), axis);
    if (log.size() > static_cast<std::size_t>(kSearchLogLimit)) log.resize(kSearchLogLimit);
}

}  // namespace

PlotAxisSpec ReadAxisSetting(const std::string& direction, short defaultQuantity) {
    PlotAxisSpec axis;
    // Keys are the name plus the direction; width and relative-dispersion keys add a trailing 1,
    // e.g. TransWidthX1. A missing TransField gives 6.
    axis.nAxisType = LeadingShort(GetUserSetting(kAxisSection, "Axis" + direction, ""), defaultQuantity);
    axis.nTransField = LeadingShort(GetUserSetting(kAxisSection, "TransField" + direction, ""), 6);
    const std::string width = GetUserSetting(kAxisSection, "TransWidth" + direction + "1", "");
    const double t = Val(width);
    // A width that does not start with a number, is not finite or exceeds 3.4e38 in size becomes
    // 10.
    axis.sTransWidth = HasLeadingNumber(width) && std::isfinite(t) && std::fabs(t) <= 3.4e38 ? static_cast<float>(t)
                                                                                          : 10.0f;
    // A missing flag reads " 0", which is false.
    axis.bRelDisp = FlagText(GetUserSetting(kAxisSection, "RelParDisp" + direction + "1", " 0"), false);
    return axis;
}

void SaveAxisSetting(const std::string& direction, const PlotAxisSpec& axis) {
    SaveUserSetting(kAxisSection, "Axis" + direction, std::to_string(axis.nAxisType));
    SaveUserSetting(kAxisSection, "TransField" + direction, std::to_string(axis.nTransField));
    SaveUserSetting(kAxisSection, "TransWidth" + direction + "1", Str(axis.sTransWidth));
    SaveUserSetting(kAxisSection, "RelParDisp" + direction + "1", axis.bRelDisp ? "-1" : " 0");
}

// The X axis falls back to quantity 0, the Y axis to 3.
void HistoryLogsStandIn::ReadAxisXSetting(PlotAxisSpec& axis) { axis = ReadAxisSetting("X", 0); }
void HistoryLogsStandIn::ReadAxisYSetting(PlotAxisSpec& axis) { axis = ReadAxisSetting("Y", 3); }
void HistoryLogsStandIn::SaveAxisXSetting(const PlotAxisSpec& axis) { SaveAxisSetting("X", axis); }
void HistoryLogsStandIn::SaveAxisYSetting(const PlotAxisSpec& axis) { SaveAxisSetting("Y", axis); }
void HistoryLogsStandIn::AddAxisXLogEntry(const PlotAxisSpec& axis) {
    RecordStandInCall("AddAxisXLogEntry");
    PutFirst(StandIns().axisXLog, axis);
}
void HistoryLogsStandIn::AddAxisYLogEntry(const PlotAxisSpec& axis) {
    RecordStandInCall("AddAxisYLogEntry");
    PutFirst(StandIns().axisYLog, axis);
}
void HistoryLogsStandIn::NotifyCustomPlotStatus(bool loaded) {
    RecordStandInCall(loaded ? "NotifyCustomPlotStatus(True)" : "NotifyCustomPlotStatus(False)");
    StandIns().customPlotOpen = loaded;
}

}  // namespace orv
