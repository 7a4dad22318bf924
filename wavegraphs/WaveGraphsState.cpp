/*
 * Keeps a single state as a function-local static, made on first use; the reset assigns a fresh
 * default value.
 */
#include "wavegraphs/WaveGraphsState.h"

#include "services/core/ShellPort.h"

namespace orv {

WaveGraphsState& TheWaveGraphsState() {
    static WaveGraphsState state;
    return state;
}

void ResetWaveGraphs() { TheWaveGraphsState() = WaveGraphsState{}; }

std::string GraphMakerName(const std::string& source) { return TheShellPort().SupplierDisplayName(source); }

}  // namespace orv
