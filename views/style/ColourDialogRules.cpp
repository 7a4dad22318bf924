/*
 * Works out the colour-scheme dialogs' numbers without a window. It takes statistics over the
 * selection through ParamValue, turns them into text, and sets limits from them. It also checks
 * typed limits and thicknesses before they are accepted.
 */
#include "views/style/ColourDialogRules.h"

#include <cmath>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "views/plot/ParamCatalogue.h"

namespace orv {

RangeStatistics StatisticsOf(std::span<const float> values) {
    RangeStatistics s;
    if (values.empty()) return s;
    // These start far outside any real value, so the first value becomes both extremes.
    float maximum = -1e30f;
    float minimum = 1e30f;
    float sum = 0.0f;
    for (const float v : values) {
        if (v > maximum) maximum = v;
        if (v < minimum) minimum = v;
        sum += v;
    }
    const float n = static_cast<float>(values.size());
    s.Maximum = maximum;
    s.Minimum = minimum;
    s.Mean = sum / n;
    if (values.size() >= 2) {
        float squares = 0.0f;
        for (const float v : values) squares += (s.Mean - v) * (s.Mean - v);
        // This is the sample deviation, dividing by n - 1. For 1, 2 and 3 the mean is 2, the
        // squares sum to 2, and StdDev is sqrt(2 / 2) = 1.
        s.StdDev = std::sqrt(squares / (n - 1.0f));
    }
    return s;
}

RangeStatistics ComputeRangeStatistics(const ParamColourRange& range) {
    const GlassCache& cache = TheCatalogueState().glassCache;
    const std::int32_t count = GetSelectionCount();
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Cache positions run from 1 to the selection count; a count of 0 or less gives no values and
    // all-zero statistics.
    for (std::int32_t p = 1; p <= count; ++p) {
        short defined = 0;
        const float v = ParamValue(range, cache[p], defined);
        // Only a glass whose flag comes back as -1 counts; the others are left out of every
        // statistic.
        if (defined == -1) values.push_back(v);
    }
    return StatisticsOf(values);
}

std::string RangeMinMaxText(const RangeStatistics& s) {
    const NumberLocale& loc = UserNumberLocale();
    return "Min: " + Format(s.Minimum, "0.0##", loc) + "  -  Max: " + Format(s.Maximum, "0.0##", loc);
}

std::string RangeMeanText(const RangeStatistics& s) {
    const NumberLocale& loc = UserNumberLocale();
    return "Mean: " + Format(s.Mean, "0.0##", loc) + " \u00B1" + Format(s.StdDev, "0.0##", loc);
}

void ApplyLimitRule(ParamColourRange& range, int rule, const RangeStatistics& s) {
    if (rule <= 0) {
        range.LowerLimit = s.Minimum;
        range.UpperLimit = s.Maximum;
        return;
    }
    // Rules above 3 act as 3. With mean 1.6, StdDev 0.1 and rule 2, the limits become 1.4 and 1.8.
    const float k = static_cast<float>(std::min(rule, 3));
    range.LowerLimit = s.Mean - k * s.StdDev;
    range.UpperLimit = s.Mean + k * s.StdDev;
}

bool SetTypedLimit(ParamColourRange& range, int box, float value) {
    // An equal value is refused, as is any box other than 0 or 1, and the range is then left
    // unchanged.
    if (box == 0 && value < range.UpperLimit) {
        range.LowerLimit = value;
        return true;
    }
    if (box == 1 && value > range.LowerLimit) {
        range.UpperLimit = value;
        return true;
    }
    return false;
}

bool IsAllowedThickness(float mm) { return mm > 0.0f && mm <= 1000.0f; }

ParamOptionControls ParamOptionsFor(int quantity) {
    ParamOptionControls c;
    c.waveAndThickness = quantity == 10 || quantity == 11;
    c.relative = quantity >= 5 && quantity <= 8;
    return c;
}

}  // namespace orv
