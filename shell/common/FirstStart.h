#pragma once
// First start of either program: the program folder is created and seeded with the shipped files.

namespace orv {

// Seeds AppPath() from the installed share folder beside the program when it holds the catalogue,
// else from the data folder of the build tree the program was built in. Files already there are
// kept. A failure is shown in a message box and the program goes on: a catalogue that is still
// missing is reported where it is opened, naming the file.
void SeedProgramFolder();

}  // namespace orv
