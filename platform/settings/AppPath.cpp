/*
 * Finds the program's writable folder from the environment and seeds it from a source folder,
 * copying only what is missing. SeedAppPath first notes whether the folder was seeded before, then
 * creates folders and copies files entry by entry, recording each path it creates in
 * result.created. The optional key file is written last. Any exception in these steps removes the
 * recorded paths newest first and is passed on. File contents go through CopyFileSafely and
 * WriteFileSafely, and their failures become a RuntimeError with the path-access code.
 */
#include "platform/settings/AppPath.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/SafeFile.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

// The message has the form: Cannot create the folder "/data/x": reason. The colon and reason
// appear only when a detail is given.
[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::string& detail = {}) {
    std::string message = what + " \"" + path.string() + "\"";
    if (!detail.empty()) message += ": " + detail;
    throw RuntimeError(err::PathFileAccess, message + ".");
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both give "", and every caller here treats "" as unset.
    return value ? value : "";
}

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // Falls back to the password-database entry of the real user and then to /tmp, so a path is
    // always returned.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

// Copies the file when the target does not exist; returns whether it did. The copy is written
// under a temporary name and renamed into place, so a failure leaves no half-written file.
bool CopyMissingFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link at the target counts as present and
    // is left alone. If the status cannot be read, exists gives false and the copy is tried.
    if (fs::exists(fs::symlink_status(to, ec))) return false;
    const FileWriteStatus status = CopyFileSafely(from, to, {0666, true});
    if (!status.Ok()) throw RuntimeError(err::PathFileAccess, status.Message());
    return true;
}

bool CreateMissingFolder(const fs::path& folder) {
    std::error_code ec;
    // A non-folder at this path makes is_directory false, so create_directories fails and Fail
    // raises with the system's reason. Only the named folder is reported as created, not parents
    // made on the way.
    if (fs::is_directory(folder, ec)) return false;
    fs::create_directories(folder, ec);
    if (ec) Fail("Cannot create the folder", folder, ec.message());
    return true;
}

void WriteKeyFile(const fs::path& keyFile, const fs::path& target, std::vector<std::string>& created) {
    std::error_code ec;
    // Nothing is written when no key file is given, when it is not a regular file, or when the
    // target already exists, a link included.
    if (keyFile.empty() || !fs::is_regular_file(keyFile, ec) || fs::exists(fs::symlink_status(target, ec))) return;
    std::ifstream in(keyFile, std::ios::binary);
    std::string line;
    // Only the first line is used, and a CR before its LF is dropped, so a file saved with CR LF
    // gives the same password.
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return;
    const FileWriteStatus status = WriteFileSafely(target, line + "\n", {0600, true});
    if (!status.Ok()) throw RuntimeError(err::PathFileAccess, status.Message());
    created.push_back(target.string());
}

// Whether the folder holds anything a seeding puts there: then it has been seeded before.
bool SeededBefore(const fs::path& target, const std::vector<std::string>& entries) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target / kCatalogueKeyFileName, ec))) return true;
    for (const auto& name : entries)
        if (fs::exists(fs::symlink_status(target / name, ec))) return true;
    return false;
}

// Takes back what a failed seeding created, newest first, so the folder is as it was.
void RemoveCreated(const std::vector<std::string>& created) {
    std::error_code ec;
    // Reverse order removes files before the folders that hold them. fs::remove deletes only empty
    // folders, and its errors are ignored, so the rollback goes on past any path it cannot remove.
    for (auto it = created.rbegin(); it != created.rend(); ++it) fs::remove(*it, ec);
}

}  // namespace

std::string AppPath() {
    std::string home = Env("ORVANE_HOME");
    // This value is taken as given, relative or not; only a trailing slash is added.
    if (!home.empty()) return WithSlash(home);
    std::string data = Env("XDG_DATA_HOME");
    // XDG_DATA_HOME=/data gives "/data/OrvaneTD/". When it is unset or relative and HOME=/home/u,
    // the result is "/home/u/.local/share/OrvaneTD/".
    if (data.empty() || data.front() != '/') data = WithSlash(HomeFolder()) + ".local/share";
    return WithSlash(data) + "OrvaneTD/";
}

SeedResult SeedAppPath(const std::string& appPath, const std::string& sourceFolder,
                       const std::vector<std::string>& entries, const std::string& keyFile) {
    SeedResult result;
    // This is a reference into the result, so the returned SeedResult lists every path recorded
    // below.
    std::vector<std::string>& created = result.created;
    const fs::path target(appPath);
    const fs::path source(sourceFolder);
    // This check runs before the folder is created or anything is copied, so it reflects the
    // folder's state on entry.
    result.seededBefore = SeededBefore(target, entries);
    try {
        if (CreateMissingFolder(target)) created.push_back(target.string());
        std::error_code ec;
        for (const auto& name : entries) {
            const fs::path from = source / name;
            const fs::path to = target / name;
            // An entry that is missing from the source, or is neither a file nor a folder, is
            // skipped without error.
            if (fs::is_regular_file(from, ec)) {
                if (CopyMissingFile(from, to)) created.push_back(to.string());
            } else if (fs::is_directory(from, ec)) {
                if (CreateMissingFolder(to)) created.push_back(to.string());
                // Each item lands at the same relative path under the target, e.g.
                // source/name/a/b.txt goes to target/name/a/b.txt. Items that are neither folders
                // nor regular files are skipped.
                fs::recursive_directory_iterator it(from, ec), end;
                if (ec) Fail("Cannot read the folder", from, ec.message());
                for (; it != end; it.increment(ec)) {
                    if (ec) Fail("Cannot read the folder", from, ec.message());
                    const fs::path dest = to / fs::relative(it->path(), from);
                    if (it->is_directory()) {
                        if (CreateMissingFolder(dest)) created.push_back(dest.string());
                    } else if (it->is_regular_file()) {
                        if (CopyMissingFile(it->path(), dest)) created.push_back(dest.string());
                    }
                }
            }
        }
        WriteKeyFile(keyFile, target / kCatalogueKeyFileName, created);
    } catch (...) {
        RemoveCreated(created);
        throw;
    }
    return result;
}

}  // namespace orv
