// The custom plot window's printout members: the Print button, the preview the printout options
// dialog shows, and the full-page printout.
#include "customplot/CustomPlotState.h"
#include "customplot/CustomPlotWindow.h"
#include "customplot/CustomPrintRun.h"
#include "customplot/CustomPrintoutDialog.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Printer.h"
#include "selection/SelectionService.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "services/info/MakerDetails.h"
#include "views/plot/PlotMarks.h"
#include "views/style/PlotColours.h"

namespace orv {

// EnsureData runs first so the preview draws current data. The scale is applied before the grid
// and points, which are drawn in its coordinates.
void CustomPlotWindow::PG_Preview(PictureBox& pctToPlot) {
    EnsureData();
    ApplyPlotScale(pctToPlot, CurrentScale);
    DrawPlotGrid(pctToPlot);
    DrawGlassPoints(pctToPlot);
}

void CustomPlotWindow::PrintClick() {
    CustomPlotState& st = TheCustomPlotState();
    Printer& printer = ThePrinter();
    // The saved settings are loaded before the options dialog opens, so it starts from them.
    PreparePrintoutSettings(st.printSettings, printer, SettingsFilePath());
    // The hooks let the options dialog recompute the page layout and redraw its preview through
    // PG_Preview.
    PrintoutPreviewHooks hooks;
    hooks.computeLayout = [&printer](PrintoutSettings& s, PrintLayout& l) {
        ComputePrintLayout(s, l, printer, GetPlotColourScheme().Kind, Selection().SelectionWhere());
    };
    hooks.drawPlot = [this](PictureBox& box) { PG_Preview(box); };
    // Any result other than −1 returns here: nothing is saved or printed.
    if (PopCustomPrintout::ShowPrintoutOptions(st.printSettings, st.printLayout, std::move(hooks),
                                               TheShellPort().MainWindow()) != -1)
        return;
    SavePrintoutSettings(st.printSettings, SettingsFilePath());
    PrintCustomPlot();
}

void CustomPlotWindow::PrintCustomPlot() {
    EnsureData();
    const CustomPlotState& st = TheCustomPlotState();
    CustomPrintJob job;
    job.settings = st.printSettings;
    job.layout = st.printLayout;
    job.scale = CurrentScale;
    job.steps = Steps;
    job.xTitle = XAxisTitle();
    job.yTitle = YAxisTitle();
    // job points at m_data instead of copying it. This is valid because RunCustomPrintout runs
    // within this call.
    job.data = &m_data;
    job.largeSpots = TheShellState().largeSpotOption;
    job.glassNames = TheShellState().glassNamesOption;
    job.scheme = GetPlotColourScheme();
    job.selectionWhere = Selection().SelectionWhere();
    job.webAddress = MakerWebAddress();
    RunCustomPrintout(ThePrinter(), job);
}

}  // namespace orv
