/*
 * Keeps one program-wide pointer value and shows only the hourglass, as Qt's override cursor,
 * taking that cursor away when a non-default value is replaced.
 */
#include "platform/ui/MousePointer.h"

#include <QApplication>
#include <QCursor>

#include "platform/ui/UiState.h"

namespace orv {

void SetMousePointer(int pointer) {
    int& current = UiGlobals().mousePointer;
    if (pointer == current) return;
    if (current != pointer::Default && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    current = pointer;
    if (pointer == pointer::Hourglass) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

int MousePointer() { return UiGlobals().mousePointer; }

}  // namespace orv
