/*
 * Builds the calculator's result texts at one wavelength and thickness from the catalogue state,
 * in two parts: first the index part, from the current row's formula and the cached record of the
 * current glass, then the transmittance part, from the current transmission curve. The index part
 * sets ts, the two-surface factor, and the total transmittance reuses it. When the index is
 * extrapolated, ts stays 0 and the total is left blank.
 */
#include "tables/CalculatorCompute.h"

#include <exception>

#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "catalogue/Reporting.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/Transmission.h"
#include "platform/runtime/CheckedMath.h"
#include "platform/runtime/Format.h"

namespace orv {

namespace {

std::string Shown(double value, const char* pattern) { return Format(value, pattern, UserNumberLocale()); }

}  // namespace

// For n = 1.5 this gives 3.0 / 3.25 ≈ 0.923, a reflection loss of about 7.7%, shown as "7.7%".
double SurfaceTransmission(double n) { return CheckedDivide(2.0 * n, n * n + 1.0); }

CalculatorTexts CalculatorCompute(float nm, float mm) {
    CalculatorTexts t;
    // A formula fault is reported once for the whole computation.
    ReportOncePerGlass scope;
    try {
        const CatalogueState& cat = TheCatalogueState();
        bool extrapolating = false;
        double ts = 0.0;
        // Below the current row's UV limit or above IndexWvMax, the index texts say so and refLoss
        // is set to an empty text rather than left as it was.
        if (nm < GetCurrentRowUvLimit() || nm > cat.currentGlass.IndexWvMax) {
            t.index = {std::string("Extrapolating"), std::string("    "), std::string("    ")};
            t.refLoss = std::string();
            extrapolating = true;
        } else {
            const SpectralLine& probe = MakeProbeLine(nm);
            const double n = RefractiveIndexFromRow(probe);
            const GlassRecord cached = cat.glassCache.Record(GlassIdIndex(cat.currentGlass.GlassID));
            const double d1 = IndexFirstDerivative(cached, probe);
            const double d2 = IndexSecondDerivative(cached, probe);
            t.index = {Shown(n, "#.#####"), Shown(d1, "#.#####"), Shown(d2, "#.#####")};
            ts = SurfaceTransmission(n);
            t.refLoss = Shown((1.0 - ts) * 100.0, "0.0") + "%";
        }

        const TransmissionCurve& curve = cat.currentTransmission;
        // The curve needs at least two points. With fewer, both transmittance labels are cleared
        // and the function returns before the curve is read.
        const bool usable = curve.Count() > 1;
        t.frameCaption = usable ? "Results: " : "Results: No transmission data";
        if (!usable) {
            t.intTrans = std::string();
            t.totTrans = std::string();
            return t;
        }
        const double ti = InternalTransmittance(nm, mm, curve);
        const float first = FirstTransmissionWavelength();
        const float last = LastTransmissionWavelength();
        // The internal transmittance is in percent and the total is it times ts, so ti 90 and ts
        // 0.923 give "83.1%". Below the curve's first wavelength both read "0.0" with no percent
        // sign.
        if (nm < first) {
            t.intTrans = "0.0";
            t.totTrans = "0.0";
        } else if (nm <= last) {
            t.intTrans = Shown(ti, "0.0") + "%";
            t.totTrans = extrapolating ? std::string() : Shown(ti * ts, "0.0") + "%";
        } else {
            t.intTrans = "  undefined ";
            t.totTrans = std::string(1, '?');  // GCC 12 at -O3 warns falsely (-Wrestrict) on = "?"
        }
    } catch (const std::exception&) {
        // Errors are dropped without a message; the values that may be wrong are blanked.
        t.index = {std::string(), std::string(), std::string()};
        t.intTrans = std::string();
        t.totTrans = std::string();
    }
    return t;
}

}  // namespace orv
