#pragma once
// State of the stand-ins that take the place of later subsystems' services until those are built
// (plot framework, history logs, glass equivalents, printing, selection, doublet
// designer, and the shell's own what's-new and tag pieces). Each stand-in does the
// least its callers rely on; this struct holds what they keep, so that a test can reset it, and an
// optional record of the calls they receive, in order, for tests of the order of start-up and
// notification. Recording is off unless a test switches it on.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>

#include "platform/ui/FontSpec.h"

namespace orv {


// One entry of a glass log: the glass's identifier, name and maker.
struct LoggedGlass {
    std::int32_t GlassID = 0;
    std::string GlassName;
    std::string Source;
    bool operator==(const LoggedGlass&) const = default;
};

struct StandInState {
    StandInState();
    ~StandInState();
    StandInState(StandInState&&) noexcept;
    StandInState& operator=(StandInState&&) noexcept;

    // The calls received, by name, while recordCalls is true.
    bool recordCalls = false;
    std::vector<std::string> calls;

    // Plot framework (views/): the house style index, the side-bar note pages and the font of the
    // glass names on plots.
    short sheetStyle = 0;
    FontSpec glassNameFont;
    std::array<std::string, 10> sideNotes;
    short lastSideNote = 0;
    short currentSideNote = 0;

    // History logs (history/): the glass log and the second-glass log, newest first.
    std::vector<LoggedGlass> glassLog;
    std::vector<LoggedGlass> otherGlassLog;
    bool glassLogSuspended = false;
};

StandInState& StandIns();
void ResetStandIns();

// Notes a call in the record when recording is on.
void RecordStandInCall(std::string_view name);

}  // namespace orv
