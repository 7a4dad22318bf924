#include "shell/root/RegisterSubsystems.h"

#include "customplot/CustomPlotService.h"
#include "customplot/CustomPlotSubsystem.h"
#include "customplot/CustomPlotMenuWindows.h"
#include "datasheets/DataSheetsSubsystem.h"
#include "datasheets/DataSheetsService.h"
#include "doublet/DoubletSubsystem.h"
#include "doublet/DoubletService.h"
#include "doublet/DoubletMenuWindows.h"
#include "equivalents/EquivalentsMenuWindows.h"
#include "equivalents/EquivalentsSubsystem.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "history/HistoryService.h"
#include "history/HistoryMenuWindows.h"
#include "history/HistorySubsystem.h"
#include "printing/PrintingService.h"
#include "printing/PrintingSubsystem.h"
#include "selection/SelectionMenuWindows.h"
#include "selection/SelectionService.h"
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
    static DoubletSubsystem doublet;
    static CustomPlotSubsystem customPlot;
    static EquivalentsSubsystem equivalents;
    static PrintingSubsystem printouts;
    static DataSheetsSubsystem dataSheets;
    static SelectionSubsystem selection;
    SetHistoryService(&history);
    SetDoubletService(&doublet);
    SetCustomPlotService(&customPlot);
    SetEquivalentsService(&equivalents);
    SetPrintingService(&printouts);
    SetDataSheetsService(&dataSheets);
    SetSelectionService(&selection);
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
