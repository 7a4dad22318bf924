#include "shell/root/RegisterSubsystems.h"

#include "customplot/CustomPlot.h"
#include "customplot/CustomPlotImpl.h"
#include "datasheets/DataSheetRun.h"
#include "datasheets/DataSheets.h"
#include "doublet/Achromat.h"
#include "doublet/DoubletDesigner.h"
#include "doublet/GraphDoublet.h"
#include "equivalents/EquivalentsService.h"
#include "equivalents/GlassComparisonWindow.h"
#include "equivalents/ObsoleteGlassesWindow.h"
#include "history/HistoryLogs.h"
#include "history/HistorySubsystem.h"
#include "printing/Printing.h"
#include "printing/ProgramPrintouts.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/FinderLink.h"
#include "shell/mainwindow/GlassMapWindows.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MainViewHost.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/PlotColourLink.h"
#include "shell/mainwindow/SelectorWindow.h"
#include "shell/mainwindow/TableWindows.h"
#include "shell/mainwindow/WaveGraphWindows.h"

namespace orv {

void InstallSubsystems() {
    // The views' way to the main window: the shell port's widget-free second half.
    InstallMainViewHost();
    // Each lives as long as the program.
    static HistorySubsystem history;
    static DoubletDesignerDialog doublet;
    static CustomPlotImpl customPlot;
    static EquivalentsService equivalents;
    static ProgramPrintouts printouts;
    static DataSheetPrinter dataSheets;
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
    RegisterSingleWindow("frmHistoryLog", [] { return NewHistoryWindow(); });
    RegisterSingleWindow("GraphCustom", [] { return CustomPlots().NewCustomPlotWindow(); });
    ProvideObsoleteGlasses([] { return new ObsoleteGlassesWindow(TheShellPort().MainWindow()); });
    ProvideGlassComparisons([] { GlassComparisonWindow::Display(); });
    RegisterSingleWindow("GraphDoublet", [] { return new GraphDoublet; });
}

}  // namespace orv
