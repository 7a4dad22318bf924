// The data-sheet run of the File menu ("Print Select Glasses") over a synthetic catalogue of 100
// glasses of every maker, so all three page styles, with the program running and every glass map
// open: each page moves the current glass (maps follow) and draws its page into one PDF.
// Time per page = time / items.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchProgram.h"
#include "BenchReset.h"
#include "catalogue/CatalogueState.h"
#include "datasheets/DataSheets.h"
#include "glassmaps/GlassMapWindow.h"
#include "platform/ui/MessageBox.h"
#include "services/core/ShellState.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/GlassMapWindows.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MenuCode.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

constexpr int kGlasses = 100;

bool StartProgram(benchmark::State& state) {
    bench::EnsureApplication("bench_datasheet_run");
    const fs::path home = bench::ProgramFolder("orvane_bench_datasheet_run", kGlasses);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ::setenv("ORVANE_PRINT_TO_PDF_DIR", (home.string() + "/printouts").c_str(), 1);
    bench::ResetProgramKeepingFolder();
    InstallMainShellPort();
    RegisterGlassMapWindows();
    if (!Main()) {
        state.SkipWithError("start-up failed");
        return false;
    }
    QApplication::processEvents();
    return true;
}

void BM_PrintSelectedSheetsEveryMapOpen(benchmark::State& state) {
    if (!StartProgram(state)) return;
    int maps = 0;
    for (const auto& [menu, form] : {std::pair{12, "GraphNdVd"}, {14, "GraphPCsVd"}, {16, "GraphPdCVd"},
                                     {17, "GraphPFdVd"}, {18, "GraphPgFVd"}, {19, "GraphNdDensity"}}) {
        GraphMenuCommand(menu);
        QApplication::processEvents();
        if (dynamic_cast<GlassMapWindow*>(OpenSingleWindow(form))) ++maps;
    }
    // "Print them all?" is answered Yes; every other box takes its default.
    SetBoxHook([](const BoxRequest& r) {
        if (r.text.startsWith(QStringLiteral("Total Pages to be printed"))) return BoxAnswer{mb::Yes, {}};
        return BoxAnswer{DefaultButtonOf(r.style), r.defaultText};
    });
    for (auto _ : state) GlassDataSheets().PrintDataSheetsSelected();
    state.counters["maps"] = maps;
    state.SetItemsProcessed(state.iterations() * kGlasses);
    bench::AnswerBoxesByDefault();
    bench::ResetProgramKeepingFolder();
}
BENCHMARK(BM_PrintSelectedSheetsEveryMapOpen)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
