#pragma once
// Between two start-ups in one benchmark process: the main window gone and every program-wide
// state as a new process has it (the product reset), except the catalogue password that
// ProgramFolder set for the program folder in use, which the product reset would forget. A start-up
// moves the variable out of the environment into the password store, so it is looked for in both.
// The program's menu windows are offered again, as start-up has them before the main window builds
// its menus and toolbar from them; the caller puts windows of its own in their places.
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/settings/CataloguePassword.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/root/ProgramReset.h"
#include "shell/root/RegisterSubsystems.h"

namespace orv::bench {

inline void ResetProgramKeepingFolder() {
    delete MainWindow();
    std::optional<std::string> password = TheCataloguePasswordState().fromEnvironment;
    if (const char* value = std::getenv(kCataloguePasswordVariable)) password = value;
    ResetProgramState();
    OfferProgramWindows();
    if (password) ::setenv(kCataloguePasswordVariable, password->c_str(), 1);
}

}  // namespace orv::bench
