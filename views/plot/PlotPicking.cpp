#include "views/plot/PlotPicking.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

std::int32_t NearestGlass(const float* xs, const float* ys, const std::int32_t* ids, int count, float x, float y,
                          const ScaleSet& view) {
    const float sx = std::fabs(view.Left - view.Right) / 30.0f;
    const float sy = (view.Top - view.Bottom) / 30.0f;
    const float minX = std::min(view.Left, view.Right);
    const float maxX = std::max(view.Left, view.Right);
    const float width = view.Left - view.Right;
    const float height = view.Top - view.Bottom;
    double best = 10000000.0;
    std::int32_t result = 0;
    for (int i = count - 1; i >= 0; --i) {
        const float gx = xs[i];
        const float gy = ys[i];
        if (!(gx > minX && gx < maxX && gy > view.Bottom && gy < view.Top)) continue;
        if (!(std::fabs(x - gx) < sx && std::fabs(y - gy) < sy)) continue;
        const float qx = (x - gx) / width;
        const float qy = (y - gy) / height;
        const double d = static_cast<double>(qx) * qx + static_cast<double>(qy) * qy;
        if (d < best) {
            best = d;
            result = ids[i];
        }
    }
    return result;
}

PowerAnswer ReadPowerAnswer(const std::string& text, const NumberLocale& locale) {
    PowerAnswer answer;
    std::string t = text;
    t.erase(0, t.find_first_not_of(" \t"));
    t.erase(t.find_last_not_of(" \t") + 1);
    if (t.empty()) return answer;  // empty, or Cancel
    double value = 0.0;
    try {
        value = CDbl(t, locale.AlsoPoint());
    } catch (const RuntimeError&) {
        answer.kind = PowerAnswer::AskAgain;
        return answer;
    }
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
        answer.kind = PowerAnswer::AskAgain;
        return answer;
    }
    if (value == 0.0) return answer;  // a power of 0 gives the doublet up
    answer.power = static_cast<float>(value);
    // A power too small for a single would become 0 unasked.
    answer.kind = answer.power == 0.0f ? PowerAnswer::AskAgain : PowerAnswer::Accepted;
    return answer;
}

}  // namespace orv
