#pragma once
// A folder in which no new file can be made, as for a user whose program folder is read-only, and
// a file that cannot be written, as one the user made read-only (chmod 444) in a folder that can
// be written; both also when the tests run as root. The folder or file loses its write bits, and
// while the guard lives the calling thread goes without the capabilities that let root write past
// file modes (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER): they are taken out of its
// effective set only, so they come back when the guard ends. Capabilities belong to a thread, so
// nothing else of the test program is touched. RefusesNewFiles() and RefusesWriting() tell whether
// the folder or file really refuses; a test asserts it before it relies on it, so it never passes
// for want of the fault.
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace orv::testing_support {

// The write bits of a path cleared and the thread's file-override capabilities dropped while it
// lives.
class WriteBitsCleared {
public:
    explicit WriteBitsCleared(std::filesystem::path path) : m_path(std::move(path)) {
        struct stat st {};
        m_hadMode = ::stat(m_path.c_str(), &st) == 0;
        m_mode = st.st_mode & 07777;
        if (m_hadMode) ::chmod(m_path.c_str(), m_mode & ~static_cast<mode_t>(0222));
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;  // this thread
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) return;
        m_capsRead = true;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        ::syscall(SYS_capset, &m_header, lowered);
    }
    ~WriteBitsCleared() {
        if (m_capsRead) ::syscall(SYS_capset, &m_header, m_saved);
        if (m_hadMode) ::chmod(m_path.c_str(), m_mode);
    }
    WriteBitsCleared(const WriteBitsCleared&) = delete;
    WriteBitsCleared& operator=(const WriteBitsCleared&) = delete;

protected:
    const std::filesystem::path& Path() const { return m_path; }
    // Whether an open failed for want of the right to write.
    static bool Refused(int openResult) {
        if (openResult < 0) return errno == EACCES || errno == EPERM || errno == EROFS;
        ::close(openResult);
        return false;
    }

private:
    std::filesystem::path m_path;
    bool m_hadMode = false;
    mode_t m_mode = 0;
    bool m_capsRead = false;
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
};

class UnwritableFolder : public WriteBitsCleared {
public:
    using WriteBitsCleared::WriteBitsCleared;

    // True when a new file cannot be made in the folder (the probe is removed when it could).
    bool RefusesNewFiles() const {
        const std::string probe = (Path() / ".write-probe").string();
        if (Refused(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600))) return true;
        ::unlink(probe.c_str());
        return false;
    }
};

class UnwritableFile : public WriteBitsCleared {
public:
    using WriteBitsCleared::WriteBitsCleared;

    // True when the file cannot be opened for writing (nothing is written to it).
    bool RefusesWriting() const { return Refused(::open(Path().c_str(), O_WRONLY)); }
};

}  // namespace orv::testing_support
