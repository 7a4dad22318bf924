#pragma once
// Shared set-up of the catalogue tests: a fresh catalogue state with its line tables built, and
// glass records with known formulas.
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>
#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "catalogue/SpectralLines.h"

namespace orv::test {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        BuildLineTables();
        TheCatalogueState().messageSink = [this](const std::string& text) { messages.push_back(text); };
    }
    void TearDown() override { ResetCatalogue(); }

    std::vector<std::string> messages;
};

inline GlassRecord MakeGlass(const std::string& name, const std::string& source,
                             const std::string& code, std::initializer_list<double> coefficients) {
    GlassRecord glass;
    glass.GlassName = name;
    glass.Source = source;
    glass.PolyType = code;
    int k = 0;
    for (double c : coefficients) glass.C[k++] = c;
    return glass;
}

// Published three-term Sellmeier coefficients B1, B2, B3, C1, C2, C3 of the maker's catalogue.
inline GlassRecord NBK7() {
    return MakeGlass("N-BK7", "SCHOTT", "Sel",
                     {1.03961212, 0.231792344, 1.01046945, 0.00600069867, 0.0200179144, 103.560653});
}
inline GlassRecord K7() {
    return MakeGlass("K7", "SCHOTT", "Sel",
                     {1.1273555, 0.124412303, 0.827100531, 0.00720341707, 0.0269835916, 100.384588});
}
inline GlassRecord F2() {
    return MakeGlass("F2", "SCHOTT", "Sel",
                     {1.34533359, 0.209073176, 0.937357162, 0.00997743871, 0.0470450767, 111.886764});
}

// The row form of a record's formula, every coefficient C1 to C10 present.
inline RowFormula RowOf(const GlassRecord& glass) {
    RowFormula row;
    row.PolyType = glass.PolyType;
    for (int k = 0; k < 10; ++k) row.C[k] = glass.C[k];
    return row;
}

// The error number that call raises, or 0 when it raises none.
template <class Call>
int ErrorNumberOf(Call&& call) {
    try {
        call();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

}  // namespace orv::test
