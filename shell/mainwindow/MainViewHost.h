#pragma once
// The main window as the views see it (ViewHost): the ticks and buttons of the Graphs and Tables
// items, MainWindowLoading, the frame the view windows open in, the settings file, the menus'
// availability and the quick finder for a lock on a chosen glass. The main window installs it
// for its lifetime.
#include <cstdint>

namespace orv {

class Orvane;

void InstallMainViewHost(Orvane* window);  // nullptr: removes it
// The find type the quick finder keeps for locked windows, from one lock to the next.
std::int32_t& LockFinderFindType();

}  // namespace orv
