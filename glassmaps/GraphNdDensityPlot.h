#pragma once
// The n:density glass map apart from its window, as its differences from the P(F,d):V map: the
// point of a glass, the point the data extents take, the other glass's point, the default view and
// the steps of the load, and the texts of its limits and caption.
#include <string>

#include "catalogue/GlassRecord.h"
#include "catalogue/SpectralLines.h"
#include "glassmaps/MapRules.h"
#include "views/plot/PlotScales.h"

namespace orv {

// x: the catalogue density; y: the catalogue nd with the n flag, else the index at Mid. Inside its
// data when the within-data flag of the index is set.
PointFunction NdDensityPoints(const StandardLineFlags& flags);
// The data extents take the index at Mid whatever the n flag.
PointFunction NdDensityExtentPoints();
// The other glass: its density (NaN without one), and with the n flag its nd, from its own
// record; otherwise the index at Mid of its element of the glass cache.
void NdDensityOtherGlassPoint(const GlassRecord& otherGlass, float cachedIndexAtMid, const StandardLineFlags& flags,
                              float& x, float& y);

// With the n flag the user default (when set) or the factory default; else the custom-waveband
// user default (when set) or the custom-waveband factory default. No e-line block.
const ScaleSet& NdDensityDefaultBlock(const PlotScaleRec& rec, const StandardLineFlags& flags);
// The steps the window's load sets after its default view: 1, 0.2, 0.05, 0.01.
GridSteps NdDensityLoadSteps();

// Index top and bottom "#.0##", density left and right "##.0#".
struct AxisLimitTexts {
    std::string Top, Bottom, Left, Right;
};
AxisLimitTexts NdDensityLimitTexts(const ScaleSet& view);
// The long title of quantity 0 and " :  density" with full captions, else its short name and
// " : density".
std::string NdDensityCaption(bool fullCaptions);
// The fixed x-axis title.
inline constexpr const char* kNdDensityXTitle = "density [g/cm\u00b3]";

}  // namespace orv
