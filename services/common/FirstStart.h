#pragma once
// First start of either program: the program folder is created and seeded with the shipped files.
#include <string>
#include <vector>

#include "platform/settings/AppPath.h"

namespace orv {

// What the program folder is seeded with, as named in the shipped folder: the catalogue, the
// settings file, the user data folder (wavelength lists) and the help pages.
const std::vector<std::string>& ProgramSeedEntries();

// The shipped key file in the shipped folder, the source of "Catalogue.key" in the program folder.
inline constexpr const char* kShippedKeyFileName = "catalogue.key";

// The folder of the shipped files, found from the running program: share/OrvaneTD/ beside the
// program's bin/ folder. The build tree is laid out like an install, so one rule serves both.
std::string ShippedFolder();

// Seeds appPath from shippedFolder with ProgramSeedEntries() and the key file keyFile (see
// SeedAppPath); files already there are kept. Raises RuntimeError 75 naming the real cause, with
// nothing of this seeding left behind.
SeedResult SeedProgramFolder(const std::string& appPath, const std::string& shippedFolder, const std::string& keyFile);

// How seeding went, in words for the user: the failure (empty when there was none) and, when files
// that had gone missing after the first start were copied anew, what was copied.
struct SeedOutcome {
    std::string failure;
    std::string note;
};

// The note for a seeding that replaced files gone missing since the first start: the program
// folder and the names put back (a folder put back whole is named once); the catalogue is named
// as the sample catalogue, which holds none of the user's own glasses. Empty on a first start or
// when nothing was copied.
std::string ReseedNote(const std::string& appPath, const SeedResult& result);

// Seeds appPath (AppPath() when not given) from shippedFolder (ShippedFolder()) with keyFile (the
// shipped key file) and says how it went, showing nothing: the caller shows the outcome once
// (OrvaneTD's start-up folds a failure into its one start-up message).
SeedOutcome SeedProgramFolderOutcome(const std::string& appPath, const std::string& shippedFolder,
                                     const std::string& keyFile);
SeedOutcome SeedProgramFolderOutcome();

// Seeds AppPath() from ShippedFolder() and shows the outcome: a failure and a note each in one
// message box. The program goes on: a catalogue that is still missing is reported where it is
// opened, naming the file.
void SeedProgramFolder();

}  // namespace orv
