#pragma once
// The content of the dispersion-formula table: one row per coefficient of the glass's formula
// (name and value), the panel text naming the formula and its valid wavelength range, and the
// window caption. No Qt Widgets here; the window (TableDispCon) shows what this computes.
#include <string>
#include <vector>

namespace orv {

struct GlassRecord;

struct DispersionConstantRow {
    std::string name;
    double value = 0.0;
    std::string text;  // the value as "0.00000000e+00" in the user's number style
};

struct DispersionConstants {
    // False for a formula code other than "Sel", "Sch", "Scx" and "Cau" (compared exactly): no
    // rows, and the panel keeps its text.
    bool known = false;
    std::vector<DispersionConstantRow> rows;
    // One line per row: name, TAB, value text, CR LF (the grid's block text).
    std::string blockText;
    std::string panelCaption;
};

DispersionConstants DispersionConstantsOf(const GlassRecord& glass);

// "*" when locked, the glass's name, a blank, the maker's display name, " - Dispersion Constants".
std::string DispersionConstantsCaption(const GlassRecord& glass, bool locked, const std::string& makerDisplayName);

}  // namespace orv
