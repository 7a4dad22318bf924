#pragma once
// The record of calls that test doubles of a subsystem's interface (a recording history log, say)
// receive, in order, for tests of the order of start-up and notification. It is program state so
// that the program's reset clears it between tests. Recording is off unless a test switches it on.
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace orv
