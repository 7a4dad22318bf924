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

// Creates appPath when missing and copies into it each of `entries` (names of files or folders in
// sourceFolder, chosen by the program) that sourceFolder holds and appPath lacks; folders are
// copied file by file, so a user's own files are never overwritten. When appPath has no
// "Catalogue.key" and keyFile names a file, its first line is written there with mode 0600.
// Copied files are left writable by their owner. Returns the paths created, folders included.
// Raises RuntimeError 75 (path/file access error) naming the path when a step fails.
std::vector<std::string> SeedAppPath(const std::string& appPath, const std::string& sourceFolder,
                                     const std::vector<std::string>& entries, const std::string& keyFile);

}  // namespace orv
