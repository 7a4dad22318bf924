/*
 * Tracks one application-wide pointer value in a function-local static. Only Hourglass becomes a
 * Qt override (wait) cursor; moving from a non-default value restores any override cursor first.
 */
#include "platform/draw/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace orv {

namespace {

int& CurrentPointer() {
    static int current = pointer::Default;
    return current;
}

}  // namespace

void SetMousePointer(int pointer) {
    int& current = CurrentPointer();
    if (pointer == current) return;
    if (current != pointer::Default && QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    current = pointer;
    if (pointer == pointer::Hourglass) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

int MousePointer() { return CurrentPointer(); }

}  // namespace orv
