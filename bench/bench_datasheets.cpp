// The data-sheet run over a selection of 100 glasses with every glass map open, printed to PDF:
// the whole run per page, the run's own part per page (the move to the next glass with its
// notices and map redraws, and the event loop's turn) and the page's drawing alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <filesystem>
#include <string>

#include "BenchProgram.h"
#include "BenchReset.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "datasheets/DataSheetRun.h"
#include "datasheets/DataSheetsService.h"
#include "glassmaps/GlassMapWindow.h"
#include "platform/db/DataControl.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Printer.h"
#include "shell/mainwindow/AMain.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/MenuServices.h"
#include "tests/support/TestAccess.h"
#include "views/widgets/PlotWindow.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

constexpr int kGlasses = 100;

struct MapItem {
    int menuIndex;
    const char* formName;
};
constexpr MapItem kMaps[] = {{graphitem::NdVd, "GraphNdVd"},   {graphitem::PCsVd, "GraphPCsVd"},
                             {graphitem::PdCVd, "GraphPdCVd"}, {graphitem::PFdVd, "GraphPFdVd"},
                             {graphitem::PgFVd, "GraphPgFVd"}, {graphitem::NdDensity, "GraphNdDensity"}};

// The program on 100 synthetic glasses with the six maps open; documents go to a PDF folder.
bool StartProgram(benchmark::State& state) {
    bench::EnsureApplication("bench_datasheets");
    const fs::path home = bench::ProgramFolder("orvane_bench_datasheets", kGlasses);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    bench::ResetProgramKeepingFolder();
    InstallMainShellPort();
    OfferWindows(GlassMapsMenuWindows());
    if (!Main()) {
        state.SkipWithError("start-up failed");
        return false;
    }
    for (const MapItem& m : kMaps) {
        GraphMenuCommand(m.menuIndex);
        if (!OpenSingleWindow(m.formName)) {
            state.SkipWithError("no map");
            return false;
        }
    }
    QApplication::processEvents();
    const fs::path pdf = home / "pdf";
    fs::create_directories(pdf);
    ThePrinter().SetPdfFolder(QString::fromStdString(pdf.string()));
    // The question before a long run answered Yes.
    SetBoxHook([](const BoxRequest& r) {
        return BoxAnswer{mb::Buttons(r.style) == mb::YesNo ? mb::Yes : DefaultButtonOf(r.style), r.defaultText};
    });
    return true;
}

int MapRedraws() {
    int redraws = 0;
    for (const MapItem& m : kMaps)
        if (auto* map = dynamic_cast<GlassMapWindow*>(OpenSingleWindow(m.formName)))
            redraws += TestAccess::Parts<PlotWindow>(*map).RedrawCount;
    return redraws;
}

void Finish() {
    bench::AnswerBoxesByDefault();
    bench::ResetProgramKeepingFolder();
}

// The whole run: 100 pages per iteration.
void BM_SheetRun100MapsOpen(benchmark::State& state) {
    if (!StartProgram(state)) return;
    const int before = MapRedraws();
    for (auto _ : state) DataSheets().PrintDataSheetsSelected();
    state.SetItemsProcessed(state.iterations() * GetSelectionCount());
    state.counters["redraws_per_page"] = static_cast<double>(MapRedraws() - before) /
                                         static_cast<double>(state.iterations() * GetSelectionCount());
    Finish();
}
BENCHMARK(BM_SheetRun100MapsOpen)->Unit(benchmark::kMillisecond);

// The run's own part of each page: the move to the next glass (panels, current glass, log,
// notices and redraws of the maps) and one turn of the event loop, without the page.
void BM_SheetRunMovesOnly100MapsOpen(benchmark::State& state) {
    if (!StartProgram(state)) return;
    Recordset& rs = SelectionControl().GetRecordset();
    for (auto _ : state) {
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * GetSelectionCount());
    Finish();
}
BENCHMARK(BM_SheetRunMovesOnly100MapsOpen)->Unit(benchmark::kMillisecond);

// The page's drawing alone, for the current glass, pages of one document.
void BM_SheetPageDrawing(benchmark::State& state) {
    if (!StartProgram(state)) return;
    for (auto _ : state) PrintDataSheetPage();
    ThePrinter().EndDoc();
    state.SetItemsProcessed(state.iterations());
    Finish();
}
BENCHMARK(BM_SheetPageDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
