/*
 * Connects the placement rule to the settings file and the live window. Restoring reads the
 * window's key under Positions and moves the window only when the rule gives a placement, while
 * saving writes the window's current rectangle. The restoring flag lives in the shared views
 * state.
 */
#include "views/ViewPositions.h"

#include "platform/settings/ProfileFile.h"
#include "platform/ui/Form.h"
#include "views/ViewHost.h"
#include "views/ViewPlacement.h"
#include "views/ViewsState.h"

namespace orv {

namespace {

// Sets the flag on entry and clears it on every exit from the scope, an exception included.
struct RestoringScope {
    RestoringScope() { Views().restoringPosition = true; }
    ~RestoringScope() { Views().restoringPosition = false; }
};

}  // namespace

void RestoreWindowPosition(QWidget* window, const std::string& key) {
    RestoringScope restoring;
    // A missing key reads as the default, whose zero width and height leave the window where its
    // design puts it.
    const std::string saved = ProfileFile(Host().SettingsFilePath()).ReadString("Positions", key, "1,0,0,0,0", 80);
    if (auto p = ViewPlacementToApply(saved, ContainerWidth(window), ContainerHeight(window)))
        MoveWindow(window, p->left, p->top, p->width, p->height);
}

void SaveWindowPosition(const std::string& key, QWidget* window) {
    // The minimised check is made on the outer window, not on the view itself.
    if (OuterWindow(window)->isMinimized()) return;
    const TwipsRect r = WindowRect(window);
    ProfileFile(Host().SettingsFilePath()).WriteString("Positions", key, SavedViewPlacement(r.left, r.top, r.width, r.height));
}

bool IsRestoringPosition() { return Views().restoringPosition; }

}  // namespace orv
