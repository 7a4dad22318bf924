/*
 * Window-free functions that turn the two glasses' wavelength limits, their Abbe numbers and the
 * view's extents into the focal graph's numbers, with no state shared between calls.
 * FocalSampleRange narrows a view to where both glasses have data, and its result feeds
 * SampleFocalCurve, which calls the supplied evaluator once per sample. The other functions each
 * work only on their arguments.
 */
#include "doublet/DoubletFocal.h"

#include "platform/runtime/CheckedMath.h"

#include <algorithm>
#include <cmath>

#include "doublet/DesignerNumbers.h"

namespace orv {

std::optional<SampleRange> FocalSampleRange(float bottom, float top, const DoubletLimits& limits) {
    SampleRange r{bottom, top};
    r.low = std::max({r.low, limits.uvA, limits.uvB});
    r.high = std::min({r.high, limits.wvMaxA, limits.wvMaxB});
    // Example: bottom 300, top 1100, UV limits 320 and 365, IndexWvMax 1000 and 2500 give 365 ..
    // 1000; limits that cross give nothing.
    if (r.low > r.high) return std::nullopt;
    return r;
}

std::vector<FocalSample> SampleFocalCurve(const std::optional<SampleRange>& range, int count, const FocalAt& focal) {
    std::vector<FocalSample> samples;
    if (!range || count < 1) return samples;
    samples.reserve(static_cast<std::size_t>(count) + 1);
    // Example: 400 .. 900 nm with count 50 gives 51 samples 10 nm apart.
    const float step = (range->high - range->low) / static_cast<float>(count);
    for (int i = 0; i <= count; ++i) {
        // The last sample falls on the high end exactly.
        const float nm = i == count ? range->high : range->low + static_cast<float>(i) * step;
        samples.push_back({static_cast<float>(focal(nm)), nm});
    }
    return samples;
}

double PairAbbe(double nLong, double nMid, double nShort) { return (nMid - 1.0) / (nShort - nLong); }

std::optional<ElementPowers> SplitDoubletPower(double vA, double vB, double k, double v) {
    // Exact equality: glasses of one Abbe number (a glass with itself among them) make no doublet.
    if (vA == vB) return std::nullopt;
    ElementPowers p;
    // With v = 0 this is kB = k·vB/(vB − vA); for example, vA 60, vB 30 and k 1 give kB = 30/−30 =
    // −1 and kA = 2. A nonzero v scales vB by (v − vA)/v.
    p.kB = v == 0.0 ? CheckedDivide(k * vB, vB - vA) : CheckedDivide(vB * k * CheckedDivide(v - vA, v), vB - vA);
    p.kA = CheckedFinite(k - p.kB);
    return p;
}

std::array<int, 3> ShareDoubletPanelRow(int row, const std::array<int, 3>& needed) {
    const int third = row / 3;
    if (needed[0] <= third && needed[1] <= third && needed[2] <= third) return {third, third, third};
    // Example: row 300 and needs 80, 120, 90: 120 passes the third of 100, so spare = (300 −
    // 290)/3 = 3 and the widths are 83, 123, 93; needs above the row give spare 0.
    const int spare = std::max(0, row - (needed[0] + needed[1] + needed[2])) / 3;
    return {needed[0] + spare, needed[1] + spare, needed[2] + spare};
}

std::string DoubletCaption(const std::string& glassA, const std::string& glassB, float k, float v,
                           const NumberLocale& locale) {
    std::string caption = "Focal Length  " + glassA + " - " + glassB + "   K=" + SingleText(k, locale);
    if (v != 0.0f) caption += "   V=" + SingleText(v, locale);
    return caption;
}

bool FocalReadoutDefined(float nm, const DoubletLimits& limits) {
    return nm >= limits.uvA && nm >= limits.uvB && nm <= limits.wvMaxA && nm <= limits.wvMaxB;
}

std::optional<ScaleSet> DoubletBandView(const ScaleSet& view, double startX, double startY, double endX, double endY) {
    if (std::fabs(startX - endX) < kDoubletMinSpanX || std::fabs(startY - endY) < kDoubletMinSpanY) return std::nullopt;
    ScaleSet zoomed = view;
    zoomed.Left = static_cast<float>(std::min(startX, endX));
    zoomed.Right = static_cast<float>(std::max(startX, endX));
    zoomed.Top = static_cast<float>(std::max(startY, endY));
    zoomed.Bottom = static_cast<float>(std::min(startY, endY));
    return zoomed;
}

void PanDoubletHorizontal(ScaleSet& view, int value, const FullExtents& full) {
    const float w = std::fabs(view.Left - view.Right);
    // Example: full extents 0 .. 2, view width 0.5 and value 5000 put Left at 0.5 · 1.5 = 0.75 and
    // Right at 1.25.
    view.Left = full.Left + (static_cast<float>(value) / 10000.0f) * (std::fabs(full.Right - full.Left) - w);
    view.Right = view.Left + w;
}

void PanDoubletVertical(ScaleSet& view, int value, const FullExtents& full) {
    const float h = view.Top - view.Bottom;
    // Value 0 keeps Top on full.Top, and 10000 puts Bottom on full.Bottom; h is taken as Top minus
    // Bottom, so Top must lie above Bottom.
    view.Top = full.Top - (full.Top - full.Bottom - h) * (static_cast<float>(value) / 10000.0f);
    view.Bottom = view.Top - h;
}

}  // namespace orv
