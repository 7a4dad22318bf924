#pragma once
// The rules of the two colour-scheme dialogs without their windows: the statistics of the
// colouring quantity over the selection, the limit rules, the typed limits that must keep
// lower < upper, the allowed thickness and which parameter options are enabled.
#include <span>
#include <string>

#include "views/style/PlotColours.h"

namespace orv {

struct RangeStatistics {
    float Maximum = 0.0f;
    float Minimum = 0.0f;
    float Mean = 0.0f;
    float StdDev = 0.0f;  // sample standard deviation; 0 below two values
};

// The statistics of the given values; all 0 when there are none.
RangeStatistics StatisticsOf(std::span<const float> values);
// The statistics of the range's quantity over the glasses of the selection that have a value.
RangeStatistics ComputeRangeStatistics(const ParamColourRange& range);

// "Min: 0.0  -  Max: 0.0" and "Mean: 0.0 ±0.0" ("0.0##" numbers in the user's number style).
std::string RangeMinMaxText(const RangeStatistics& s);
std::string RangeMeanText(const RangeStatistics& s);

// The limit rules of the drop-down list: 0 minimum and maximum, 1 to 3 the mean -/+ that many
// standard deviations.
void ApplyLimitRule(ParamColourRange& range, int rule, const RangeStatistics& s);
// A typed limit (box 0 lower, 1 upper) is taken only when lower < upper still holds.
bool SetTypedLimit(ParamColourRange& range, int box, float value);

// A thickness for the transmittances: 0 < mm <= 1000.
bool IsAllowedThickness(float mm);

// Which controls of the parameter dialog a quantity enables: the wavelength list and the
// thickness box (transmittances 10 and 11), the relative check box (partial dispersions 5 to 8).
struct ParamOptionControls {
    bool waveAndThickness = false;
    bool relative = false;
};
ParamOptionControls ParamOptionsFor(int quantity);

}  // namespace orv
