/*
 * Computes the figures stored for a glass pair: each glass's indices at the five analysis
 * wavelengths, its Abbe number from the Mid, Short and Long indices, and why it has none.
 * ComputePair takes glass A's Abbe number as given and derives B's from B's indices. It splits k
 * into element powers, then derives the Petzval sum and the relative focal-length differences from
 * them.
 */
#include "doublet/PairEngine.h"

#include "doublet/DoubletFocal.h"

#include <cmath>

#include "catalogue/Dispersion.h"
#include "platform/runtime/CheckedMath.h"

namespace orv {

namespace {

// The power at one wavelength of an element of power k whose glass has index n there and nMid at
// the Mid wavelength.
double PowerAt(double k, double n, double nMid) { return CheckedFinite(k * CheckedDivide(n - 1.0, nMid - 1.0)); }

// |1 - Ksum / K(λ)|: the doublet's relative focal-length difference at λ against Mid.
double FocalDifference(double sum, double powerAtLine) { return std::fabs(1.0 - CheckedDivide(sum, powerAtLine)); }

}  // namespace

AnalysisIndices IndicesAt(const GlassRecord& glass, const AnalysisWavelengths& lines) {
    return {RefractiveIndex(lines.VLong, glass), RefractiveIndex(lines.Long, glass), RefractiveIndex(lines.Mid, glass),
            RefractiveIndex(lines.Short, glass), RefractiveIndex(lines.VShort, glass)};
}

// Example: nMid 1.5168, nShort 1.5224, nLong 1.5143 give 0.5168 / 0.0081 ≈ 63.8.
double PairAbbeNumber(const AnalysisIndices& n) { return CheckedDivide(n.mid - 1.0, n.shortWave - n.longWave); }

AbbeGap AbbeNumberGap(const AnalysisIndices& n) {
    // Checked first, so a glass with both gaps reports EqualShortAndLong.
    if (n.shortWave == n.longWave) return AbbeGap::EqualShortAndLong;
    if (n.mid == 1.0) return AbbeGap::MidIndexOne;
    return AbbeGap::None;
}

std::optional<PairFigures> ComputePair(const AnalysisIndices& a, double vA, const AnalysisIndices& b, float k,
                                       float v) {
    const std::optional<ElementPowers> split = SplitDoubletPower(vA, PairAbbeNumber(b), k, v);
    if (!split) return std::nullopt;
    const double powerA = split->kA;
    const double powerB = split->kB;
    // The signed sum is the doublet's power at Mid, where PowerAt's scale factor is 1; each df
    // compares it with the power at another line.
    const double sum = CheckedFinite(powerA + powerB);

    const auto doubletAt = [&](double nA, double nB) {
        return CheckedFinite(PowerAt(powerA, nA, a.mid) + PowerAt(powerB, nB, b.mid));
    };
    PairFigures f;
    // SumPower adds the magnitudes, so it differs from |sum| when the powers have opposite signs.
    f.powerA = std::fabs(powerA);
    f.powerB = std::fabs(powerB);
    f.sumPower = CheckedFinite(f.powerA + f.powerB);
    f.petzval = CheckedFinite(CheckedDivide(powerA, a.mid) + CheckedDivide(powerB, b.mid));
    f.dfVLong = FocalDifference(sum, doubletAt(a.vLong, b.vLong));
    f.dfLong = FocalDifference(sum, doubletAt(a.longWave, b.longWave));
    f.dfShort = FocalDifference(sum, doubletAt(a.shortWave, b.shortWave));
    f.dfVShort = FocalDifference(sum, doubletAt(a.vShort, b.vShort));
    return f;
}

}  // namespace orv
