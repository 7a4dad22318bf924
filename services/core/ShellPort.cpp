/*
 * Keeps one process-wide installed port pointer; TheShellPort returns that port, or a static
 * NoShell when none is installed.
 */
#include "services/core/ShellPort.h"

namespace orv {

namespace {

ShellPort*& Installed() {
    static ShellPort* port = nullptr;
    return port;
}

}  // namespace

ShellPort& TheShellPort() {
    static NoShell none;
    ShellPort* port = Installed();
    return port ? *port : none;
}

void InstallShellPort(ShellPort* port) { Installed() = port; }

}  // namespace orv
