#include "wavegraphs/WaveGraphsState.h"

namespace orv {

WaveGraphsState& WaveGraphs() {
    static WaveGraphsState state;
    return state;
}

void ResetWaveGraphs() { WaveGraphs() = WaveGraphsState{}; }

std::string GraphMakerName(const std::string& source) {
    const GraphShellLink& link = WaveGraphs().shell;
    return link.supplierDisplayName ? link.supplierDisplayName(source) : source;
}

}  // namespace orv
