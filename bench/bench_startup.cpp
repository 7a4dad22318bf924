// The program's start-up, from the entry routine to an idle main window, on the shipped sample
// catalogue and on a synthetic catalogue of 30,000 glasses; and one move of the current glass
// with its whole road (bar, current glass, log, notices to open views).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "catalogue/CatalogueState.h"
#include "data/CatalogueBuilder.h"
#include "platform/settings/AppPath.h"
#include "shell/common/FirstStart.h"
#include "platform/settings/CataloguePassword.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "shell/mainwindow/AMain.h"
#include "shell/info/HelpState.h"
#include "shell/mainwindow/ExitRoutine.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/services/ShellState.h"
#include "shell/standins/StandInState.h"
#include "shell/standins/ViewRegistryStandIn.h"
#include "views/HouseStyle.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

// A password for the benchmark's own throw-away synthetic catalogue.
const std::string BenchPassword = "bench-catalogue-password";

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_startup";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto* a = new QApplication(argc, argv);
        QGuiApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    (void)app;
    // Every box takes its default answer.
    SetBoxHook([](const BoxRequest& r) { return BoxAnswer{DefaultButtonOf(r.style), r.defaultText}; });
}

// A program folder holding the catalogue: the shipped sample (seeded as on a first start) or a
// synthetic catalogue of n glasses.
fs::path ProgramFolder(int syntheticGlasses) {
    const fs::path base = fs::temp_directory_path() / "orvane_bench_startup";
    if (syntheticGlasses == 0) {
        const fs::path home = base / "sample";
        SeedProgramFolder(home.string() + "/", ORVANE_SHIPPED_DIR, ORVANE_SOURCE_DIR "/data/catalogue.key");
        ::unsetenv(kCataloguePasswordVariable);
        return home;
    }
    const fs::path home = base / ("synthetic" + std::to_string(syntheticGlasses));
    fs::create_directories(home);
    if (!fs::exists(home / "CalyxExA.mdb"))
        BuildSyntheticCatalogue(home / "CalyxExA.mdb", BenchPassword, syntheticGlasses, 20240611u);
    ::setenv(kCataloguePasswordVariable, BenchPassword.c_str(), 1);
    return home;
}

void ResetProgram() {
    delete MainWindow();
    ResetHelp();
    ResetShell();
    ResetCatalogue();
    ResetStandIns();
    ResetHouseStyle();
}

void StartOrFail(benchmark::State& state) {
    if (!Main()) state.SkipWithError("start-up failed");
    QApplication::processEvents();
}

void BM_StartupToIdleMainWindow(benchmark::State& state) {
    EnsureApplication();
    const fs::path home = ProgramFolder(static_cast<int>(state.range(0)));
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    for (auto _ : state) {
        state.PauseTiming();
        ResetProgram();
        state.ResumeTiming();
        StartOrFail(state);
    }
    state.counters["glasses"] = Catalogue().catalogueCount;
    ResetProgram();
}
BENCHMARK(BM_StartupToIdleMainWindow)->Arg(0)->Arg(30000)->Unit(benchmark::kMillisecond);

// One pick in the glass combo box, with one window of every registry view and every
// single-instance view open (stood for by their message labels).
void BM_CurrentGlassMove(benchmark::State& state) {
    EnsureApplication();
    const fs::path home = ProgramFolder(static_cast<int>(state.range(0)));
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ResetProgram();
    StartOrFail(state);
    Orvane* w = MainWindow();
    if (!w) return;
    QWidget holder;
    std::vector<MessagePort*> ports;
    auto port = [&] {
        auto* p = new MessagePort(&holder);
        QObject::connect(p, &Label::Change, p, [p] {
            if (!p->Caption().isEmpty()) p->SetCaption(QString());
        });
        return p;
    };
    for (int type = 1; type <= 12; ++type) FormsRegistry().AttachView(type, port());
    for (const char* name : {"GraphNdVd", "GraphPCsVd", "GraphPdCVd", "GraphPFdVd", "GraphPgFVd", "GraphNdDensity",
                             "GraphCustom", "GraphDoublet", "TableAllData", "TableCalculator", "TableMelt"})
        AttachSingleWindow(name, port());
    const int n = w->cmbCurrGlass->ListCount();
    int index = 0;
    for (auto _ : state) {
        index = (index + 7919) % n;  // glasses all over the selection
        w->cmbCurrGlass->SetListIndex(index);
        benchmark::DoNotOptimize(Catalogue().currentGlass.nMid);
    }
    state.counters["glasses"] = n;
    ResetProgram();
}
BENCHMARK(BM_CurrentGlassMove)->Arg(0)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
