#pragma once
// The program's icons: the resource "DOD2014" holds the icon at 48, 32 and 16 pixels.
#include <QIcon>
#include <QString>

class QWidget;

namespace orv {

// The icon group of the given name (a null icon for an unknown name).
QIcon ProgramIcon(const QString& iconName);

// Gives the window, and first its top-most owner when alsoOwner is non-zero, the icon group's
// large and small icons.
void SetWindowIcons(QWidget* window, const QString& iconName, short alsoOwner);

}  // namespace orv
