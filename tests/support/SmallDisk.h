#pragma once
// A small real disk for tests of full-disk failures: a tmpfs of a given size mounted on a fresh
// folder. Mounting needs the privilege to mount (root in CI and on the developers' machines);
// where it is missing, Mounted() is false and the test skips its real-disk part.
#include <sys/mount.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>

#include "tests/support/TestEnvironment.h"

namespace orv::testing_support {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        static std::atomic<int> counter{0};
        m_folder = std::filesystem::path(IsolationFolder()) / ("small-disk-" + std::to_string(counter++));
        std::error_code ec;
        std::filesystem::create_directories(m_folder, ec);
        m_mounted = !ec && ::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, Options(bytes).c_str()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::filesystem::path& Folder() const { return m_folder; }
    // Gives the disk a new size, keeping its files.
    bool Resize(std::size_t bytes) {
        return m_mounted && ::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_REMOUNT, Options(bytes).c_str()) == 0;
    }

private:
    static std::string Options(std::size_t bytes) { return "size=" + std::to_string(bytes) + ",mode=0755"; }
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

}  // namespace orv::testing_support
