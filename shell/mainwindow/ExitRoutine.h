#pragma once
// The one place where the program ends: the exit routine writes the history file, tells help to
// quit and ends the program at once, so that no window's unload code runs after it. Both roads of
// shut-down run it: the main window's unload (after the window positions were saved) and the
// File menu's Exit (which saves no position). A pending error never blocks it: the error is shown
// first and the history file is still written.
#include <functional>

namespace orv {

void ExitProgram();

// Replaces what ends the program (tests put a recorder here); an empty action restores the
// default, which ends the process at once.
void SetProgramEndAction(std::function<void()> action);

}  // namespace orv
