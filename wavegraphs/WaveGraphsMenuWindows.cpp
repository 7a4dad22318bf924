#include "wavegraphs/WaveGraphsMenuWindows.h"

#include "wavegraphs/IndexGraphs.h"
#include "wavegraphs/TransmissionGraphs.h"

namespace orv {

MenuWindowTable WaveGraphsMenuWindows() {
    return {
        RegistryMenuWindow(GraphNWave::kFormType,
                           {.caption = "&Refractive Index",
                            .shortcut = "Ctrl+R",
                            .buttonText = "n\xCE\xBB",
                            .buttonTip = "Refractive index graph"},
                           [] { return new GraphNWave; }),
        RegistryMenuWindow(GraphNDWave::kFormType,
                           {.caption = "Refractive Index (&1st deriv)",
                            .buttonText = "n'",
                            .buttonTip = "refractive index (1st deriv) graph"},
                           [] { return new GraphNDWave; }),
        RegistryMenuWindow(GraphNDDWave::kFormType,
                           {.caption = "Refractive Index (&2nd deriv)",
                            .buttonText = "n''",
                            .buttonTip = "refractive index (2nd deriv) graph"},
                           [] { return new GraphNDDWave; }),
        RegistryMenuWindow(GraphIntTran::kFormType,
                           {.caption = "&Internal Transmittance",
                            .shortcut = "Ctrl+I",
                            .buttonText = "Ti\xCE\xBB",
                            .buttonTip = "Internal transmittance graph"},
                           [] { return new GraphIntTran; }),
        RegistryMenuWindow(GraphTotTran::kFormType,
                           {.caption = "&Total Transmission",
                            .shortcut = "Ctrl+T",
                            .buttonText = "Tt\xCE\xBB",
                            .buttonTip = "Total transmittance graph"},
                           [] { return new GraphTotTran; }),
    };
}

}  // namespace orv
