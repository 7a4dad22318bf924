#pragma once
// The program's own writable folder and its seeding on first start.
#include <string>
#include <vector>

namespace orv {

// The folder every file name of the program is relative to, always ending in "/":
// $ORVANE_HOME when set, else $XDG_DATA_HOME/OrvaneTD/ (an absolute $XDG_DATA_HOME only),
// else ~/.local/share/OrvaneTD/. Read afresh from the environment on each call.
std::string AppPath();

// The key file in AppPath that holds the catalogue password (see CataloguePassword.h).
inline constexpr const char* kCatalogueKeyFileName = "Catalogue.key";

// What a seeding did: the paths it created (folders included), and whether the folder had been
// seeded before (it already held one of the entries or the key file), so that files created now
// replace files that went missing after the first start.
struct SeedResult {
    std::vector<std::string> created;
    bool seededBefore = false;
};

// Creates appPath when missing and copies into it each of `entries` (names of files or folders in
// sourceFolder, chosen by the program) that sourceFolder holds and appPath lacks; folders are
// copied file by file, so a user's own files are never overwritten. When appPath has no
// "Catalogue.key" and keyFile names a file, its first line is written there with mode 0600.
// Copied files are left writable by their owner. Each file is written under a temporary name and
// renamed into place. When a step fails, everything this seeding created is removed again (nothing
// is left half-written) and RuntimeError 75 (path/file access error) is raised, naming the path
// and the system's reason ("No space left on device").
SeedResult SeedAppPath(const std::string& appPath, const std::string& sourceFolder,
                       const std::vector<std::string>& entries, const std::string& keyFile);

}  // namespace orv
