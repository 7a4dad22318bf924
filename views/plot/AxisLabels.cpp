/*
 * Builds axis titles for glass quantities, read-out names for the glass maps, grid-line plans and
 * axis-limit texts. The label builders read TheCatalogueState() on every call. They test the
 * d-line flag before the e-line flag, and otherwise join short wavelength labels of the analysis
 * lines. PlanGridLines, FloorDiv, FormatDecimals and AxisLimitText depend only on their arguments
 * (AxisLimitText also on Format). The grid helpers share the floor(x / step) indexing used by
 * GridLineAbove and GridLineBelow.
 */
#include "views/plot/AxisLabels.h"

#include <cmath>
#include <utility>

#include "catalogue/CatalogueState.h"
#include "catalogue/WaveNames.h"
#include "platform/runtime/Format.h"

namespace orv {

namespace {

// The line's wavelength is narrowed to float before ShortWavelengthLabel formats it.
std::string Label(const SpectralLine& line) { return ShortWavelengthLabel(static_cast<float>(line.Wave)); }

}  // namespace

std::string IndexLabel() {
    const CatalogueState& c = TheCatalogueState();
    const double dLine = c.lineTable[c.namedLines.d].Wave;
    // The tolerance of 0.001 lets a Mid wavelength that only nearly equals the d line still read
    // "nd" rather than a built label.
    if (std::fabs(c.analysis.Mid.Wave - dLine) < 0.001) return "nd";
    // Labels are built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "n" + std::string&&.
    return std::string("n").append(Label(c.analysis.Mid));
}

std::string DispersionLabel() {
    const CatalogueState& c = TheCatalogueState();
    // If both flags are set, the d-line names win.
    if (c.lineFlags.IsDLineSet) return "nF-nC";
    if (c.lineFlags.IsELineSet) return "nF'-nC'";
    std::string label = "n";
    label += Label(c.analysis.Short);
    label += "-n";
    label += Label(c.analysis.Long);
    return label;
}

std::string AbbeLabel(bool spaced) {
    const CatalogueState& c = TheCatalogueState();
    if (c.lineFlags.IsDLineSet) return "Vd";
    if (c.lineFlags.IsELineSet) return "Ve";
    const AnalysisWavelengths& a = c.analysis;
    return "V[(" + Label(a.Mid) + "-1)" + (spaced ? " / " : "/") + "(" + Label(a.Short) + "-" + Label(a.Long) +
           ")]";
}

std::string PartialDispersionLabel(int quantity, bool spaced) {
    // An out-of-range quantity returns before the state is read, so quantity 5 can map to array
    // slot 0.
    if (quantity < 5 || quantity > 8) return "";
    const CatalogueState& c = TheCatalogueState();
    static const char* const kDLine[4] = {"PCs", "PdC", "PFd", "PgF"};
    static const char* const kELine[4] = {"P'C's", "P'eC'", "P'F'e", "P'gF'"};
    if (c.lineFlags.IsDLineSet) return kDLine[quantity - 5];
    if (c.lineFlags.IsELineSet) return kELine[quantity - 5];
    const AnalysisWavelengths& w = c.analysis;
    // Each row holds one quantity's numerator pair: 5 is (Long, VLong), 6 is (Mid, Long), 7 is
    // (Short, Mid) and 8 is (VShort, Short). Every denominator is Short - Long.
    const SpectralLine* pairs[4][2] = {{&w.Long, &w.VLong}, {&w.Mid, &w.Long}, {&w.Short, &w.Mid}, {&w.VShort, &w.Short}};
    const char* dash = spaced ? "- " : "-";
    const SpectralLine& a = *pairs[quantity - 5][0];
    const SpectralLine& b = *pairs[quantity - 5][1];
    return "P[(" + Label(a) + dash + Label(b) + ")" + (spaced ? " / " : "/") + "(" + Label(w.Short) + dash +
           Label(w.Long) + ")]";
}

void ReadoutAxisNames(int plotType, std::string& xName, std::string& yName) {
    const StandardLineFlags& f = TheCatalogueState().lineFlags;
    // Each name starts with a blank, and only the IsVd and IsNd flags choose between the d-line
    // and generic forms.
    const char* vName = f.IsVd ? " Vd" : " V";
    const char* nName = f.IsNd ? " nd" : " n";
    // Plot types 2 to 5 and any type not listed leave both out-parameters untouched.
    switch (plotType) {
        case 1: xName = vName; yName = nName; break;
        case 6: xName = vName; yName = f.IsPCs ? " PCs" : " P.VLong"; break;
        case 7: xName = vName; yName = f.IsPdC ? " PdC" : " P.Long"; break;
        case 8: xName = vName; yName = f.IsPFd ? " PFd" : " P.Short"; break;
        case 9: xName = vName; yName = f.IsPgF ? " PgF" : " P.VShort"; break;
        case 10: xName = " density"; yName = nName; break;
        default: break;
    }
}

// For example, x = 0.75 with step 0.5 gives floor(1.5) = 1, so the line above is 1.0 and the line
// below is 0.5. A point on a line, x = 1.0, gives 1.5 above and 1.0 below, so "above" is always
// strictly above.
float GridLineAbove(float x, float step) { return (std::floor(x / step) + 1.0f) * step; }
float GridLineBelow(float x, float step) { return std::floor(x / step) * step; }

namespace {

// Rounds toward minus infinity, unlike C++ division, which truncates. For -7 / 2, q = -3 with a
// remainder of -1, and the signs differ, so q becomes -4. b must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

GridLinePlan PlanGridLines(double low, double high, double step, double spanPixels, double minGapPixels) {
    GridLinePlan plan;
    // A NaN step fails step > 0.0. The default plan has Last -1 below First 0, so Count() is 0.
    if (!(step > 0.0) || !std::isfinite(low) || !std::isfinite(high) || !std::isfinite(step)) return plan;
    if (low > high) std::swap(low, high);
    const double first = std::floor(low / step);
    // Last is the index of GridLineAbove(high), one step past floor(high / step).
    const double last = std::floor(high / step) + 1.0;
    // An index range beyond 64 bits is no grid anyone could see.
    if (std::fabs(first) > 1e15 || std::fabs(last) > 1e15) return plan;
    plan.Step = step;
    plan.First = static_cast<std::int64_t>(first);
    plan.Last = static_cast<std::int64_t>(last);
    const double span = high - low;
    // A zero span gives 0 pixels per step, which sends a positive minGapPixels into thinning with
    // need equal to the line count.
    const double pixelsPerStep = span > 0.0 ? std::fabs(spanPixels) * step / span : 0.0;
    if (pixelsPerStep < minGapPixels) {
        // Keep every stride-th line, the stride a power of ten times 1, 2 or 5 so that the lines
        // kept fall on round multiples of the step.
        const double need = pixelsPerStep > 0.0 ? minGapPixels / pixelsPerStep : static_cast<double>(plan.Last - plan.First + 1);
        std::int64_t stride = 1;
        static constexpr int kMantissa[3] = {1, 2, 5};
        // For need = 3.2, decade 1 tries strides 1, 2 and 5 and stops at 5. For need = 12, decade
        // 1 ends at 5 and decade 10 gives 10 and then 20. The decade cap keeps decade * 5 inside
        // int64.
        for (std::int64_t decade = 1; stride < need && decade < (std::int64_t{1} << 60) / 10; decade *= 10) {
            for (int m : kMantissa) {
                stride = decade * m;
                if (stride >= need) break;
            }
        }
        plan.Stride = stride;
        // Widening the range to stride multiples keeps the drawn lines fixed while panning. For
        // example, First -7, Last 13 and stride 5 become FloorDiv(-7, 5) * 5 = -10 and
        // -FloorDiv(-13, 5) * 5 = 15.
        plan.First = FloorDiv(plan.First, stride) * stride;
        plan.Last = -FloorDiv(-plan.Last, stride) * stride;
    }
    return plan;
}

namespace {

// The decimals a format shows at most: its digit places after the decimal point.
int FormatDecimals(const std::string& format) {
    const std::size_t point = format.find('.');
    if (point == std::string::npos) return 0;
    int n = 0;
    for (std::size_t i = point + 1; i < format.size() && (format[i] == '0' || format[i] == '#'); ++i) ++n;
    return n;
}

}  // namespace

std::string AxisLimitText(double edge, double span, const std::string& format, const NumberLocale& loc) {
    constexpr int kMoreDecimals = 3;
    // An edge may be shown rounded by up to a hundredth of the span's magnitude.
    const double tolerance = std::fabs(span) / 100.0;
    std::string shown = format;
    int decimals = FormatDecimals(format);
    for (int more = 0; more < kMoreDecimals; ++more) {
        const double unit = std::pow(10.0, decimals);
        // With edge 0.25, span 1 (tolerance 0.01) and format "0.0", 2.5 rounds to 3, giving 0.3,
        // which is off by 0.05. One '#' is added and 0.25 then matches at two places, so the loop
        // stops.
        if (std::fabs(std::round(edge * unit) / unit - edge) <= tolerance) break;
        // Optional places: a longer text only where the edge needs it.
        const std::size_t point = shown.find('.');
        // The '#' goes right after the existing run of '0'/'#' places, which FormatDecimals
        // counted from point + 1, so the run stays contiguous.
        if (point == std::string::npos)
            shown += ".#";
        else
            shown.insert(point + 1 + decimals, 1, '#');  // a char: GCC 12 at -O3 warns falsely on "#"
        ++decimals;
    }
    // A digit before the separator: ".0" beside "-1.0" reads as a stray mark, "0.0" as a number.
    std::string text = Format(edge, shown, loc);
    // A leading minus is skipped so that "-.5" is checked after the sign and becomes "-0.5".
    const std::size_t digitsFrom = !text.empty() && text.front() == '-' ? 1 : 0;
    // The check compares the locale's whole decimal string, so a multi-character separator is
    // matched too.
    if (text.compare(digitsFrom, loc.decimal.size(), loc.decimal) == 0) text.insert(digitsFrom, 1, '0');
    return text;
}

}  // namespace orv
