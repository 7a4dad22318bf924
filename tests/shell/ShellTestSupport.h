/*
 * Gives each test its own empty folder under the system temp directory, points the shell's program
 * folder and the per-user settings store into it, and resets shell state on creation and
 * destruction before deleting the folder. The settings file in that folder is written and read as
 * raw bytes.
 */
#pragma once
// A temporary program folder and per-user store for shell tests, reset around each test.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/settings/UserSettings.h"
#include "services/core/ShellState.h"

namespace orv::shelltest {

class TempProgramFolder {
public:
    TempProgramFolder() {
        static int counter = 0;
        // The process id keeps parallel test runs apart, and the static counter keeps folders made
        // in one process apart.
        path_ = std::filesystem::temp_directory_path() /
                ("orv_shell_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Clears anything left under the same name by an earlier run.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        ResetShell();
        TheShellState().programFolder = path_.string() + "/";
        SetUserSettingsFolder(path_ / "user");
    }
    ~TempProgramFolder() {
        SetUserSettingsFolder({});
        ResetShell();
        std::filesystem::remove_all(path_);
    }
    std::string Folder() const { return path_.string() + "/"; }
    std::string Ini() const { return Folder() + "Orvel.INI"; }
    void WriteIni(const std::string& text) const { std::ofstream(Ini(), std::ios::binary) << text; }
    std::string ReadIni() const {
        std::ifstream in(Ini(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace orv::shelltest
