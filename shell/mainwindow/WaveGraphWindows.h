#pragma once
// The wavelength graphs' windows join the program: their five window classes fill the registry's
// view types 1 to 5. What they need of the main window they reach through the shell port
// (MainShellPort).

namespace orv {

void RegisterWaveGraphWindows();

}  // namespace orv
