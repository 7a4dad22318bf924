#include "shell/root/RegisterSubsystems.h"

#include "customplot/CustomPlot.h"
#include "customplot/CustomPlotImpl.h"
#include "datasheets/DataSheets.h"
#include "doublet/Achromat.h"
#include "doublet/DoubletDesigner.h"
#include "equivalents/Equivalents.h"
#include "history/HistoryLogs.h"
#include "printing/Printing.h"
#include "printing/ProgramPrintouts.h"
#include "shell/mainwindow/FinderLink.h"
#include "shell/mainwindow/GlassMapWindows.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/PlotColourLink.h"
#include "shell/mainwindow/SelectorWindow.h"
#include "shell/mainwindow/TableWindows.h"
#include "shell/mainwindow/WaveGraphWindows.h"
#include "shell/standins/datasheets/DataSheetsStandIn.h"
#include "shell/standins/equivalents/EquivalentsStandIn.h"
#include "shell/standins/history/HistoryLogsStandIn.h"

namespace orv {

void InstallSubsystems() {
    // Stand-ins until the subsystems are built; each lives as long as the program.
    static HistoryLogsStandIn history;
    static DoubletDesignerDialog doublet;
    static CustomPlotImpl customPlot;
    static EquivalentsStandIn equivalents;
    static DataSheetsStandIn dataSheets;
    // The built subsystems.
    static ProgramPrintouts printouts;
    SetHistoryLogs(&history);
    SetDoubletDesigner(&doublet);
    SetCustomPlot(&customPlot);
    SetEquivalents(&equivalents);
    SetPrintouts(&printouts);
    SetDataSheets(&dataSheets);
}

void RegisterSubsystems() {
    // The one way every subsystem reaches the main window.
    InstallMainShellPort();
    InstallSubsystems();

    // The windows and tools of the built subsystems.
    RegisterTableWindows();
    RegisterGlassMapWindows();
    RegisterWaveGraphWindows();
    RegisterSelector();
    RegisterFindGlass();
    RegisterPlotColours();
    ProvideCatalogueExport();
    if (CustomPlots().HasWindow())
        RegisterSingleWindow("GraphCustom", [] { return CustomPlots().NewCustomPlotWindow(); });
    // Still empty, so their items stay disabled: the doublet graph ("GraphDoublet"), the history
    // window ("frmHistoryLog"), the glass comparisons and the obsolete glasses; each is
    // provided here once its subsystem builds it.
}

}  // namespace orv
