// Stand-in for the plot colour scheme's loader (views/PlotServices.h) until the colour scheme is
// built: it only notes its call.
#include "views/PlotServices.h"

#include "shell/standins/StandInState.h"

namespace orv {

void LoadPlotColours() { RecordStandInCall("LoadPlotColours"); }

}  // namespace orv
