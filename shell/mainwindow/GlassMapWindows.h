#pragma once
// The glass maps join the program: their windows fill their slots of the Graphs menu. What they
// need of the main window they reach through the shell port (MainShellPort).

namespace orv {

void RegisterGlassMapWindows();

}  // namespace orv
