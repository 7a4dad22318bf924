#pragma once
// The saved placement of the view windows: [Positions] of the settings file, one key per window
// class (the registry views use their type's position key, so every window of a type loads at the
// same place).
#include <string>

class QWidget;

namespace orv {

// Applies the saved placement (called in the window's load) within the area the window moves
// in. While it runs IsRestoringPosition is true, so that the window's resize handler can skip
// its layout and redraw.
void RestoreWindowPosition(QWidget* window, const std::string& key);
// Saves the placement (called in the window's unload); a minimised window writes nothing.
void SaveWindowPosition(const std::string& key, QWidget* window);
bool IsRestoringPosition();

}  // namespace orv
