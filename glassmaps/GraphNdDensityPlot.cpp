/*
 * Turns a glass's values into the n:density map's point and chooses the default scale block,
 * keeping these rules apart from the window. The window passes in the catalogue's current line
 * flags, so the n flag moves y between the catalogue nd and the index at Mid.
 */
#include "glassmaps/GraphNdDensityPlot.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "views/plot/AxisLabels.h"
#include "views/plot/ParamCatalogue.h"

namespace orv {

PointFunction NdDensityPoints(const StandardLineFlags& flags) {
    PointFunction f;
    f.x = [](const PlotValues& v) { return v.density; };
    // The unary plus turns each captureless lambda into a plain function pointer, so both branches
    // of the conditional have one type.
    f.y = flags.IsNd ? +[](const PlotValues& v) { return v.nd; } : +[](const PlotValues& v) { return v.nMid; };
    f.withinA = within::N;
    f.withinB = within::N;
    return f;
}

PointFunction NdDensityExtentPoints() {
    // Only x and the within flags come from the default-flag points; y is then forced to the index
    // at Mid, so the extents never depend on the n flag.
    PointFunction f = NdDensityPoints(StandardLineFlags{});
    f.y = [](const PlotValues& v) { return v.nMid; };
    return f;
}

void NdDensityOtherGlassPoint(const GlassRecord& otherGlass, float cachedIndexAtMid, const StandardLineFlags& flags,
                              float& x, float& y) {
    x = Coordinate(otherGlass.density);
    y = flags.IsNd ? otherGlass.nd : cachedIndexAtMid;
}

const ScaleSet& NdDensityDefaultBlock(const PlotScaleRec& rec, const StandardLineFlags& flags) {
    // The returned reference points into rec, which must outlive its use.
    if (flags.IsNd) return rec.UserDefault ? rec.Sets[scaleset::User] : rec.Sets[scaleset::Factory];
    return rec.UserDefaultCustom ? rec.Sets[scaleset::UserCustom] : rec.Sets[scaleset::FactoryCustom];
}

GridSteps NdDensityLoadSteps() { return {1.0f, 0.2f, 0.05f, 0.01f}; }

AxisLimitTexts NdDensityLimitTexts(const ScaleSet& view) {
    const NumberLocale& loc = UserNumberLocale();
    const double spanY = view.Top - view.Bottom;
    const double spanX = view.Right - view.Left;
    return {AxisLimitText(view.Top, spanY, "#.0##", loc), AxisLimitText(view.Bottom, spanY, "#.0##", loc),
            AxisLimitText(view.Left, spanX, "##.0#", loc), AxisLimitText(view.Right, spanX, "##.0#", loc)};
}

std::string NdDensityCaption(bool fullCaptions) {
    if (fullCaptions) return ParamAxisTitle(param::Index, 0, 0.0f, false) + " :  density";
    return ParamShortName(param::Index, false) + " : density";
}

}  // namespace orv
