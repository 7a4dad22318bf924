#include "views/registry/ViewNotification.h"

#include "views/registry/ViewHost.h"
#include "views/registry/ViewPort.h"
#include "views/registry/ViewRegistry.h"
#include "views/registry/ViewsState.h"

namespace orv {

namespace {

OfferedRow* RowOf(std::string_view formName) {
    if (formName.empty()) return nullptr;
    for (OfferedRow& o : TheViewsState().windows)
        if (o.row.formName == formName) return &o;
    return nullptr;
}

// One window's notice: a registry type's windows through the registry, a single window through its
// port while its item is ticked. A window whose row's rule no longer holds (the doublet graph once
// the doublet is given up) is not told: it would draw what is gone, and the main window closes it.
void Deliver(const OfferedRow& offered, const ViewNotice& notice) {
    const ViewHost& host = Host();
    if (!notice.whileLoading && host.MainWindowLoading()) return;
    const MenuWindow& row = offered.row;
    if (!RuleHolds(row.rule)) return;
    if (row.viewType != 0) {
        if (CManageForms* registry = TheViewsState().formsRegistry.get())
            registry->SendMsgToSM(row.viewType, notice.message);
        return;
    }
    if (!host.IsItemTicked(row.place)) return;
    if (offered.port) offered.port->Post(notice.message);
}

}  // namespace

void AttachView(std::string_view formName, ViewPort* port) {
    if (OfferedRow* o = RowOf(formName)) o->port = port;
}

bool IsViewOpen(std::string_view formName) {
    const OfferedRow* o = RowOf(formName);
    return o && Host().IsItemTicked(o->row.place);
}

void Notify(ViewEvent event, std::string_view except) {
    // A handler may close windows or even offer rows: the rows are walked by position and each
    // notice is read afresh.
    const std::vector<OfferedRow>& windows = TheViewsState().windows;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!except.empty() && windows[i].row.formName == except) continue;
        for (std::size_t k = 0; i < windows.size() && k < windows[i].row.notices.size(); ++k) {
            const ViewNotice notice = windows[i].row.notices[k];
            if (notice.event == event) Deliver(windows[i], notice);
        }
    }
}

void NotifyCurrentGlassMoved(const std::function<void()>& reloadCurrentGlass) {
    Notify(ViewEvent::CurrentGlassMoved);
    if (!Host().MainWindowLoading() && reloadCurrentGlass) reloadCurrentGlass();
    Notify(ViewEvent::CurrentGlassReloaded);
}

}  // namespace orv
