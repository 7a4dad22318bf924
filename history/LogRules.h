#pragma once
// The rules of the history logs, without windows: how a glass goes first in a glass log, how the
// axis, colour and search logs take a new entry (an equal entry only becomes current, or is
// overwritten in place), delete and clear, and the texts their lists show.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "history/HistoryState.h"

namespace orv {

// --- Glass logs ---
// Puts the entry first; an entry of the same GlassID is dropped first (so a re-logged glass moves
// to the front with its new name and maker); beyond `limit` entries the oldest drops out.
void PutGlassFirst(std::vector<LoggedGlass>& log, LoggedGlass entry, int limit);
// Appends the entry while the log holds fewer than kGlassLogLimit entries (the history file's
// reader; no duplicate check).
void AppendGlassLogEntry(std::vector<LoggedGlass>& log, LoggedGlass entry);
// Removes every entry whose identifier the selection does not hold; the rest keep their order.
void PruneGlassEntries(std::vector<LoggedGlass>& log, const std::function<bool(std::int32_t)>& inSelection);
// Whether the current selection holds the glass (any 32-bit identifier; out of range: no).
bool IsInSelection(std::int32_t glassId);
// Whether one of the three tag slots holds a glass of exactly this name and maker (case counts).
bool IsTaggedGlass(const std::string& name, const std::string& source);
// "name - maker", and " [Tagged]" for a tagged glass.
std::string GlassLogLine(const LoggedGlass& entry);

// --- Plot and search logs ---
// Equal axes: the same quantity and, for the two transmittances only, the same wavelength column
// and exactly the same thickness; the relative flag is never compared.
bool SameAxisSpec(const PlotAxisSpec& a, const PlotAxisSpec& b);
// "By Status", "By Maker", the axis title of a by-parameter scheme's quantity, else "".
std::string ColourSchemeText(const PlotColourScheme& scheme);
std::string AxisLogText(const PlotAxisSpec& axis);

// Inserts at position 0 (the entry at position kPlotLogLimit - 1 drops out of a full log, a log
// read longer from a file keeps its length) and makes it current.
template <class Entry>
void InsertFirst(PlotLog<Entry>& log, Entry entry) {
    if (log.entries.size() < static_cast<std::size_t>(kPlotLogLimit)) log.entries.emplace_back();
    for (std::size_t i = log.entries.size() - 1; i > 0; --i) log.entries[i] = std::move(log.entries[i - 1]);
    log.entries[0] = std::move(entry);
    log.current = 0;
}

// How an insert ended: a new first entry, or an equal one found (now current) at `position`.
struct LogInsert {
    bool found = false;
    int position = 0;
};
// An equal entry only becomes current, unchanged and in place.
LogInsert InsertAxis(PlotLog<PlotAxisSpec>& log, const PlotAxisSpec& axis);
// The scheme becomes the head record; an entry of the same text is overwritten in place.
LogInsert InsertColour(PlotLog<PlotColourScheme>& log, const PlotColourScheme& scheme);
// An entry of the same name is overwritten in place. The record's name and flags are the
// caller's to settle first.
LogInsert InsertSearch(PlotLog<SearchCriteria>& log, const SearchCriteria& criteria);

enum class DeleteOutcome { Nothing, InUse, DefaultSearch, Deleted };
// Delete refusals in this order: a log of one entry (silently), the current entry, the search
// named "All Glasses"; else the entry goes and the current entry stays current.
template <class Entry>
DeleteOutcome DeleteEntry(PlotLog<Entry>& log, int item, const std::function<bool(const Entry&)>& isDefault = {}) {
    const int count = static_cast<int>(log.entries.size());
    if (count <= 1 || item < 0 || item >= count) return DeleteOutcome::Nothing;
    if (item == log.current) return DeleteOutcome::InUse;
    if (isDefault && isDefault(log.entries[static_cast<std::size_t>(item)])) return DeleteOutcome::DefaultSearch;
    log.entries.erase(log.entries.begin() + item);
    if (log.current > item) --log.current;
    return DeleteOutcome::Deleted;
}

// Keeps only the current entry, at position 0.
template <class Entry>
void KeepCurrentOnly(PlotLog<Entry>& log) {
    if (log.entries.empty()) return;
    const std::size_t current =
        log.current >= 0 && static_cast<std::size_t>(log.current) < log.entries.size() ? static_cast<std::size_t>(log.current) : 0;
    Entry kept = std::move(log.entries[current]);
    log.entries.clear();
    log.entries.push_back(std::move(kept));
    log.current = 0;
}

// The texts of a log's list, in position order.
std::vector<std::string> LogTexts(int list);

// The "All Glasses" record of start-up: the whole catalogue, all ten lists empty, flags normalised.
SearchCriteria AllGlassesSearch();
// A title for a search left without one: "Search n" for the smallest n from 1 that no entry has.
std::string GeneratedSearchTitle(const PlotLog<SearchCriteria>& log);

}  // namespace orv
