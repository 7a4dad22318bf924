#include "glassmaps/GraphPFdVdPlot.h"

#include "platform/runtime/Format.h"
#include "views/ParamCatalogue.h"

namespace orv {

MapPoint PFdVdPoint(const GlassRecord& glass, const StandardLineFlags& flags) {
    return {flags.IsVd ? glass.Vd : glass.VAnalysis,
            static_cast<float>(flags.IsPFd ? glass.PFd : glass.P2)};
}

bool PFdVdInsideData(const GlassRecord& glass) { return glass.WithinData[1] != 0 && glass.WithinData[3] != 0; }

const GlassMapTable& PFdVdMap() {
    static const GlassMapTable table = [] {
        GlassMapTable t;
        t.PlotType = plottype::PFdVd;
        t.XIncreasing = false;
        t.Point = PFdVdPoint;
        t.ExtentPoint = PFdVdPoint;
        t.InsideData = PFdVdInsideData;
        t.MinSpanX = 0.1f;
        t.MinSpanY = 0.0001f;
        t.ReadoutFormatY = "#.#####";
        t.ReadoutFormatX = "#.#####";
        t.TipQuantityX = param::Abbe;
        t.TipQuantityY = param::PShortMid;
        return t;
    }();
    return table;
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
    line.Slope = (k7.P2 - f2.P2) / (v1 - v2);
    line.Intercept = k7.P2 - line.Slope * v1;
    return line;
}

AxisLimitTexts PFdVdLimitTexts(const ScaleSet& view) {
    const NumberLocale& loc = UserNumberLocale();
    return {Format(view.Top, "0.0##", loc), Format(view.Bottom, "0.0##", loc), Format(view.Left, "#0.0#", loc),
            Format(view.Right, "#0.0#", loc)};
}

std::string PFdVdCaption(bool fullCaptions) {
    if (fullCaptions) {
        return ParamAxisTitle(param::PShortMid, 0, 0.0f, false) + " : " + ParamAxisTitle(param::Abbe, 0, 0.0f, false);
    }
    return ParamShortName(param::PShortMid, false) + " : " + ParamShortName(param::Abbe, false);
}

}  // namespace orv
