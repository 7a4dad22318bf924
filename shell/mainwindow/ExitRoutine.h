#pragma once
// The one place where the program ends: the exit routine writes the history file, tells help to
// quit and ends every event loop that runs, a modal box's included, so that no window's unload
// code runs after it; Run (AMain.h) then destroys the windows and closes the catalogue. Both roads
// of shut-down run it: the main window's unload (after the window positions were saved) and the
// File menu's Exit (which saves no position). A pending error never blocks it: the error is shown
// first and the history file is still written. It runs once: a second call does nothing.
namespace orv {

void ExitProgram();

// True once the exit routine has begun: the program is ending.
bool ProgramEnding();

}  // namespace orv
