/*
 * Gives ViewHost's default answers, which hold while no main window is installed, and keeps the
 * installed host in a function-local static pointer.
 */
#include "views/registry/ViewHost.h"

#include "services/core/ShellPort.h"

namespace orv {

ViewHost::~ViewHost() = default;

bool ViewHost::MainWindowLoading() const { return false; }
bool ViewHost::IsItemTicked(ViewItem) const { return false; }
void ViewHost::SetItemOpen(ViewItem, bool) {}
MdiFrame* ViewHost::Frame() const { return nullptr; }

bool ViewHost::FindGlassForLock(GlassRecord&, TransmissionCurve*) { return false; }
void ViewHost::ShowMessage(const std::string& text) { TheShellPort().Message(text, false); }

namespace {

ViewHost*& Installed() {
    static ViewHost* host = nullptr;
    return host;
}

}  // namespace

ViewHost& Host() {
    static ViewHost none;
    ViewHost* host = Installed();
    // With no installed host, a static default ViewHost answers.
    return host ? *host : none;
}

void SetViewHost(ViewHost* host) { Installed() = host; }

}  // namespace orv
