#include "shell/root/RegisterSubsystems.h"

#include "customplot/CustomPlot.h"
#include "customplot/CustomPlotImpl.h"
#include "customplot/CustomPlotMenuWindows.h"
#include "datasheets/DataSheetRun.h"
#include "datasheets/DataSheets.h"
#include "doublet/Achromat.h"
#include "doublet/DoubletDesigner.h"
#include "doublet/DoubletMenuWindows.h"
#include "equivalents/EquivalentsMenuWindows.h"
#include "equivalents/EquivalentsService.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "history/HistoryLogs.h"
#include "history/HistoryMenuWindows.h"
#include "history/HistorySubsystem.h"
#include "printing/Printing.h"
#include "printing/ProgramPrintouts.h"
#include "selection/GlassSelection.h"
#include "selection/SelectionMenuWindows.h"
#include "selection/SelectionSubsystem.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MainViewHost.h"
#include "shell/mainwindow/MenuServices.h"
#include "tables/TablesMenuWindows.h"
#include "views/widgets/PlotColourMenuWindows.h"
#include "wavegraphs/WaveGraphsMenuWindows.h"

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
    static SelectionSubsystem selection;
    SetHistoryLogs(&history);
    SetDoubletDesigner(&doublet);
    SetCustomPlot(&customPlot);
    SetEquivalents(&equivalents);
    SetPrintouts(&printouts);
    SetDataSheets(&dataSheets);
    SetGlassSelection(&selection);
}

// An event reaches the open windows in the order of these tables and of the rows in each: the
// glass plots, the tables, the wavelength graphs, the doublet graph.
std::vector<MenuWindowTable> ProgramMenuWindows() {
    return {GlassMapsMenuWindows(), CustomPlotMenuWindows(), TablesMenuWindows(),     WaveGraphsMenuWindows(),
            DoubletMenuWindows(),   EquivalentsMenuWindows(), SelectionMenuWindows(), HistoryMenuWindows(),
            PlotColourMenuWindows()};
}

void OfferProgramWindows() {
    for (const MenuWindowTable& table : ProgramMenuWindows()) OfferWindows(table);
}

void RegisterSubsystems() {
    // The one way every subsystem reaches the main window.
    InstallMainShellPort();
    InstallSubsystems();

    OfferProgramWindows();
}

}  // namespace orv
