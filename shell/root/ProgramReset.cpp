#include "shell/root/ProgramReset.h"

#include "catalogue/CatalogueState.h"
#include "doublet/DoubletState.h"
#include "customplot/CustomPlotState.h"
#include "datasheets/DataSheetRun.h"
#include "equivalents/EquivalentsSubsystem.h"
#include "glassmaps/GlassMapsState.h"
#include "history/HistoryState.h"
#include "platform/settings/CataloguePassword.h"
#include "platform/ui/Printer.h"
#include "platform/ui/UiState.h"
#include "printing/PrintServices.h"
#include "selection/QuickFinder.h"
#include "selection/SelectionState.h"
#include "services/core/ShellState.h"
#include "services/info/HelpState.h"
#include "shell/mainwindow/MenuCode.h"
#include "tables/TablesState.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/registry/ViewsState.h"
#include "views/style/HouseStyle.h"
#include "views/style/PlotColours.h"
#include "wavegraphs/WaveGraphsState.h"

namespace orv {

// Each folder's state, from the lowest layer up. (The finder's eco and mould filter resets are
// part of the catalogue's load, not state resets; the copy tool's state is Trellin's.)
void ResetProgramState() {
    ResetCataloguePassword();
    ResetUiGlobals();
    ResetThePrinter();
    ResetCatalogue();
    ResetShell();
    ResetHelp();
    ResetPlotFramework();
    ResetViews();
    ResetHouseStyle();
    ResetPlotColours();
    ResetGlassMaps();
    ResetCustomPlot();
    ResetSelection();
    ResetFinder();
    ResetTables();
    ResetWaveGraphs();
    ResetPrintServices();
    ResetDoubletDesigner();
    ResetEquivalentsState();
    ResetDataSheets();
    ResetHistoryState();
    ResetMenuCode();
}

}  // namespace orv
