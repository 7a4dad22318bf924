#pragma once
// Stand-in for the plot colour scheme and the plot quantities of the plot framework (views/), as
// far as the glass tip text asks for them, until that subsystem is built:
// - GetPlotColourScheme gives the default scheme, points coloured by status: no other scheme can
//   be chosen yet.
// - ParamValue computes no quantity yet and reports the value as not defined. The tip text asks
//   for it only under a scheme by a quantity, which the stand-in never gives.
// - ParamNumberFormat is complete: the display format of each of the 21 plot quantities.
#include <string>

namespace orv {

struct GlassRecord;

// Scheme types: how glass points are coloured.
namespace scheme {
inline constexpr short ByStatus = 0;
inline constexpr short ByMaker = 1;
inline constexpr short ByParameter = 2;
}  // namespace scheme

// The quantity that colours the points of a scheme by a parameter, and how it is taken.
struct PlotColourQuantity {
    short Quantity = 0;      // PlotParam number, 0 to 20
    short TransField = 1;    // absorption column 1 to 12 for the transmittances
    float Thickness = 10.0f; // mm
    short Relative = 0;      // -1: relative value
};

struct PlotColourScheme {
    short SchemeType = scheme::ByStatus;
    PlotColourQuantity Range;
};

// A copy of the current scheme.
PlotColourScheme GetPlotColourScheme();

// The quantity's value for the glass; defined is -1 when the value exists, 0 when not.
float ParamValue(const PlotColourQuantity& quantity, const GlassRecord& glass, short& defined);

// The number format of a PlotParam quantity: "0.000" for 0 to 2, "0.00" for 3 and 4, "0.0000"
// for 5 to 8, "0.0" for 9 to 11 and 16 to 20, "0" for 12 to 15 and any other number.
std::string ParamNumberFormat(short quantity);

}  // namespace orv
