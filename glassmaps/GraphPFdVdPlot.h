#pragma once
// The P(F,d):V glass map apart from its window: the point of a glass, the default view, the
// normal line through K7 and F2, the limit-panel and caption texts.
#include <optional>
#include <string>

#include "glassmaps/GraphPFdNdDensityCore.h"

namespace orv {

// Plot type 8: V across, falling to the right; P(F,d) up.
const GlassMapTable& PFdVdMap();

// x: catalogue Vd with the V flag, else V at the analysis wavelengths; y: P(F,d) at the
// catalogue's C, d and F with the P(F,d) flag, else at the analysis wavelengths.
MapPoint PFdVdPoint(const GlassRecord& glass, const StandardLineFlags& flags);
// Inside its data: the within-data flags of V and of P(d,C)/P(F,d) both set.
bool PFdVdInsideData(const GlassRecord& glass);

// The default block of plot type 8: on C, d, F the user default (when set) or the factory
// default; on the e-line set the e-line block; else the custom-waveband user default (when set) or
// the custom-waveband factory default.
const ScaleSet& PFdVdDefaultBlock(const PlotScaleRec& rec, const StandardLineFlags& flags);

// The normal line through K7 and F2 at the analysis wavelengths (their Abbe numbers and P(F,d));
// none when their Abbe numbers are equal.
struct NormalLine {
    double Slope = 0.0;
    double Intercept = 0.0;
    double At(double v) const { return Intercept + Slope * v; }
};
std::optional<NormalLine> PFdVdNormalLine(const GlassRecord& k7, const GlassRecord& f2);

// Limit panels: P(F,d) top and bottom "0.0##", V left and right "#0.0#".
struct AxisLimitTexts {
    std::string Top, Bottom, Left, Right;
};
AxisLimitTexts PFdVdLimitTexts(const ScaleSet& view);
// The window caption: the long titles of quantities 7 and 3 with full captions, else their short
// names, joined by " : ".
std::string PFdVdCaption(bool fullCaptions);

}  // namespace orv
