#include "services/core/ShellState.h"

namespace orv {

ShellState& Shell() {
    static ShellState state;
    return state;
}

void ResetShell() { Shell() = ShellState{}; }

std::string SettingsFilePath() { return Shell().programFolder + "Orvel.INI"; }

}  // namespace orv
