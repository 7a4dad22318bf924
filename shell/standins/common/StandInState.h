#pragma once
// State of the stand-ins that implement later subsystems' interfaces until those are built (plot
// framework, printing, data sheets, selection).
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
};

StandInState& StandIns();
void ResetStandIns();

// Notes a call in the record when recording is on.
void RecordStandInCall(std::string_view name);

// The box of a function that is not built yet: "<what> is not available in this version yet."
// with anything added after it.
void FunctionNotAvailableYet(const QString& what, const QString& more = {});

}  // namespace orv
