#pragma once
// Small views for the registry's tests: a double of the main window (the host: ticks, loading flag,
// finder answer) and registry views without a window that log what happens to them.
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "views/registry/MenuWindows.h"
#include "views/registry/RegistryView.h"
#include "views/registry/ViewHost.h"
#include "views/registry/ViewNotification.h"
#include "views/registry/ViewRegistry.h"
#include "views/registry/ViewsState.h"

namespace orv::test {

// What happened, in order, over every view and the host.
using EventLog = std::vector<std::string>;

inline std::string ItemName(ViewItem item) {
    return std::string(item.menu == ViewMenuKind::Graph ? "mnuGraph(" : "mnuTable(") + std::to_string(item.index) + ")";
}

class FakeHost : public ViewHost {
public:
    explicit FakeHost(EventLog& log) : m_log(log) {}

    bool MainWindowLoading() const override { return loading; }
    bool IsItemTicked(ViewItem item) const override {
        auto it = ticks.find(ItemName(item));
        return it != ticks.end() && it->second;
    }
    void SetItemOpen(ViewItem item, bool open) override {
        ticks[ItemName(item)] = open;
        m_log.push_back(std::string(open ? "tick " : "untick ") + ItemName(item));
    }
    bool FindGlassForLock(GlassRecord& glass, TransmissionCurve* transmission) override {
        ++finderCalls;
        if (!finderAnswer) return false;
        glass = *finderAnswer;
        if (transmission) *transmission = finderTransmission;
        return true;
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    bool loading = false;
    std::map<std::string, bool> ticks;  // by item ("mnuGraph(2)")
    std::optional<GlassRecord> finderAnswer;  // empty: Cancel
    TransmissionCurve finderTransmission;
    int finderCalls = 0;
    std::vector<std::string> messages;

private:
    EventLog& m_log;
};

// A registry view without a window: it logs its load, its messages (with the glass it shows)
// and its unload, and keeps where the registry moved it.
class LoggingView : public RegistryViewCore {
public:
    LoggingView(int type, EventLog& log) : m_type(type), m_log(log) {}

    int FormType() const override { return m_type; }
    // As the program's transmission graphs and table.
    bool KeepsTransmission() const override { return m_type == 4 || m_type == 5 || m_type == 10; }
    void Display(CForms* cFormParent, std::int32_t lKey) override {
        BeginDisplay(cFormParent, lKey);
        m_log.push_back(Name() + " load");
        if (duringLoad) duringLoad(*this);
        EndDisplay();
    }
    void ForceUnload() override {
        m_log.push_back(Name() + " unload");
        LeaveRegistry();
        closed = true;
    }
    void MoveByPixels(int dx, int dy) override {
        x += dx;
        y += dy;
    }
    std::string Name() const { return "type" + std::to_string(m_type) + "#" + std::to_string(Key()); }

    std::function<void(LoggingView&)> duringLoad;
    std::function<void()> onRefill;
    int x = 0, y = 0;
    int refills = 0, rescales = 0, tagUpdates = 0;
    bool closed = false;

protected:
    void Refill() override {
        ++refills;
        m_log.push_back(Name() + " refill " + ShownGlass().GlassName);
        if (onRefill) onRefill();
    }
    void RescaleToDefault() override { ++rescales; }
    void TaggedGlassesChanged() override { ++tagUpdates; }

private:
    int m_type;
    EventLog& m_log;
};

// A single-instance window's port: logs every message it gets and handles those it knows.
class LoggingPort : public ViewPort {
public:
    LoggingPort(std::string name, EventLog& log) : m_name(std::move(name)), m_log(log) {}
    std::string name() const { return m_name; }
    int received = 0;

protected:
    bool OnMessage(ViewMessage message) override {
        ++received;
        m_log.push_back(m_name + ":" + std::string(ViewMessageText(message)));
        return true;
    }

private:
    std::string m_name;
    EventLog& m_log;
};

// The item of a view type, where the program's tables put it: Graphs 0, 2, 4, 6, 8 for types 1 to
// 5, Tables 0, 1, 2, 4, 6, 8, 10 for types 6 to 12.
inline ViewItem TypeItem(int type) {
    static const int kGraphs[] = {0, 2, 4, 6, 8};
    static const int kTables[] = {0, 1, 2, 4, 6, 8, 10};
    return type <= kLastGraphViewType ? ViewItem{ViewMenuKind::Graph, kGraphs[type - 1]}
                                      : ViewItem{ViewMenuKind::Table, kTables[type - kLastGraphViewType - 1]};
}

// Message 1 to every open window of a type, unless the main window is loading (what a notice of
// the type's row that waits for the load does).
inline void Refresh(int type) {
    if (Host().MainWindowLoading()) return;
    if (CManageForms* registry = TheViewsState().formsRegistry.get())
        registry->SendMsgToSM(type, ViewMessage::SmRefresh);
}

// Fresh views state and catalogue, the fake host installed, a registry created, and a row for
// every view type that makes logging views (kept here, as the window system would keep windows):
// each follows the current glass, the graphs (types 1 to 5) also hear of the tags.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetViews();
        ResetCatalogue();
        SetViewHost(&host);
        CreateFormsRegistry();
        MenuWindowTable rows;
        for (int type = kFirstViewType; type <= kLastViewType; ++type) {
            ViewNotices notices{{ViewEvent::CurrentGlassReloaded, ViewMessage::SmRefresh}};
            if (type <= kLastGraphViewType)
                notices.push_back({ViewEvent::TaggedGlassesChanged, ViewMessage::SmTaggedGlasses, true});
            rows.push_back(RegistryMenuWindow(type, TypeItem(type), {}, MakeView(type), notices));
        }
        OfferMenuWindows(rows);
        TheCatalogueState().currentGlass.GlassName = "N-BK7";
    }
    void TearDown() override {
        SetViewHost(nullptr);
        ResetViews();
    }

    RegistryViewFactory MakeView(int type) {
        return [this, type]() -> RegistryView* {
            views.push_back(std::make_unique<LoggingView>(type, log));
            if (prepare) prepare(*views.back());
            return views.back().get();
        };
    }

    // The view opened n-th (from 0) over all types.
    LoggingView& View(std::size_t n) { return *views.at(n); }
    std::vector<std::int32_t> Keys(int type) {
        std::vector<std::int32_t> keys;
        CForms& group = FormsRegistry().Node(type).Group();
        for (int i = 1; i <= group.Count(); ++i) keys.push_back(group.ItemFInt(i)->Key());
        return keys;
    }

    EventLog log;
    FakeHost host{log};
    std::vector<std::unique_ptr<LoggingView>> views;
    std::function<void(LoggingView&)> prepare;
};

}  // namespace orv::test
