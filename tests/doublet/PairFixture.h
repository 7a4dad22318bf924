#pragma once
// A small catalogue for the pair search: N-BK7 as glass A, a second entry with N-BK7's formula
// and coefficients (same Abbe number: skipped), an entry whose first coefficient differs from
// N-BK7's in the last bit (paired), and the flints F2 and SF5; plus a glass of an unknown formula
// code, whose index the engine cannot give.
#include <cmath>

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
}  // namespace pairglass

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
