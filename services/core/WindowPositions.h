#pragma once
// The placement of the child windows in [Positions] of the settings file, one key per window.
#include <string>

class QWidget;

namespace orv {

// Applies the saved placement (called in the window's load). While it runs IsRestoringPosition is
// true, so that the window's resize handler can skip its layout and redraw.
void RestoreWindowPosition(QWidget* window, const std::string& key);
// Saves the placement (called in the window's unload); a minimised window writes nothing.
void SaveWindowPosition(const std::string& key, QWidget* window);
bool IsRestoringPosition();

}  // namespace orv
