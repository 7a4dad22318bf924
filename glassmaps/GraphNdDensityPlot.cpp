#include "glassmaps/GraphNdDensityPlot.h"

#include "platform/runtime/Format.h"
#include "views/ParamCatalogue.h"

namespace orv {

MapPoint NdDensityPoint(const GlassRecord& glass, const StandardLineFlags& flags) {
    return {glass.density, flags.IsNd ? glass.nd : glass.nMid};
}

MapPoint NdDensityExtentPoint(const GlassRecord& glass, const StandardLineFlags&) { return {glass.density, glass.nMid}; }

bool NdDensityInsideData(const GlassRecord& glass) { return glass.WithinData[0] != 0; }

MapPoint NdDensityOtherGlassPoint(const GlassRecord& otherGlass, float cachedIndexAtMid,
                                  const StandardLineFlags& flags) {
    return {otherGlass.density, flags.IsNd ? otherGlass.nd : cachedIndexAtMid};
}

const GlassMapTable& NdDensityMap() {
    static const GlassMapTable table = [] {
        GlassMapTable t;
        t.PlotType = plottype::NdDensity;
        t.XIncreasing = true;
        t.Point = NdDensityPoint;
        t.ExtentPoint = NdDensityExtentPoint;
        t.InsideData = NdDensityInsideData;
        t.MinSpanX = 0.01f;
        t.MinSpanY = 0.001f;
        t.ReadoutFormatY = "#.#####";
        t.ReadoutFormatX = "#.###";
        t.TipQuantityX = param::Density;
        t.TipQuantityY = param::Index;
        return t;
    }();
    return table;
}

const ScaleSet& NdDensityDefaultBlock(const PlotScaleRec& rec, const StandardLineFlags& flags) {
    if (flags.IsNd) return rec.UserDefault ? rec.Sets[scaleset::User] : rec.Sets[scaleset::Factory];
    return rec.UserDefaultCustom ? rec.Sets[scaleset::UserCustom] : rec.Sets[scaleset::FactoryCustom];
}

MapGridSteps NdDensityLoadSteps() { return {1.0f, 0.2f, 0.05f, 0.01f}; }

AxisLimitTexts NdDensityLimitTexts(const ScaleSet& view) {
    const NumberLocale& loc = UserNumberLocale();
    return {Format(view.Top, "#.0##", loc), Format(view.Bottom, "#.0##", loc), Format(view.Left, "##.0#", loc),
            Format(view.Right, "##.0#", loc)};
}

std::string NdDensityCaption(bool fullCaptions) {
    if (fullCaptions) return ParamAxisTitle(param::Index, 0, 0.0f, false) + " :  density";
    return ParamShortName(param::Index, false) + " : density";
}

}  // namespace orv
