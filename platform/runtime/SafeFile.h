#pragma once
// Writing the files the program owns so that they are replaced whole or not at all.
//
// A file is written into a temporary file beside it (in the same folder, so that the move is one
// rename on one file system), flushed to the disk, then renamed over the old file. A write that
// fails (a full disk, a killed process) leaves the old file as it was and no temporary file
// behind: while a temporary file exists, a signal that would end the process (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, ... whose handling is still the default) first removes it and then ends the
// process as it would have; a signal the program handles itself keeps its handler. Only a
// process killed outright (SIGKILL) leaves its temporary file, which RemoveStaleTemporaryFiles
// clears later. A symbolic link stays a link: the file it points to is the one replaced. The replaced
// file keeps its permission bits (and its owner, where the process may set it). A file that exists
// but is read-only is left alone: the write is refused, not forced by the rename.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// How a write ended. Ok() when the file was replaced; otherwise errorNumber is the system's error
// (errno) of the step that failed, or readOnly says the existing file is read-only.
struct FileWriteStatus {
    std::string path;      // the file the caller named
    int errorNumber = 0;
    bool readOnly = false;

    bool Ok() const noexcept { return errorNumber == 0 && !readOnly; }
    explicit operator bool() const noexcept { return Ok(); }
    // One sentence naming the file and the cause: "Cannot write "/f": No space left on device." or
    // ""/f" is read-only: it was not changed."; empty on success.
    std::string Message() const;
};

struct FileWriteOptions {
    // The permission bits of a file that does not exist yet (less the process's umask).
    mode_t newFileMode = 0666;
    // Never replace an existing file: the commit fails with EEXIST when one has appeared.
    bool keepExisting = false;
};

// Writes one file by parts. Nothing is visible under the file's name before Commit; a writer
// destroyed without a successful Commit removes its temporary file.
class SafeFileWriter {
public:
    explicit SafeFileWriter(std::filesystem::path path, FileWriteOptions options = {});
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Appends bytes; false once any step has failed (later calls then do nothing).
    bool Write(std::string_view bytes);
    // Flushes the temporary file to the disk and renames it over the file. Once only.
    FileWriteStatus Commit();
    const FileWriteStatus& Status() const noexcept { return m_status; }

private:
    void Fail(int errorNumber);
    void Discard() noexcept;
    // The temporary file is no longer one that a fatal signal removes.
    void ReleaseSlot() noexcept;

    std::filesystem::path m_target;  // the file replaced: the caller's path with its links followed
    std::filesystem::path m_temporary;
    FileWriteOptions m_options;
    FileWriteStatus m_status;
    int m_fd = -1;
    int m_slot = -1;  // the temporary file's place among those a fatal signal removes
    bool m_done = false;
};

// The whole content at once.
FileWriteStatus WriteFileSafely(const std::filesystem::path& path, std::string_view content,
                                const FileWriteOptions& options = {});
// A copy of the file `from` (read through a buffer, so large files need no memory of their size).
// A failure to read `from` is reported with the path `to` and the reading error.
FileWriteStatus CopyFileSafely(const std::filesystem::path& from, const std::filesystem::path& to,
                               const FileWriteOptions& options = {});

// Which temporary files a sweep looks at.
struct TemporaryFileSweep {
    bool subfolders = true;
    // Only the temporary files of the files whose name this accepts (the name NAME of
    // ".NAME.tmpPID-N"); unset: every file's.
    std::function<bool(const std::string& fileName)> ofFile;
};

// Removes the temporary files that writers of processes no longer running left in the folder (and
// its subfolders, unless the sweep says otherwise): a process killed during a write leaves its
// ".NAME.tmpPID-N". Only regular files of exactly that form are touched, and only when no process
// PID runs; a file of a running process, the caller's own included, is kept, and a file that
// cannot be removed is left. Returns the files removed.
std::vector<std::filesystem::path> RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                                                             const TemporaryFileSweep& sweep = {});

// The system's error (errno) that writing the file meets: creating it where it does not exist
// (ENOTDIR, EACCES, EROFS, ...), opening it for writing where it does; 0 when it can be written.
// The file is left as it was: one made for the test is removed again.
int WriteAccessError(const std::filesystem::path& file);

// The file a path names once its symbolic links are followed (a dangling link gives the file it
// would create); the path itself when it is no link.
std::filesystem::path LinkTarget(const std::filesystem::path& path);

// Program-wide state of the writers: a simulated failure for tests, and who is told of failures
// that the caller leaves to the writer to report.
struct SafeFileState {
    // A simulated full disk: once faultBudget more bytes have been written, every further write
    // fails with faultError (e.g. ENOSPC). 0 = no simulated failure.
    int faultError = 0;
    std::uintmax_t faultBudget = 0;
    // Called by ReportWriteFailureOnce; unset: failures are not shown.
    std::function<void(const FileWriteStatus&)> reporter;
    std::set<std::string> reported;
};
SafeFileState& TheSafeFileState();

// Tells the reporter of a failed write, at most once per file in a run, so that a read-only or
// unwritable file gives one message, not one per write. Does nothing for a success.
void ReportWriteFailureOnce(const FileWriteStatus& status);

}  // namespace orv
