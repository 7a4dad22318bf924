#pragma once
// The shared sheet sections as the style pages use them: the partial-dispersion values of the
// OHARA-style and generic pages, the refractive-index table (OHARA and SCHOTT styles) and the
// colour-code table (SCHOTT and generic styles). A value the formula cannot give (an unknown
// formula code, a zero denominator) is missing and prints as an empty cell.
#include <array>
#include <optional>

#include "datasheets/core/SheetTable.h"

namespace orv {

class SheetGlass;

struct SharedPartials {
    std::array<std::optional<double>, 12> diffs;       // index differences 1 .. 12 at [k - 1]
    std::array<std::optional<double>, 12> ratios;      // relative partial dispersions
    std::array<std::optional<double>, 5> deviations;   // deviations from the normal line
};
SharedPartials ComputeSharedPartials(const SheetGlass& glass);

// Rows 2 .. Rows of a three-column index table; row 1 is the heading.
void FillSharedIndexCells(SheetCells& cells, const SheetGlass& glass);
// Row 2 of a two-column colour-code table.
void FillSharedColourCodeCells(SheetCells& cells, const SheetGlass& glass);

}  // namespace orv
