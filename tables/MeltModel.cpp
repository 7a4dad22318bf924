/*
 * Evaluates the four dispersion formulas and builds the two melt operations on the melt line. Each
 * evaluator and each melt operation returns 0 at once while an error is pending; otherwise it runs
 * its body through Trapped, so a RuntimeError is recorded under that entry's name and becomes 0.
 * FormMeltLine calls CalcIndexAtWav nine times and checks for a pending error only after all of
 * them. The melt operations open a MeltMessageScope, whose depth and shown texts live in the
 * tables state, so a warning repeated across those evaluations appears once.
 */
#include "tables/MeltModel.h"

#include <cmath>
#include <string>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/CheckedMath.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "services/core/ShellPort.h"
#include "tables/TablesState.h"

namespace orv {

namespace {

void ExtrapolationWarning() {
    const std::string lb = TablesLineBreak();
    ShowMeltMessage("Refractive index < 1" + lb + "is your wavelength selection forcing extrapolation" + lb +
                        "in the dispersion equations?",
                    true);
}

void CauchyWarning() {
    ShowMeltMessage("Refractive index <= 0\r\nis your wavelength selection forcing extrapolation\r\n"
                    "in the dispersion equations?",
                    true);
}

// Runs body, trapping a run-time error: it is recorded under the procedure's name (unless one is
// pending already) and the result is 0. Without a recorder the error goes on to the caller.
template <class Body>
float Trapped(const char* procedure, Body&& body) {
    try {
        return body();
    } catch (const RuntimeError& e) {
        // A false result means no recorder took the error, and throw; passes the same RuntimeError
        // on to the caller.
        if (!TablesRecordError(procedure, e.Number(), e.Description())) throw;
        return 0.0f;
    }
}

// The index from n² for the formulas whose n² must reach 1.
float RootAtLeastOne(double n2) {
    CheckedFinite(n2);
    // An n² of exactly 1 gives index 1 with no warning; only an n² below 1 warns.
    if (n2 >= 1.0) return CSng(std::sqrt(n2));
    ExtrapolationWarning();
    return 1.0f;
}

// λ in µm rounded to single, as the Schott formulas take it, and its square in double.
double SingleLambdaSquared(float nm) {
    // The µm value is narrowed to float before squaring, so 587.6 nm becomes the float nearest
    // 0.5876. Sellmeier and Cauchy square the unrounded double instead.
    const double lambda = static_cast<float>(static_cast<double>(nm) * 0.001);
    return lambda * lambda;
}

double C(const GlassRecord& glass, int k) { return glass.C[static_cast<std::size_t>(k - 1)]; }

// The slope and intercept of the melt line for wavelengths a, b and l.
struct MeltLine {
    double m = 0.0;
    double c = 0.0;
};

// Evaluates K7, F2 and the glass at a, then b, then l (nine evaluations in that order) and forms
// the line. False when an evaluation left an error pending; a zero divisor raises error 11.
bool FormMeltLine(const GlassRecord& glass, float a, float b, float l, MeltLine& line) {
    const CatalogueState& cat = TheCatalogueState();
    const GlassRecord& k7 = cat.referenceGlasses[0];
    const GlassRecord& f2 = cat.referenceGlasses[1];
    const float waves[3] = {a, b, l};
    float k[3], f[3], g[3];
    for (int i = 0; i < 3; ++i) {
        k[i] = CalcIndexAtWav(k7, waves[i]);
        f[i] = CalcIndexAtWav(f2, waves[i]);
        g[i] = CalcIndexAtWav(glass, waves[i]);
    }
    if (TablesErrorPending()) return false;
    // P = (Xa - Xl)/(Xa - Xb) and V = (Xl - 1)/(Xa - Xb) of each glass.
    auto pv = [](const float x[3], double& p, double& v) {
        const double d = static_cast<double>(x[0]) - x[1];
        p = CheckedDivide(static_cast<double>(x[0]) - x[2], d);
        v = CheckedDivide(static_cast<double>(x[2]) - 1.0, d);
    };
    double pK, vK, pF, vF, pG, vG;
    pv(k, pK, vK);
    pv(f, pF, vF);
    pv(g, pG, vG);
    // m is the slope of the normal line through K7 and F2 in the P:V plane, and c places a line of
    // that slope through the glass's point, so P = m·V + c. Equal V of K7 and F2 make the divisor
    // zero.
    line.m = CheckedDivide(pK - pF, vK - vF);
    line.c = CheckedFinite(pG - line.m * vG);
    return true;
}

}  // namespace

void ShowMeltMessage(const std::string& text, bool warning) {
    TablesState& t = TheTablesState();
    // Outside any scope every message is shown. Inside one, insert reports false for a text
    // already in the set, and that repeat is dropped.
    if (t.meltScopeDepth > 0 && !t.meltMessagesShown.insert(text).second) return;
    TheShellPort().Message(text, warning);
}

MeltMessageScope::MeltMessageScope() { ++TheTablesState().meltScopeDepth; }

MeltMessageScope::~MeltMessageScope() {
    TablesState& t = TheTablesState();
    // Only the end of the outermost scope clears the set, and the clamp keeps the depth from going
    // below 0.
    if (--t.meltScopeDepth <= 0) {
        t.meltScopeDepth = 0;
        t.meltMessagesShown.clear();
    }
}

float CalcSellmeierIndex(const GlassRecord& glass, float nm) {
    if (TablesErrorPending()) return 0.0f;
    return Trapped("CalcSellmeierIndex", [&] {
        const double lambda = static_cast<double>(nm) * 0.001;
        const double L = lambda * lambda;
        // n² = 1 + Σ Bi·L/(L − Ci), with L = λ² in µm², B1..B3 held in C1..C3 and the formula's
        // C1..C3 held in C4..C6. At 500 nm, L = 0.25.
        const double n2 = 1.0 + CheckedDivide(C(glass, 1) * L, L - C(glass, 4)) +
                          CheckedDivide(C(glass, 2) * L, L - C(glass, 5)) +
                          CheckedDivide(C(glass, 3) * L, L - C(glass, 6));
        return RootAtLeastOne(n2);
    });
}

float CalcSchottIndex(const GlassRecord& glass, float nm) {
    if (TablesErrorPending()) return 0.0f;
    return Trapped("CalcSchottIndex", [&] {
        const double L = SingleLambdaSquared(nm);
        const double iL = CheckedDivide(1.0, L);
        // n² = A0 + A1·λ² + A2·λ⁻² + A3·λ⁻⁴ + A4·λ⁻⁶ + A5·λ⁻⁸, with A0..A5 held in C1..C6.
        const double n2 = C(glass, 1) + C(glass, 2) * L + C(glass, 3) * iL + C(glass, 4) * iL * iL +
                          C(glass, 5) * iL * iL * iL + C(glass, 6) * iL * iL * iL * iL;
        return RootAtLeastOne(n2);
    });
}

float CalcSchottExtIndex(const GlassRecord& glass, float nm) {
    if (TablesErrorPending()) return 0.0f;
    return Trapped("CalcSchottExtIndex", [&] {
        const double L = SingleLambdaSquared(nm);
        const double iL = CheckedDivide(1.0, L);
        // C6 is the constant term, C7..C10 multiply λ² to λ⁸, and C5 down to C1 multiply λ⁻² to
        // λ⁻¹⁰.
        const double n2 = C(glass, 6) + C(glass, 7) * L + C(glass, 8) * L * L + C(glass, 9) * L * L * L +
                          C(glass, 10) * L * L * L * L + C(glass, 5) * iL + C(glass, 4) * iL * iL +
                          C(glass, 3) * iL * iL * iL + C(glass, 2) * iL * iL * iL * iL +
                          C(glass, 1) * iL * iL * iL * iL * iL;
        return RootAtLeastOne(n2);
    });
}

float CalcCauchyIndex(const GlassRecord& glass, float nm) {
    if (TablesErrorPending()) return 0.0f;
    return Trapped("CalcCauchyIndex", [&] {
        const double lambda = static_cast<double>(nm) * 0.001;
        const double iL = CheckedDivide(1.0, lambda * lambda);
        // The sum A0 + A1/λ² + A2/λ⁴ is taken as n², and its square root as the index.
        const double n2 = CheckedFinite(C(glass, 1) + C(glass, 2) * iL + C(glass, 3) * iL * iL);
        // An index between 0 and 1 passes without a warning.
        if (n2 > 0.0) return CSng(std::sqrt(n2));
        CauchyWarning();
        return 1.0f;
    });
}

float CalcIndexAtWav(const GlassRecord& glass, float nm) {
    if (TablesErrorPending()) return 0.0f;
    return Trapped("CalcIndexAtWav", [&] {
        const std::string& code = glass.PolyType;
        // Codes are compared exactly. Each evaluator's own Trapped catches its errors first, so
        // they are recorded under the evaluator's name rather than CalcIndexAtWav.
        if (code == "Sch") return CalcSchottIndex(glass, nm);
        if (code == "Sel") return CalcSellmeierIndex(glass, nm);
        if (code == "Scx") return CalcSchottExtIndex(glass, nm);
        if (code == "Cau") return CalcCauchyIndex(glass, nm);
        ShowMeltMessage("not yet implemented" + code, false);
        return 0.0f;
    });
}

float MeltIndexAtWavelength(const GlassRecord& glass, const MeltData& melt, float nm) {
    if (TablesErrorPending()) return 0.0f;
    MeltMessageScope scope;
    return Trapped("MeltIndexAtWavelength", [&] {
        MeltLine line;
        if (!FormMeltLine(glass, melt.Wave[1], melt.Wave[2], nm, line)) return 0.0f;
        const double i1 = melt.Index[1];
        const double i2 = melt.Index[2];
        // The index is (I1 + m + (I2 − I1)·c) / (1 + m), with the line formed from Wave(1),
        // Wave(2) and nm. For example, I1 1.5, I2 1.51, m 0 and c 0.5 give 1.505.
        return CSng(CheckedDivide(i1 + line.m + (i2 - i1) * line.c, 1.0 + line.m));
    });
}

void MeltIndicesFromNV(const GlassRecord& glass, MeltData& melt) {
    if (TablesErrorPending()) return;
    MeltMessageScope scope;
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    const float shortWave = static_cast<float>(a.Short.Wave);
    const float longWave = static_cast<float>(a.Long.Wave);
    const float midWave = static_cast<float>(a.Mid.Wave);
    float index1 = 0.0f;
    float index2 = 0.0f;
    bool formed = false;
    // Trapped's result is not used. formed tells whether the body reached its end, so a trapped or
    // pending error leaves Index unchanged.
    Trapped("MeltIndicesFromNV", [&] {
        MeltLine line;
        if (!FormMeltLine(glass, shortWave, longWave, midWave, line)) return 0.0f;
        const double n = melt.MeltN;
        const double v = melt.MeltV;
        // The line is formed with a at Short, b at Long and l at Mid, and I1 − I2 comes out as (n
        // − 1)/V. For example, n 1.5, V 50, m 0 and c 0.5 give I1 = 1.5 + 0.5·0.5/50 = 1.505 and
        // I2 = 1.495.
        index1 = CSng(n + (n - 1.0) * CheckedDivide(v * line.m + line.c, v));
        index2 = CSng(static_cast<double>(index1) - CheckedDivide(n - 1.0, v));
        formed = true;
        return 0.0f;
    });
    if (!formed) return;
    melt.Index[1] = index1;
    melt.Index[2] = index2;
}

}  // namespace orv
