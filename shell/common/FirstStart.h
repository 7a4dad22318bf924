#pragma once
// First start of either program: the program folder is created and seeded with the shipped files.
#include <string>
#include <vector>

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
// SeedAppPath); files already there are kept. Returns the paths created; raises RuntimeError 75.
std::vector<std::string> SeedProgramFolder(const std::string& appPath, const std::string& shippedFolder,
                                           const std::string& keyFile);

// Seeds AppPath() from ShippedFolder(). A failure is shown in a message box and the program goes
// on: a catalogue that is still missing is reported where it is opened, naming the file.
void SeedProgramFolder();

}  // namespace orv
