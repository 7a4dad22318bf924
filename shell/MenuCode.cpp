/*
 * Runs the commands of the File and Doublets menus by the index of the clicked item.
 */
#include "shell/MenuCode.h"

#include <QPointer>

#include "catalogue/CatalogueState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MousePointer.h"
#include "shell/DialogPlacement.h"
#include "shell/ErrorCodes.h"
#include "shell/ExitRoutine.h"
#include "shell/Orvane.h"
#include "shell/standins/AchromatStandIn.h"
#include "shell/standins/ViewRegistryStandIn.h"

namespace orv {

void FileMenuCommand(int Index) {
    // Index 13 is the "E&xit" row of the File menu table.
    if (Index == 13) ExitProgram();
}

void DoubletMenuCommand(int Index) {
    Guarded("mnuAchromat", [Index] {
        if (Index != 0) return;
        Orvane& w = RequireMainWindow();
        SetMousePointer(pointer::Hourglass);
        // A QPointer becomes null if the dialog is deleted while shown, so the deleteLater below
        // is skipped then.
        QPointer<AchromatStandIn> designer = new AchromatStandIn(&w);
        int positionCode = 0;
        int modal = 1;
        ShowDialogAt(designer, &w, positionCode, modal);
        if (designer) designer->deleteLater();
        SetMousePointer(pointer::Default);
        const CatalogueState& c = Catalogue();
        // The doublet counts as made only with a non-zero power and a second glass of ID 0 or
        // above. Otherwise its graph item and button are withdrawn.
        if (c.doubletPower == 0.0f || c.otherGlass.GlassID < 0) {
            w.mnuGraph->SetEnabled(22, false);
            w.grpGraph(22)->hide();
            // An open doublet graph is closed along with its item.
            if (w.mnuGraph->Checked(22)) UnloadDoubletGraph();
        } else {
            w.mnuGraph->SetEnabled(22, true);
            w.grpGraph(22)->show();
            SendUpdateDoubletPlot();
        }
        w.UpdateDoubletPanel();
    });
    // The pointer is reset again outside Guarded, so it is back to default however the guarded
    // body ends.
    SetMousePointer(pointer::Default);
}

}  // namespace orv
