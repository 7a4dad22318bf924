/*
 * Checks a GlassData row against its own dispersion formula without going through the program's
 * engine. FormulaIndex turns a formula code and ten coefficients into a refractive index at one
 * wavelength. FormulaDisagreements reads the row's code and C1 .. C10 through the dump's column
 * positions and evaluates the index at eight spectral lines. It then compares the printed indices,
 * dispersions, partial dispersions and glass code with what the formula gives, one readable text
 * per mismatch.
 */
#include "tests/data/GlassConsistency.h"

#include <cmath>
#include <cstdio>

namespace orv::fixtures {

namespace {

// Line wavelengths in nm.
constexpr double kC = 656.2725, kCp = 643.8469, kd = 587.5618, ke = 546.074;
// The primed F' and C' lines serve ne and Ve, the s line serves PCs, and the others serve nd, Vd,
// PdC and PgF.
constexpr double kF = 486.1327, kFp = 479.9914, kg = 435.8343, ks = 852.11;

// Integers are widened to double. Null and text give NaN, which fails every check below because
// each check is written as !(difference <= tolerance).
double Number(const CatalogueValue& v) {
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<long long>(&v))
        return static_cast<double>(*i);
    return NAN;
}

// Empty for Null or a number, so an absent PolyType reaches FormulaIndex as an unknown code.
std::string Text(const CatalogueValue& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

std::string Describe(const char* what, double printed, double formula) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s: catalogue %.6f, formula %.6f", what, printed, formula);
    return buf;
}

}  // namespace

// Every code builds n squared in powers of the wavelength in micrometres, and the root is taken
// once at the end; c must hold ten values because Scx reads C10.
std::optional<double> FormulaIndex(const std::string& code, const std::vector<double>& c, double nm) {
    const double um = nm * 1e-3;
    const double l2 = um * um;
    double nn;
    // Sellmeier form: C1 .. C3 are the numerators, and C4 .. C6 are subtracted from lambda
    // squared.
    if (code == "Sel") {
        nn = 1.0;
        for (int k = 0; k < 3; ++k)
            nn += c[k] * l2 / (l2 - c[k + 3]);
    } else if (code == "Sch") {
        // Schott form: k = 2 .. 5 multiply lambda to the powers -2, -4, -6 and -8.
        nn = c[0] + c[1] * l2;
        for (int k = 2; k < 6; ++k)
            nn += c[k] * std::pow(um, -2.0 * (k - 1));
    } else if (code == "Scx") {
        // C1 .. C5 multiply the powers -10 .. -2 of the wavelength, C6 is constant, C7 .. C10
        // multiply the powers 2 .. 8.
        nn = 0.0;
        for (int k = 0; k < 10; ++k)
            nn += c[k] * std::pow(um, 2.0 * (k - 5));
    } else if (code == "Cau") {
        // Cauchy form, which uses only C1 .. C3.
        nn = c[0] + c[1] / l2 + c[2] / (l2 * l2);
    } else {
        return std::nullopt;
    }
    return std::sqrt(nn);
}

std::vector<std::string> FormulaDisagreements(const TableDump& dump, const std::vector<CatalogueValue>& row) {
    std::vector<std::string> problems;
    auto value = [&](const char* column) { return Number(row[dump.Column(column)]); };
    const std::string code = Text(row[dump.Column("PolyType")]);
    std::vector<double> c(10, 0.0);
    // C1 .. C6 must be present. A Null C7 .. C10 counts as 0, and only Scx reads those.
    for (int k = 0; k < 10; ++k) {
        // By appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "C" + std::string&&.
        const std::string column = std::string("C").append(std::to_string(k + 1));
        const double v = Number(row[dump.Column(column)]);
        if (!std::isnan(v))
            c[k] = v;
        else if (k < 6)
            problems.push_back(column + " is missing");
    }
    auto n = [&](double nm) { return FormulaIndex(code, c, nm); };
    // The code is tested once at the d line; FormulaIndex fails only on the code, so the
    // dereferences below are sound.
    if (!n(kd)) {
        problems.push_back("unknown formula code \"" + code + "\"");
        return problems;
    }
    const double nC = *n(kC), nCp = *n(kCp), nd = *n(kd), ne = *n(ke), nF = *n(kF), nFp = *n(kFp), ng = *n(kg), ns = *n(ks);
    const double catNd = value("nd"), catVd = value("Vd"), catNe = value("ne"), catVe = value("Ve");
    const double catPdC = value("PdC");
    const double tol = 5e-5;
    auto within = [&](const char* what, double printed, double formula, double tolerance) {
        if (!(std::abs(printed - formula) <= tolerance))
            problems.push_back(Describe(what, printed, formula));
    };
    within("nd", catNd, nd, tol);
    within("ne", catNe, ne, tol);
    // The F and C indices that the printed nd, Vd and PdC stand for.
    const double catFC = (catNd - 1) / catVd;
    // Vd = (nd - 1)/(nF - nC) gives catFC, and PdC = (nd - nC)/(nF - nC) gives nC. For example, nd
    // 1.5168 and Vd 64.17 make catFC about 0.008054.
    const double catC = catNd - catPdC * catFC;
    within("nC", catC, nC, tol);
    within("nF", catC + catFC, nF, tol);
    within("nF-nC", value("nF_nC"), nF - nC, tol);
    within("nF'-nC'", value("nFd_nCd"), nFp - nCp, tol);
    // Ve is defined on the F' and C' lines, so (ne - 1)/Ve must equal nF' - nC'.
    within("(ne-1)/Ve", (catNe - 1) / catVe, nFp - nCp, tol);
    within("PCs", value("PCs"), (nC - ns) / (nF - nC), 1e-3);
    within("PdC", catPdC, (nd - nC) / (nF - nC), 1e-3);
    within("PgF", value("PgF"), (ng - nF) / (nF - nC), 1e-3);
    // Six digits (leading zeros not stored): the first three decimals of nd - 1, then ten times Vd,
    // each rounded and kept to three digits (nd 2.0052 gives 005, Vd 106.2 gives 062).
    const double glassCode = value("GlassCode");
    // For example, 517642 splits into codeN 517 and codeV 642.
    const double codeN = std::floor(glassCode / 1000), codeV = glassCode - codeN * 1000;
    // Values below 999.5 pass unchanged; 1005.2 becomes 5.2.
    auto threeDigits = [](double x) { return x >= 999.5 ? x - 1000 * std::floor((x + 0.5) / 1000) : x; };
    // A code outside six digits fails outright. Otherwise each half may be off by up to one half,
    // which accepts either rounding.
    if (!(glassCode >= 0 && glassCode <= 999999) || std::abs(codeN - threeDigits((catNd - 1) * 1000)) > 0.5 + 1e-9 ||
        std::abs(codeV - threeDigits(catVd * 10)) > 0.5 + 1e-9)
        problems.push_back(Describe("glass code against nd and Vd", glassCode, catNd * 1000 + catVd));
    return problems;
}

}  // namespace orv::fixtures
