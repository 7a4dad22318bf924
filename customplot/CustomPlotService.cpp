/*
 * Keeps the installed custom plot in one file-local holder, which CustomPlot() reads and
 * SetCustomPlotService() replaces.
 */
#include "customplot/CustomPlotService.h"

#include "platform/runtime/InstalledService.h"

namespace orv {

namespace {
InstalledService<CustomPlotService> installed("no custom plot is installed");
}  // namespace

CustomPlotService::~CustomPlotService() = default;

CustomPlotService& CustomPlot() { return installed.Get(); }

void SetCustomPlotService(CustomPlotService* plot) { installed.Install(plot); }

}  // namespace orv
