/*
 * Shows the current glass on the status line. ShowCurrentGlassStatus reads the GlassID held in
 * lblID and turns it into the glass's position in the selection. It then writes that position on
 * the data control, the text built by GlassStatusText on lblStatus, and the matching entry on the
 * glass combo box.
 */
#include "shell/mainwindow/StatusLine.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "platform/ui/Controls.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/standins/StandInState.h"

namespace orv {

void ShowCurrentGlassStatus() {
    RecordStandInCall("ShowCurrentGlassStatus");
    Orvane& w = RequireMainWindow();
    CatalogueState& state = Catalogue();
    const std::int32_t id = CLng(w.lblID->Caption().toStdString());
    const std::int32_t p = GlassIdIndex(id);
    // The position is one-based: position 3 shows "3" and selects combo entry 2.
    w.Data1->SetCaption(QString::fromStdString(Format(p, "#")));
    const GlassRecord& glass = state.glassCache[p];
    std::string status = GlassStatusText(glass.Status, static_cast<short>(glass.S1), glass.StatusMelt);
    // The flags are appended to the status text; for example, "Obsolete" with both flags set
    // becomes "Obsolete ECO Moldable".
    if (glass.StatusECO != 0) status += " ECO";
    if (glass.StatusMold != 0) status += " Moldable";
    w.lblStatus->SetCaption(QString::fromStdString(status));
    // comboRefilling is raised only around the selection, so the combo's handling can tell a
    // selection made by code from a user's pick.
    state.comboRefilling = true;
    w.cmbCurrGlass->SetListIndex(p - 1);
    state.comboRefilling = false;
}

std::string GlassStatusText(const std::string& status, short glassType, short meltFlag) {
    // Type 8 is tested first, so such a glass's status letter is never looked at.
    if (glassType == 8) return meltFlag != 0 ? "Melt glass" : "User defined";
    if (status == "R") return "Recommended";
    if (status == "A") return "Available?";
    if (status == "O") return "Obsolete";
    return {};
}

}  // namespace orv
