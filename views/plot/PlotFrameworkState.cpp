/*
 * Holds the single plot-framework state, created on first use, and resets it to defaults.
 */
#include "views/plot/PlotFrameworkState.h"

namespace orv {

PlotFrameworkState& ThePlotFrameworkState() {
    static PlotFrameworkState state;
    return state;
}

void ResetPlotFramework() { ThePlotFrameworkState() = PlotFrameworkState{}; }

}  // namespace orv
