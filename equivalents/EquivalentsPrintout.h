#pragma once
// The one-page printout of the nearest available equivalents of a glass, on the program's
// printer: a title naming the glass, its nd, Vd and density, the weighting used, and the result
// grid's table as the grid shows it, boxed, with the footer line at the foot of the page.
#include <string>
#include <vector>

namespace orv {

// What the printout reads of the obsolete-glasses window.
struct EquivalentsPage {
    std::string name;     // the glass searched for
    std::string maker;
    std::string nd;       // the top bar's texts
    std::string vd;
    std::string density;
    int weighting = 5;    // slider position and maximum
    int maxWeighting = 10;
    // The result grid's cell texts: row 0 the headings, column 0 the row numbers (never printed).
    std::vector<std::vector<std::string>> cells;
    double baseSize = 8.25;  // the grid's font size in points
};

inline constexpr const char* kEquivalentsFooter = "Braxel: Orvane for Linux";

// Prints the page and ends the document. An error in a step shows a warning "PrintEquivalents "
// with its description and the printout goes on with the next step; the printer's font size is
// the same afterwards.
void PrintEquivalents(const EquivalentsPage& page);

}  // namespace orv
