// The custom plot's full-page printout at catalogue size, on a synthetic catalogue of 30,000
// glasses with the program running: the printout options dialog's preview redrawn after a margin
// change (layout recomputed, page preview and the plot drawn into it), and the page printed to a
// PDF file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchProgram.h"
#include "catalogue/CatalogueState.h"
#include "customplot/CustomPlotService.h"
#include "customplot/CustomPlotState.h"
#include "customplot/CustomPlotWindow.h"
#include "customplot/CustomPrintRun.h"
#include "customplot/CustomPrintoutDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Printer.h"
#include "services/core/ShellState.h"
#include "services/info/HelpState.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "customplot/CustomPlotMenuWindows.h"
#include "shell/mainwindow/Orvane.h"
#include "views/style/HouseStyle.h"
#include "views/style/PlotColours.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

// Deletes the main window first, then resets each program-wide state one by one; unlike
// bench::ResetProgramKeepingFolder, it neither keeps the catalogue password nor offers the program
// windows again.
void ResetProgram() {
    delete MainWindow();
    ResetHelp();
    ResetShell();
    ResetCatalogue();
    ResetHouseStyle();
    ResetCustomPlot();
    ResetThePrinter();
}

// Starts the program on the 30,000-glass synthetic folder, opens the custom plot and prepares its
// print settings and layout; on failure it calls SkipWithError and returns null, and callers then
// return before their timing loop.
CustomPlotWindow* StartWithPlot(benchmark::State& state) {
    bench::EnsureApplication("bench_custom_printout");
    const fs::path home = bench::ProgramFolder("orvane_bench_custom_printout", 30000);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ResetProgram();
    // The shell port and the custom plot's menu windows go in before Main, so the main window can
    // build its menus and toolbar from them.
    InstallMainShellPort();
    OfferWindows(CustomPlotMenuWindows());
    if (!Main()) {
        state.SkipWithError("start-up failed");
        return nullptr;
    }
    QApplication::processEvents();
    // Names off and small spots are set before the plot opens, so its first drawing already uses
    // them.
    TheShellState().glassNamesOption = false;
    TheShellState().largeSpotOption = false;
    GraphMenuCommand(graphitem::CustomPlot);
    QApplication::processEvents();
    // The cast gives null both when no window opens and when the window is not a CustomPlotWindow.
    auto* w = dynamic_cast<CustomPlotWindow*>(OpenSingleWindow("GraphCustom"));
    if (!w) {
        state.SkipWithError("no plot");
        return nullptr;
    }
    // These are the default axes, set whatever an earlier run stored.
    w->SetAxisX(PlotAxisSpec{0, 6, 10.0f, false});
    w->SetAxisY(PlotAxisSpec{3, 6, 10.0f, false});
    // The PDF folder lies directly under the system's temporary folder, not under this process's
    // folder, so BenchTempFolder does not remove it at exit.
    ThePrinter().SetPdfFolder(
        QString::fromStdString((fs::temp_directory_path() / "orvane_bench_custom_printout_pdf").string()));
    CustomPlotState& st = TheCustomPlotState();
    // Settings are prepared before the layout is computed from them, so the dialog and
    // PrintCustomPlot both start from a computed layout.
    PreparePrintoutSettings(st.printSettings, ThePrinter(), SettingsFilePath());
    ComputePrintLayout(st.printSettings, st.printLayout, ThePrinter(), GetPlotColourScheme().Kind, "");
    return w;
}

// A margin typed and applied in the options dialog: the layout and the whole preview again.
void BM_CustomPrintPreviewAfterMargin30k(benchmark::State& state) {
    CustomPlotWindow* w = StartWithPlot(state);
    if (!w) return;
    PrintoutPreviewHooks hooks;
    hooks.computeLayout = [](PrintoutSettings& s, PrintLayout& l) {
        ComputePrintLayout(s, l, ThePrinter(), GetPlotColourScheme().Kind, "");
    };
    hooks.drawPlot = [w](PictureBox& box) { w->PG_Preview(box); };
    {
        PopCustomPrintout dialog(TheCustomPlotState().printSettings, TheCustomPlotState().printLayout, hooks);
        dialog.SetDestroyOnUnload(false);
        // The dialog is loaded once before timing, so the iterations time only the margin change.
        dialog.EnsureLoaded();
        int k = 0;
        for (auto _ : state) {
            // The text alternates, with k even giving "20" and k odd giving "15", so every
            // ApplyMargin sees a margin that differs from the last one.
            TestAccess::Parts(dialog).txtPlotMarginHoriz->SetText((k++ & 1) ? QStringLiteral("15")
                                                                            : QStringLiteral("20"));
            dialog.ApplyMargin(true);
        }
        // The counters are read inside the block, while the dialog still exists.
        state.counters["previews"] = TestAccess::Parts(dialog).FullPreviews;
        state.counters["plot_w"] = TestAccess::Parts(dialog).pctPlot->width();
        state.counters["plot_h"] = TestAccess::Parts(dialog).pctPlot->height();
    }
    ResetProgram();
}
BENCHMARK(BM_CustomPrintPreviewAfterMargin30k)->Unit(benchmark::kMillisecond);

// The whole page printed into a PDF file (names off, small spots).
void BM_CustomPrintPageToPdf30k(benchmark::State& state) {
    CustomPlotWindow* w = StartWithPlot(state);
    if (!w) return;
    for (auto _ : state) w->PrintCustomPlot();
    // The size of the last printed document is reported in kilobytes, for example 204,800 bytes
    // gives 200.
    state.counters["pdf_kB"] = static_cast<double>(fs::file_size(ThePrinter().LastDocumentFile().toStdString())) / 1024;
    ResetProgram();
}
BENCHMARK(BM_CustomPrintPageToPdf30k)->Unit(benchmark::kMillisecond);

}  // namespace
