/*
 * Builds a fixed-size dialog with a second-glass combo and a power box, shown modally and then
 * freed by ShowDoubletDesigner. OnLoad sets the shell's doubletDesignerOpen flag, fills the combo
 * from the selection recordset and preselects the current other glass; OnUnload clears the flag
 * again. OK checks the typed power, finds the chosen glass in a clone of the selection, writes it,
 * the power and a V of zero into the catalogue state, then refills the main window's second-glass
 * combo, logs the glass and sends the marker notices before closing with result 1. Cancel only
 * closes with result 2.
 */
#include "shell/standins/doublet/AchromatStandIn.h"

#include <QPointer>

#include <QLabel>
#include <QPushButton>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screen.h"
#include "services/core/DataEntry.h"
#include "services/core/DialogPlacement.h"
#include "services/core/ErrorCodes.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/Orvane.h"
#include "services/core/ShellState.h"
#include "history/HistoryLogs.h"
#include "shell/standins/common/StandInState.h"
#include "views/registry/ViewNotification.h"

namespace orv {

AchromatStandIn::AchromatStandIn(QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Achromat"));
    // Until the doublet designer replaces it, the dialog is named for what it does.
    SetCaption(QStringLiteral("Second Glass and Doublet Power"));
    SetClientSize(4500, 1800);
    auto* glassLabel = new QLabel(QStringLiteral("Second glass:"), this);
    PlaceControl(glassLabel, 150, 180, 1800, 285);
    cmbGlass = new GlassCombo(this);
    cmbGlass->setObjectName(QStringLiteral("cmbGlass"));
    PlaceControl(cmbGlass, 2040, 150, 2250, 315);
    auto* powerLabel = new QLabel(QStringLiteral("Doublet power K:"), this);
    PlaceControl(powerLabel, 150, 660, 1800, 285);
    txtPower = new TextBox(this);
    txtPower->setObjectName(QStringLiteral("txtPower"));
    PlaceControl(txtPower, 2040, 630, 1200, 315);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    PlaceControl(cmdOK, 1800, 1230, 1200, 375);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    PlaceControl(cmdCancel, 3090, 1230, 1200, 375);
    connect(cmdOK, &QPushButton::clicked, this, &AchromatStandIn::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &AchromatStandIn::cmdCancel_Click);
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
}

void AchromatStandIn::OnLoad() {
    RecordStandInCall("Achromat");
    FitToTexts();
    PlaceDialog(this);
    // Paired with OnUnload, which clears the flag whichever button closes the dialog.
    Shell().doubletDesignerOpen = true;
    const CatalogueState& c = Catalogue();
    Guarded("Achromat", [&] {
        FillCurrentGlassCombo(*cmbGlass, SelectionControl().GetRecordset());
        const int other = cmbGlass->FindItemData(c.otherGlass.GlassID);
        // Raised only around the programmatic selection and lowered straight after, so code that
        // checks comboRefilling can tell this pick from a user's.
        Catalogue().comboRefilling = true;
        // Keeps the logged other glass when the selection still holds it, else takes the first
        // entry, else -1 for an empty list; e.g. an absent other glass in a three-entry list
        // selects index 0.
        cmbGlass->SetListIndex(other >= 0 ? other : (cmbGlass->ListCount() > 0 ? 0 : -1));
        Catalogue().comboRefilling = false;
    });
    // A power of exactly zero leaves the box empty rather than showing 0.
    if (c.doubletPower != 0.0f) txtPower->SetText(QString::fromStdString(DoubletPowerText(c.doubletPower)));
}

void AchromatStandIn::OnUnload() { Shell().doubletDesignerOpen = false; }

void AchromatStandIn::cmdOK_Click() {
    Guarded("Achromat", [this] {
        const auto refuse = [this] {
            MsgBox(QString::fromStdString(DoubletPowerRangeMessage("Doublet power K")), mb::Exclamation);
            SelectAllText(*txtPower);
        };
        // The range check runs first on the raw text, so an out-of-range number gets the range
        // message and its text selected instead of whatever IsValidNumber does.
        if (ReadDoubletPower(txtPower->Text().toStdString()).outOfRange) return refuse();
        // Returns with no message of its own; any reaction to a non-number comes from
        // IsValidNumber.
        if (!IsValidNumber(*txtPower, true)) return;
        const DoubletPowerEntry typed = ReadDoubletPower(txtPower->Text().toStdString());
        // A reading with no value that was not out of range also gets the range message.
        if (!typed.value) return refuse();
        const float power = *typed.value;
        if (cmbGlass->ListIndex() < 0) {
            MsgBox(QStringLiteral("Choose the second glass of the doublet."));
            return;
        }
        Recordset copy = SelectionControl().GetRecordset().Clone();
        const std::int32_t id = cmbGlass->ItemData(cmbGlass->ListIndex());
        // The combo's item data is the GlassID, so the chosen glass is looked up by that ID in a
        // clone of the selection recordset.
        if (!copy.FindFirst(find::FieldEquals(col::GlassID, FieldValue(static_cast<long long>(id))))) {
            MsgBox(QStringLiteral("no match"));
            return;
        }
        CatalogueState& c = Catalogue();
        // otherGlass is replaced before every step below, so the combo refill, the main-window
        // selection, LogOtherGlass (which reads Catalogue().otherGlass) and the marker notices all
        // meet the new glass.
        ReadGlassRecord(copy, c.otherGlass, false);
        UpdateOtherGlassUvLimit();
        c.doubletPower = power;
        // A V and a pair list left from before would not match the new glass and power, so V is
        // zeroed and the pairs are marked invalid.
        c.doubletV = 0.0f;
        SetDoubletPairsValid(false);
        FillOtherGlassCombo(&SelectionControl().GetRecordset());
        RequireMainWindow().SelectOtherGlassInCombo();
        History().LogOtherGlass();
        SendPointerGroup();
        // The result is set before Unload closes the dialog: 1 for OK, 2 for Cancel.
        SetDialogResult(1);
        Unload();
    });
}

void AchromatStandIn::cmdCancel_Click() {
    SetDialogResult(2);
    Unload();
}

void DoubletDesignerStandIn::ShowDoubletDesigner(QWidget* owner) {
    // A QPointer turns null if the dialog is destroyed while shown, so deleteLater is only called
    // on a dialog that still exists.
    QPointer<AchromatStandIn> designer = new AchromatStandIn(owner);
    int positionCode = 0;
    int modal = 1;
    ShowDialogAt(designer, owner, positionCode, modal);
    if (designer) designer->deleteLater();
}

}  // namespace orv
