#pragma once
// Picking on the glass plots without a window: the plotted glass nearest to the mouse, and the
// doublet-power answer a right-click pick asks for. The glass maps and the custom plot pick alike.
#include <cstdint>
#include <string>

#include "views/plot/PlotScales.h"

namespace orv {

struct NumberLocale;

// The identifier of the plotted glass nearest to (x, y) within a box of 1/30 of the view each way,
// measured in fractions of the view; 0 when none. Glasses on or outside the view's edges do not
// count. Of two glasses at the same distance the one later in the arrays wins.
std::int32_t NearestGlass(const float* xs, const float* ys, const std::int32_t* ids, int count, float x, float y,
                          const ScaleSet& view);

// The doublet-power answer: accepted with a finite non-zero power that a single holds, refused
// (ask again) when the text is no number or out of range, or given up (an empty answer, Cancel,
// or zero). Read once, in the user's locale, also accepting "." as the decimal point.
struct PowerAnswer {
    enum Kind { Accepted, AskAgain, GivenUp } kind = GivenUp;
    float power = 0.0f;
};
PowerAnswer ReadPowerAnswer(const std::string& text, const NumberLocale& locale);

}  // namespace orv
