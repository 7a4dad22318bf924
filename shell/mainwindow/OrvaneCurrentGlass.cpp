// The road of a new current glass: a pick in the glass combo box moves Data1's record set; the
// move raises lblID_Change and Data1_Reposition, which fills the bar, reloads the current glass
// and tells the open views, the markers of the glass maps before the reload and every other view
// after it.
#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/Orvane.h"
#include "services/core/ShellState.h"
#include "history/HistoryService.h"
#include "views/style/GlassStatus.h"
#include "views/registry/ViewNotification.h"

namespace orv {

namespace {

// Sets a busy counter back to 0 however the handler ends.
template <class T>
struct ZeroOnExit {
    T& counter;
    ~ZeroOnExit() { counter = 0; }
};

}  // namespace

void Orvane::cmbCurrGlass_Click() {
    if (TheCatalogueState().comboRefilling) return;
    ZeroOnExit<int> reset{CurrentGlassComboBusy};
    Guarded("cmbCurrGlass", [this] {
        if (++CurrentGlassComboBusy >= 2) return;
        const std::int32_t id = Status().PickedGlassId();
        if (!MoveToGlass(Data().GetRecordset(), id)) MsgBox(QStringLiteral("no match"));
    });
}

void Orvane::lblID_Change() {
    const ShellState& shell = TheShellState();
    if (shell.mainWindowLoading || shell.selectionChanging) return;
    Guarded("lblID", [] { ShowCurrentGlassStatus(); });
}

void Orvane::Data1_Reposition() {
    Guarded("Data1", [this] {
        if (++RepositionBusy >= 2) {
            RepositionBusy = 0;
            SetMousePointer(pointer::Default);
            return;
        }
        ZeroOnExit<short> reset{RepositionBusy};
        SetMousePointer(pointer::Hourglass);
        if (!IsSelectionEmpty()) {
            Glass().ShowBoundGlass();
            LoadCurrentTransmission();
            UpdateCurrentRowUvLimit();

            // The glass maps and the selection table hear of the move first and find the new glass
            // through the current row; every other view then reads the reloaded current glass.
            NotifyCurrentGlassMoved([this] {
                // The reader also derives the glass's values at the analysis wavelengths.
                ReadGlassRecord(Data().GetRecordset(), TheCatalogueState().currentGlass, false);
                History().LogCurrentGlass();
            });

            SetDoubletPairsValid(false);
        }
    });
    SetMousePointer(pointer::Default);
}

void ShowCurrentGlassStatus() {
    Orvane& w = RequireMainWindow();
    CatalogueState& state = TheCatalogueState();
    // An empty selection, or a glass outside it, has no position and no status.
    const std::string caption = Trim(w.Status().GlassIdText().toStdString());
    std::int32_t p = 0;
    if (!caption.empty() && IsNumeric(caption)) {
        const double id = Val(caption);
        if (id >= 1 && id <= state.glassIdIndex.Upper()) p = GlassIdIndex(CLng(caption));
    }
    if (p < 1 || p > state.glassCache.Count()) p = 0;
    w.Status().SetPosition(p > 0 ? QString::fromStdString(Format(p, "#")) : QString());
    w.Glass().SetStatusLine(p > 0 ? QString::fromStdString(GlassStatusLine(state.glassCache.Record(p))) : QString());
    state.comboRefilling = true;
    w.Status().SelectGlassEntry(p - 1);
    state.comboRefilling = false;
}

void Orvane::FillCurrentGlassCombo(const Recordset& rows, int entry) {
    orv::FillCurrentGlassCombo(Status().GlassList(), rows);
    CatalogueState& c = TheCatalogueState();
    c.comboRefilling = true;
    Status().SelectGlassEntry(entry);
    c.comboRefilling = false;
}

}  // namespace orv
