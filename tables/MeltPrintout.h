#pragma once
// The printed page of a melt's index predictions for the current glass: a header box naming the
// glass and the melt's defining data, two tables of 20 rows that list the 40 predictions side by
// side, and a footnote stating the model. Drawn on the program's printer in centimetres; every
// item is placed in layout units (x, y), which land at 0.9·x + 2 cm across and y + y0 cm down
// from the top-left corner of the printable area (y0 is 1 for the header, 3.1 below it). A row
// without a melt index prints "---" for the melt index and the difference, as the grid shows it.
#include "tables/MeltModel.h"

namespace orv {

class Canvas;

// Prints the page and ends the document. Paper wider than high is refused with a message and
// nothing is printed. The printer's scale, font, pen width and position are the same afterwards
// on every path; a printer failure discards the job and goes on to the caller, whose handler
// reports it.
void PrintMeltPredictions(const MeltData& melt, const MeltResults& results);

// The two parts of the page, on any canvas whose scale is centimetres.
void PrintMeltHeader(Canvas& page, const MeltData& melt);
void PrintMeltTable(Canvas& page, const MeltData& melt, const MeltResults& results);

}  // namespace orv
