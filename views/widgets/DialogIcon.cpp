/*
 * Gives a loading dialog its owner's window icon, or the program's icon otherwise; a null result
 * sets no icon.
 */
#include "views/widgets/DialogIcon.h"

#include <QIcon>

#include "platform/ui/Form.h"
#include "services/common/WindowIcons.h"

namespace orv {

void SetOwnerIcon(Form& dialog, const QWidget* owner) {
    const QIcon icon = owner && !owner->windowIcon().isNull() ? owner->windowIcon() : ProgramIcon("DOD2014");
    if (!icon.isNull()) dialog.SetIcon(icon);
}

}  // namespace orv
