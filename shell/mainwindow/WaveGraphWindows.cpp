#include "shell/mainwindow/WaveGraphWindows.h"

#include "views/registry/ViewRegistry.h"
#include "wavegraphs/IndexGraphs.h"
#include "wavegraphs/TransmissionGraphs.h"

namespace orv {

void RegisterWaveGraphWindows() {
    ProvideRegistryView(GraphNWave::kFormType, [] { return new GraphNWave; });
    ProvideRegistryView(GraphNDWave::kFormType, [] { return new GraphNDWave; });
    ProvideRegistryView(GraphNDDWave::kFormType, [] { return new GraphNDDWave; });
    ProvideRegistryView(GraphIntTran::kFormType, [] { return new GraphIntTran; });
    ProvideRegistryView(GraphTotTran::kFormType, [] { return new GraphTotTran; });
}

}  // namespace orv
