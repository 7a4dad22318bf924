// The second glass and the doublet power: the doublet panel of the current-glass bar, the
// second-glass combo box and spin button of the status bar, and the power entry.
#include <string>

#include "catalogue/CatalogueState.h"
#include "catalogue/DoubletPower.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "platform/db/DataControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageBox.h"
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/MenuItems.h"
#include "history/HistoryService.h"
#include "views/registry/ViewNotification.h"

namespace orv {

namespace {
constexpr int kEnterKey = 13;
}

void Orvane::UpdateDoubletPanel() {
    const CatalogueState& c = TheCatalogueState();
    const bool shown = DoubletIsSet();
    if (shown)
        Glass().ShowDoubletPanel(
            QString::fromStdString(c.otherGlass.GlassName +
                                   (HasValue(c.otherGlass.GlassCode) ? ": " + GlassCodeText(c.otherGlass.GlassCode) : "")),
            QString::fromStdString(DoubletPowerText(c.doubletPower)));
    else
        Glass().HideDoubletPanel();
    Status().ShowOtherGlassControls(shown);
    Menu(MainMenu::File).SetEnabled(fileitem::PrintDoublet, shown);
    FitBarTexts();
    PlaceLogoButton();
}

void Orvane::FillOtherGlassCombo(const Recordset& rows) { orv::FillOtherGlassCombo(Status().OtherGlassList(), &rows); }

void Orvane::SelectOtherGlassInCombo() {
    CatalogueState& c = TheCatalogueState();
    c.comboRefilling = true;
    Status().SelectOtherGlassEntry(c.otherGlass.GlassID);
    c.comboRefilling = false;
}

void Orvane::cmbOtherGlass_Click() {
    if (TheCatalogueState().comboRefilling) return;
    Guarded("cmbOtherGlass", [this] {
        const std::int32_t id = Status().PickedOtherGlassId();
        // A copy of the selection, so that the current glass stays where it is.
        Recordset copy = Data().GetRecordset().Clone();
        if (!MoveToGlass(copy, id)) {
            MsgBox(QStringLiteral("no match"));
            return;
        }
        ReadGlassRecord(copy, TheCatalogueState().otherGlass, false);
        UpdateOtherGlassUvLimit();
        History().LogOtherGlass();
        Notify(ViewEvent::SecondGlassChanged);
        UpdateDoubletPanel();
    });
}

void Orvane::spnOtherGlass_SpinDown() {
    Guarded("spnOtherGlassDwn", [this] { Status().StepOtherGlass(+1); });
}

void Orvane::spnOtherGlass_SpinUp() {
    Guarded("spnOtherGlassUp", [this] { Status().StepOtherGlass(-1); });
}

void Orvane::txtDubGlassA_GotFocus() { Glass().SelectDoubletPower(); }

void Orvane::txtDubGlassA_KeyDown(int KeyCode, int) {
    if (KeyCode == kEnterKey) ApplyDoubletPowerEntry();
}

// Leaving the box takes its text as Enter does; a text left as it was put there (the power in
// force, or an entry already taken) changes nothing and is not taken again.
void Orvane::txtDubGlassA_LostFocus() {
    if (Glass().DoubletPowerEdited()) ApplyDoubletPowerEntry();
}

void Orvane::ApplyDoubletPowerEntry() {
    Guarded("txtDubGlassA", [this] {
        const QString text = Glass().DoubletPowerText();
        const DoubletEntry typed = ReadDoubletText(text.toStdString());
        if (typed.kind != DoubletEntry::Number) {
            // Refused: a number outside the range with its message, any other text without a
            // word. K keeps its value, and the box shows it again.
            if (typed.kind == DoubletEntry::OutOfRange)
                MsgBox(QString::fromStdString(DoubletPowerRangeMessage()), mb::Exclamation);
            Glass().ShowDoubletPower(QString::fromStdString(DoubletPowerText(TheCatalogueState().doubletPower)));
            return;
        }
        // The box keeps the text as typed, cleaned to its number characters where it had others.
        if (QString::fromStdString(typed.taken) != text) Glass().ShowDoubletPower(QString::fromStdString(typed.taken));
        Glass().DoubletPowerTaken();
        CatalogueState& c = TheCatalogueState();
        // Any number of the range, negative ones included, becomes K.
        c.doubletPower = typed.value;
        History().ShowHideOtherGlassLog();
        SetDoubletPairsValid(false);
        if (c.doubletPower != 0.0f) {
            Notify(ViewEvent::SecondGlassChanged);
            return;
        }
        // K = 0 gives the doublet up.
        UnloadDoubletWindows();
        c.doubletV = 0.0f;
        ClearGlassRecord(c.otherGlass);
        Notify(ViewEvent::SecondGlassChanged);
        SetDoubletWindowsOffered(*this, false);
        UpdateDoubletPanel();
    });
}

}  // namespace orv
