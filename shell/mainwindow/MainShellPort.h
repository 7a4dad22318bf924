#pragma once
// The main window's side of the shell port: what every subsystem reaches of the main window and
// the services it wires up (services/core/ShellPort.h).

namespace orv {

// Installs the main window's shell port for the run (idempotent). Start-up calls it before any
// subsystem window opens; without a main window the window's parts of it do nothing.
void InstallMainShellPort();

}  // namespace orv
