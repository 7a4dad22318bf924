#include "customplot/CustomPlotService.h"

#include <stdexcept>

namespace orv {

namespace {
CustomPlotService* installed = nullptr;
}  // namespace

CustomPlotService::~CustomPlotService() = default;

CustomPlotService& CustomPlot() {
    if (!installed) throw std::logic_error("no custom plot is installed");
    return *installed;
}

void SetCustomPlotService(CustomPlotService* plot) { installed = plot; }

}  // namespace orv
