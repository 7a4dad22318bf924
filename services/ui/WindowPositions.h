#pragma once
// The placement of the child windows in [Positions] of the settings file, one key per window.
#include <string>

#include "services/core/Placement.h"

class QWidget;

namespace orv {

// Applies the saved placement (called in the window's load). While it runs IsRestoringPosition is
// true, so that the window's resize handler can skip its layout and redraw. True when a saved
// placement was applied; false when the window has no saved place.
bool RestoreWindowPosition(QWidget* window, const std::string& key);

// The workspace a window lives in, in twips, in the coordinates its outer placement uses: the
// frame's inner area for a child window, the screen's free area (without panels and task bars)
// for a top-level window.
PlacementRect WorkspaceOf(const QWidget* window);
// The place of a window that has no saved place: its outer corner at the designed left and top
// (twips), then moved and if need be shrunk to lie wholly inside its workspace (FitInsideArea).
void PlaceAtDesignedPlace(QWidget* window, double designedLeft, double designedTop);
// The same rule for a window where it stands now (a clone stepped off its original, a window the
// frame placed by itself): moved and if need be shrunk to lie wholly inside its workspace.
void KeepInsideWorkspace(QWidget* window);
// Saves the placement (called in the window's unload); a minimised window writes nothing.
void SaveWindowPosition(const std::string& key, QWidget* window);
bool IsRestoringPosition();

}  // namespace orv
