/*
 * Provides the wavelength graphs' numeric helpers, which work without widgets. Curve sampling
 * finds how many grid points lie above a glass's UV limit and evaluates the index, or its first or
 * second derivative, at each one; a failed evaluation is marked NaN so the line breaks there.
 * Auto-scale rounds the curve's end values outward to hundredths. Grid planning keeps lines at
 * least 4 pixels apart and adds minor lines only when both axes have room. The band, pan and
 * read-out helpers turn pointer positions and bar values into scales and texts, while the
 * transmittance helpers drop negative coefficients and turn the rest into percent for a thickness.
 */
#include "wavegraphs/WaveCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/Strings.h"
#include "views/plot/AxisLabels.h"

namespace orv {

namespace {

// The UV limit used for a glass whose colour code is blank.
constexpr float kNoColourCodeLimit = 280.0f;
// Bound on transmittance percentages, which keeps them finite once stored as single values.
constexpr double kLargestPercent = 1e9;

// Int: rounds towards minus infinity, on the double the single value widens to.
double Int(double v) { return std::floor(v); }

// Whether a step spans at least minPixels on an axis of that span and length, rounded as the
// plots round (EnoughPixelsX / EnoughPixelsY).
bool EnoughPixels(double step, double span, int pixels, int minPixels) {
    // A zero or non-finite span, or a non-finite step, answers false, so there is no minor grid.
    if (span == 0.0 || !std::isfinite(step) || !std::isfinite(span)) return false;
    const double px = std::fabs(step / span) * pixels;
    // A pixel count too large for CLng, including an overflow to infinity, counts as enough
    // without being converted.
    if (!(px < 2e9)) return true;
    // For example, a step of 0.5 over a span of 10 on 600 pixels gives 30 pixels, which is enough
    // for a minimum of 6.
    return CLng(px) >= minPixels;
}

// The lines of one axis between low and high (either order), majors every major step and, when
// dense, minors every minor step between them.
void AxisLines(double low, double high, float major, float minor, int pixels, bool dense,
               std::vector<double>& majors, std::vector<double>& minors) {
    if (low > high) std::swap(low, high);
    // Lines closer than 4 pixels would only grey the plot over; thinning them keeps a redraw of
    // the finest grid the Scales dialog takes within a frame.
    const GridLinePlan plan = PlanGridLines(low, high, major, pixels, 4.0);
    // When no line fits the range, neither list grows.
    if (plan.Count() == 0) return;
    // Minors are added only when the grid is dense, thinning skipped no major (Stride 1), and
    // minor is a positive step smaller than major.
    const bool withMinors = dense && plan.Stride == 1 && minor > 0.0f && minor < major;
    // For example, major 0.1 and minor 0.02 give 5 parts, which means 4 minors after each major;
    // the count is clamped to 1 to 50.
    const int parts = withMinors ? std::clamp(static_cast<int>(std::lround(major / minor)), 1, 50) : 1;
    // Every line is checked against the range, since minors after the last major can pass high.
    const auto within = [low, high](double v) { return v >= low && v <= high; };
    for (std::int64_t k = plan.First; k <= plan.Last; k += plan.Stride) {
        const double at = plan.At(k);
        if (within(at)) majors.push_back(at);
        for (int j = 1; j < parts; ++j) {
            const double v = at + j * static_cast<double>(minor);
            if (within(v)) minors.push_back(v);
        }
    }
}

}  // namespace

float GraphUvLimit(const GlassRecord& glass) {
    const std::string code = Trim(glass.CC);
    // The colour code is trimmed first, and a blank code falls back to kNoColourCodeLimit.
    return code.empty() ? kNoColourCodeLimit : ColourCodeUvLimit(code);
}

// Scans down from the grid's top index and returns the highest index whose wavelength exceeds the
// limit, or 0 if none does; callers sample indices 1 up to that value.
int CurvePointCount(float uvLimit, const WaveGrid& grid) {
    for (int j = WaveGrid::Upper(); j >= 1; --j)
        if (static_cast<float>(grid[j].Wave) > uvLimit) return j;
    return 0;
}

double EvaluateQuantity(WaveQuantity quantity, const GlassRecord& glass, const SpectralLine& line) {
    switch (quantity) {
        case WaveQuantity::Index: return RefractiveIndex(line, glass);
        case WaveQuantity::FirstDerivative: return IndexFirstDerivative(glass, line);
        case WaveQuantity::SecondDerivative: return IndexSecondDerivative(glass, line);
    }
    return 0.0;
}

void ComputeCurveValues(WaveQuantity quantity, const GlassRecord& glass, WaveCurve& curve) {
    curve.Values.clear();
    // For an unknown formula the curve gets no values and Known false, which the drawing code
    // passes over.
    curve.Known = ParseFormulaCode(glass.PolyType) != FormulaCode::Unknown;
    if (!curve.Known) return;
    const WaveGrid& grid = TheCatalogueState().waveGrid;
    const int k = CurvePointCount(GraphUvLimit(glass), grid);
    curve.Values.resize(static_cast<std::size_t>(k));
    for (int j = 1; j <= k; ++j) {
        float value = std::numeric_limits<float>::quiet_NaN();
        try {
            const double v = EvaluateQuantity(quantity, glass, grid[j]);
            // A non-finite or huge result stays NaN; the 3.0e38 bound keeps the cast to float
            // within range.
            if (std::isfinite(v) && std::fabs(v) < 3.0e38) value = static_cast<float>(v);
        } catch (const RuntimeError&) {
            // A pole or an overflow at this point: the line breaks here.
        }
        curve.Values[static_cast<std::size_t>(j - 1)] = value;
    }
}

bool SegmentSolid(double startWave, float indexWvMax) { return startWave < indexWvMax; }

// Rounds up to the hundredth above, with a margin: v = 1.5168 gives floor(152.18)/100 + 0.01 =
// 1.53.
float AutoScaleUp(float v) { return static_cast<float>(Int((v + 0.005) * 100.0) / 100.0 + 0.01); }

// Floors to hundredths towards minus infinity: 1.4987 gives 1.49, and -0.0123 gives -0.02.
float AutoScaleDown(float v) { return static_cast<float>(Int(v * 100.0) / 100.0); }

void AutoScaleY(WaveQuantity quantity, const WaveCurve& curve, ScaleSet& view) {
    // An empty curve, or a non-finite value at either end, leaves the view unchanged.
    if (curve.Values.empty()) return;
    const float vLong = curve.Values.front();
    const float vShort = curve.Values.back();
    if (!std::isfinite(vLong) || !std::isfinite(vShort)) return;
    // The index and the second derivative take the top from the last value and the bottom from the
    // first; the first derivative takes them the other way round.
    switch (quantity) {
        case WaveQuantity::Index:
        case WaveQuantity::SecondDerivative:
            view.Top = AutoScaleUp(vShort);
            view.Bottom = AutoScaleDown(vLong);
            break;
        case WaveQuantity::FirstDerivative:
            view.Top = AutoScaleUp(vLong);
            view.Bottom = AutoScaleDown(vShort);
            break;
    }
}

GridLines PlotGridLines(const ScaleSet& view, const GridSteps& steps, int widthPixels, int heightPixels) {
    GridLines lines;
    // The grid is dense only when the minor steps span at least 6 pixels across and 5 pixels up;
    // both axes then get their minors, or neither does.
    const bool dense = EnoughPixels(steps.MinorX, view.Right - static_cast<double>(view.Left), widthPixels, 6) &&
                       EnoughPixels(steps.MinorY, view.Top - static_cast<double>(view.Bottom), heightPixels, 5);
    AxisLines(view.Bottom, view.Top, steps.MajorY, steps.MinorY, heightPixels, dense, lines.MajorY, lines.MinorY);
    AxisLines(view.Left, view.Right, steps.MajorX, steps.MinorX, widthPixels, dense, lines.MajorX, lines.MinorX);
    return lines;
}

bool BandView(double startX, double startY, double endX, double endY, float minWidth, float minHeight,
              const FullExtents& full, ScaleSet& view) {
    // A band narrower than minWidth or lower than minHeight is rejected before any clamping.
    if (std::fabs(startX - endX) < minWidth || std::fabs(startY - endY) < minHeight) return false;
    const double fullLow = std::min(full.Left, full.Right), fullHigh = std::max(full.Left, full.Right);
    const double fullBottom = std::min(full.Top, full.Bottom), fullTop = std::max(full.Top, full.Bottom);
    // The corners are sorted and clamped into the full extents, whichever way the full scales run;
    // for example, x from 300 to 900 against full extents 400 to 800 becomes 400 to 800.
    const double left = std::clamp(std::min(startX, endX), fullLow, fullHigh);
    const double right = std::clamp(std::max(startX, endX), fullLow, fullHigh);
    const double top = std::clamp(std::max(startY, endY), fullBottom, fullTop);
    const double bottom = std::clamp(std::min(startY, endY), fullBottom, fullTop);
    // Clamping can shrink the band below the minimum, so it is checked again.
    if (right - left < minWidth || top - bottom < minHeight) return false;
    view.Left = static_cast<float>(left);
    view.Right = static_cast<float>(right);
    view.Top = static_cast<float>(top);
    view.Bottom = static_cast<float>(bottom);
    return true;
}

// value / 10000 is the fraction of the free travel. For example, full extents 400 to 800 with a
// span of 100 and a value of 5000 give Left = 400 + 0.5 × 300 = 550 and Right = 650.
void PanHorizontal(ScaleSet& view, int value, const FullExtents& full) {
    const float span = std::fabs(view.Left - view.Right);
    view.Left = full.Left + static_cast<float>(value) / 10000.0f * ((full.Right - full.Left) - span);
    view.Right = view.Left + span;
}

void PanVertical(ScaleSet& view, int value, const FullExtents& full) {
    const float span = view.Top - view.Bottom;
    view.Top = full.Top - ((full.Top - full.Bottom) - span) * static_cast<float>(value) / 10000.0f;
    view.Bottom = view.Top - span;
}

std::string WavelengthReadout(double x) { return Format(static_cast<float>(x), " #.###", UserNumberLocale()); }

std::string IndexValueReadout(double x, float uvLimit, double value, const char* format) {
    // Shows the no-value text below the UV limit or for a non-finite value.
    if (uvLimit > x || !std::isfinite(value)) return kNoIndexValue;
    return Format(static_cast<float>(value), format, UserNumberLocale());
}

TransmissionCurve UsableTransmission(const TransmissionCurve& curve) {
    const std::vector<TransmissionPoint>& all = curve.Points();
    // With no negative coefficient the curve is returned as it is; otherwise the points with
    // coefficients of 0 or more are copied in their order.
    if (std::none_of(all.begin(), all.end(), [](const TransmissionPoint& p) { return p.Coefficient < 0.0f; }))
        return curve;
    std::vector<TransmissionPoint> kept;
    kept.reserve(all.size());
    for (const TransmissionPoint& p : all)
        if (p.Coefficient >= 0.0f) kept.push_back(p);
    return TransmissionCurve(std::move(kept));
}

// n = 1 gives exactly 1, and any other positive n gives less.
double ReflectionFactor(double n) { return 2.0 * n / (n * n + 1.0); }

double TransmittancePercent(double coefficient, double thickness, double factor) {
    // For example, a coefficient of 0.01 at 25 mm with factor 1 gives 100·e^-0.25 ≈ 77.9; a NaN
    // result becomes 0, and the rest is clamped to ±1e9.
    const double t = std::exp(-coefficient * thickness) * (100.0 * factor);
    if (std::isnan(t)) return 0.0;
    return std::clamp(t, -kLargestPercent, kLargestPercent);
}

std::vector<PlotPoint> TransmittancePoints(const TransmissionCurve& usable, double thickness,
                                           const std::vector<double>& factors) {
    std::vector<PlotPoint> points;
    const std::vector<TransmissionPoint>& data = usable.Points();
    points.reserve(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Points past the end of factors use 1.0, so an empty vector gives the internal
        // transmittance.
        const double f = i < factors.size() ? factors[i] : 1.0;
        // Stored single, as the curve's values are.
        const float y = static_cast<float>(TransmittancePercent(data[i].Coefficient, thickness, f));
        points.push_back({data[i].Wavelength, y});
    }
    return points;
}

std::string TransmittanceReadout(double x, double value, const TransmissionCurve& usable) {
    // Fewer than two points gives "?", a wavelength before the first point gives "0.0", and one
    // past the last point or a non-finite value gives "?".
    if (usable.Count() < 2) return "?";
    if (x < usable.Points().front().Wavelength) return "0.0";
    if (x > usable.Points().back().Wavelength || !std::isfinite(value)) return "?";
    return Format(static_cast<float>(value), "0.0", UserNumberLocale());
}

}  // namespace orv
