/*
 * Derives optical values of a glass record from its dispersion formula. Indices at the five
 * analysis wavelengths give the Abbe number and P0 to P3. These are measured against the normal
 * line through the stored values of the reference glasses K7 and F2, so those glasses must be
 * derived first. PartialDispersionDeviation instead recomputes the reference points at line-table
 * positions it is given. Each entry point opens a ReportOncePerGlass scope around its index
 * evaluations.
 */
#include "catalogue/DerivedValues.h"
#include <array>
#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "catalogue/Reporting.h"
#include "catalogue/Transmission.h"
#include "platform/runtime/CheckedMath.h"

namespace orv {

namespace {

// The five indices at the analysis wavelengths, taken in order VLong, Long, Mid, Short, VShort.
struct AnalysisIndices {
    double vLong = 0.0;
    double lng = 0.0;
    double mid = 0.0;
    double shrt = 0.0;
    double vShort = 0.0;
};

AnalysisIndices IndicesAtAnalysis(const GlassRecord& glass) {
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    AnalysisIndices n;
    n.vLong = RefractiveIndex(a.VLong, glass);
    n.lng = RefractiveIndex(a.Long, glass);
    n.mid = RefractiveIndex(a.Mid, glass);
    n.shrt = RefractiveIndex(a.Short, glass);
    n.vShort = RefractiveIndex(a.VShort, glass);
    return n;
}

// V and P0 to P3 from the indices, for a non-zero denominator d = n Short - n Long.
struct AnalysisValues {
    double V = 0.0;
    std::array<double, 4> P{};
};

AnalysisValues ValuesOf(const AnalysisIndices& n, double d) {
    AnalysisValues v;
    v.V = (n.mid - 1.0) / d;
    // The four P values telescope: their sum is (n VShort - n VLong) / d.
    v.P = {(n.lng - n.vLong) / d, (n.mid - n.lng) / d, (n.shrt - n.mid) / d, (n.vShort - n.shrt) / d};
    return v;
}

void SetDeviations(GlassRecord& glass, const std::array<double, 4>& dP) {
    glass.dP0 = dP[0];
    glass.dP1 = dP[1];
    glass.dP2 = dP[2];
    glass.dP3 = dP[3];
}

// Deviations of P0 to P3 from the normal lines through the reference glasses' stored values.
// Equal reference Abbe numbers leave no line to measure from: the deviations become 0.
void ApplyNormalLine(GlassRecord& glass, double V, const std::array<double, 4>& P) {
    const auto& refs = TheCatalogueState().referenceGlasses;
    const GlassRecord& k7 = refs[0];
    const GlassRecord& f2 = refs[1];
    // The slope uses the reference glasses' stored VAnalysis, not values recomputed here.
    const float deltaV = k7.VAnalysis - f2.VAnalysis;
    if (deltaV == 0.0f) {
        SetDeviations(glass, {});
        return;
    }
    const std::array<double, 4> pK7 = {k7.P0, k7.P1, k7.P2, k7.P3};
    const std::array<double, 4> pF2 = {f2.P0, f2.P1, f2.P2, f2.P3};
    std::array<double, 4> dP{};
    for (std::size_t k = 0; k < 4; ++k) {
        // The line passes through (V, P) of K7 and of F2, and dP is the vertical distance of the
        // glass's point from it. Example: reference points (64, 0.5) and (36, 0.6) give slope
        // -1/280; a glass at V = 50 with P = 0.56 lies 0.005 above the line.
        const double slope = (pK7[k] - pF2[k]) / deltaV;
        const double intercept = pK7[k] - k7.VAnalysis * slope;
        dP[k] = P[k] - (slope * V + intercept);
    }
    SetDeviations(glass, dP);
}

}  // namespace

void ComputeDispersionProperties(GlassRecord& glass, bool isReference) {
    ReportOncePerGlass scope;
    const AnalysisIndices n = IndicesAtAnalysis(glass);
    // With d zero, the else branch zeroes VAnalysis, P0 to P3 and the deviations, while nMid is
    // still set.
    const double d = n.shrt - n.lng;
    glass.nMid = static_cast<float>(n.mid);
    if (d != 0.0) {
        const AnalysisValues v = ValuesOf(n, d);
        glass.VAnalysis = static_cast<float>(v.V);
        glass.P0 = v.P[0];
        glass.P1 = v.P[1];
        glass.P2 = v.P[2];
        glass.P3 = v.P[3];
        if (isReference) {
            SetDeviations(glass, {});
        } else {
            ApplyNormalLine(glass, v.V, v.P);
        }
    } else {
        glass.VAnalysis = 0.0f;
        glass.P0 = glass.P1 = glass.P2 = glass.P3 = 0.0;
        SetDeviations(glass, {});
    }

    // Each flag is cleared when a wavelength its value uses lies outside [UV limit, IndexWvMax].
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    const float uv = UvLimit(glass);
    auto inside = [&glass, uv](const SpectralLine& line) {
        const float w = static_cast<float>(line.Wave);
        return w >= uv && w <= glass.IndexWvMax;
    };
    std::array<bool, 5> within{true, true, true, true, true};
    // Flag 0 depends only on Mid, flag 2 on VLong, Long and Short, and flag 4 on Long, Short and
    // VShort. A glass whose UV limit lies above VShort alone therefore loses only flag 4.
    if (!inside(a.VLong)) within[2] = false;
    if (!inside(a.Long)) within[1] = within[2] = within[3] = within[4] = false;
    if (!inside(a.Mid)) within[0] = within[1] = within[3] = false;
    if (!inside(a.Short)) within[1] = within[2] = within[3] = within[4] = false;
    if (!inside(a.VShort)) within[4] = false;
    for (std::size_t k = 0; k < 5; ++k) glass.WithinData[k] = within[k] ? FlagTrue : FlagFalse;
}

void ComputeFixedLineValues(GlassRecord& glass) {
    ReportOncePerGlass scope;
    const CatalogueState& state = TheCatalogueState();
    const NamedLineIndex& named = state.namedLines;
    const double nC = RefractiveIndex(state.lineTable[named.C], glass);
    const double nd = RefractiveIndex(state.lineTable[named.d], glass);
    const double nF = RefractiveIndex(state.lineTable[named.F], glass);
    const double d = nF - nC;
    // With nF equal to nC, both values become 0 instead of raising an error.
    if (d == 0.0) {
        glass.PFd = 0.0;
        glass.VAnalysis = 0.0f;
        return;
    }
    // P(F,d) is (nF - nd) / (nF - nC), and the Abbe number uses nd as its mid index.
    glass.PFd = (nF - nd) / d;
    glass.VAnalysis = static_cast<float>((nd - 1.0) / d);
}

void ComputeNormalLineDeviations(GlassRecord& glass, bool isReference) {
    // A reference glass returns before any index is evaluated.
    if (isReference) {
        SetDeviations(glass, {});
        return;
    }
    ReportOncePerGlass scope;
    const AnalysisIndices n = IndicesAtAnalysis(glass);
    const double d = n.shrt - n.lng;
    if (d == 0.0) {
        SetDeviations(glass, {});
        return;
    }
    const AnalysisValues v = ValuesOf(n, d);
    ApplyNormalLine(glass, v.V, v.P);
}

double PartialDispersionDeviation(double P, double V, int longLine, int midLine, int shortLine, int first,
                                  int second) {
    const CatalogueState& state = TheCatalogueState();
    const LineTable& lines = state.lineTable;
    struct Point {
        double V;
        double P;
    };
    // Each reference point is computed with CheckedDivide, so a reference glass with equal indices
    // at the short and long lines raises an error.
    auto referencePoint = [&](const GlassRecord& g) {
        ReportOncePerGlass scope;
        const double dG = RefractiveIndex(lines[shortLine], g) - RefractiveIndex(lines[longLine], g);
        const double vG = CheckedDivide(RefractiveIndex(lines[midLine], g) - 1.0, dG);
        const double pG = CheckedDivide(RefractiveIndex(lines[second], g) - RefractiveIndex(lines[first], g), dG);
        return Point{vG, pG};
    };
    const Point k7 = referencePoint(state.referenceGlasses[0]);
    const Point f2 = referencePoint(state.referenceGlasses[1]);
    // Equal reference Abbe numbers make this division raise, whereas ApplyNormalLine falls back to
    // 0 in that case.
    const double slope = CheckedDivide(k7.P - f2.P, k7.V - f2.V);
    const double intercept = k7.P - slope * k7.V;
    return P - (slope * V + intercept);
}

}  // namespace orv
