#pragma once
// Program-wide state of the wavelength graphs, in one place so that a test can reset it. The
// graphs keep none of their own today: what they need of the main window (read-out, graph popup,
// what's-new note, icon, makers' display names) they reach through the shell port
// (services/core/ShellPort.h).
#include <string>

namespace orv {

struct WaveGraphsState {};

WaveGraphsState& TheWaveGraphsState();
void ResetWaveGraphs();

// The maker's display name ("CHENGDU" shows as "CDGM"), through the shell port.
std::string GraphMakerName(const std::string& source);

}  // namespace orv
