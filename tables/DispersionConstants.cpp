/*
 * Finds the glass's PolyType in a fixed list of four formulas and builds the table from the
 * matching entry. Each row names a coefficient and its 1-based position in glass.C. Each value is
 * formatted once and put both in its row and in the tab-separated block text.
 */
#include "tables/DispersionConstants.h"

#include <array>
#include <utility>

#include "catalogue/GlassRecord.h"
#include "platform/runtime/Format.h"

namespace orv {

namespace {

// A row: its name and the 1-based number k of its coefficient Ck.
using RowSpec = std::pair<const char*, int>;

struct FormulaSpec {
    const char* code;
    const char* title;
    std::vector<RowSpec> rows;
};

// The Scx rows put A0 and the positive powers first, read from C6 to C10, then the negative powers
// A_1 to A_5, read from C5 down to C1, so the grid order differs from the storage order.
const std::array<FormulaSpec, 4>& Formulas() {
    static const std::array<FormulaSpec, 4> formulas{{
        {"Sel", "Sellmeier Polynomial: ", {{"B1", 1}, {"B2", 2}, {"B3", 3}, {"C1", 4}, {"C2", 5}, {"C3", 6}}},
        {"Sch", "Schott Polynomial: ", {{"A0", 1}, {"A1", 2}, {"A2", 3}, {"A3", 4}, {"A4", 5}, {"A5", 6}}},
        {"Scx",
         "Schott Ext Polynomial: ",
         {{"A0", 6},
          {"A+1", 7},
          {"A+2", 8},
          {"A+3", 9},
          {"A+4", 10},
          {"A_1", 5},
          {"A_2", 4},
          {"A_3", 3},
          {"A_4", 2},
          {"A_5", 1}}},
        {"Cau", "Cauchy Polynomial: ", {{"A0", 1}, {"A1", 2}, {"A2", 3}}},
    }};
    return formulas;
}

}  // namespace

DispersionConstants DispersionConstantsOf(const GlassRecord& glass) {
    DispersionConstants table;
    const NumberLocale& loc = UserNumberLocale();
    for (const FormulaSpec& f : Formulas()) {
        // When nothing matches, known stays false, rows stay empty and the panel caption stays
        // empty.
        if (glass.PolyType != f.code) continue;
        table.known = true;
        for (const auto& [name, k] : f.rows) {
            const double value = glass.C[static_cast<std::size_t>(k - 1)];
            DispersionConstantRow row{name, value, Format(value, "0.00000000e+00", loc)};
            table.blockText += row.name + "\t" + row.text + "\r\n";
            table.rows.push_back(std::move(row));
        }
        table.panelCaption = std::string(f.title) + Format(glass.IndexWvMin, " #.0 ", loc) + "-" +
                             Format(glass.IndexWvMax, " #.0", loc) + "nm";
        break;
    }
    return table;
}

std::string DispersionConstantsCaption(const GlassRecord& glass, bool locked, const std::string& makerDisplayName) {
    // For a locked glass "X" of maker "M" this gives "*X M - Dispersion Constants".
    return (locked ? "*" : "") + glass.GlassName + " " + makerDisplayName + " - Dispersion Constants";
}

}  // namespace orv
