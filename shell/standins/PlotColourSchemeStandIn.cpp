#include "shell/standins/PlotColourSchemeStandIn.h"

#include "shell/standins/StandInState.h"

namespace orv {

PlotColourScheme GetPlotColourScheme() {
    RecordStandInCall("GetPlotColourScheme");
    return PlotColourScheme{};
}

float ParamValue(const PlotColourQuantity&, const GlassRecord&, short& defined) {
    RecordStandInCall("ParamValue");
    defined = 0;
    return 0.0f;
}

}  // namespace orv
