#pragma once
// The data sheet of an OHARA glass: thirteen tables on a grid of 68 rows. Header band in the
// accent colour with the maker, name and code; main constants; refractive indices, thermal and
// mechanical properties; partial dispersions, their deviations, the formula constants in two
// wavelength blocks, chemical and other properties; relative partial dispersions and internal
// transmittance; the temperature coefficients across the foot.
#include "datasheets/styles/SheetPage.h"

namespace orv {

class Canvas;
class SheetGlass;

inline constexpr int kOharaPageRows = 68;

// The tables of the page, filled and placed on a printable area width x height (printer units),
// in the accent colour given.
SheetPage BuildOharaStylePage(const SheetGlass& glass, float width, float height, SheetColour accent);

// Draws the page of the current glass on the printer's current page in the current style's
// accent colour (Verdana while it draws, the kept font name afterwards); starts and ends no page.
void PrintOharaStylePage(Canvas& printer);

}  // namespace orv
