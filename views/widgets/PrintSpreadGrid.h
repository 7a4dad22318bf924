#pragma once
// Prints a spreadsheet grid whole, with the program's grid print settings: the cancel box
// "Printing SpreadSheet - Click Cancel to abort", job name "Orvane", border, grid lines, column and
// row headings, no colour, no shadows, margins top 500, bottom 0, left and right 720 twips, every
// page. The header and footer take the layout codes "/l", "/c", "/r" (left, centred, right part),
// "/p" (page number) and "/n" (new line); text from outside (a glass name) goes through
// EscapePrintCodes first, so that its "/" prints as itself. The cancel box stands on top of the
// other windows from the first page on and alone takes input while the grid prints; Cancel ends
// the print after the page in progress and discards the document. The call returns when the print
// is finished or cancelled; printer failures reach the caller.
#include <QString>

#include "platform/ui/GridPrint.h"

namespace orv {

class SpreadGrid;

// The settings PrintSpreadGrid prints with.
GridPrintSettings SpreadGridPrintSettings(const QString& header, const QString& footer);

// Prints the grid on the program's printer; false when the user cancelled.
bool PrintSpreadGrid(SpreadGrid& grid, const QString& header, const QString& footer);

// The text with each "/" doubled, which the header and footer print as one "/".
QString EscapePrintCodes(const QString& text);

}  // namespace orv
