#pragma once
// The main window as the views see it (ViewHost, the shell port's widget-free second half): the
// ticks and buttons of the Graphs and Tables items, MainWindowLoading, the frame the view windows
// open in, the menus' availability and the quick finder for a lock on a chosen glass. The
// composition root installs it for the run; without a main window it answers as no host does.
#include <cstdint>

namespace orv {

// Installs the main window's view host for the run (idempotent).
void InstallMainViewHost();
// The find type the quick finder keeps for locked windows, from one lock to the next.
std::int32_t& LockFinderFindType();

}  // namespace orv
