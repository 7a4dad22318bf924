#pragma once
// The composition root: the one place where the program installs every subsystem. A subsystem
// that others call is reached through a small interface in its own folder; the root installs its
// implementation.
#include <vector>

#include "views/registry/MenuWindows.h"

namespace orv {

// Installs the implementation behind each interface: the main window's view host (the shell
// port's second half, ViewHost), the history, doublet designer, custom plot, equivalents,
// printouts and data sheets. Safe to call more than once.
void InstallSubsystems();

// Every subsystem's table of menu windows, in the order start-up offers them, and the offer.
std::vector<MenuWindowTable> ProgramMenuWindows();
void OfferProgramWindows();

// Everything the program registers before the main window comes up: the main window's shell
// port (the one way subsystems reach the main window), InstallSubsystems, then the windows and
// tools each subsystem offers to the main window's menus (OfferProgramWindows).
void RegisterSubsystems();

}  // namespace orv
