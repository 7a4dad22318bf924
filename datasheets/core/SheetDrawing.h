#pragma once
// Drawing a SheetTable on a page (the printer, or any canvas in twips), in four passes: every
// fill first (heading band with its texts, then body cells: a row colour wins over a column colour,
// white cells are painted white), then every cell's text (heading rows included), then the white
// separators of the body rows, then the black outline. Because all fills come first, a text
// shifted into the row below is never covered.
//
// Text is set in "Verdana"; a Symbol run switches to "Symbol" and back. Afterwards the canvas is
// left with a white fore colour, "Verdana" not bold, and the size of the last run printed: a page
// that prints anything itself sets these first.
#include <QStringList>

#include "datasheets/core/SheetTable.h"

namespace orv {

class Canvas;

inline constexpr const char* kSheetFont = "Verdana";
inline constexpr const char* kSheetSymbolFont = "Symbol";

// Draws the table. headingAlign: sheetheading::AtLeft or Centred; headings holds one text per
// heading row (element i - 1 for row i; empty when HeadingRows is 0).
void DrawSheetTable(Canvas& page, const SheetTable& table, float headingSize, float cellSize,
                    SheetColour textColour, short headingAlign, const QStringList& headings);

// Prints one cell's runs; baseY is the top of the cell-size text, x the cell's left edge.
void PrintSheetCell(Canvas& page, const SheetCell& cell, double x, double baseY, double cellWidth,
                    double tableWidth, const SheetTable& table, float cellSize);

// Width of the cell's runs as PrintSheetCell sets them (each in its face, size and boldness).
double SheetCellRunsWidth(Canvas& page, const SheetCell& cell, float cellSize);

}  // namespace orv
