// The program's start-up, from the entry routine to an idle main window, on the shipped sample
// catalogue and on a synthetic catalogue of 30,000 glasses; and one move of the current glass
// with its whole road (bar, current glass, log, notices to open views).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchProgram.h"
#include "BenchReset.h"
#include "catalogue/CatalogueState.h"
#include "data/CatalogueBuilder.h"
#include "platform/db/DataControl.h"
#include "platform/settings/AppPath.h"
#include "services/common/FirstStart.h"
#include "platform/settings/CataloguePassword.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "shell/mainwindow/AMain.h"
#include "services/info/HelpState.h"
#include "shell/mainwindow/ExitRoutine.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "tests/support/ProgramMenuWindows.h"
#include "tests/support/TestAccess.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/StatusBar.h"
#include "services/core/CatalogueSession.h"
#include "services/core/ShellState.h"
#include "views/style/HouseStyle.h"
#include "views/widgets/RegistryViewForm.h"
#include "views/registry/ViewPort.h"
#include "views/registry/ViewRegistry.h"
#include "views/registry/ViewsState.h"

namespace {

using namespace orv;
namespace fs = std::filesystem;

void EnsureApplication() { bench::EnsureApplication("bench_startup"); }

fs::path ProgramFolder(int syntheticGlasses) { return bench::ProgramFolder("orvane_bench_startup", syntheticGlasses); }

void ResetProgram() {
    bench::ResetProgramKeepingFolder();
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
    state.counters["glasses"] = TheCatalogueState().catalogueCount;
    ResetProgram();
}
BENCHMARK(BM_StartupToIdleMainWindow)->Arg(0)->Arg(30000)->Unit(benchmark::kMillisecond);

// The catalogue's load alone, as the main window's load runs it but without a window: open,
// screen every row, line tables, every glass read and cached, settings read and every glass
// recomputed.
void BM_CatalogueSessionLoad(benchmark::State& state) {
    EnsureApplication();
    const std::string folder = ProgramFolder(static_cast<int>(state.range(0))).string() + "/";
    for (auto _ : state) {
        state.PauseTiming();
        ResetShell();
        ResetCatalogue();
        TheShellState().programFolder = folder;
        state.ResumeTiming();
        DataControl data;
        CatalogueSession session(CatalogueFilePath(), CataloguePassword(folder));
        session.Load(data);
    }
    state.counters["glasses"] = TheCatalogueState().catalogueCount;
    ResetShell();
    ResetCatalogue();
}
BENCHMARK(BM_CatalogueSessionLoad)->Arg(0)->Arg(30000)->Unit(benchmark::kMillisecond);

// Small open view windows that do nothing with their notices.
class QuietWindow : public Form, public ViewPort {
protected:
    bool OnMessage(ViewMessage) override { return true; }
};

class QuietRegistryView : public RegistryViewForm {
public:
    explicit QuietRegistryView(int type) : RegistryViewForm("BenchView"), m_type(type) {}
    int FormType() const override { return m_type; }

protected:
    void Refill() override {}

private:
    int m_type;
};

// One pick in the glass combo box, with one window of every registry view and every
// single-instance view open, as the offered rows name them (small windows that do nothing with
// their notices).
void BM_CurrentGlassMove(benchmark::State& state) {
    EnsureApplication();
    const fs::path home = ProgramFolder(static_cast<int>(state.range(0)));
    ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
    ResetProgram();
    StartOrFail(state);
    Orvane* w = MainWindow();
    if (!w) return;
    int views = 0;
    for (const MenuWindow& row : OfferedWindows()) {
        if (row.viewType != 0) {
            const int type = row.viewType;
            test::OfferViewAs(type, [type]() -> RegistryView* { return new QuietRegistryView(type); });
            FormsRegistry().ManageForms(type);
            ++views;
        } else if (row.make && !row.modal) {
            test::OfferWindowAs(row.formName, [] { return new QuietWindow; });
            RunMenuWindow(row.place.menu, row.place.index);
            ++views;
        }
    }
    state.counters["views"] = views;
    const int n = TestAccess::Parts(w->Status()).cmbCurrGlass->ListCount();
    int index = 0;
    for (auto _ : state) {
        index = (index + 7919) % n;  // glasses all over the selection
        TestAccess::Parts(w->Status()).cmbCurrGlass->SetListIndex(index);
        benchmark::DoNotOptimize(TheCatalogueState().currentGlass.nMid);
    }
    state.counters["glasses"] = n;
    ResetProgram();
}
BENCHMARK(BM_CurrentGlassMove)->Arg(0)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
