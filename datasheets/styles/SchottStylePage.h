#pragma once
// The data sheet of a SCHOTT glass: thirteen tables on a grid of 61 rows. Title band with the
// glass family, name band, constants block; refractive indices, dispersion and dn/dT constants,
// temperature coefficients, internal transmittance, colour code, remarks, relative partial
// dispersions with the page's own twelve ratios, their deviations and other properties.
#include <array>
#include <optional>

#include "datasheets/styles/SheetPage.h"

namespace orv {

class Canvas;
class SheetGlass;

inline constexpr int kSchottPageRows = 61;

// The page's twelve relative partial dispersions (element k - 1 for ratio k) and five
// deviations from the normal line. A value the formula cannot give (an unknown formula code, a
// zero denominator, with one warning for the page) is missing and its cell stays empty. The
// glass's page must have begun (SheetGlass::BeginPage).
struct SchottPartials {
    std::array<std::optional<double>, 12> ratios;
    std::array<std::optional<double>, 5> deviations;
};
SchottPartials ComputeSchottSheetPartialDispersions(const SheetGlass& glass);

// The tables of the page, filled and placed on a printable area width x height (printer units).
SheetPage BuildSchottStylePage(const SheetGlass& glass, float width, float height);

// Draws the page of the current glass on the printer's current page (Verdana while it draws, the
// kept font name afterwards); starts and ends no page.
void PrintSchottStylePage(Canvas& printer);

}  // namespace orv
