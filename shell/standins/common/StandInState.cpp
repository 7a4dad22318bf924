/*
 * StandIns hands out one function-local static record; ResetStandIns move-assigns a default-built
 * one over it, so recordCalls returns to false and calls empties.
 */
#include "shell/standins/common/StandInState.h"

namespace orv {

StandInState::StandInState() = default;
StandInState::~StandInState() = default;
StandInState::StandInState(StandInState&&) noexcept = default;
StandInState& StandInState::operator=(StandInState&&) noexcept = default;

StandInState& StandIns() {
    static StandInState state;
    return state;
}

void ResetStandIns() { StandIns() = StandInState{}; }

void RecordStandInCall(std::string_view name) {
    StandInState& s = StandIns();
    if (s.recordCalls) s.calls.emplace_back(name);
}

}  // namespace orv
