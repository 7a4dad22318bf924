// Resident memory after the program's start-up, on the shipped sample catalogue and on synthetic
// catalogues of 3,000 and 30,000 glasses, and the bytes each further glass costs; and at 30,000
// glasses with every view open (the six glass maps and the five wavelength graphs, each drawn).
//
// Each figure comes from a fresh process (this program run again with --start N [views]), so
// nothing of an earlier start or of the benchmark library is counted: the child starts the program
// to an idle main window (and opens the views), lets the event loop settle, and prints its VmRSS
// from /proc/self/status. `bench_memory --start N [views]` alone is also the run to put under a
// heap profiler.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchProgram.h"
#include "catalogue/CatalogueState.h"
#include "data/CatalogueBuilder.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "platform/settings/AppPath.h"
#include "services/common/FirstStart.h"
#include "platform/settings/CataloguePassword.h"
#include "platform/ui/MessageBox.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/MenuCode.h"
#include "views/registry/ViewMessages.h"
#include "views/registry/ViewRegistry.h"
#include "views/registry/ViewsState.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/root/RegisterSubsystems.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

std::string g_self;  // this program's path, to start the children

fs::path ProgramFolder(int syntheticGlasses) { return bench::ProgramFolder("orvane_bench_memory", syntheticGlasses); }

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The six glass maps (Graphs menu items) and the five wavelength graphs (registry view types).
constexpr int kMapMenuItems[] = {graphitem::NdVd,  graphitem::PCsVd, graphitem::PdCVd,
                                 graphitem::PFdVd, graphitem::PgFVd, graphitem::NdDensity};

void OpenEveryView() {
    for (int item : kMapMenuItems) {
        GraphMenuCommand(item);
        QApplication::processEvents();
    }
    for (int type = kFirstViewType; type <= kLastGraphViewType; ++type) {
        FormsRegistry().ManageForms(type);
        QApplication::processEvents();
    }
}

// The child: one start on n glasses (with every view open when asked), then
// "<glasses> <resident KiB> <start-up ms>" on stdout.
int StartOnce(int syntheticGlasses, bool everyView) {
    const fs::path home = ProgramFolder(syntheticGlasses);
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "bench_memory";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    bench::AnswerBoxesByDefault();
    OfferProgramWindows();
    QElapsedTimer timer;
    timer.start();
    if (!Main()) return 1;
    QApplication::processEvents();
    const qint64 ms = timer.elapsed();
    if (everyView) OpenEveryView();
    // Let the timers of the start (the what's-new note) run, as a user's start would.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("%d %ld %lld\n", TheCatalogueState().catalogueCount, ResidentKiB(), static_cast<long long>(ms));
    std::fflush(stdout);
    std::_Exit(0);  // the figure is taken; tearing the windows down is not measured
}

struct StartFigures {
    int glasses = 0;
    long residentKiB = -1;
    long long startMs = -1;
};

StartFigures RunChild(int syntheticGlasses, bool everyView = false) {
    StartFigures f;
    const std::string command =
        "'" + g_self + "' --start " + std::to_string(syntheticGlasses) + (everyView ? " views" : "");
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return f;
    if (std::fscanf(pipe, "%d %ld %lld", &f.glasses, &f.residentKiB, &f.startMs) != 3) f.residentKiB = -1;
    ::pclose(pipe);
    return f;
}

void BM_ResidentAfterStartup(benchmark::State& state) {
    StartFigures f;
    for (auto _ : state) f = RunChild(static_cast<int>(state.range(0)));
    if (f.residentKiB < 0) {
        state.SkipWithError("the start-up child failed");
        return;
    }
    state.counters["glasses"] = f.glasses;
    state.counters["resident_MiB"] = static_cast<double>(f.residentKiB) / 1024.0;
    state.counters["startup_ms"] = static_cast<double>(f.startMs);
}
BENCHMARK(BM_ResidentAfterStartup)->Arg(0)->Arg(3000)->Arg(30000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same at 30,000 glasses with the six glass maps and the five wavelength graphs open.
void BM_ResidentEveryViewOpen(benchmark::State& state) {
    StartFigures f;
    for (auto _ : state) f = RunChild(static_cast<int>(state.range(0)), true);
    if (f.residentKiB < 0) {
        state.SkipWithError("the start-up child failed");
        return;
    }
    state.counters["glasses"] = f.glasses;
    state.counters["resident_MiB"] = static_cast<double>(f.residentKiB) / 1024.0;
}
BENCHMARK(BM_ResidentEveryViewOpen)->Arg(30000)->Iterations(1)->Unit(benchmark::kMillisecond);

// What one more glass costs: the growth of the resident memory from 3,000 to 30,000 glasses,
// divided by the 27,000 glasses between; and the memory of 30,000 glasses over the sample's.
void BM_BytesPerGlass(benchmark::State& state) {
    StartFigures sample, small, large;
    for (auto _ : state) {
        sample = RunChild(0);
        small = RunChild(3000);
        large = RunChild(30000);
    }
    if (sample.residentKiB < 0 || small.residentKiB < 0 || large.residentKiB < 0) {
        state.SkipWithError("a start-up child failed");
        return;
    }
    state.counters["bytes_per_glass"] =
        1024.0 * static_cast<double>(large.residentKiB - small.residentKiB) / (large.glasses - small.glasses);
    state.counters["over_sample_MiB"] = static_cast<double>(large.residentKiB - sample.residentKiB) / 1024.0;
}
BENCHMARK(BM_BytesPerGlass)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--start") == 0)
        return StartOnce(std::atoi(argv[2]), argc == 4 && std::strcmp(argv[3], "views") == 0);
    g_self = fs::canonical("/proc/self/exe").string();
    // The children work in this process's temporary folder, on the catalogues built here.
    ::setenv(bench::kBenchTempVariable, bench::TempFolder().c_str(), 1);
    // The synthetic catalogues are built here, so that no child measures their building.
    for (int n : {3000, 30000}) ProgramFolder(n);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
