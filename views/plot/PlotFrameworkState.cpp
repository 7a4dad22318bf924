#include "views/plot/PlotFrameworkState.h"

namespace orv {

PlotFrameworkState& PlotFramework() {
    static PlotFrameworkState state;
    return state;
}

void ResetPlotFramework() { PlotFramework() = PlotFrameworkState{}; }

}  // namespace orv
