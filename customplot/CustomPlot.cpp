/*
 * Holds the one installed CustomPlot in a file-local pointer: SetCustomPlot sets or clears it, and
 * CustomPlots throws std::logic_error while none is set.
 */
#include "customplot/CustomPlot.h"

#include <stdexcept>

namespace orv {

namespace {
CustomPlot* installed = nullptr;
}  // namespace

CustomPlot::~CustomPlot() = default;

CustomPlot& CustomPlots() {
    if (!installed) throw std::logic_error("no custom plot is installed");
    return *installed;
}

void SetCustomPlot(CustomPlot* plot) { installed = plot; }

}  // namespace orv
