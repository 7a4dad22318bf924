#include "wavegraphs/WaveGraphsMenuWindows.h"

#include "wavegraphs/IndexGraphs.h"
#include "wavegraphs/TransmissionGraphs.h"

namespace orv {

MenuWindowTable WaveGraphsMenuWindows() {
    return {
        RegistryMenuWindow(GraphNWave::kFormType, [] { return new GraphNWave; }),
        RegistryMenuWindow(GraphNDWave::kFormType, [] { return new GraphNDWave; }),
        RegistryMenuWindow(GraphNDDWave::kFormType, [] { return new GraphNDDWave; }),
        RegistryMenuWindow(GraphIntTran::kFormType, [] { return new GraphIntTran; }),
        RegistryMenuWindow(GraphTotTran::kFormType, [] { return new GraphTotTran; }),
    };
}

}  // namespace orv
