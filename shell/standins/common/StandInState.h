#pragma once
// State of the stand-ins that implement later subsystems' interfaces until those are built (plot
// framework, history logs, printing, data sheets, selection).
// Each stand-in does the least its callers rely on; this struct holds what they keep, so that a
// test can reset it, and an optional record of the calls they receive, in order, for tests of the
// order of start-up and notification. Recording is off unless a test switches it on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "history/HistoryLogs.h"

namespace orv {

struct StandInState {
    StandInState();
    ~StandInState();
    StandInState(StandInState&&) noexcept;
    StandInState& operator=(StandInState&&) noexcept;

    // The calls received, by name, while recordCalls is true.
    bool recordCalls = false;
    std::vector<std::string> calls;

    // History logs (history/): the glass log and the second-glass log, newest first.
    std::vector<LoggedGlass> glassLog;
    std::vector<LoggedGlass> otherGlassLog;
    bool glassLogSuspended = false;
    // The search log, newest first, and the position of its current entry; empty until first
    // used, when it gets the start-up entry "All Glasses".
    std::vector<SearchCriteria> searchLog;
    std::size_t currentSearch = 0;
    // The custom plot's X and Y axis logs, current entry first.
    std::vector<PlotAxisSpec> axisXLog;
    std::vector<PlotAxisSpec> axisYLog;
    // Whether the custom plot told the (not yet built) history window it is open.
    bool customPlotOpen = false;
};

StandInState& StandIns();
void ResetStandIns();

// Notes a call in the record when recording is on.
void RecordStandInCall(std::string_view name);

// The box of a function that is not built yet: "<what> is not available in this version yet."
// with anything added after it.
void FunctionNotAvailableYet(const QString& what, const QString& more = {});

}  // namespace orv
