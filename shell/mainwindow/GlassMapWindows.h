#pragma once
// The glass maps join the program: the maps get what they need of the main window
// (MapShellLink) and their windows fill their slots of the Graphs menu.

namespace orv {

void RegisterGlassMapWindows();

}  // namespace orv
