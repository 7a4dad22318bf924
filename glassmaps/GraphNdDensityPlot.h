#pragma once
// The n:density glass map apart from its window, as its differences from the P(F,d):V map: the
// point of a glass, the default view and steps, the limit-panel and caption texts. It has no
// frame and no normal line.
#include <string>

#include "glassmaps/GraphPFdNdDensityCore.h"
#include "glassmaps/GraphPFdVdPlot.h"

namespace orv {

// Plot type 10: density across, growing to the right; the index up.
const GlassMapTable& NdDensityMap();

// x: the catalogue density; y: the catalogue nd with the n flag, else the index at Mid.
MapPoint NdDensityPoint(const GlassRecord& glass, const StandardLineFlags& flags);
// The data extents take the index at Mid whatever the n flag.
MapPoint NdDensityExtentPoint(const GlassRecord& glass, const StandardLineFlags& flags);
// Inside its data: the within-data flag of the index set.
bool NdDensityInsideData(const GlassRecord& glass);

// The other glass's point: its density, and on the d line its nd, from its own record; the index
// at Mid from its element of the glass cache.
MapPoint NdDensityOtherGlassPoint(const GlassRecord& otherGlass, float cachedIndexAtMid,
                                  const StandardLineFlags& flags);

// With the n flag the user default (when set) or the factory default; else the custom-waveband
// user default (when set) or the custom-waveband factory default. No e-line block.
const ScaleSet& NdDensityDefaultBlock(const PlotScaleRec& rec, const StandardLineFlags& flags);
// The steps the window's load sets after its default view: 1, 0.2, 0.05, 0.01.
MapGridSteps NdDensityLoadSteps();

// Index top and bottom "#.0##", density left and right "##.0#".
AxisLimitTexts NdDensityLimitTexts(const ScaleSet& view);
// The long title of quantity 0 and " :  density" with full captions, else its short name and
// " : density".
std::string NdDensityCaption(bool fullCaptions);
inline constexpr const char* kNdDensityXTitle = "density [g/cm\u00b3]";

}  // namespace orv
