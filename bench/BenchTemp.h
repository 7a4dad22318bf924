#pragma once
// The temporary folder of one bench process, so that bench programs started at once never share
// a synthetic catalogue or a program folder: made on first use under the system's temporary
// folder, named after the program and unique to the process, and removed with everything in it
// when the process ends. A child process started with kBenchTempVariable set (as bench_memory
// starts its measuring children) works in its parent's folder and leaves it in place.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace orv::bench {

inline constexpr const char* kBenchTempVariable = "ORVANE_BENCH_TEMP";

class BenchTempFolder {
public:
    BenchTempFolder() {
        namespace fs = std::filesystem;
        if (const char* inherited = std::getenv(kBenchTempVariable); inherited && *inherited) {
            m_path = inherited;
            return;
        }
        std::string program = "bench";
        std::error_code ec;
        const fs::path self = fs::read_symlink("/proc/self/exe", ec);
        if (!ec && !self.filename().empty()) program = self.filename().string();
        std::string pattern = (fs::temp_directory_path() / ("orvane_" + program + "_XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make the bench's temporary folder " + pattern);
        m_path = pattern;
        m_owned = true;
    }
    ~BenchTempFolder() {
        if (!m_owned) return;
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    BenchTempFolder(const BenchTempFolder&) = delete;
    BenchTempFolder& operator=(const BenchTempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    bool m_owned = false;
};

// This process's temporary folder.
inline const std::filesystem::path& TempFolder() {
    static const BenchTempFolder folder;
    return folder.Path();
}

}  // namespace orv::bench
