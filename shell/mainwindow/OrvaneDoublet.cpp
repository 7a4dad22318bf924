// The second glass and the doublet power: the doublet panel of the current-glass bar, the
// second-glass combo box and spin button of the status bar, and the power entry.
#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "platform/db/DataControl.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageBox.h"
#include "shell/mainwindow/DataControlBar.h"
#include "services/core/DataEntry.h"
#include "services/core/ErrorCodes.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/MenuItems.h"
#include "history/HistoryLogs.h"
#include "views/registry/ViewNotification.h"

namespace orv {

namespace {
constexpr int kEnterKey = 13;
}

void Orvane::UpdateDoubletPanel() {
    const CatalogueState& c = Catalogue();
    bool shown = false;
    if (c.doubletPower == 0.0f || c.otherGlass.GlassID < 0) {
        txtDubGlassA->SetText(QString());
    } else {
        lblDubGlassA->SetCaption(QString::fromStdString(c.otherGlass.GlassName + ": " + std::to_string(c.otherGlass.GlassCode)));
        txtDubGlassA->SetText(QString::fromStdString(DoubletPowerText(c.doubletPower)));
        shown = true;
    }
    pnldubGlassA(0)->setVisible(shown);
    pnldubGlassA(1)->setVisible(shown);
    cmbOtherGlass->setVisible(shown);
    spnOtherGlass->setVisible(shown);
    mnuFile->SetEnabled(fileitem::PrintDoublet, shown);
    FitBarTexts();
    PlaceLogoButton();
}

void Orvane::SelectOtherGlassInCombo() {
    CatalogueState& c = Catalogue();
    c.comboRefilling = true;
    const std::int32_t id = c.otherGlass.GlassID;
    for (int i = 0; i < cmbOtherGlass->ListCount(); ++i) {
        if (cmbOtherGlass->ItemData(i) == id) {
            cmbOtherGlass->SetListIndex(i);
            break;
        }
    }
    c.comboRefilling = false;
}

void Orvane::cmbOtherGlass_Click() {
    if (Catalogue().comboRefilling) return;
    Guarded("cmbOtherGlass", [this] {
        const std::int32_t id = cmbOtherGlass->ItemData(cmbOtherGlass->ListIndex());
        // A copy of the selection, so that the current glass stays where it is.
        Recordset copy = Data1->Control().GetRecordset().Clone();
        if (!MoveToGlass(copy, id)) {
            MsgBox(QStringLiteral("no match"));
            return;
        }
        ReadGlassRecord(copy, Catalogue().otherGlass, false);
        UpdateOtherGlassUvLimit();
        History().LogOtherGlass();
        NotifySecondGlassChanged();
        UpdateDoubletPanel();
    });
}

void Orvane::spnOtherGlass_SpinDown() {
    Guarded("spnOtherGlassDwn", [this] {
        const int index = cmbOtherGlass->ListIndex();
        if (index < cmbOtherGlass->ListCount() - 1) cmbOtherGlass->SetListIndex(index + 1);
    });
}

void Orvane::spnOtherGlass_SpinUp() {
    Guarded("spnOtherGlassUp", [this] {
        const int index = cmbOtherGlass->ListIndex();
        if (index > 0) cmbOtherGlass->SetListIndex(index - 1);
    });
}

void Orvane::txtDubGlassA_GotFocus() { SelectAllText(*txtDubGlassA); }

void Orvane::txtDubGlassA_KeyDown(int KeyCode, int) {
    Guarded("txtDubGlassA", [this, KeyCode] {
        if (KeyCode != kEnterKey) return;
        // A number outside the power's range is refused as typed, before the cleaning of texts
        // that are no number could make another number of it; K keeps its value.
        const auto refuse = [this] {
            MsgBox(QString::fromStdString(DoubletPowerRangeMessage("The doublet power")), mb::Exclamation);
            SelectAllText(*txtDubGlassA);
        };
        if (ReadDoubletPower(txtDubGlassA->Text().toStdString()).outOfRange) return refuse();
        if (!IsValidNumber(*txtDubGlassA)) return;
        const DoubletPowerEntry typed = ReadDoubletPower(txtDubGlassA->Text().toStdString());
        if (!typed.value) return refuse();
        CatalogueState& c = Catalogue();
        // Any number of the range, negative ones included, becomes K.
        c.doubletPower = *typed.value;
        History().ShowHideOtherGlassLog();
        SetDoubletPairsValid(false);
        if (c.doubletPower != 0.0f) {
            SendUpdateNdVdPointer();
            SendUpdateCustomPointer();
            SendUpdateDoubletPlot();
            SendUpdatePCsVdPointer();
            SendUpdatePdCVdPointer();
            SendUpdatePFdVdPointer();
            SendUpdatePgFVdPointer();
            SendUpdateNdDensityPointer();
            return;
        }
        // K = 0 gives the doublet up.
        if (mnuGraph->Checked(graphitem::DoubletGraph)) UnloadDoubletGraph();
        c.doubletV = 0.0f;
        ClearGlassRecord(c.otherGlass);
        SendPointerGroup();
        mnuGraph->SetEnabled(graphitem::DoubletGraph, false);
        grpGraph(graphitem::DoubletGraph)->hide();
        UpdateDoubletPanel();
    });
}

}  // namespace orv
