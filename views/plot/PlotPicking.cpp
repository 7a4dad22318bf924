/*
 * Finds the plotted glass nearest to a point by scanning parallel x, y and id arrays. It keeps
 * only glasses strictly inside the view and within a box of a thirtieth of each span, and ranks
 * them by squared distance in view fractions.
 */
#include "views/plot/PlotPicking.h"

#include <algorithm>
#include <cmath>

namespace orv {

std::int32_t NearestGlass(const float* xs, const float* ys, const std::int32_t* ids, int count, float x, float y,
                          const ScaleSet& view) {
    // fabs lets a reversed x axis, such as Vd from 95 down to 20, give a positive box half-width;
    // the y span assumes Top above Bottom.
    const float sx = std::fabs(view.Left - view.Right) / 30.0f;
    const float sy = (view.Top - view.Bottom) / 30.0f;
    const float minX = std::min(view.Left, view.Right);
    const float maxX = std::max(view.Left, view.Right);
    const float width = view.Left - view.Right;
    const float height = view.Top - view.Bottom;
    double best = 10000000.0;
    std::int32_t result = 0;
    // Scanning backward with a strict < means the highest index found keeps a tie.
    for (int i = count - 1; i >= 0; --i) {
        const float gx = xs[i];
        const float gy = ys[i];
        if (!(gx > minX && gx < maxX && gy > view.Bottom && gy < view.Top)) continue;
        if (!(std::fabs(x - gx) < sx && std::fabs(y - gy) < sy)) continue;
        // Dividing by the signed spans puts both axes on the same footing; the signs vanish when
        // squared.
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

}  // namespace orv
