#pragma once
// The custom plot's two axes in the per-user settings store, section "CustomPlot": quantity,
// transmission column, thickness and relative flag of each. A key that is missing, or whose value
// does not convert, gives that key's default alone (0 / 3 for the X / Y quantity, column 6,
// 10 mm, not relative).
#include "views/plot/ParamCatalogue.h"

namespace orv {

inline constexpr const char* kCustomPlotSection = "CustomPlot";

PlotAxisSpec ReadAxisSetting(bool vertical);
void SaveAxisSetting(bool vertical, const PlotAxisSpec& axis);

}  // namespace orv
