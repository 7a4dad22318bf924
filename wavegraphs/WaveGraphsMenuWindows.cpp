/*
 * Builds the registry table of the five wavelength graphs. Each entry gives the graph's form type,
 * its item in the Graphs menu, its menu and toolbar texts, a factory that makes a new window, and
 * the events it answers, which are the same for all five.
 */
#include "wavegraphs/WaveGraphsMenuWindows.h"

#include "wavegraphs/IndexGraphs.h"
#include "wavegraphs/TransmissionGraphs.h"

namespace orv {

namespace {

// The menu place is the graphitem index, so the five graphs sit at items 0, 2, 4, 6 and 8.
ViewItem Graph(int index) { return {ViewMenuKind::Graph, index}; }

// A graph follows the current glass and draws the tagged glasses beside it, with the analysis
// wavelengths and the curve style in force.
ViewNotices GraphNotices() {
    using E = ViewEvent;
    using M = ViewMessage;
    // Each pair maps an event to the message the window gets: three events cause a plain refresh,
    // and only a change in the tagged glasses sends its own message, with the extra flag set.
    return {{E::CurrentGlassReloaded, M::SmRefresh},
            {E::TaggedGlassesChanged, M::SmTaggedGlasses, true},
            {E::WavelengthsChanged, M::SmRefresh},
            {E::LineStyleChanged, M::SmRefresh}};
}

}  // namespace

MenuWindowTable WaveGraphsMenuWindows() {
    // The two derivative graphs get no shortcut; the order here is the graphitem order, and each
    // factory makes a new window of its class.
    return {
        RegistryMenuWindow(GraphNWave::kFormType, Graph(graphitem::RefractiveIndex),
                           {.caption = "&Refractive Index",
                            .shortcut = "Ctrl+R",
                            .buttonText = "n\xCE\xBB",
                            .buttonTip = "Refractive index graph"},
                           [] { return new GraphNWave; }, GraphNotices()),
        RegistryMenuWindow(GraphNDWave::kFormType, Graph(graphitem::FirstDerivative),
                           {.caption = "Refractive Index (&1st deriv)",
                            .buttonText = "n'",
                            .buttonTip = "refractive index (1st deriv) graph"},
                           [] { return new GraphNDWave; }, GraphNotices()),
        RegistryMenuWindow(GraphNDDWave::kFormType, Graph(graphitem::SecondDerivative),
                           {.caption = "Refractive Index (&2nd deriv)",
                            .buttonText = "n''",
                            .buttonTip = "refractive index (2nd deriv) graph"},
                           [] { return new GraphNDDWave; }, GraphNotices()),
        RegistryMenuWindow(GraphIntTran::kFormType, Graph(graphitem::InternalTransmittance),
                           {.caption = "&Internal Transmittance",
                            .shortcut = "Ctrl+I",
                            .buttonText = "Ti\xCE\xBB",
                            .buttonTip = "Internal transmittance graph"},
                           [] { return new GraphIntTran; }, GraphNotices()),
        RegistryMenuWindow(GraphTotTran::kFormType, Graph(graphitem::TotalTransmission),
                           {.caption = "&Total Transmission",
                            .shortcut = "Ctrl+T",
                            .buttonText = "Tt\xCE\xBB",
                            .buttonTip = "Total transmittance graph"},
                           [] { return new GraphTotTran; }, GraphNotices()),
    };
}

}  // namespace orv
