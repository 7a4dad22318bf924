/*
 * Holds the P(F,d):V row of the partial-dispersion table, created once on first use, and computes
 * its normal line from two glasses. The line has slope b and intercept a in P = a + b·V.
 */
#include "glassmaps/GraphPFdVdPlot.h"

#include <limits>

namespace orv {

const PartialMap& PartialMapPFd() {
    static const PartialMap row{8,
                                7,
                                &StandardLineFlags::IsPFd,
                                [](const PlotValues& v) { return static_cast<float>(v.PFd); },
                                [](const PlotValues& v) { return static_cast<float>(v.P[2]); },
                                2,
                                within::PMidLong,
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::quiet_NaN()};
    return row;
}

std::optional<NormalLine> PFdVdNormalLine(const GlassRecord& k7, const GlassRecord& f2) {
    const double v1 = k7.VAnalysis;
    const double v2 = f2.VAnalysis;
    // Equal Abbe numbers would make the slope divide by zero.
    if (v1 == v2) return std::nullopt;
    NormalLine line;
    // With K7 at V 60, P 0.70 and F2 at V 36, P 0.58, b = 0.12 / 24 = 0.005 and a = 0.70 − 0.30 =
    // 0.40.
    line.b = (k7.P2 - f2.P2) / (v1 - v2);
    line.a = k7.P2 - line.b * v1;
    return line;
}

}  // namespace orv
