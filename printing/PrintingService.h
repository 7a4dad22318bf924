#pragma once
// What the menus and the other subsystems call of printing: the printer options box, the print
// services (base sizes, the abort box and flag of a multi-page print), the screen dumps and the
// export of glasses to AGF and GLC files. The grid printout is the views'
// (views/widgets/PrintSpreadGrid.h); the doublet sheet is the doublet designer's
// (doublet/DoubletService.h). Callers reach it through Printing(); the composition root installs
// the implementation (shell/root/RegisterSubsystems.cpp): PrintingSubsystem
// (printing/PrintingSubsystem.h).
#include <QString>

class QWidget;

namespace orv {

struct DumpHeader;

class PrintingService {
public:
    virtual ~PrintingService();

    // The printer options box (the base font size of the doublet sheet).
    virtual void ShowPrinterOptions() = 0;
    // Sets the base sizes of the printouts; start-up calls it with 10.
    virtual void ResetPrintBaseSizes(short size) = 0;
    // The doublet sheet's base font size (points), header top (twips) and column base (print
    // columns).
    virtual short PrintFontSize() = 0;
    virtual short PrintHeaderTop() = 0;
    virtual short PrintColumnBase() = 0;

    // A multi-page print's abort box: shown without waiting and on top, centred on the screen,
    // its panel showing the progress text; its button sets the abort flag, which the print reads
    // after each page. The flag keeps its value until set again.
    virtual void ShowPrintAbort() = 0;
    virtual void SetPrintAbortProgress(const QString& text) = 0;
    virtual void ClosePrintAbort() = 0;
    virtual void SetPrintAbortRequested(bool requested) = 0;
    virtual bool IsPrintAbortRequested() = 0;

    // A window's picture on one page of the program's printer: mode 1 the main window; 0 a view
    // window under a header band naming what its row's dump header says (nullptr: nothing). No
    // window raises run-time error 91; printer failures go to the caller.
    virtual void ScreenDumpToPrinter(QWidget* window, short mode, const DumpHeader* header) = 0;
    // The window's picture on the clipboard (with or without its frame, as the user answers).
    virtual void ScreenDumpToClipboard(QWidget* window) = 0;

    // Exports the current glass or the selection into folder + fileName; format 1 AGF, 2 GLC.
    virtual void ExportCurrentGlass(const QString& folder, const QString& fileName, short& format) = 0;
    virtual void ExportSelection(const QString& folder, const QString& fileName, short& format) = 0;
};

// The installed printouts; calling it before the composition root installed them is a fault of
// the program's wiring and throws std::logic_error.
PrintingService& Printing();
// Installs the printouts (not owned); nullptr: none.
void SetPrintingService(PrintingService* printouts);

}  // namespace orv
