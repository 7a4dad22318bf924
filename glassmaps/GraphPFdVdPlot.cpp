#include "glassmaps/GraphPFdVdPlot.h"

namespace orv {

PointFunction PFdVdPoints(const StandardLineFlags& flags) {
    PointFunction f;
    f.x = flags.IsVd ? +[](const PlotValues& v) { return v.Vd; } : +[](const PlotValues& v) { return v.VAnalysis; };
    f.y = flags.IsPFd ? +[](const PlotValues& v) { return static_cast<float>(v.PFd); }
                      : +[](const PlotValues& v) { return static_cast<float>(v.P[2]); };
    f.withinA = within::V;
    f.withinB = within::PMidLong;
    return f;
}

const ScaleSet& PFdVdDefaultBlock(const PlotScaleRec& rec, const StandardLineFlags& flags) {
    if (flags.IsPFd && flags.IsVd) return rec.UserDefault ? rec.Sets[scaleset::User] : rec.Sets[scaleset::Factory];
    if (flags.IsELineSet) return rec.ELine;
    return rec.UserDefaultCustom ? rec.Sets[scaleset::UserCustom] : rec.Sets[scaleset::FactoryCustom];
}

std::optional<NormalLine> PFdVdNormalLine(const GlassRecord& k7, const GlassRecord& f2) {
    const double v1 = k7.VAnalysis;
    const double v2 = f2.VAnalysis;
    if (v1 == v2) return std::nullopt;
    NormalLine line;
    line.b = (k7.P2 - f2.P2) / (v1 - v2);
    line.a = k7.P2 - line.b * v1;
    return line;
}

}  // namespace orv
