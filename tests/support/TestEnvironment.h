#pragma once
// Points the per-user settings store, the program folder and printouts at a fresh folder of this
// test process, so no test reads or writes a real user's files or prints on a real printer. Called by both test mains before any test runs.
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace orv::testing_support {

inline std::string IsolationFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/orvane-test-" + std::to_string(::getpid());
}

inline void IsolateUserFiles() {
    std::string base = IsolationFolder();
    std::string settings = base + "/settings";
    std::string home = base + "/home/";
    std::string cmd = "mkdir -p '" + settings + "' '" + home + "'";
    if (std::system(cmd.c_str()) != 0) std::abort();
    ::setenv("ORVANE_SETTINGS_DIR", settings.c_str(), 1);
    ::setenv("ORVANE_HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (base + "/data").c_str(), 1);
    // Printouts go to PDF files there, never to a printer of the machine.
    ::setenv("ORVANE_PRINT_TO_PDF_DIR", (base + "/printouts").c_str(), 1);
}

// Removes the folder again when the test process ends.
inline void RemoveIsolationFolder() {
    std::string cmd = "rm -rf '" + IsolationFolder() + "'";
    (void)std::system(cmd.c_str());
}

}  // namespace orv::testing_support
