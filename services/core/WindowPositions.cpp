/*
 * Keeps each child window's placement as one text per key in [Positions] of the settings file,
 * converting between that text and the window's kept placement through the placement helpers.
 */
#include "services/core/WindowPositions.h"

#include "platform/settings/ProfileFile.h"
#include "platform/ui/Form.h"
#include "services/core/Placement.h"
#include "services/core/ShellState.h"

namespace orv {

namespace {

// Sets restoringPosition for its lifetime and clears it in the destructor, so the flag clears even
// when restoring throws.
struct RestoringScope {
    RestoringScope() { Shell().restoringPosition = true; }
    ~RestoringScope() { Shell().restoringPosition = false; }
};

}  // namespace

void RestoreWindowPosition(QWidget* window, const std::string& key) {
    RestoringScope restoring;
    const std::string saved = ProfileFile(SettingsFilePath()).ReadString("Positions", key, "1,0,0,0,0", 80);
    // Nothing is applied when the saved text yields no placement.
    if (auto p = RestoredChildPlacement(saved, ContainerWidth(window), ContainerHeight(window)))
        ApplyKeptPlacement(window, {p->left, p->top, p->width, p->height});
}

void SaveWindowPosition(const std::string& key, QWidget* window) {
    if (OuterWindow(window)->isMinimized()) return;
    const TwipsRect r = KeptPlacement(window);
    ProfileFile(SettingsFilePath()).WriteString("Positions", key, SavedChildPlacement(r.left, r.top, r.width, r.height));
}

bool IsRestoringPosition() { return Shell().restoringPosition; }

}  // namespace orv
