// The File menu: printing, the screen dump, printer setup, the exit routine, and the export of
// the current glass or the selection to AGF or GLC files.
#include "platform/draw/MousePointer.h"
#include "platform/ui/PrinterSetup.h"
#include "services/common/CCommonDialog.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/ExitRoutine.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/MenuItems.h"
#include "datasheets/DataSheetsService.h"
#include "doublet/DoubletService.h"
#include "printing/PrintingService.h"

namespace orv {

namespace {

constexpr const char* kExportFilter = "Zemax AGF (*.AGF)|*.AGF|OSLO GLC (*.GLC)|*.GLC";
constexpr const char* kExportDefaultExt = "AGF";
constexpr short kAgfFormat = 1;
constexpr short kGlcFormat = 2;

}  // namespace

void FileMenuCommand(int Index) {
    // The exit is never blocked: a pending error is shown first and the history is still written.
    if (Index == 13) {
        ExitProgram();
        return;
    }
    Guarded("mnuFile", [Index] {
        Orvane& w = RequireMainWindow();
        switch (Index) {
            case fileitem::PrintCurrent: DataSheets().PrintDataSheetCurrent(); break;
            case fileitem::PrintSelected: DataSheets().PrintDataSheetsSelected(); break;
            case fileitem::PrintDoublet: Doublet().PrintDoubletSheet(); break;
            case fileitem::PrinterOptions: Printing().ShowPrinterOptions(); break;
            case fileitem::ScreenDump: Printing().ScreenDumpToPrinter(&w, 1, nullptr); break;
            case fileitem::PrinterSetup: ShowPrinterSetup(&w); break;
            default: break;
        }
    });
}

void Orvane::mnuExport_Click(int Index) {
    if (Index != 0 && Index != 1) return;
    short filterIndex = 1;
    QString folder;
    QString fileName;
    const QString title = Index == 0 ? QStringLiteral("Save current glass in AGF/GLC format")
                                     : QStringLiteral("Save current selection in AGF/GLC format");
    if (!CommonDialogWrapper().FileSave(QString::fromLatin1(kExportFilter), filterIndex,
                                        QString::fromLatin1(kExportDefaultExt), title, folder, fileName))
        return;
    // The filter left selected decides the format, whatever extension was typed.
    short format = 0;
    if (filterIndex == 1)
        format = kAgfFormat;
    else if (filterIndex == 2)
        format = kGlcFormat;
    else
        return;
    if (Index == 0)
        Printing().ExportCurrentGlass(folder, fileName, format);
    else
        Printing().ExportSelection(folder, fileName, format);
}

}  // namespace orv
