/*
 * Never has a window: HasWindow is false, NewCustomPlotWindow gives nullptr.
 */
#include "shell/standins/customplot/CustomPlotStandIn.h"

namespace orv {

bool CustomPlotStandIn::HasWindow() const { return false; }
Form* CustomPlotStandIn::NewCustomPlotWindow() { return nullptr; }

}  // namespace orv
