#include "platform/runtime/SafeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace orv {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;  // as the system's own limit on links in a path

// A write of the simulated full disk: how many of `size` bytes may still be written.
std::size_t AllowedBytes(std::size_t size, int& error) {
    SafeFileState& s = TheSafeFileState();
    if (s.faultError == 0) return size;
    if (s.faultBudget >= size) {
        s.faultBudget -= size;
        return size;
    }
    const auto allowed = static_cast<std::size_t>(s.faultBudget);
    s.faultBudget = 0;
    error = s.faultError;
    return allowed;
}

bool WriteAll(int fd, const char* data, std::size_t size, int& error) {
    int simulated = 0;
    std::size_t left = AllowedBytes(size, simulated);
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (simulated != 0) {
        error = simulated;
        return false;
    }
    return true;
}

// Flushes the folder's entry of a renamed file; a failure changes nothing already done.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Renames without replacing: fails with EEXIST when `to` exists. File systems without the
// no-replace rename get a hard link and an unlink, which keeps the same promise.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

// The writing process of a temporary file name ".NAME.tmpPID-N" (NAME not empty, PID and N
// decimal digits), with NAME; process 0 when the name is not of that form.
pid_t TemporaryFileWriter(const std::string& name, std::string& ofFile) {
    constexpr std::string_view marker = ".tmp";
    const std::size_t at = name.rfind(marker);
    if (name.size() < 2 || name.front() != '.' || at == std::string::npos || at < 2) return 0;
    const std::size_t dash = name.find('-', at + marker.size());
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string::npos) return 0;
    const std::string_view pid = std::string_view(name).substr(at + marker.size(), dash - at - marker.size());
    if (!digits(pid) || !digits(std::string_view(name).substr(dash + 1)) || pid.size() > 9) return 0;
    ofFile = name.substr(1, at - 1);
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Whether a process of that number runs (one of another user counts as running).
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// --- Temporary files removed by a fatal signal ---------------------------------------------------
//
// The temporary files being written sit in fixed slots that the signal handler reads without a
// lock or an allocation. While a slot is in use, every catchable signal whose default action ends
// the process, and whose handling is still that default, has the handler: it removes the files,
// puts the default back and raises the signal again. The slots and the handlers change only with
// those signals blocked.

constexpr int kTemporarySlots = 16;
constexpr std::size_t kSlotPathSize = 4096;

struct TemporarySlot {
    volatile sig_atomic_t used;
    pid_t owner;  // a child forked meanwhile leaves its parent's files alone
    char path[kSlotPathSize];
};

TemporarySlot g_temporarySlots[kTemporarySlots];
int g_slotsInUse = 0;
struct sigaction g_previousActions[NSIG];
bool g_handlerInstalled[NSIG];

// The two signals no process can catch, and those whose default is to ignore the signal or to
// stop the process: none of them ends the process through the handler.
bool EndsTheProcessByDefault(int signal) {
    switch (signal) {
        case SIGKILL:
        case SIGSTOP:
        case SIGCHLD:
        case SIGCONT:
        case SIGURG:
        case SIGWINCH:
        case SIGTSTP:
        case SIGTTIN:
        case SIGTTOU: return false;
        default: return true;
    }
}

// Signals 1 to the last real-time one.
int LastSignal() { return std::min(SIGRTMAX, NSIG - 1); }

sigset_t FatalSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal = 1; signal <= LastSignal(); ++signal)
        if (EndsTheProcessByDefault(signal)) sigaddset(&set, signal);
    return set;
}

void RemoveTemporaryFilesAndDie(int signal) {
    const pid_t self = ::getpid();
    for (TemporarySlot& slot : g_temporarySlots)
        if (slot.used && slot.owner == self) ::unlink(slot.path);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Blocked while the handler runs, the signal ends the process as soon as the handler returns.
    ::raise(signal);
}

// Blocks the fatal signals for its lifetime.
class FatalSignalsBlocked {
public:
    FatalSignalsBlocked() {
        const sigset_t set = FatalSignals();
        ::pthread_sigmask(SIG_BLOCK, &set, &m_previous);
    }
    ~FatalSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    FatalSignalsBlocked(const FatalSignalsBlocked&) = delete;
    FatalSignalsBlocked& operator=(const FatalSignalsBlocked&) = delete;

private:
    sigset_t m_previous;
};

void InstallRemovingHandlers() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryFilesAndDie;
    action.sa_mask = FatalSignals();
    for (int signal = 1; signal <= LastSignal(); ++signal) {
        g_handlerInstalled[signal] = false;
        if (!EndsTheProcessByDefault(signal)) continue;
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0) continue;
        // Ignored, or handled by the program: it stays so.
        if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) continue;
        if (::sigaction(signal, &action, &g_previousActions[signal]) == 0) g_handlerInstalled[signal] = true;
    }
}

void RestorePreviousHandlers() {
    for (int signal = 1; signal <= LastSignal(); ++signal) {
        if (!g_handlerInstalled[signal]) continue;
        g_handlerInstalled[signal] = false;
        struct sigaction current {};
        // A handler the program set meanwhile stays.
        if (::sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
            current.sa_handler != RemoveTemporaryFilesAndDie)
            continue;
        ::sigaction(signal, &g_previousActions[signal], nullptr);
    }
}

// Takes a slot for the temporary file; -1 when none is free or the path does not fit (the file
// is then left to a later sweep if a signal ends the process).
int TakeTemporarySlot(const fs::path& path) {
    const std::string& text = path.native();
    if (text.size() >= kSlotPathSize) return -1;
    for (int i = 0; i < kTemporarySlots; ++i) {
        TemporarySlot& slot = g_temporarySlots[i];
        if (slot.used) continue;
        std::memcpy(slot.path, text.c_str(), text.size() + 1);
        slot.owner = ::getpid();
        // The handler sees the slot in use only once its path is whole.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        slot.used = 1;
        if (g_slotsInUse++ == 0) InstallRemovingHandlers();
        return i;
    }
    return -1;
}

void ReleaseTemporarySlot(int index) {
    if (index < 0) return;
    g_temporarySlots[index].used = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (--g_slotsInUse == 0) RestorePreviousHandlers();
}

}  // namespace

std::vector<fs::path> RemoveStaleTemporaryFiles(const fs::path& folder, const TemporaryFileSweep& sweep) {
    std::vector<fs::path> removed;
    const auto visit = [&](const fs::directory_entry& entry) {
        std::string ofFile;
        const pid_t writer = TemporaryFileWriter(entry.path().filename().string(), ofFile);
        if (writer <= 0 || (sweep.ofFile && !sweep.ofFile(ofFile))) return;
        std::error_code statusError;
        if (!fs::is_regular_file(entry.symlink_status(statusError)) || ProcessRuns(writer)) return;
        if (::unlink(entry.path().c_str()) == 0) removed.push_back(entry.path());
    };
    std::error_code ec;
    if (sweep.subfolders) {
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec)) visit(*it);
    } else {
        fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec)) visit(*it);
    }
    return removed;
}

std::string FileWriteStatus::Message() const {
    if (Ok()) return {};
    if (readOnly) return "\"" + path + "\" is read-only: it was not changed.";
    return "Cannot write \"" + path + "\": " + std::strerror(errorNumber) + ".";
}

int WriteAccessError(const fs::path& file) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(file.c_str());
        return 0;
    }
    if (errno != EEXIST) return errno;
    fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

fs::path LinkTarget(const fs::path& path) {
    fs::path p = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
        const fs::path link = fs::read_symlink(p, ec);
        if (ec) return p;
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    return p;
}

SafeFileWriter::SafeFileWriter(fs::path path, FileWriteOptions options)
    : m_target(LinkTarget(path)), m_options(options) {
    m_status.path = path.string();
    struct stat existing {};
    const bool exists = ::stat(m_target.c_str(), &existing) == 0;
    if (exists) {
        if (m_options.keepExisting) {
            Fail(EEXIST);
            return;
        }
        if (S_ISDIR(existing.st_mode)) {
            Fail(EISDIR);
            return;
        }
        // No write bit at all, or no write access for this process: the user means it to stay.
        const int access = ::access(m_target.c_str(), W_OK) == 0 ? 0 : errno;
        if (access == EROFS) {
            Fail(EROFS);
            return;
        }
        if ((existing.st_mode & 0222) == 0 || access != 0) {
            m_status.readOnly = true;
            m_done = true;
            return;
        }
    }
    static std::atomic<unsigned> counter{0};
    const fs::path folder = m_target.parent_path();
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + std::string&&.
    std::string stem = ".";
    stem += m_target.filename().string();
    stem += ".tmp";
    stem += std::to_string(::getpid());
    stem += '-';
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temporary = folder / (stem + std::to_string(counter.fetch_add(1)));
        const mode_t mode = exists ? (existing.st_mode & 07777) : m_options.newFileMode;
        int openError = 0;
        {
            // No fatal signal between the file's creation and its slot.
            FatalSignalsBlocked blocked;
            m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (m_fd >= 0)
                m_slot = TakeTemporarySlot(m_temporary);
            else
                openError = errno;
        }
        if (m_fd >= 0) break;
        if (openError != EEXIST) {
            Fail(openError);
            return;
        }
    }
    if (m_fd < 0) {
        Fail(EEXIST);
        return;
    }
    if (exists) {
        // The umask may have cut the bits of the old file: set them as they were.
        if (::fchmod(m_fd, existing.st_mode & 07777) != 0) {
            Fail(errno);
            return;
        }
        // Only a privileged process may give the file back to another owner; others keep theirs.
        if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
            ::fchown(m_fd, existing.st_uid, existing.st_gid) != 0) {
        }
    }
}

SafeFileWriter::~SafeFileWriter() { Discard(); }

void SafeFileWriter::Discard() noexcept {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty() && !(m_done && m_status.Ok())) ::unlink(m_temporary.c_str());
    m_temporary.clear();
    ReleaseSlot();
}

void SafeFileWriter::ReleaseSlot() noexcept {
    if (m_slot < 0) return;
    FatalSignalsBlocked blocked;
    ReleaseTemporarySlot(m_slot);
    m_slot = -1;
}

void SafeFileWriter::Fail(int errorNumber) {
    if (m_status.errorNumber == 0) m_status.errorNumber = errorNumber;
    m_done = true;
    Discard();
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (m_done) return false;
    int error = 0;
    if (!WriteAll(m_fd, bytes.data(), bytes.size(), error)) {
        Fail(error);
        return false;
    }
    return true;
}

FileWriteStatus SafeFileWriter::Commit() {
    if (m_done) return m_status;
    if (::fsync(m_fd) != 0) {
        Fail(errno);
        return m_status;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        Fail(errno);
        return m_status;
    }
    int error = 0;
    if (m_options.keepExisting) {
        error = RenameNoReplace(m_temporary, m_target);
    } else if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        Fail(error);
        return m_status;
    }
    m_done = true;
    m_temporary.clear();
    ReleaseSlot();
    SyncFolder(m_target.parent_path());
    return m_status;
}

FileWriteStatus WriteFileSafely(const fs::path& path, std::string_view content, const FileWriteOptions& options) {
    SafeFileWriter writer(path, options);
    writer.Write(content);
    return writer.Commit();
}

FileWriteStatus CopyFileSafely(const fs::path& from, const fs::path& to, const FileWriteOptions& options) {
    SafeFileWriter writer(to, options);
    if (!writer.Status().Ok()) return writer.Status();
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        FileWriteStatus failed = writer.Status();
        failed.errorNumber = errno;
        return failed;  // the writer removes its temporary file
    }
    char buffer[1 << 16];
    int readError = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            readError = errno;
            break;
        }
        if (n == 0 || !writer.Write(std::string_view(buffer, static_cast<std::size_t>(n)))) break;
    }
    ::close(in);
    if (readError != 0) {
        FileWriteStatus failed = writer.Status();
        failed.errorNumber = readError;
        return failed;
    }
    return writer.Commit();
}

SafeFileState& TheSafeFileState() {
    static SafeFileState state;
    return state;
}

void ReportWriteFailureOnce(const FileWriteStatus& status) {
    if (status.Ok()) return;
    SafeFileState& s = TheSafeFileState();
    if (!s.reported.insert(status.path).second) return;
    if (s.reporter) s.reporter(status);
}

}  // namespace orv
