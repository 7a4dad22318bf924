#pragma once
// What the doublet's focal-length graph computes, without a window: the wavelength range and the
// 51 samples of the curve, the split of the power between the two elements, the read-out, the
// rubber-band view and the pan bars' arithmetic. The focal length comes from a function of the
// wavelength, so the rules run on any evaluator (the catalogue's for the window).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/NumberLocale.h"
#include "views/plot/PlotScales.h"
#include "views/plot/PlotZoom.h"

namespace orv {

inline constexpr int kDoubletSampleCount = 50;

// The two glasses' limits in nm: the short-wave (UV) limit and the long-wave data limit IndexWvMax.
struct DoubletLimits {
    float uvA = 0.0f, uvB = 0.0f;
    float wvMaxA = 0.0f, wvMaxB = 0.0f;
};

// One sample of the curve: relative focal length and wavelength in nm.
struct FocalSample {
    float f = 0.0f;
    float nm = 0.0f;
};

// The relative focal length at a wavelength in nm; it may throw (an arithmetic fault).
using FocalAt = std::function<double(float nm)>;

// The sampled range: the view's bottom .. top narrowed to where both glasses have index data;
// nothing when that is empty.
struct SampleRange {
    float low = 0.0f;
    float high = 0.0f;
};
std::optional<SampleRange> FocalSampleRange(float bottom, float top, const DoubletLimits& limits);

// count + 1 samples from low to high in equal steps (all on low when the range is a point), in
// increasing wavelength; empty for no range.
std::vector<FocalSample> SampleFocalCurve(const std::optional<SampleRange>& range, int count, const FocalAt& focal);

// The Abbe number (n Mid - 1)/(n Short - n Long) from the indices at the analysis lines.
double PairAbbe(double nLong, double nMid, double nShort);

// The signed element powers of total power k (target Abbe number v, 0 for an achromat) for glasses
// of Abbe numbers vA and vB: glass B's from the two Abbe numbers, glass A's the rest of the total.
// Nothing when vA equals vB (no doublet can be made of them); an overflow raises run-time error 6.
struct ElementPowers {
    double kA = 0.0;
    double kB = 0.0;
};
std::optional<ElementPowers> SplitDoubletPower(double vA, double vB, double k, double v);

// The widths of the three panels under the graph's plot in a row `row` pixels wide: a third each
// while every text fits its third; else each the width its text needs, with what is left of the
// row shared out equally. Their sum passes the row when the texts need more.
std::array<int, 3> ShareDoubletPanelRow(int row, const std::array<int, 3>& needed);

// The window caption: "Focal Length  A - B   K=k", and "   V=v" for a target V.
std::string DoubletCaption(const std::string& glassA, const std::string& glassB, float k, float v,
                           const NumberLocale& locale);

// The read-out's wavelength range: at or above both short-wave limits and at or below both
// IndexWvMax. Outside it the read-out shows kNoFocalValue.
bool FocalReadoutDefined(float nm, const DoubletLimits& limits);
inline constexpr const char* kNoFocalValue = "    ?";

// The view a rubber band from (startX, startY) to (endX, endY) zooms to, drawn in any direction;
// nothing when it is narrower than 0.0001 or lower than 1 nm.
inline constexpr float kDoubletMinSpanX = 0.0001f;
inline constexpr float kDoubletMinSpanY = 1.0f;
std::optional<ScaleSet> DoubletBandView(const ScaleSet& view, double startX, double startY, double endX, double endY);

// The view moved by a pan bar (0 .. 10000): 0 at the full extents' left (top) edge, 10000 at
// their right (bottom) edge; the view's span is kept.
void PanDoubletHorizontal(ScaleSet& view, int value, const FullExtents& full);
void PanDoubletVertical(ScaleSet& view, int value, const FullExtents& full);

}  // namespace orv
