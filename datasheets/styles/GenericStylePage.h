#pragma once
// The data sheet of a glass of any other maker: a title band and three columns of tables on a grid
// of 72 rows. Style 0 (QUILLMARSH) carries the program's logo, an issue line and the temperature
// table; style 3 carries the maker's name where style 0 has the logo.
#include <QImage>

#include "datasheets/styles/SheetPage.h"

namespace orv {

class Canvas;
class SheetGlass;

inline constexpr int kGenericPageRows = 72;

// The house colours the page is drawn in.
struct GenericPageColours {
    SheetColour accent = 0;
    SheetColour background = kSheetWhite;
};

// The tables of the page in style 0 or 3, filled and placed on a printable area width x height
// (printer units). In style 0 the logo, logoWidth wide, is painted after the title band.
SheetPage BuildGenericSheetPage(const SheetGlass& glass, float width, float height, short style,
                                GenericPageColours colours);

// Draws the page of the current glass on the printer's current page in the style held by
// SheetStyle (0 with the logo picture, any other value as style 3); Verdana while it draws, the
// kept font name afterwards; starts and ends no page.
void PrintGenericSheetPage(Canvas& printer, const QImage& logo);

}  // namespace orv
