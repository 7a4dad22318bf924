#pragma once
// Names of the glass quantities under the current analysis wavelengths, the read-out names of the
// glass maps, and the rounding and counting of grid lines.
//
// Labels are "nd", "Vd", "PgF" ... in the d-line system, "ne", "Ve", "P'gF'" ... in the e-line
// system, and otherwise built from the line letters or whole nanometres of the analysis
// wavelengths. They test the whole-waveband flags, not the flag of their own quantity.
#include <cstdint>
#include <string>

#include "platform/runtime/NumberLocale.h"

namespace orv {

std::string IndexLabel();
std::string DispersionLabel();
// spaced: " / " between the brackets in place of "/".
std::string AbbeLabel(bool spaced);
// Quantities 5 to 8 (P(Long,VLong) .. P(VShort,Short)); "" for any other. spaced: "- " and " / ".
std::string PartialDispersionLabel(int quantity, bool spaced);

// The read-out names of glass-map plot types 1 and 6 to 10, each beginning with a blank; any other
// type leaves both names as they are.
void ReadoutAxisNames(int plotType, std::string& xName, std::string& yName);

// The grid line above and below x: (floor(x / step) + 1) * step and floor(x / step) * step.
float GridLineAbove(float x, float step);
float GridLineBelow(float x, float step);

// The major grid lines of one axis between two values, counted by an integer index so that no
// float stepping drops or repeats a line: line k lies at k * step for k from First to Last, every
// Stride-th one drawn. Stride grows so that drawn lines are at least minGapPixels apart, which
// bounds their number by the axis length in pixels whatever the step.
struct GridLinePlan {
    std::int64_t First = 0;
    std::int64_t Last = -1;  // Last < First: no line
    std::int64_t Stride = 1;
    double Step = 0.0;

    double At(std::int64_t k) const { return static_cast<double>(k) * Step; }
    std::int64_t Count() const { return Last < First ? 0 : (Last - First) / Stride + 1; }
};
// low..high in axis units (either order), step > 0 (otherwise no line), and the axis length in
// pixels for that span. First and Last are the indices of GridLineBelow(low) and
// GridLineAbove(high); a stride keeps multiples of it so that lines stay on the same values while
// panning.
GridLinePlan PlanGridLines(double low, double high, double step, double spanPixels, double minGapPixels = 2.0);

// The text of an axis-limit panel: the edge in the panel's format, given up to three more
// decimals where the format's own would round the edge by more than a hundredth of the axis span
// (|span|), so that an edge between round values reads as itself (0.005 as "0.005", not "0.01");
// a text that would begin with the decimal separator gets a "0" before it (".0" reads "0.0").
std::string AxisLimitText(double edge, double span, const std::string& format, const NumberLocale& loc);

}  // namespace orv
