#pragma once
// What the menus call of printing, screen dump and catalogue export (printing/). The screen dumps
// are built (printing/ScreenDump.h). The doublet sheet, the printer options box and the exports
// are reached through Printing(); the composition root installs their implementation
// (shell/root/RegisterSubsystems.cpp). Until the printing subsystem builds them, that is the
// stand-in of shell/standins/printing.
#include <QString>

#include "printing/ScreenDump.h"

namespace orv {

class Printouts {
public:
    virtual ~Printouts();

    // The doublet sheet on the program's printer.
    virtual void PrintDoublet() = 0;
    // The printer options box (the base font size of the doublet sheet).
    virtual void ShowPrinterOptions() = 0;
    // Sets the base font size of the printouts; start-up sets 10.
    virtual void ResetPrintBaseSizes(short size) = 0;
    // Exports the current glass or the selection into folder + fileName; format 1 AGF, 2 GLC.
    virtual void ExportCurrentGlass(const QString& folder, const QString& fileName, short& format) = 0;
    virtual void ExportSelection(const QString& folder, const QString& fileName, short& format) = 0;
};

// The installed printouts; calling it before the composition root installed them is a fault of
// the program's wiring and throws std::logic_error.
Printouts& Printing();
// Installs the printouts (not owned); nullptr: none.
void SetPrintouts(Printouts* printouts);

}  // namespace orv
