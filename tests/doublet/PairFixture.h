#pragma once
// A small catalogue for the pair search: N-BK7 as glass A, a second entry with N-BK7's formula
// and coefficients (same Abbe number: skipped), an entry whose first coefficient differs from
// N-BK7's in the last bit (paired), and the flints F2 and SF5; plus a glass of an unknown formula
// code, whose index the engine cannot give. Beside it, glasses that have no Abbe number at the
// default analysis wavelengths, and two whose doublet has no power at the g line.
#include <cmath>
#include <string>

#include "tests/data/CatalogueFixtures.h"

namespace orv::test {

namespace pairglass {
inline constexpr long long K7 = 1;
inline constexpr long long F2 = 2;
inline constexpr long long NBK7 = 3;
inline constexpr long long Twin = 4;
inline constexpr long long Neighbour = 5;
inline constexpr long long SF5 = 7;
inline constexpr long long Unknown = 9;
inline constexpr long long NoDispersion = 12;  // N-BK7 with every coefficient 0: n = 1 everywhere
inline constexpr long long MidIndexOne = 13;   // n = 1 at d and C, above 1 at F
inline constexpr long long LowAtG = 14;        // n² below 1 at g, so n = 1 there
inline constexpr long long LowAtGToo = 15;     // the same with another Abbe number
}  // namespace pairglass

// A copy of N-BK7 with every dispersion coefficient 0, under another name.
inline CatalogueRow NoDispersionGlass() {
    CatalogueRow row = fixtures::CompleteGlass(pairglass::NoDispersion, "N-BK7 COPY", "SCHOTT");
    for (int k = 1; k <= 6; ++k) row.Set("C" + std::to_string(k), 0.0);
    return row;
}

// A Cauchy glass, n² = c1 + c2 / λ² (λ in µm).
inline CatalogueRow CauchyGlass(long long id, const std::string& name, double c1, double c2) {
    return fixtures::CompleteGlass(id, name, "QUILLMARSH")
        .Set("PolyType", std::string("Cau"))
        .Set("C1", c1)
        .Set("C2", c2)
        .Set("C3", 0.0);
}
// n² = 0.5 + 0.12 / λ²: below 1 at d and C (n = 1), 1.008 at F.
inline CatalogueRow MidIndexOneGlass() { return CauchyGlass(pairglass::MidIndexOne, "MID ONE", 0.5, 0.12); }
// n² below 1 at g but above at s, C, d and F: a doublet of the two has no power at g.
inline CatalogueRow LowAtGGlass() { return CauchyGlass(pairglass::LowAtG, "LOW AT G", 2.25, -0.27); }
inline CatalogueRow LowAtGTooGlass() { return CauchyGlass(pairglass::LowAtGToo, "LOW AT G TOO", 2.25, -0.26); }

inline CatalogueContent PairCatalogue(bool withUnknownFormula = true) {
    namespace p = pairglass;
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(p::K7));
    content.glasses.push_back(fixtures::SchottF2(p::F2));
    content.glasses.push_back(fixtures::CompleteGlass(p::NBK7, "N-BK7", "SCHOTT"));
    content.glasses.push_back(fixtures::CompleteGlass(p::Twin, "BK7 TWIN", "HOYA"));
    content.glasses.push_back(
        fixtures::CompleteGlass(p::Neighbour, "BK7 NEIGHBOUR", "OHARA").Set("C1", std::nextafter(1.03961212, 2.0)));
    content.glasses.push_back(fixtures::CompleteGlass(p::SF5, "SF5", "SCHOTT")
                                  .Set("C1", 1.52481889)
                                  .Set("C2", 0.187085527)
                                  .Set("C3", 1.42729015)
                                  .Set("C4", 0.011254756)
                                  .Set("C5", 0.0588995392)
                                  .Set("C6", 129.141675)
                                  .Set("nd", 1.67270)
                                  .Set("Vd", 32.21));
    if (withUnknownFormula)
        content.glasses.push_back(
            fixtures::CompleteGlass(p::Unknown, "ODD FORMULA", "QUILLMARSH").Set("PolyType", std::string("Xyz")));
    return content;
}

}  // namespace orv::test
