// The fan-out of one current-glass move to the open views: 40 registry views spread over the
// twelve types plus twelve single-instance windows declaring notices as the program's do, all
// ticked, each doing no work of its own, so that what is measured is the registry's and the
// notices' own cost (the copy of the current glass into every unlocked view included).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <array>
#include <memory>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "views/registry/MenuWindows.h"
#include "views/registry/RegistryView.h"
#include "views/registry/ViewHost.h"
#include "views/registry/ViewNotification.h"
#include "views/registry/ViewRegistry.h"
#include "views/registry/ViewsState.h"

namespace {

using namespace orv;

// The main window's ticks: the registry sets those of its types, the single windows (items from
// 100 on) are open.
class Ticks : public ViewHost {
public:
    bool IsItemTicked(ViewItem item) const override { return item.index >= 100 || m_ticked[Slot(item)]; }
    void SetItemOpen(ViewItem item, bool open) override { m_ticked[Slot(item)] = open; }

private:
    static std::size_t Slot(ViewItem item) {
        return static_cast<std::size_t>(item.index) + (item.menu == ViewMenuKind::Table ? 32 : 0);
    }
    std::array<bool, 64> m_ticked{};
};

class IdleView : public RegistryViewCore {
public:
    explicit IdleView(int type) : m_type(type) {}
    int FormType() const override { return m_type; }
    void Display(CForms* parent, std::int32_t key) override {
        BeginDisplay(parent, key);
        EndDisplay();
    }
    void ForceUnload() override { LeaveRegistry(); }
    void MoveByPixels(int, int) override {}
    long long refills = 0;

protected:
    void Refill() override { ++refills; }

private:
    int m_type;
};

class IdlePort : public ViewPort {
public:
    long long received = 0;

protected:
    bool OnMessage(ViewMessage) override {
        ++received;
        return true;
    }
};

// The registry's commands set the mouse pointer, which needs the application object.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_view_registry";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QGuiApplication(argc, argv);
}

void BM_CurrentGlassFanOut(benchmark::State& state) {
    EnsureApplication();
    const int viewCount = static_cast<int>(state.range(0));
    ResetViews();
    ResetCatalogue();
    Ticks host;
    SetViewHost(&host);
    CreateFormsRegistry();
    std::vector<std::unique_ptr<IdleView>> views;
    using E = ViewEvent;
    using M = ViewMessage;
    MenuWindowTable rows;
    for (int type = kFirstViewType; type <= kLastViewType; ++type)
        rows.push_back(RegistryMenuWindow(type, {ViewMenuKind::Graph, type}, {},
                                          [&views, type]() -> RegistryView* {
                                              views.push_back(std::make_unique<IdleView>(type));
                                              return views.back().get();
                                          },
                                          {{E::CurrentGlassReloaded, M::SmRefresh}, {E::WavelengthsChanged, M::SmRefresh}}));
    // Seven glass plots, four tables and the doublet graph, with the program's notices of a move.
    const int kSingles = 12;
    for (int i = 0; i < kSingles; ++i) {
        const ViewNotices plot{{E::CurrentGlassMoved, M::UpdatePointer}, {E::NewSelection, M::Update}};
        const ViewNotices follows{{E::CurrentGlassReloaded, M::Update}, {E::WavelengthsChanged, M::ReScale}};
        rows.push_back(SingleMenuWindow({ViewMenuKind::Graph, 100 + i}, {}, "Single" + std::to_string(i), nullptr,
                                        i < 7 ? plot : follows, DumpHeader::ShownGlass()));
    }
    OfferMenuWindows(rows);
    for (int i = 0; i < viewCount; ++i) {
        const int type = kFirstViewType + i % kLastViewType;
        if (FormsRegistry().CountFormsType(static_cast<short>(type)) == 0)
            FormsRegistry().ManageForms(type);
        else
            FormsRegistry().FirstForm(static_cast<short>(type))->Clone();
    }
    std::vector<IdlePort> ports(kSingles);
    for (int i = 0; i < kSingles; ++i) AttachView("Single" + std::to_string(i), &ports[static_cast<std::size_t>(i)]);
    // A current glass with names longer than a short string keeps in place.
    GlassRecord& current = TheCatalogueState().currentGlass;
    current.GlassName = "N-LASF44 (special melt)";
    current.Source = "SCHOTT Advanced Optics";

    for (auto _ : state) {
        NotifyCurrentGlassMoved([] {});
        benchmark::ClobberMemory();
    }
    long long refills = 0;
    for (const auto& v : views) refills += v->refills;
    state.counters["views"] = static_cast<double>(views.size());
    state.counters["refills/move"] = static_cast<double>(refills) / static_cast<double>(state.iterations());
    SetViewHost(nullptr);
    ResetViews();
}
BENCHMARK(BM_CurrentGlassFanOut)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
