#pragma once
// Picking on the glass plots without a window: the plotted glass nearest to the mouse. The glass
// maps and the custom plot pick alike.
#include <cstdint>

#include "views/plot/PlotScales.h"

namespace orv {

// The identifier of the plotted glass nearest to (x, y) within a box of 1/30 of the view each way,
// measured in fractions of the view; 0 when none. Glasses on or outside the view's edges do not
// count. Of two glasses at the same distance the one later in the arrays wins.
std::int32_t NearestGlass(const float* xs, const float* ys, const std::int32_t* ids, int count, float x, float y,
                          const ScaleSet& view);

}  // namespace orv
