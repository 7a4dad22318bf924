#pragma once
// The wavelength graphs' windows join the program: the graphs get what they need of the main
// window (GraphShellLink) and their five window classes fill the registry's view types 1 to 5.

namespace orv {

void RegisterWaveGraphWindows();

}  // namespace orv
