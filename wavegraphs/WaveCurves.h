#pragma once
// What the wavelength graphs compute, without a window: the curves of the index and its two
// derivatives over the wavelength grid, the transmittance curves over a glass's own data points,
// the auto-scaled y range, the grid lines of a view, the rubber band and pan-bar arithmetic and the
// read-out texts.
#include <string>
#include <vector>

#include "catalogue/GlassRecord.h"
#include "catalogue/ScaleBlock.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/Transmission.h"
#include "views/plot/PlotScales.h"
#include "views/plot/PlotZoom.h"

namespace orv {

// The quantity an index graph plots over the grid: n, dn/dλ per µm or d²n/dλ² per µm².
enum class WaveQuantity { Index, FirstDerivative, SecondDerivative };

// A glass sampled at WaveGrid points 1 .. k (2500 nm down to the last point above the glass's UV
// limit). Known is false for a formula code the evaluators do not know: nothing is drawn then. A
// point whose evaluation failed holds NaN and breaks the line there.
struct WaveCurve {
    std::vector<float> Values;  // Values[j - 1] at WaveGrid point j
    bool Known = false;
};

// The short-wave limit of a glass (its colour code's last two digits times 10, 280 nm without a
// code), read without writing the trimmed code back.
float GraphUvLimit(const GlassRecord& glass);

// k: the number of grid points strictly above the UV limit, counted from 2500 nm.
int CurvePointCount(float uvLimit, const WaveGrid& grid);

// The quantity of the glass at one line by its formula; raises what the evaluator raises.
double EvaluateQuantity(WaveQuantity quantity, const GlassRecord& glass, const SpectralLine& line);

// Fills the curve of the glass over TheCatalogueState().waveGrid. An unknown formula gives an empty,
// unknown curve without any message (the window reports it once).
void ComputeCurveValues(WaveQuantity quantity, const GlassRecord& glass, WaveCurve& curve);

// Whether a segment that starts at this grid wavelength is drawn solid: only below the glass's
// long-wave data limit IndexWvMax; the rest is dotted.
bool SegmentSolid(double startWave, float indexWvMax);

// The auto-scale rounding: UP(v) = Int((v + 0.005) * 100) / 100 + 0.01, DOWN(v) = Int(v * 100) / 100.
float AutoScaleUp(float v);
float AutoScaleDown(float v);

// Top and bottom of the auto-scaled view from the curve's two ends (v_short its last point,
// v_long its first): n top UP(v_short), bottom DOWN(v_long); dn/dλ top UP(v_long), bottom
// DOWN(v_short); d²n/dλ² top UP(v_short), bottom DOWN(v_long). A curve without values leaves the
// view as it is.
void AutoScaleY(WaveQuantity quantity, const WaveCurve& curve, ScaleSet& view);

// The lines of the grid of a view on a picture of the given size: dark major lines every major
// step and light minor lines every minor step between them when a minor step spans at least 6
// pixels across and 5 down. Only lines within the view (edges included) are listed. A step of 0
// gives no line; one finer than 4 pixels is thinned to round multiples of it at least 4 pixels
// apart (without minor lines), so any step draws in bounded time.
struct GridLines {
    std::vector<double> MajorY, MinorY, MajorX, MinorX;
};
GridLines PlotGridLines(const ScaleSet& view, const GridSteps& steps, int widthPixels, int heightPixels);

// A rubber band from its start to its release point: the view it zooms to, the corners sorted,
// each edge kept within the full extents. False (view untouched) when the band is narrower than
// minWidth or lower than minHeight, before or after keeping it within the extents.
bool BandView(double startX, double startY, double endX, double endY, float minWidth, float minHeight,
              const FullExtents& full, ScaleSet& view);

// The view moved by the pan bars (value 0 .. 10000 along the room the full extents leave).
void PanHorizontal(ScaleSet& view, int value, const FullExtents& full);
void PanVertical(ScaleSet& view, int value, const FullExtents& full);

// The wavelength read-out: Format(x, " #.###").
std::string WavelengthReadout(double x);
// The value read-out of an index graph: "   ?" left of the UV limit (value not shown) or when
// the value is missing, else the value in the graph's format.
inline constexpr const char* kNoIndexValue = "   ?";
std::string IndexValueReadout(double x, float uvLimit, double value, const char* format);

// The transmittance graphs. A curve point with a negative coefficient is no data and is left out
// (as the transmission table leaves it out); the rest is drawn as it stands.
TransmissionCurve UsableTransmission(const TransmissionCurve& curve);

// 2n/(n² + 1): the share a plate's two surfaces let through at index n.
double ReflectionFactor(double n);

// 100·exp(-k·d)·factor, kept finite: a negative thickness or a huge k·d gives at most 1e9.
double TransmittancePercent(double coefficient, double thickness, double factor = 1.0);

// The points of a transmittance curve as drawn: (λ, T%) at each data point; factors holds the
// reflection factor of each point (empty: 1 everywhere).
struct PlotPoint {
    double X = 0.0;
    double Y = 0.0;
};
std::vector<PlotPoint> TransmittancePoints(const TransmissionCurve& usable, double thickness,
                                           const std::vector<double>& factors = {});

// The T% read-out: "0.0" below the first data wavelength, the value with one decimal from the
// first to the last, "?" above the last.
std::string TransmittanceReadout(double x, double value, const TransmissionCurve& usable);

}  // namespace orv
