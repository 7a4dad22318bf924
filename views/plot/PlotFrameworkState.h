#pragma once
// Program-wide state of the plot framework, in one place so that a test can reset it: the
// plot-scale table, the range of the glasses a plot shows, the parameter catalogue with the
// transmission column names, the glass-family points, and the error convention the shell
// installs for the routines that trap their own errors.
#include <functional>
#include <string>
#include <string_view>

#include "catalogue/OneBased.h"
#include "views/plot/GlassFamilyPoints.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotDataRange.h"
#include "views/plot/PlotScales.h"

namespace orv {

struct PlotFrameworkState {
    PlotScaleTable plotScales;
    short scalesPlotType = 0;
    PlotDataRange plotDataRange;
    ParamCatalogueTable paramCatalogue;
    OneBased<std::string, 12> transFields;
    GlassFamilyPointTable glassFamilyPoints;

    // The pending-error convention: whether an error is pending, and recording an error under a
    // procedure name with its box (when none is pending yet). Without them a routine that traps
    // its own errors lets them reach its caller.
    std::function<bool()> errorPending;
    std::function<void(std::string_view procedure, int number, std::string_view description)> trapError;
};

PlotFrameworkState& ThePlotFrameworkState();
void ResetPlotFramework();

}  // namespace orv
