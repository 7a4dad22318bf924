// Stand-ins for the plot framework's loaders (views/PlotServices.h) until the plot framework
// builds them: the plot tables are not built yet, so each only notes its call.
#include "views/PlotServices.h"

#include "shell/standins/StandInState.h"

namespace orv {

void LoadPlotColours() { RecordStandInCall("LoadPlotColours"); }
void InitPlotScales() { RecordStandInCall("InitPlotScales"); }
void InitParamCatalogue() { RecordStandInCall("InitParamCatalogue"); }
void GlassFamilyLinePoints() { RecordStandInCall("GlassFamilyLinePoints"); }

}  // namespace orv
