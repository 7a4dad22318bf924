#pragma once
// The program's entry routine. It sets the shared globals, takes the program folder, shows the
// main window (whose load opens the catalogue and builds the shared tables in their fixed order)
// and then, until the user declines it, the disclaimer note. From then on the toolkit's event
// loop runs the program (Run).
#include <string>

#include "services/common/FirstStart.h"

namespace orv {

// True once the main window is up. False when start-up cannot go on because the catalogue cannot
// be used (missing, wrong password, held by another program, not a catalogue, unreadable, without
// the reference glasses): the user has been shown one message naming the file and the reason,
// the main window is gone, the catalogue is released, and nothing was written.
// `seed` is how the seeding of the program folder went: a failure is the reason given when the
// catalogue then cannot be used (it is the real cause), else it is shown once the window is up;
// a note on files copied anew is shown once the window is up.
bool Main(const SeedOutcome& seed = {});

// Runs the event loop until the program ends (ExitProgram, ExitRoutine.h), then takes the
// program down: the main window and its children are destroyed without running their unload
// code, and the catalogue is closed. Does not enter the loop when the program ended during
// start-up. Returns the program's exit code.
int Run();

// Makes a failed write of a file the program owns (a read-only or unwritable settings file, a full
// disk) come up in one message box per file in a run; while the program ends, it goes to the
// standard error stream instead of a box.
void InstallFileWriteReporter();

// The catalogue file in the program folder.
std::string CatalogueFilePath();

}  // namespace orv
