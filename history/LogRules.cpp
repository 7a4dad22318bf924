/*
 * Holds the process-wide history state and the rules for changing its logs. Glass logs are kept
 * newest first, with no duplicate IDs and a length limit. The plot and search inserts, when they
 * find an equal entry, make it current instead of adding a second one. The file also builds the
 * text each list shows, including the mark on tagged glasses, and the built-in "all glasses"
 * search and generated search titles.
 */
#include "history/LogRules.h"

#include <algorithm>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"

namespace orv {

HistoryState& TheHistoryState() {
    // A function-local static, created on the first call and shared by every caller.
    static HistoryState state;
    return state;
}

// Resets every log and flag by assigning a default-constructed state.
void ResetHistoryState() { TheHistoryState() = HistoryState{}; }

// For example, [A, B, C] with entry B and limit 3 becomes [B, A, C]. Entry D gives [D, A, B, C],
// which is cut to [D, A, B].
void PutGlassFirst(std::vector<LoggedGlass>& log, LoggedGlass entry, int limit) {
    std::erase_if(log, [&entry](const LoggedGlass& e) { return e.GlassID == entry.GlassID; });
    log.insert(log.begin(), std::move(entry));
    if (log.size() > static_cast<std::size_t>(limit)) log.resize(static_cast<std::size_t>(limit));
}

void AppendGlassLogEntry(std::vector<LoggedGlass>& log, LoggedGlass entry) {
    // Once the log holds kGlassLogLimit entries, further entries are dropped.
    if (log.size() < static_cast<std::size_t>(kGlassLogLimit)) log.push_back(std::move(entry));
}

void PruneGlassEntries(std::vector<LoggedGlass>& log, const std::function<bool(std::int32_t)>& inSelection) {
    // Keeps only the entries whose ID the predicate accepts.
    std::erase_if(log, [&inSelection](const LoggedGlass& e) { return !inSelection(e.GlassID); });
}

bool IsInSelection(std::int32_t glassId) {
    // IDs outside 1 to the highest ID are rejected before the lookup. An index of 0 counts as
    // absent.
    if (glassId < 1 || glassId > GetHighestGlassId()) return false;
    return GlassIdIndex(glassId) > 0;
}

bool IsTaggedGlass(const std::string& name, const std::string& source) {
    const auto& tags = TheCatalogueState().taggedGlasses;
    return std::any_of(tags.begin(), tags.end(),
                       [&](const GlassRecord& t) { return t.GlassName == name && t.Source == source; });
}

std::string GlassLogLine(const LoggedGlass& entry) {
    std::string line = entry.GlassName + " - " + entry.Source;
    if (IsTaggedGlass(entry.GlassName, entry.Source)) line += " [Tagged]";
    return line;
}

bool SameAxisSpec(const PlotAxisSpec& a, const PlotAxisSpec& b) {
    if (a.nAxisType != b.nAxisType) return false;
    // Types 10 and 11 must also match in transmission field and width; any other type is equal on
    // type alone.
    if (a.nAxisType != 10 && a.nAxisType != 11) return true;
    return a.nTransField == b.nTransField && a.sTransWidth == b.sTransWidth;
}

std::string ColourSchemeText(const PlotColourScheme& scheme) {
    switch (scheme.Kind) {
        case scheme::ByStatus: return "By Status";
        case scheme::ByMaker: return "By Maker";
        case scheme::ByParameter:
            // A quantity out of range gives an empty text.
            if (scheme.Range.Quantity < 0 || scheme.Range.Quantity >= param::Count) return {};
            return ParamAxisTitle(scheme.Range.Quantity, scheme.Range.TransField, scheme.Range.Thickness,
                                  scheme.Range.Relative != 0);
        default: return {};
    }
}

std::string AxisLogText(const PlotAxisSpec& axis) {
    if (axis.nAxisType < 0 || axis.nAxisType >= param::Count) return {};
    return ParamAxisTitle(axis.nAxisType, axis.nTransField, axis.sTransWidth, axis.bRelDisp);
}

namespace {

template <class Entry, class Same>
int FindEqual(const PlotLog<Entry>& log, Same same) {
    for (std::size_t i = 0; i < log.entries.size(); ++i)
        if (same(log.entries[i])) return static_cast<int>(i);
    return -1;
}

}  // namespace

LogInsert InsertAxis(PlotLog<PlotAxisSpec>& log, const PlotAxisSpec& axis) {
    const int found = FindEqual(log, [&axis](const PlotAxisSpec& e) { return SameAxisSpec(e, axis); });
    // An equal axis only becomes current, is left unchanged and is reported with its index.
    // Otherwise the axis goes through InsertFirst and an empty LogInsert is returned.
    if (found >= 0) {
        log.current = found;
        return {true, found};
    }
    InsertFirst(log, axis);
    return {};
}

LogInsert InsertColour(PlotLog<PlotColourScheme>& log, const PlotColourScheme& scheme) {
    // head takes the latest scheme even when an equal entry already exists.
    log.head = scheme;
    const std::string text = ColourSchemeText(scheme);
    // Schemes are equal when their texts match, so schemes with the same title count as one. The
    // stored entry is replaced by the new scheme.
    const int found = FindEqual(log, [&text](const PlotColourScheme& e) { return ColourSchemeText(e) == text; });
    if (found >= 0) {
        log.entries[static_cast<std::size_t>(found)] = scheme;
        log.current = found;
        return {true, found};
    }
    InsertFirst(log, scheme);
    return {};
}

LogInsert InsertSearch(PlotLog<SearchCriteria>& log, const SearchCriteria& criteria) {
    // Searches match on Name only; the logged record is replaced by the new criteria.
    const int found = FindEqual(log, [&criteria](const SearchCriteria& e) { return e.Name == criteria.Name; });
    if (found >= 0) {
        log.entries[static_cast<std::size_t>(found)] = criteria;
        log.current = found;
        return {true, found};
    }
    InsertFirst(log, criteria);
    return {};
}

std::vector<std::string> LogTexts(int list) {
    const HistoryState& s = TheHistoryState();
    std::vector<std::string> texts;
    switch (list) {
        case loglist::AxisY:
            for (const PlotAxisSpec& e : s.axisY.entries) texts.push_back(AxisLogText(e));
            break;
        case loglist::AxisX:
            for (const PlotAxisSpec& e : s.axisX.entries) texts.push_back(AxisLogText(e));
            break;
        case loglist::Colour:
            for (const PlotColourScheme& e : s.colour.entries) texts.push_back(ColourSchemeText(e));
            break;
        case loglist::Search:
            for (const SearchCriteria& e : s.search.entries) texts.push_back(e.Name);
            break;
        case loglist::Glass:
            for (const LoggedGlass& e : s.glassLog) texts.push_back(GlassLogLine(e));
            break;
        case loglist::OtherGlass:
            for (const LoggedGlass& e : s.otherGlassLog) texts.push_back(GlassLogLine(e));
            break;
        default: break;
    }
    return texts;
}

SearchCriteria AllGlassesSearch() {
    SearchCriteria all;
    all.Name = kAllGlassesName;
    all.Sql = kAllGlassesSql;
    NormaliseSearchFlags(all.Status);
    return all;
}

std::string GeneratedSearchTitle(const PlotLog<SearchCriteria>& log) {
    // Returns the lowest unused number. For example, with "Search 1" and "Search 3" logged, it
    // gives "Search 2". The log is finite, so the loop ends.
    for (int n = 1;; ++n) {
        const std::string title = "Search " + std::to_string(n);
        if (std::none_of(log.entries.begin(), log.entries.end(),
                         [&title](const SearchCriteria& e) { return e.Name == title; }))
            return title;
    }
}

}  // namespace orv
