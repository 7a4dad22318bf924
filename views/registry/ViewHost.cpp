#include "views/registry/ViewHost.h"

#include "services/core/ShellPort.h"
#include "views/registry/ViewsState.h"

namespace orv {

ViewHost::~ViewHost() = default;

bool ViewHost::MainWindowLoading() const { return false; }
bool ViewHost::IsItemTicked(ViewItem) const { return false; }
void ViewHost::SetItemOpen(ViewItem, bool) {}
MdiFrame* ViewHost::Frame() const { return nullptr; }

void ViewHost::ViewTypesChanged() {}
bool ViewHost::FindGlassForLock(GlassRecord&, TransmissionCurve*) { return false; }
void ViewHost::ShowMessage(const std::string& text) { TheShellPort().Message(text, false); }

ViewHost& Host() {
    static ViewHost none;
    ViewHost* host = Views().host;
    return host ? *host : none;
}

void SetViewHost(ViewHost* host) { Views().host = host; }

}  // namespace orv
