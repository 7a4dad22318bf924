/*
 * A function-local static gives one shell state; reset assigns fresh start values to it.
 */
#include "services/core/ShellState.h"

namespace orv {

ShellState& TheShellState() {
    static ShellState state;
    return state;
}

void ResetShell() { TheShellState() = ShellState{}; }

std::string SettingsFilePath() { return TheShellState().programFolder + "Orvel.INI"; }

}  // namespace orv
