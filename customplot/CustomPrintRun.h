#pragma once
// The custom plot's printout on the program's printer: the printer's paper geometry read into the
// settings, the settings prepared at each press of the Print button (the settings file and the
// geometry at the run's first print, the geometry again after a change of printer), and the page
// printed as one document, with a printer failure reported and the document discarded.
#include <string>

#include "customplot/CustomPrintPage.h"

namespace orv {

class Printer;

// Fills Printer, PaperWidth, PaperHeight and the four unprintable strips (twips) of the printer
// in landscape at high quality; the printer keeps the orientation it had.
void ReadPrinterGeometry(PrintoutSettings& s, Printer& p);

// The Print button's first step: at the first print of the run (Printer empty) the defaults, the
// section of the settings file at iniPath and the geometry, with the defaults once more when the
// printer or the axes font is still unnamed; later only the geometry, and only when the printer's
// name changed.
void PreparePrintoutSettings(PrintoutSettings& s, Printer& p, const std::string& iniPath);

// Prints the page as one document. A failure of the printer shows a warning naming it, discards
// the document and gives false. The page prints in landscape; either way the printer is left with
// the orientation and font it had, fore colour black, line width 1, fill transparent, scale twips.
bool RunCustomPrintout(Printer& p, const CustomPrintJob& job);

}  // namespace orv
