#pragma once
// What the menus call of printing, screen dump and catalogue export (printing/). The screen dumps
// are built (printing/ScreenDump.h); the doublet sheet, the printer options box and the exports
// are implemented by shell/standins/PrintingStandIn until the printing subsystem builds them.
#include <QString>

#include "printing/ScreenDump.h"

namespace orv {

// The doublet sheet on the program's printer.
void PrintDoublet();
// The printer options box (the base font size of the doublet sheet).
void ShowPrinterOptions();
// Sets the base font size of the printouts; start-up sets 10.
void ResetPrintBaseSizes(short size);
// Exports the current glass or the selection into folder + fileName; format 1 AGF, 2 GLC.
void ExportCurrentGlass(const QString& folder, const QString& fileName, short& format);
void ExportSelection(const QString& folder, const QString& fileName, short& format);

}  // namespace orv
