/*
 * Stands in for the view registry with two ways of reaching windows. CManageForms keeps, for each
 * form type in range, the message ports of open windows and writes a message number into their
 * captions. Named single windows get their ports through AttachSingleWindow, and the Send…
 * functions write a fixed text into that port through DeliverNamed. The Refresh… functions send
 * message 1 to one form type through FormsRegistry(), so CreateFormsRegistry must run before any
 * of them. Every entry point records its call first, so the record shows the call even when
 * nothing is delivered.
 */
#include "shell/standins/ViewRegistryStandIn.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/services/ShellState.h"
#include "shell/standins/StandInState.h"

namespace orv {

namespace {

// Records first, then skips delivery while the main window loads when waitsForLoad is set; an
// unattached or null port takes nothing.
void DeliverNamed(const char* sender, const char* formName, const char* text, bool waitsForLoad) {
    RecordStandInCall(sender);
    if (waitsForLoad && Shell().mainWindowLoading) return;
    StandInState& s = StandIns();
    auto it = s.singleWindows.find(formName);
    if (it == s.singleWindows.end() || !it->second) return;
    it->second->SetCaption(QString::fromLatin1(text));
}

void Refresh(const char* sender, int formType) {
    RecordStandInCall(sender);
    // Refresh is always skipped during loading. Otherwise FormsRegistry() throws when no registry
    // was created.
    if (Shell().mainWindowLoading) return;
    FormsRegistry().SendMsgToSM(formType, 1);
}

}  // namespace

CManageForms::CManageForms() = default;

// Only records the call; nFormType is left unchanged.
void CManageForms::ManageForms(int& nFormType) {
    (void)nFormType;
    RecordStandInCall("ManageForms");
}

void CManageForms::SendMsgToSM(int nFormType, short nMsg) {
    // Form types outside kFirstViewType..kLastViewType are ignored.
    if (nFormType < kFirstViewType || nFormType > kLastViewType) return;
    // The windows open when the delivery starts, in the order they were opened.
    std::vector<QPointer<MessagePort>> open = m_open[static_cast<std::size_t>(nFormType)];
    const QString text = QString::number(nMsg);
    for (const QPointer<MessagePort>& port : open) {
        if (!port) continue;
        // Clearing first makes the caption change even when the same number arrives twice in a
        // row.
        port->SetCaption(QString());
        port->SetCaption(text);
    }
}

// Counts only live ports; a destroyed window's QPointer is null and skipped, though its entry
// stays in m_open.
short CManageForms::CountFormsType(short nFormType) const {
    if (nFormType < kFirstViewType || nFormType > kLastViewType) return 0;
    short n = 0;
    for (const QPointer<MessagePort>& port : m_open[static_cast<std::size_t>(nFormType)])
        if (port) ++n;
    return n;
}

// Nothing checks for duplicates, so a port attached twice receives each message twice.
void CManageForms::AttachView(int nFormType, MessagePort* lblSM) {
    if (nFormType < kFirstViewType || nFormType > kLastViewType || !lblSM) return;
    m_open[static_cast<std::size_t>(nFormType)].emplace_back(lblSM);
}

CManageForms& FormsRegistry() {
    std::unique_ptr<CManageForms>& registry = StandIns().formsRegistry;
    // Throws until CreateFormsRegistry has run.
    if (!registry) throw DbError(dberr::ObjectNotSet, "Object variable or With block variable not set");
    return *registry;
}

void CreateFormsRegistry() {
    RecordStandInCall("CManageForms");
    // Replaces any earlier registry, and with it every attached view.
    StandIns().formsRegistry = std::make_unique<CManageForms>();
}

void AttachSingleWindow(const std::string& formName, MessagePort* lblSM) {
    // Passing null detaches the window but keeps its entry, which then counts as closed.
    StandIns().singleWindows[formName] = lblSM;
}

bool IsSingleWindowOpen(const std::string& formName) {
    const StandInState& s = StandIns();
    auto it = s.singleWindows.find(formName);
    // True only for an entry whose port is non-null.
    return it != s.singleWindows.end() && it->second;
}

void SendUpdateNdVdPointer() { DeliverNamed("SendUpdateNdVdPointer", "GraphNdVd", "UpdateNdVdPointer", true); }
void SendUpdatePCsVdPointer() { DeliverNamed("SendUpdatePCsVdPointer", "GraphPCsVd", "UpdatePCsVdPointer", true); }
void SendUpdatePdCVdPointer() { DeliverNamed("SendUpdatePdCVdPointer", "GraphPdCVd", "UpdatePdCVdPointer", true); }
void SendUpdatePFdVdPointer() { DeliverNamed("SendUpdatePFdVdPointer", "GraphPFdVd", "UpdatePFdVdPointer", true); }
void SendUpdatePgFVdPointer() { DeliverNamed("SendUpdatePgFVdPointer", "GraphPgFVd", "UpdatePgFVdPointer", true); }
void SendUpdateNdDensityPointer() {
    DeliverNamed("SendUpdateNdDensityPointer", "GraphNdDensity", "UpdateNdDensityPointer", true);
}
void SendUpdateCustomPointer() { DeliverNamed("SendUpdateCustomPointer", "GraphCustom", "UpdateCustomPointer", true); }
// Seven deliveries in a fixed order, each recorded under its own name.
void SendUpdateSecondGlassPointers() {
    SendUpdateNdVdPointer();
    SendUpdatePCsVdPointer();
    SendUpdatePdCVdPointer();
    SendUpdatePFdVdPointer();
    SendUpdatePgFVdPointer();
    SendUpdateNdDensityPointer();
    SendUpdateCustomPointer();
}
void SendShowCurrentGlass() { DeliverNamed("SendShowCurrentGlass", "TableAllData", "ShowCurrentGlass", true); }
void SendUpdateAllDataTable() { DeliverNamed("SendUpdateAllDataTable", "TableAllData", "UpdateAllDataTable", true); }
void SendUpdateCalculator() { DeliverNamed("SendUpdateCalculator", "TableCalculator", "UpdateCalculator", true); }
void SendUpdateMeltTable() { DeliverNamed("SendUpdateMeltTable", "TableMelt", "UpdateMeltTable", true); }
void SendUpdateDoubletPlot() { DeliverNamed("SendUpdateDoubletPlot", "GraphDoublet", "UpdateDoubletPlot", true); }
void SendUpdateIndexDataTable() {
    DeliverNamed("SendUpdateIndexDataTable", "TableIndexDataSel", "UpdateIndexDataTable", true);
}

void SendUpdateNdVdPlot() { DeliverNamed("SendUpdateNdVdPlot", "GraphNdVd", "UpdateNdVdPlot", true); }
// These plots pass false and are delivered even while the main window loads.
void SendUpdatePCsVdPlot() { DeliverNamed("SendUpdatePCsVdPlot", "GraphPCsVd", "UpdatePCsVdPlot", false); }
void SendUpdatePdCVdPlot() { DeliverNamed("SendUpdatePdCVdPlot", "GraphPdCVd", "UpdatePdCVdPlot", false); }
void SendUpdatePFdVdPlot() { DeliverNamed("SendUpdatePFdVdPlot", "GraphPFdVd", "UpdatePFdVdPlot", false); }
void SendUpdatePgFVdPlot() { DeliverNamed("SendUpdatePgFVdPlot", "GraphPgFVd", "UpdatePgFVdPlot", false); }
void SendUpdateNdDensityPlot() {
    DeliverNamed("SendUpdateNdDensityPlot", "GraphNdDensity", "UpdateNdDensityPlot", true);
}
void SendUpdateCustomPlot() { DeliverNamed("SendUpdateCustomPlot", "GraphCustom", "UpdateCustomPlot", true); }
void SendReScaleNdVdPlot() { DeliverNamed("SendReScaleNdVdPlot", "GraphNdVd", "ReScaleNdVdPlot", true); }
void SendReScalePCsVdPlot() { DeliverNamed("SendReScalePCsVdPlot", "GraphPCsVd", "ReScalePCsVdPlot", false); }
void SendReScalePdCVdPlot() { DeliverNamed("SendReScalePdCVdPlot", "GraphPdCVd", "ReScalePdCVdPlot", false); }
void SendReScalePFdVdPlot() { DeliverNamed("SendReScalePFdVdPlot", "GraphPFdVd", "ReScalePFdVdPlot", false); }
void SendReScalePgFVdPlot() { DeliverNamed("SendReScalePgFVdPlot", "GraphPgFVd", "ReScalePgFVdPlot", false); }
void SendReScaleNdDensityPlot() {
    DeliverNamed("SendReScaleNdDensityPlot", "GraphNdDensity", "ReScaleNdDensityPlot", true);
}
void SendReScaleCustomPlot() { DeliverNamed("SendReScaleCustomPlot", "GraphCustom", "ReScaleCustomPlot", true); }
void SendReScaleDoubletPlot() {
    DeliverNamed("SendReScaleDoubletPlot", "GraphDoublet", "ReScaleDoubletPlot", true);
}

// The form type numbers 1 to 12 are sent message 1 each; for example, RefreshTableRefIndViews
// targets type 6.
void RefreshGraphNWaveViews() { Refresh("RefreshGraphNWaveViews", 1); }
void RefreshGraphNDWaveViews() { Refresh("RefreshGraphNDWaveViews", 2); }
void RefreshGraphNDDWaveViews() { Refresh("RefreshGraphNDDWaveViews", 3); }
void RefreshGraphIntTranViews() { Refresh("RefreshGraphIntTranViews", 4); }
void RefreshGraphTotTranViews() { Refresh("RefreshGraphTotTranViews", 5); }
void RefreshTableRefIndViews() { Refresh("RefreshTableRefIndViews", 6); }
void RefreshTableIndexDataViews() { Refresh("RefreshTableIndexDataViews", 7); }
void RefreshTableDispConViews() { Refresh("RefreshTableDispConViews", 8); }
void RefreshTablePartDispViews() { Refresh("RefreshTablePartDispViews", 9); }
void RefreshTableIntTransViews() { Refresh("RefreshTableIntTransViews", 10); }
void RefreshTableTempViews() { Refresh("RefreshTableTempViews", 11); }
void RefreshTableOtherViews() { Refresh("RefreshTableOtherViews", 12); }

void UnloadDoubletGraph() {
    RecordStandInCall("UnloadDoubletGraph");
    // A doublet graph opened from the menu unloads as its close box would; its unload clears the
    // tick and the button.
    if (Form* open = OpenSingleWindow("GraphDoublet")) open->Unload();
    // Detaches even when no doublet graph was open, so IsSingleWindowOpen reports it closed
    // afterwards.
    AttachSingleWindow("GraphDoublet", nullptr);
    // Unticks item 22 of the Graph menu only when a main window exists.
    if (Orvane* w = MainWindow()) w->mnuGraph->SetChecked(22, false);
}

}  // namespace orv
