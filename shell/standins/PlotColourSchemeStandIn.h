#pragma once
// Stand-in for the plot colour scheme and the plot quantities' values of the plot framework
// (views/), as far as the glass tip text asks for them, until the plot framework provides them:
// - GetPlotColourScheme (views/PlotServices.h) gives the default scheme, points coloured by
//   status: no other scheme can be chosen yet.
// - ParamValue computes no quantity yet and reports the value as not defined. The tip text asks
//   for it only under a scheme by a quantity, which the stand-in never gives.
#include "views/PlotServices.h"

namespace orv {

struct GlassRecord;

// The quantity's value for the glass; defined is -1 when the value exists, 0 when not.
float ParamValue(const PlotColourQuantity& quantity, const GlassRecord& glass, short& defined);

}  // namespace orv
