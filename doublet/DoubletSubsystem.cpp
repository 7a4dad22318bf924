#include "doublet/DoubletSubsystem.h"

#include "doublet/Achromat.h"
#include "doublet/DoubletPrintout.h"
#include "services/ui/DialogPlacement.h"

namespace orv {

void DoubletSubsystem::ShowDoubletDesigner(QWidget* owner) {
    // One dialog per main window; a dialog destroyed by other means than Close is made anew.
    if (m_dialog && m_dialog->parentWidget() != owner) delete m_dialog.data();
    if (!m_dialog) m_dialog = new Achromat(owner);
    int positionCode = 0;
    int modal = 1;
    ShowDialogAt(m_dialog, owner, positionCode, modal);
}

void DoubletSubsystem::PrintDoubletSheet() { ::orv::PrintDoubletSheet(); }

}  // namespace orv
