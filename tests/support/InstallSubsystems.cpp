// Linked into every test program of the main window: installs the subsystems as the program's
// start-up does (the composition root's InstallSubsystems), before any test runs.
#include "shell/root/RegisterSubsystems.h"

namespace {

const bool installed = (orv::InstallSubsystems(), true);

}  // namespace
