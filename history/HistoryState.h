#pragma once
// The history logs' program-wide state: the glass and second-glass logs (newest first), the four
// plot and search logs with their current entries, the flags that keep programmatic moves from
// logging, and what the history window's right click handed over. One struct reached through one
// accessor, so a test resets it with ResetHistoryState().
#include <vector>

#include "history/HistoryService.h"

namespace orv {

// Second-glass log limit; the glass log's is kGlassLogLimit.
inline constexpr int kOtherGlassLogLimit = 20;
// The plot and search logs hold at most this many entries (kSearchLogLimit, also for the axes and
// colours).
inline constexpr int kPlotLogLimit = kSearchLogLimit;

// One plot or search log: the entries (position 0 first), the position in use, and the record the
// history file keeps at the head of the log's block.
template <class Entry>
struct PlotLog {
    std::vector<Entry> entries;
    int current = 0;
    Entry head{};
};

// The history window's lists, addressed by these numbers everywhere.
namespace loglist {
inline constexpr int AxisY = 0, AxisX = 1, Colour = 2, Search = 3, Glass = 4, OtherGlass = 5, Count = 6;
}

struct HistoryState {
    std::vector<LoggedGlass> glassLog;
    std::vector<LoggedGlass> otherGlassLog;
    bool glassLogSuspended = false;
    bool otherGlassLogSuspended = false;
    bool windowOpen = false;
    // Set by the custom plot's load and unload (NotifyCustomPlotStatus).
    bool customPlotOpen = false;

    PlotLog<PlotAxisSpec> axisX;
    PlotLog<PlotAxisSpec> axisY;
    PlotLog<PlotColourScheme> colour;
    PlotLog<SearchCriteria> search;

    // The list and entry under the last right click in the history window (-1: no entry).
    int popupList = 0;
    int popupItem = -1;

    // The history file was not read whole and no copy of it could be kept: it is not written over.
    bool leaveFileAsItIs = false;
};

HistoryState& TheHistoryState();
void ResetHistoryState();

}  // namespace orv
