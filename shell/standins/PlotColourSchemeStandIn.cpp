/*
 * Returns the default plot colour scheme and records the call.
 */
#include "shell/standins/PlotColourSchemeStandIn.h"

#include "shell/standins/StandInState.h"

namespace orv {

PlotColourScheme GetPlotColourScheme() {
    RecordStandInCall("GetPlotColourScheme");
    // A value-initialised scheme: every field takes its default.
    return PlotColourScheme{};
}

}  // namespace orv
