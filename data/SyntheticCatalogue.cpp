// Synthetic catalogues for benchmarks: plausible glasses generated from a seed.
#include "data/CatalogueBuilder.h"
#include "catalogue/schema/CatalogueSchema.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

namespace orv {

namespace {

// Wavelengths in nm of the lines that define the catalogue values.
constexpr double kLineC = 656.2725, kLineCp = 643.8469, kLined = 587.5618, kLinee = 546.074;
constexpr double kLineF = 486.1327, kLineFp = 479.9914, kLineg = 435.8343, kLines = 852.11;

// The dispersion formulas a generated glass may use. FormulaCode gives the text stored in
// PolyType.
enum class Formula { Sel, Sch, Scx, Cau };

struct Glass {
    Formula formula;
    std::array<double, 10> c{};  // C1 .. C10
};

// Returns the refractive index at a wavelength in nm. w is the squared wavelength in micrometres
// (587.5618 nm gives w ≈ 0.34523); each formula yields n², whose square root is returned.
double IndexAt(const Glass& g, double nm) {
    const double w = (nm / 1000.0) * (nm / 1000.0);
    const auto& c = g.c;
    double n2 = 0;
    switch (g.formula) {
    // Three terms of the form B·w / (w − C), with the B values in c[0..2] and the C values in
    // c[3..5].
    case Formula::Sel: n2 = 1 + c[0] * w / (w - c[3]) + c[1] * w / (w - c[4]) + c[2] * w / (w - c[5]); break;
    case Formula::Sch: n2 = c[0] + c[1] * w + c[2] / w + c[3] / (w * w) + c[4] / (w * w * w) + c[5] / (w * w * w * w); break;
    case Formula::Scx: {
        double series = 0;
        // In the extended order, c[0..4] multiply w^-5 up to w^-1, and c[5..9] multiply w^0 up to
        // w^4.
        for (int k = 0; k < 5; ++k)
            series += c[k] * std::pow(w, k - 5);
        for (int k = 5; k < 10; ++k)
            series += c[k] * std::pow(w, k - 5);
        n2 = series;
        break;
    }
    case Formula::Cau: n2 = c[0] + c[1] / w + c[2] / (w * w); break;
    }
    return std::sqrt(n2);
}

const char* FormulaCode(Formula f) {
    switch (f) {
    case Formula::Sel: return "Sel";
    case Formula::Sch: return "Sch";
    case Formula::Scx: return "Scx";
    case Formula::Cau: return "Cau";
    }
    return "";
}

// Published Sellmeier terms of a few maker glasses, the starting points of generated glasses.
constexpr std::array<std::array<double, 6>, 10> kSellmeierSeeds{{
    {1.03961212, 0.231792344, 1.01046945, 0.00600069867, 0.0200179144, 103.560653},   // N-BK7
    {1.34533359, 0.209073176, 0.937357162, 0.00997743871, 0.0470450767, 111.886764},  // F2
    {1.77931763, 0.338149866, 2.08734474, 0.0133714182, 0.0617533621, 174.01759},     // N-SF6
    {2.00029547, 0.298926886, 1.80691843, 0.0121426017, 0.0538736236, 156.530829},    // N-LASF9
    {0.971247817, 0.216901417, 0.904651666, 0.00472301995, 0.0153575612, 168.68133},  // N-FK51A
    {1.28834642, 0.132817724, 0.945395373, 0.00779980626, 0.0315631177, 105.965875},  // N-BAK4
    {1.46231905, 0.344399589, 1.15508372, 0.00724270156, 0.0243353131, 85.4686868},   // N-LAK9
    {1.73759695, 0.313747346, 1.89878101, 0.013188707, 0.0623068142, 155.23629},      // N-SF11
    {1.35055424, 0.197575506, 1.09962992, 0.0087628207, 0.0371767201, 90.3866994},    // N-KZFS4
    {1.80984227, 0.15729551, 1.0930019, 0.0101711622, 0.0442431765, 100.687748},      // N-LAF2
}};
// Power-series terms of an older crown (A0 .. A5).
constexpr std::array<double, 6> kSeriesSeed{2.2718929, -0.010108077, 0.010592509, 0.00020816965, -7.6472538e-06, 4.9240991e-07};

// Makes deterministic draws from a Mersenne Twister. Values are formed from its raw output rather
// than through standard distributions, whose results may differ between library implementations,
// so a seed gives the same rows everywhere.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : m_rng(seed) {}

    // Takes the top 24 bits of a 32-bit draw and scales them by 2^-24, so the largest draw gives
    // 16777215/16777216, just under 1.
    double Uniform() { return static_cast<double>(m_rng() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
    double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Returns 0 to n-1, since Uniform stays below 1.
    int Below(int n) { return static_cast<int>(Uniform() * n); }
    bool Chance(double p) { return Uniform() < p; }

    // One draw picks the formula. Below 0.85 gives Sellmeier, 0.85 to 0.92 the power series, 0.92
    // to 0.97 its extended form, and the rest the three-term form: 85, 7, 5 and 3 percent.
    Glass MakeFormula() {
        Glass g;
        const double pick = Uniform();
        if (pick < 0.85) {
            g.formula = Formula::Sel;
            // Each term of a randomly chosen seed row is scaled by its own factor within ±4 %.
            const auto& seed = kSellmeierSeeds[Below(static_cast<int>(kSellmeierSeeds.size()))];
            for (int k = 0; k < 6; ++k)
                g.c[k] = seed[k] * (1 + Between(-0.04, 0.04));
        } else if (pick < 0.97) {
            std::array<double, 6> a = kSeriesSeed;
            a[0] += Between(-0.15, 0.45);
            a[2] *= 1 + Between(-0.2, 1.2);
            if (pick < 0.92) {
                g.formula = Formula::Sch;
                for (int k = 0; k < 6; ++k)
                    g.c[k] = a[k];
            } else {
                // The same series in the extended order, with a small term of its own.
                g.formula = Formula::Scx;
                // Maps the Sch terms onto the extended powers: a5 on w^-4, a4 on w^-3, a3 on w^-2,
                // a2 on w^-1, a0 constant and a1 on w. A fresh small term goes on w^2 and a tiny
                // one on w^-5, and the last two terms are 0.
                g.c = {Between(-2e-9, 2e-9), a[5], a[4], a[3], a[2], a[0], a[1], Between(-1e-4, 1e-4), 0, 0};
            }
        } else {
            g.formula = Formula::Cau;
            const double base = Between(2.1, 2.9);
            // Only three terms are given, and the array's initialization leaves the other seven at
            // 0. The w^-1 term grows with the base value.
            g.c = {base, 0.0135 + (base - 2.1) * Between(0.01, 0.03), Between(-2e-4, 4e-4)};
        }
        return g;
    }

private:
    std::mt19937 m_rng;
};

std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}
// Rounds through text, so the stored double is exactly what the printed digits parse to. For
// example, Rounded(1.516797, 5) gives 1.5168.
double Rounded(double value, int decimals) { return std::stod(Fixed(value, decimals)); }

// Catalogue values of a glass worked out from its own formula, as makers print them.
void SetOpticalValues(CatalogueRow& row, const Glass& g) {
    // The indices at the eight lines come from the unrounded formula. All derived values use
    // these, and only the results are rounded.
    const double nC = IndexAt(g, kLineC), nCp = IndexAt(g, kLineCp), nd = IndexAt(g, kLined);
    const double ne = IndexAt(g, kLinee), nF = IndexAt(g, kLineF), nFp = IndexAt(g, kLineFp);
    const double ng = IndexAt(g, kLineg), ns = IndexAt(g, kLines);
    const double dFC = nF - nC, dFpCp = nFp - nCp;
    // The rounded nd and Vd feed the six-digit code, each part keeping its last three digits. For
    // example, nd 1.62004 and Vd 36.37 give 620 and 364, so the code is 620364.
    const double ndR = Rounded(nd, 5), vdR = Rounded((nd - 1) / dFC, 2);
    // Six digits: the first three decimals of nd - 1, then ten times Vd (each kept to three digits).
    row.Set("GlassCode", std::llround((ndR - 1) * 1000) % 1000 * 1000 + std::llround(vdR * 10) % 1000)
        .Set("nd", ndR)
        .Set("Vd", vdR)
        .Set("ne", Rounded(ne, 5))
        .Set("Ve", Rounded((ne - 1) / dFpCp, 2))
        .Set("nF_nC", Rounded(dFC, 6))
        .Set("nFd_nCd", Rounded(dFpCp, 6))
        .Set("PCs", Rounded((nC - ns) / dFC, 4))
        .Set("PdC", Rounded((nd - nC) / dFC, 4))
        .Set("PgF", Rounded((ng - nF) / dFC, 4))
        .Set("PolyType", std::string(FormulaCode(g.formula)));
    // Scx fills C1 to C10 and the other formulas C1 to C6. For Cau the unused C4 to C6 are written
    // as 0.
    const int used = g.formula == Formula::Scx ? 10 : 6;
    // Names by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "C" + std::string&&.
    for (int k = 0; k < used; ++k)
        row.Set(std::string("C").append(std::to_string(k + 1)), g.formula == Formula::Cau && k >= 3 ? 0.0 : g.c[k]);
}

// Builds a reference glass in Sellmeier form. SetOpticalValues runs first so that its computed nd
// and Vd can be replaced below by the printed ones; Set overwrites those cells in place.
CatalogueRow ReferenceRow(int id, const char* name, const std::array<double, 6>& terms, double nd, double vd, double density) {
    Glass g{Formula::Sel, {}};
    for (int k = 0; k < 6; ++k)
        g.c[k] = terms[k];
    CatalogueRow row;
    row.Set("GlassID", id).Set("GlassName", std::string(name)).Set("SchottName", std::string(name));
    row.Set("Source", std::string("SCHOTT")).Set("S1", std::string("0")).Set("Status", std::string("R"));
    row.Set("StatusECO", 0LL).Set("StatusMold", 0LL).Set("StatusMelt", 0LL);
    SetOpticalValues(row, g);
    // The maker's printed nd and Vd, which the formula reproduces.
    row.Set("nd", nd).Set("Vd", vd).Set("IndexWvMin", 365.0).Set("IndexWvMax", 2325.0).Set("density", density);
    return row;
}

constexpr std::array<const char*, 10> kMakers{"SCHOTT", "OHARA", "HOYA", "HIKARI", "SUMITA", "CDGM", "CHENGDU",
                                              "CORNING", "QUILLMARSH", "[generic]"};

// Every draw happens in a fixed order. A value is drawn even when its column then becomes Null,
// because it is evaluated as an argument before the Null chance. Adding, removing or reordering a
// column therefore changes all later rows for the same seed.
void FillProperties(Generator& gen, CatalogueRow& row, double nd) {
    auto maybe = [&](std::string_view column, double pNull, double value) {
        if (gen.Chance(pNull))
            row.SetNull(column);
        else
            row.Set(column, value);
    };
    auto maybeText = [&](std::string_view column, double pNull, std::string value) {
        if (gen.Chance(pNull))
            row.SetNull(column);
        else
            row.Set(column, std::move(value));
    };
    // Density rises with nd. For example, nd 1.75 gives 2.4 + 0.3 · 7.5 = 4.65, which is shifted
    // by up to ±0.5, held within 2.2 to 6.3 and kept to two decimals.
    row.Set("density", Rounded(std::clamp(2.4 + (nd - 1.45) * 7.5 + gen.Between(-0.5, 0.5), 2.2, 6.3), 2));
    row.Set("IndexWvMin", gen.Chance(0.8) ? 365.0 : 400.0);
    row.Set("IndexWvMax", gen.Chance(0.7) ? 2325.0 : 1014.0);
    maybe("EMod", 0.1, std::round(gen.Between(50, 125)));
    maybe("Poisson", 0.15, Rounded(gen.Between(0.19, 0.31), 3));
    maybe("Torsion", 0.3, Rounded(gen.Between(20, 50), 1));
    maybe("Knoop", 0.1, std::round(gen.Between(330, 760)));
    maybe("a3070", 0.1, Rounded(gen.Between(4.5, 14), 1));
    maybe("a20300", 0.2, Rounded(gen.Between(5.5, 16), 1));
    // Tg is drawn once, so T1013 and T1076 lie above it, by 0 to 25 and by 120 to 220.
    const double tg = std::round(gen.Between(400, 760));
    maybe("Tg", 0.05, tg);
    maybe("T1013", 0.4, tg + std::round(gen.Between(0, 25)));
    maybe("T1076", 0.3, tg + std::round(gen.Between(120, 220)));
    maybe("Cp", 0.4, Rounded(gen.Between(0.4, 0.9), 3));
    maybe("lambda", 0.4, Rounded(gen.Between(0.6, 1.2), 3));
    maybeText("CR", 0.1, std::to_string(1 + gen.Below(4)));
    maybeText("FR", 0.1, std::to_string(gen.Below(6)));
    // By appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "5" + std::string&&.
    maybeText("SR", 0.1, gen.Chance(0.2) ? std::string("5").append(Fixed(1 + gen.Below(3), 0)).append(".3")
                                         : Fixed(gen.Between(1, 4.5), 1));
    maybeText("AR", 0.1, Fixed(gen.Between(1, 4.3), 1));
    maybeText("PR", 0.15, Fixed(gen.Between(1, 4.3), 1));
    maybeText("Bubble", 0.3, std::to_string(gen.Below(4)));
    maybe("Price", 0.2, Rounded(gen.Between(8, 400), 1));
    // Colour code: wavelengths in tens of nm of internal transmittance 0.80 and 0.05.
    const int edge5 = 23 + static_cast<int>((nd - 1.4) * 25) + gen.Below(6);
    // Worked through: nd 1.6 adds 5 to 23, so edge5 is 28 to 33. With edge5 at 30 and edge80 at
    // 35, the code is "35/30".
    const int edge80 = edge5 + 2 + gen.Below(6);
    char cc[16];
    std::snprintf(cc, sizeof cc, "%02d/%02d", edge80, edge5);
    maybeText("CC", 0.05, cc);
    if (gen.Chance(0.05))
        row.Set("Remark", std::string("synthetic glass"));
    if (gen.Chance(0.3)) {
        for (int k = 1; k <= 6; ++k)
            row.Set("TT" + std::to_string(k), Fixed(gen.Between(-2, 6), 1) + ";" + Fixed(gen.Between(-2, 6), 1) + ";" +
                                                  Fixed(gen.Between(-2, 8), 1));
    }
    // Absorption per mm: a steep edge in the ultraviolet and a weak rise in the infrared; no
    // values well below the edge, and the interpolated wavelengths 600, 800, 900 mostly missing.
    if (gen.Chance(0.05))
        return;
    // The edge is edge5 in nm. The ultraviolet term is 0.3 at the edge and falls by a factor e
    // every width nm above it, while the infrared term grows toward 2500 nm.
    const double edge = edge5 * 10.0, width = gen.Between(6, 16), ir = gen.Between(0.0, 0.04);
    for (int nm : AbsorptionWavelengths()) {
        const bool interpolated = nm == 600 || nm == 800 || nm == 900;
        // Wavelengths more than 15 nm below the edge stay unset, so those columns are left out of
        // the row.
        if (nm < edge - 15 || (interpolated && gen.Chance(0.8)))
            continue;
        double k = 0.3 * std::exp(-(nm - edge) / width) + ir * std::exp((nm - 2500.0) / 300.0);
        // Tiny values become exactly 0, and the rest keep six decimals through the text round
        // trip.
        k = k < 1e-5 ? 0.0 : std::stod(Fixed(k, 6));
        row.Set(std::string("T").append(std::to_string(nm)), k);  // appended, as the "C" names
    }
}

}  // namespace

// The two reference rows take GlassID 1 and 2, and the loop starts at 2, so exactly glassCount
// glass rows result. The obsolete rows are drawn after all glasses from the same generator.
CatalogueContent SyntheticCatalogueContent(int glassCount, std::uint32_t seed) {
    if (glassCount < 2 || glassCount > kMaxSyntheticGlasses)
        throw CatalogueBuildError("a synthetic catalogue holds 2 to " + std::to_string(kMaxSyntheticGlasses) +
                                  " glasses, not " + std::to_string(glassCount));
    CatalogueContent content;
    content.glasses.reserve(glassCount);
    content.glasses.push_back(ReferenceRow(1, "K7",
        {1.1273555, 0.124412303, 0.827100531, 0.00720341707, 0.0269835916, 100.384588}, 1.51112, 60.41, 2.53));
    content.glasses.push_back(ReferenceRow(2, "F2",
        {1.34533359, 0.209073176, 0.937357162, 0.00997743871, 0.0470450767, 111.886764}, 1.62004, 36.37, 3.60));

    Generator gen(seed);
    long long id = 2;
    for (int i = 2; i < glassCount; ++i) {
        // Usually the next ID follows; one time in ten the ID jumps by 2 to 4.
        id += gen.Chance(0.1) ? 2 + gen.Below(3) : 1;  // gaps, as left by withdrawn glasses
        const Glass glass = gen.MakeFormula();
        CatalogueRow row;
        char name[32];
        std::snprintf(name, sizeof name, "SYN-%05d", i);
        // About 2 % of glasses are user glasses. They get S1 "8" and are the only ones that can
        // get StatusMelt -1.
        const bool user = gen.Chance(0.02);
        row.Set("GlassID", id).Set("GlassName", std::string(name)).Set("Source", std::string(kMakers[gen.Below(10)]));
        if (gen.Chance(0.5))
            row.Set("SchottName", std::string(name) + "S");
        row.Set("S1", std::string(user ? "8" : "0"));
        // One draw sets the status: 2 % Null, then R below 0.4, A below 0.85 and O above.
        const double status = gen.Uniform();
        if (status < 0.02)
            row.SetNull("Status");
        else
            row.Set("Status", std::string(status < 0.4 ? "R" : status < 0.85 ? "A" : "O"));
        if (gen.Chance(0.03))
            row.SetNull("StatusECO");
        else
            row.Set("StatusECO", gen.Chance(0.6) ? -1LL : 0LL);
        row.Set("StatusMold", gen.Chance(0.1) ? -1LL : 0LL);
        row.Set("StatusMelt", user && gen.Chance(0.3) ? -1LL : 0LL);
        SetOpticalValues(row, glass);
        const CatalogueValue* nd = row.Find("nd");
        // SetOpticalValues has just set nd as a double, so both the lookup and std::get find it.
        FillProperties(gen, row, std::get<double>(*nd));
        content.glasses.push_back(std::move(row));
    }
    // There is one obsolete glass per 40 glasses, plus one: 100 glasses give 3.
    const int obsolete = glassCount / 40 + 1;
    for (int i = 0; i < obsolete; ++i) {
        CatalogueRow row;
        char name[32];
        std::snprintf(name, sizeof name, "OLD-%05d", i + 1);
        const double nd = Rounded(gen.Between(1.45, 1.95), 5);
        // Below(9) leaves the last maker entry out of the obsolete glasses.
        row.Set("XGlassID", i + 1).Set("XGlassName", std::string(name)).Set("XSource", std::string(kMakers[gen.Below(9)]));
        // Xdensity uses the same density line, without its random shift or clamp.
        row.Set("Xnd", nd).Set("XVd", Rounded(gen.Between(20, 85), 2)).Set("Xdensity", Rounded(2.4 + (nd - 1.45) * 7.5, 2));
        content.obsolete.push_back(std::move(row));
    }
    return content;
}

void BuildSyntheticCatalogue(const std::filesystem::path& path, const std::string& password, int glassCount,
                             std::uint32_t seed) {
    BuildCatalogue(path, password, SyntheticCatalogueContent(glassCount, seed));
}

}  // namespace orv
