#include "views/registry/ViewNotification.h"

#include "views/registry/ViewHost.h"
#include "views/registry/ViewPort.h"
#include "views/registry/ViewRegistry.h"
#include "views/registry/ViewsState.h"

namespace orv {

namespace {

using V = SingleView;
using M = ViewMessage;

// A named dispatcher: the window's tick, then (where the row says so) the loading flag.
void SendNamed(SingleView view, ViewMessage message, bool skippedWhileLoading) {
    const ViewHost& host = Host();
    if (!host.IsViewOpen(view)) return;
    if (skippedWhileLoading && host.MainWindowLoading()) return;
    if (ViewPort* port = SingleViewPort(view)) port->Post(message);
}

void Refresh(int formType) {
    if (Host().MainWindowLoading()) return;
    if (CManageForms* registry = Views().formsRegistry.get()) registry->SendMsgToSM(formType, M::SmRefresh);
}

struct PointerRow {
    SingleView view;
    void (*send)();
};

// In the order the current glass's move sends them (within the group the order has no effect).
constexpr PointerRow kPointerGroup[] = {
    {V::GraphNdVd, SendUpdateNdVdPointer},           {V::GraphPgFVd, SendUpdatePgFVdPointer},
    {V::GraphPdCVd, SendUpdatePdCVdPointer},         {V::GraphPFdVd, SendUpdatePFdVdPointer},
    {V::GraphPCsVd, SendUpdatePCsVdPointer},         {V::GraphNdDensity, SendUpdateNdDensityPointer},
    {V::GraphCustom, SendUpdateCustomPointer},
};

}  // namespace

void AttachSingleView(SingleView view, ViewPort* port) { Views().singleViews[static_cast<std::size_t>(view)] = port; }

ViewPort* SingleViewPort(SingleView view) { return Views().singleViews[static_cast<std::size_t>(view)]; }

void SendShowCurrentGlass() { SendNamed(V::TableAllData, M::ShowCurrentGlass, true); }
void SendUpdateAllDataTable() { SendNamed(V::TableAllData, M::UpdateAllDataTable, true); }
void SendUpdateCalculator() { SendNamed(V::TableCalculator, M::UpdateCalculator, true); }
void SendUpdateMeltTable() { SendNamed(V::TableMelt, M::UpdateMeltTable, true); }
void SendUpdateIndexDataTable() { SendNamed(V::TableIndexDataSel, M::UpdateIndexDataTable, true); }
void SendUpdateDoubletPlot() { SendNamed(V::GraphDoublet, M::UpdateDoubletPlot, true); }
void SendReScaleDoubletPlot() { SendNamed(V::GraphDoublet, M::ReScaleDoubletPlot, true); }
void SendUpdateNdVdPlot() { SendNamed(V::GraphNdVd, M::UpdateNdVdPlot, true); }
void SendUpdateNdVdPointer() { SendNamed(V::GraphNdVd, M::UpdateNdVdPointer, true); }
void SendReScaleNdVdPlot() { SendNamed(V::GraphNdVd, M::ReScaleNdVdPlot, true); }
void SendUpdatePCsVdPlot() { SendNamed(V::GraphPCsVd, M::UpdatePCsVdPlot, false); }
void SendUpdatePCsVdPointer() { SendNamed(V::GraphPCsVd, M::UpdatePCsVdPointer, true); }
void SendReScalePCsVdPlot() { SendNamed(V::GraphPCsVd, M::ReScalePCsVdPlot, false); }
void SendUpdatePdCVdPlot() { SendNamed(V::GraphPdCVd, M::UpdatePdCVdPlot, false); }
void SendUpdatePdCVdPointer() { SendNamed(V::GraphPdCVd, M::UpdatePdCVdPointer, true); }
void SendReScalePdCVdPlot() { SendNamed(V::GraphPdCVd, M::ReScalePdCVdPlot, false); }
void SendUpdatePFdVdPlot() { SendNamed(V::GraphPFdVd, M::UpdatePFdVdPlot, false); }
void SendUpdatePFdVdPointer() { SendNamed(V::GraphPFdVd, M::UpdatePFdVdPointer, true); }
void SendReScalePFdVdPlot() { SendNamed(V::GraphPFdVd, M::ReScalePFdVdPlot, false); }
void SendUpdatePgFVdPlot() { SendNamed(V::GraphPgFVd, M::UpdatePgFVdPlot, false); }
void SendUpdatePgFVdPointer() { SendNamed(V::GraphPgFVd, M::UpdatePgFVdPointer, true); }
void SendReScalePgFVdPlot() { SendNamed(V::GraphPgFVd, M::ReScalePgFVdPlot, false); }
void SendUpdateNdDensityPlot() { SendNamed(V::GraphNdDensity, M::UpdateNdDensityPlot, true); }
void SendUpdateNdDensityPointer() { SendNamed(V::GraphNdDensity, M::UpdateNdDensityPointer, true); }
void SendReScaleNdDensityPlot() { SendNamed(V::GraphNdDensity, M::ReScaleNdDensityPlot, true); }
void SendUpdateCustomPlot() { SendNamed(V::GraphCustom, M::UpdateCustomPlot, true); }
void SendUpdateCustomPointer() { SendNamed(V::GraphCustom, M::UpdateCustomPointer, true); }
void SendReScaleCustomPlot() { SendNamed(V::GraphCustom, M::ReScaleCustomPlot, true); }

void RefreshGraphNWaveViews() { Refresh(1); }
void RefreshGraphNDWaveViews() { Refresh(2); }
void RefreshGraphNDDWaveViews() { Refresh(3); }
void RefreshGraphIntTranViews() { Refresh(4); }
void RefreshGraphTotTranViews() { Refresh(5); }
void RefreshTableRefIndViews() { Refresh(6); }
void RefreshTableIndexDataViews() { Refresh(7); }
void RefreshTableDispConViews() { Refresh(8); }
void RefreshTablePartDispViews() { Refresh(9); }
void RefreshTableIntTransViews() { Refresh(10); }
void RefreshTableTempViews() { Refresh(11); }
void RefreshTableOtherViews() { Refresh(12); }

void SendPointerGroup(std::optional<SingleView> except) {
    for (const PointerRow& row : kPointerGroup)
        if (row.view != except) row.send();
}

void SendPlotGroup() {
    SendUpdateNdVdPlot();
    SendUpdatePCsVdPlot();
    SendUpdatePdCVdPlot();
    SendUpdatePFdVdPlot();
    SendUpdatePgFVdPlot();
    SendUpdateNdDensityPlot();
    SendUpdateCustomPlot();
}

void SendRescaleGroup() {
    SendReScaleNdVdPlot();
    SendReScaleCustomPlot();
    SendReScalePgFVdPlot();
    SendReScalePdCVdPlot();
    SendReScalePFdVdPlot();
    SendReScalePCsVdPlot();
    SendReScaleNdDensityPlot();
    SendReScaleDoubletPlot();
}

void RefreshGraphViews() {
    for (int type = 1; type <= kLastGraphViewType; ++type) Refresh(type);
}

void RefreshTableViews() {
    for (int type = kLastGraphViewType + 1; type <= kLastViewType; ++type) Refresh(type);
}

void NotifyCurrentGlassMoved(const std::function<void()>& reloadCurrentGlass) {
    // The glass maps and the selection table find the new glass through the current row.
    SendPointerGroup();
    SendShowCurrentGlass();
    if (!Host().MainWindowLoading() && reloadCurrentGlass) reloadCurrentGlass();
    // Every other view reads the reloaded current glass.
    RefreshTableViews();
    SendUpdateCalculator();
    SendUpdateMeltTable();
    RefreshGraphViews();
    SendUpdateDoubletPlot();
}

void NotifySecondGlassChanged(std::optional<SingleView> except) {
    SendUpdateDoubletPlot();
    SendPointerGroup(except);
}

void NotifyTaggedGlassesChanged() {
    for (SingleView map : {V::GraphNdVd, V::GraphPCsVd, V::GraphPdCVd, V::GraphPFdVd, V::GraphPgFVd, V::GraphNdDensity,
                           V::GraphCustom})
        SendNamed(map, M::SmTaggedGlasses, false);
    if (CManageForms* registry = Views().formsRegistry.get())
        for (int type = 1; type <= kLastGraphViewType; ++type) registry->SendMsgToSM(type, M::SmTaggedGlasses);
}

void NotifyWavelengthsChanged() {
    SendRescaleGroup();
    RefreshGraphViews();
    RefreshTableIndexDataViews();
    SendUpdateIndexDataTable();
}

void NotifyNewSelection() {
    SendUpdateAllDataTable();
    SendShowCurrentGlass();
    SendPlotGroup();
    SendUpdateIndexDataTable();
}

}  // namespace orv
