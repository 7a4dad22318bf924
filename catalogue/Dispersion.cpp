/*
 * Evaluates refractive indices and their first two wavelength derivatives from a glass's
 * dispersion formula, chosen by its PolyType among four codes. IndexSquared builds n² from the
 * line's precomputed powers and a coefficient accessor, so the same formulas serve a stored
 * GlassRecord and the main window's current row, whose coefficients may be Null. Terms adds dN/dλ
 * and d²N/dλ² for the derivative functions. An unknown code is reported and yields 0. Built on
 * these are the Abbe number, the relative partial dispersion and the doublet's relative focal
 * length, which pairs the partner glass with the current row.
 */
#include "catalogue/Dispersion.h"
#include <cmath>
#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "platform/db/DataControl.h"
#include "catalogue/Reporting.h"
#include "platform/runtime/CheckedMath.h"

namespace orv {

namespace {

// A result that left the range of doubles is an overflow.
template <class... Values>
void RaiseUnlessFinite(Values... values) {
    // Any NaN or infinite argument raises Overflow.
    if (!(std::isfinite(values) && ...)) RuntimeError::Raise(err::Overflow);
}

// n² by the formula; coef(k) gives the coefficient of column Ck (k from 1).
template <class Coef>
double IndexSquared(FormulaCode code, const SpectralLine& line, Coef&& coef) {
    // From the derivatives in Terms, Pow[1] is λ² and Pow[k] for k from 2 is λ to the power
    // -(2k-2), so Pow[6] is λ⁻¹⁰.
    const auto& p = line.Pow;
    double n2 = 0.0;
    switch (code) {
        case FormulaCode::Sel: {
            const double l2 = line.LambdaSq;
            // Each Sellmeier term is Ck·λ²/(λ² - C(k+3)); CheckedDivide raises when λ² equals one
            // of C4 to C6.
            n2 = 1.0 + CheckedDivide(coef(1) * l2, l2 - coef(4)) +
                 CheckedDivide(coef(2) * l2, l2 - coef(5)) +
                 CheckedDivide(coef(3) * l2, l2 - coef(6));
            break;
        }
        case FormulaCode::Sch:
            n2 = coef(1) + coef(2) * p[1] + coef(3) * p[2] + coef(4) * p[3] + coef(5) * p[4] +
                 coef(6) * p[5];
            break;
        case FormulaCode::Scx: {
            const double w = p[1];
            // This is C6 + C7·λ² + C8·λ⁴ + C9·λ⁶ + C10·λ⁸ in nested form.
            const double positive = coef(6) + coef(7) * w + w * w * (coef(8) + w * (coef(9) + w * coef(10)));
            n2 = coef(1) * p[6] + coef(2) * p[5] + coef(3) * p[4] + coef(4) * p[3] + coef(5) * p[2] +
                 positive;
            break;
        }
        case FormulaCode::Cau:
            n2 = coef(1) + coef(2) * p[2] + coef(3) * p[3];
            break;
        // An unknown code leaves n² at 0; the callers shown filter out Unknown before they get
        // here.
        case FormulaCode::Unknown:
            break;
    }
    RaiseUnlessFinite(n2);
    return n2;
}

// N = n², N' = dN/dλ and N'' = d²N/dλ² (λ in µm) of a record's formula, without clamp.
// The callers check that what they use is finite.
struct IndexSquaredTerms {
    double N = 0.0;
    double N1 = 0.0;
    double N2 = 0.0;
};

IndexSquaredTerms Terms(FormulaCode code, const GlassRecord& glass, const SpectralLine& line) {
    const auto& c = glass.C;  // c[k-1] is the coefficient of column Ck
    const auto& p = line.Pow;
    // Wave divided by 1000 gives λ in µm, the unit the derivative formulas use.
    const double l = line.Wave / 1000.0;
    const double il = 1.0 / l;
    IndexSquaredTerms t;
    switch (code) {
        case FormulaCode::Sel: {
            const double l2 = line.LambdaSq;
            t.N = 1.0;
            for (int k = 0; k < 3; ++k) {
                // a is 1/(λ² - C(k+4)), and the N1 and N2 lines are the first and second
                // λ-derivatives of Ck·λ²·a.
                const double a = CheckedDivide(1.0, l2 - c[k + 3]);
                t.N += c[k] * l2 * a;
                t.N1 += 2.0 * c[k] * (l * a - l * l2 * a * a);
                t.N2 += 2.0 * c[k] * (a - 5.0 * l2 * a * a + 4.0 * l2 * l2 * a * a * a);
            }
            break;
        }
        case FormulaCode::Sch:
            t.N = c[0] + c[1] * p[1] + c[2] * p[2] + c[3] * p[3] + c[4] * p[4] + c[5] * p[5];
            // Each λ⁻²ᵐ term differentiates to -2m·λ⁻¹·λ⁻²ᵐ, which is why each coefficient meets
            // il times its power.
            t.N1 = 2.0 * c[1] * l - 2.0 * c[2] * il * p[2] - 4.0 * c[3] * il * p[3] -
                   6.0 * c[4] * il * p[4] - 8.0 * c[5] * il * p[5];
            t.N2 = 2.0 * c[1] + 6.0 * c[2] * p[3] + 20.0 * c[3] * p[4] + 42.0 * c[4] * p[5] +
                   72.0 * c[5] * p[6];
            break;
        case FormulaCode::Scx: {
            // C1 multiplies λ⁻¹⁰ ... C5 λ⁻², C6 is constant, C7 ... C10 multiply λ² ... λ⁸.
            const double w = p[1];
            const double ip12 = p[6] * p[2];  // λ⁻¹²
            t.N = c[0] * p[6] + c[1] * p[5] + c[2] * p[4] + c[3] * p[3] + c[4] * p[2] + c[5] +
                  c[6] * w + c[7] * w * w + c[8] * w * w * w + c[9] * w * w * w * w;
            t.N1 = il * (-10.0 * c[0] * p[6] - 8.0 * c[1] * p[5] - 6.0 * c[2] * p[4] -
                         4.0 * c[3] * p[3] - 2.0 * c[4] * p[2] + 2.0 * c[6] * w +
                         4.0 * c[7] * w * w + 6.0 * c[8] * w * w * w + 8.0 * c[9] * w * w * w * w);
            // The second derivative of C1·λ⁻¹⁰ is 110·C1·λ⁻¹², and ip12 supplies that power.
            t.N2 = 110.0 * c[0] * ip12 + 72.0 * c[1] * p[6] + 42.0 * c[2] * p[5] +
                   20.0 * c[3] * p[4] + 6.0 * c[4] * p[3] + 2.0 * c[6] + 12.0 * c[7] * w +
                   30.0 * c[8] * w * w + 56.0 * c[9] * w * w * w;
            break;
        }
        case FormulaCode::Cau:
            t.N = c[0] + c[1] * p[2] + c[2] * p[3];
            t.N1 = -2.0 * c[1] * il * p[2] - 4.0 * c[2] * il * p[3];
            t.N2 = 6.0 * c[1] * p[3] + 20.0 * c[2] * p[4];
            break;
        case FormulaCode::Unknown:
            break;
    }
    return t;
}

double Index(const SpectralLine& line, const GlassRecord& glass) {
    const FormulaCode code = ParseFormulaCode(glass.PolyType);
    if (code == FormulaCode::Unknown) {
        // The message carries the glass's name and maker ahead of the text.
        ReportUnknownFormula(glass,
                                glass.GlassName + " " + glass.Source + "Not yet implemented");
        return 0.0;
    }
    double n2 = IndexSquared(code, line, [&glass](int k) { return glass.C[k - 1]; });
    // Values of n² below 1 are clamped, so the index is never below 1; the row variant instead
    // uses CheckedSqrt without a clamp.
    if (n2 < 1.0) n2 = 1.0;
    return std::sqrt(n2);
}

// Abbe number (n Mid - 1)/(n Short - n Long) with a zero denominator raising error 11.
double CheckedAbbe(double nMid, double nShort, double nLong) {
    return CheckedDivide(nMid - 1.0, nShort - nLong);
}

}  // namespace

FormulaCode ParseFormulaCode(std::string_view polyType) {
    if (polyType == "Sel") return FormulaCode::Sel;
    if (polyType == "Sch") return FormulaCode::Sch;
    if (polyType == "Scx") return FormulaCode::Scx;
    if (polyType == "Cau") return FormulaCode::Cau;
    return FormulaCode::Unknown;
}

double RefractiveIndex(const SpectralLine& line, const GlassRecord& glass) {
    return Index(line, glass);
}

double RefractiveIndexFromRow(const SpectralLine& line, const RowFormula& row) {
    const FormulaCode code = ParseFormulaCode(row.PolyType);
    if (code == FormulaCode::Unknown) {
        ReportEvaluationMessage(std::string(), "not yet implemented");
        return 0.0;
    }
    const double n2 = IndexSquared(code, line, [&row](int k) {
        const std::optional<double>& value = row.C[static_cast<std::size_t>(k - 1)];
        // Only the coefficients the formula reads must be present: Sel reads C1 to C6 and Cau C1
        // to C3.
        if (!value) throw RuntimeError(InvalidUseOfNull, "Invalid use of Null");
        return *value;
    });
    return CheckedSqrt(n2);
}

double RefractiveIndexFromRow(const SpectralLine& line) {
    const CatalogueState& state = TheCatalogueState();
    // An installed currentRow reader takes precedence over reading data1's record set.
    if (state.currentRow) return RefractiveIndexFromRow(line, state.currentRow());
    return RefractiveIndexFromRow(line, ReadRowFormula(SelectionControl().GetRecordset()));
}

double IndexFirstDerivative(const GlassRecord& glass, const SpectralLine& line) {
    const FormulaCode code = ParseFormulaCode(glass.PolyType);
    if (code == FormulaCode::Unknown) {
        ReportUnknownFormula(glass, "Not yet implemented");
        return 0.0;
    }
    const IndexSquaredTerms t = Terms(code, glass, line);
    RaiseUnlessFinite(t.N, t.N1);
    // By the chain rule, dn/dλ = N′ / (2√N).
    return CheckedDivide(t.N1, 2.0 * CheckedSqrt(t.N));
}

double IndexSecondDerivative(const GlassRecord& glass, const SpectralLine& line) {
    const FormulaCode code = ParseFormulaCode(glass.PolyType);
    if (code == FormulaCode::Unknown) {
        ReportUnknownFormula(glass, "not yet implemented");
        return 0.0;
    }
    const IndexSquaredTerms t = Terms(code, glass, line);
    RaiseUnlessFinite(t.N, t.N1, t.N2);
    const double rootN = CheckedSqrt(t.N);
    const double rootN3 = CheckedSqrt(t.N * t.N * t.N);
    // This is d²n/dλ² = -N′² / (4·N^(3/2)) + N″ / (2√N).
    return -CheckedDivide(t.N1 * t.N1, 4.0 * rootN3) + CheckedDivide(t.N2, 2.0 * rootN);
}

double AbbeNumberAtAnalysis(const GlassRecord& glass) {
    ReportOncePerGlass scope;
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    const double nMid = Index(a.Mid, glass);
    const double nLong = Index(a.Long, glass);
    const double nShort = Index(a.Short, glass);
    const double d = nShort - nLong;
    // A zero denominator returns 1.0 here, whereas CheckedAbbe raises in that case.
    if (d == 0.0) return 1.0;
    return (nMid - 1.0) / d;
}

double RelativePartialDispersion(const GlassRecord& glass, const SpectralLine& lineA,
                                 const SpectralLine& lineB, const SpectralLine& lineShort,
                                 const SpectralLine& lineLong) {
    ReportOncePerGlass scope;
    const double nShort = Index(lineShort, glass);
    const double nLong = Index(lineLong, glass);
    const double d = nShort - nLong;
    // nA and nB are evaluated only after the denominator has been found non-zero.
    if (d == 0.0) return 1.0;
    const double nA = Index(lineA, glass);
    const double nB = Index(lineB, glass);
    return (nA - nB) / d;
}

float DoubletRelativeFocalLength(const SpectralLine& line) {
    ReportOncePerGlass scope;
    const CatalogueState& state = TheCatalogueState();
    const AnalysisWavelengths& a = state.analysis;
    const GlassRecord& other = state.otherGlass;

    const double nO = Index(line, other);
    const double nOMid = Index(a.Mid, other);
    const double nOLong = Index(a.Long, other);
    const double nOShort = Index(a.Short, other);
    const double vO = CheckedAbbe(nOMid, nOShort, nOLong);

    const double nR = RefractiveIndexFromRow(line);
    const double nRMid = RefractiveIndexFromRow(a.Mid);
    const double nRLong = RefractiveIndexFromRow(a.Long);
    const double nRShort = RefractiveIndexFromRow(a.Short);
    const double vR = CheckedAbbe(nRMid, nRShort, nRLong);

    // Two glasses of equal dispersion make no doublet: the split below would divide by zero.
    if (vO == vR) return 0.9f;

    const double k = state.doubletPower;
    const double targetV = state.doubletV;
    double kO = 0.0;
    // Without a target Abbe number, the powers split as in a plain achromat. K = 1, vO = 64 and vR
    // = 36 give kO = 64/28 ≈ 2.29 and kR ≈ -1.29.
    if (targetV == 0.0) {
        kO = k * vO / (vO - vR);
    } else {
        // A target Abbe number scales the partner's share by (targetV - vR) / targetV.
        kO = k * ((targetV - vR) / targetV) * vO / (vO - vR);
    }
    const double kR = k - kO;

    // Each element's power is carried to the given line by (n - 1) / (nMid - 1), so at Mid cO + cR
    // equals K and the result is 1.
    const double cO = CheckedDivide((nO - 1.0) * kO, nOMid - 1.0);
    const double cR = CheckedDivide((nR - 1.0) * kR, nRMid - 1.0);
    // The total power K divided by the power at the line gives the focal length at the line
    // relative to that at Mid.
    return static_cast<float>(CheckedDivide(kO + kR, cO + cR));
}

}  // namespace orv
