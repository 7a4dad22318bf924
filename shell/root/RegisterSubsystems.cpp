#include "shell/root/RegisterSubsystems.h"

#include "customplot/CustomPlot.h"
#include "datasheets/DataSheets.h"
#include "doublet/DoubletDesigner.h"
#include "equivalents/Equivalents.h"
#include "history/HistoryLogs.h"
#include "history/HistorySubsystem.h"
#include "printing/Printing.h"
#include "shell/mainwindow/FinderLink.h"
#include "shell/mainwindow/GlassMapWindows.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/PlotColourLink.h"
#include "shell/mainwindow/SelectorWindow.h"
#include "shell/mainwindow/TableWindows.h"
#include "shell/mainwindow/WaveGraphWindows.h"
#include "shell/standins/customplot/CustomPlotStandIn.h"
#include "shell/standins/datasheets/DataSheetsStandIn.h"
#include "shell/standins/doublet/AchromatStandIn.h"
#include "shell/standins/equivalents/EquivalentsStandIn.h"
#include "shell/standins/printing/PrintingStandIn.h"

namespace orv {

void InstallSubsystems() {
    // The built subsystems, and stand-ins for those not built yet; each lives as long as the
    // program.
    static HistorySubsystem history;
    static DoubletDesignerStandIn doublet;
    static CustomPlotStandIn customPlot;
    static EquivalentsStandIn equivalents;
    static PrintoutsStandIn printouts;
    static DataSheetsStandIn dataSheets;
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
    RegisterSingleWindow("frmHistoryLog", [] { return NewHistoryWindow(); });
    if (CustomPlots().HasWindow())
        RegisterSingleWindow("GraphCustom", [] { return CustomPlots().NewCustomPlotWindow(); });
    // Still empty, so their items stay disabled: the doublet graph ("GraphDoublet"), the glass
    // comparisons, the obsolete glasses and the catalogue export; each is provided here once its
    // subsystem builds it.
}

}  // namespace orv
