#pragma once
// The property tables' windows join the program: they fill their slots of the menus and the
// registry. What they need of the shell they reach through the shell port (MainShellPort).

namespace orv {

void RegisterTableWindows();

}  // namespace orv
