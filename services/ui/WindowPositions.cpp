/*
 * Saves child-window placements under [Positions] in the settings file and restores them. It also
 * moves windows so that their outer rectangle lies within their workspace. Rectangles are handled
 * in twips and are converted to pixels only when applied. The restoring flag in the shell state is
 * raised only for the span of RestoreWindowPosition.
 */
#include "services/ui/WindowPositions.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "platform/settings/ProfileFile.h"
#include "platform/ui/Form.h"
#include "services/core/Placement.h"
#include "services/core/ShellState.h"

namespace orv {

namespace {

// The destructor lowers the flag, so it drops even when restoring throws.
struct RestoringScope {
    RestoringScope() { TheShellState().restoringPosition = true; }
    ~RestoringScope() { TheShellState().restoringPosition = false; }
};

}  // namespace

bool RestoreWindowPosition(QWidget* window, const std::string& key) {
    RestoringScope restoring;
    // A missing key yields the default text, which RestoredChildPlacement parses against the
    // container's current size; an empty optional leaves the window where it stands.
    const std::string saved = ProfileFile(SettingsFilePath()).ReadString("Positions", key, "1,0,0,0,0", 80);
    auto p = RestoredChildPlacement(saved, ContainerWidth(window), ContainerHeight(window));
    if (p) ApplyKeptPlacement(window, {p->left, p->top, p->width, p->height});
    return p.has_value();
}

PlacementRect WorkspaceOf(const QWidget* window) {
    QWidget* outer = OuterWindow(window);
    // A window inside an MDI area is measured against the area's viewport, with origin 0,0 because
    // subwindow geometry is relative to it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(outer); sub && sub->mdiArea()) {
        const QWidget* viewport = sub->mdiArea()->viewport();
        return {0, 0, PixelsToTwipsX(viewport->width()), PixelsToTwipsY(viewport->height())};
    }
    QScreen* screen = outer->screen() ? outer->screen() : QGuiApplication::primaryScreen();
    // With no screen at all the workspace is an empty rectangle.
    if (!screen) return {};
    const TwipsRect r = PixelsToTwips(screen->availableGeometry());
    return {r.left, r.top, r.width, r.height};
}

namespace {

// Puts the window's outer rectangle (twips, frame included) at the place the rule gives.
void FitOuterInsideWorkspace(QWidget* window, const PlacementRect& outerPlace) {
    QWidget* outer = OuterWindow(window);
    const PlacementRect fitted = FitInsideArea(outerPlace, WorkspaceOf(window));
    const QRect px = TwipsToPixels({fitted.left, fitted.top, fitted.width, fitted.height});
    if (outer->isWindow()) {
        // A top-level window is moved by its frame's corner and sized by its inner area.
        const QSize frame = outer->frameGeometry().size() - outer->size();
        outer->move(px.topLeft());
        // Example: a fitted rectangle of 800×600 pixels with a 16×39 frame gives an inner size of
        // 784×561.
        outer->resize(px.size() - frame);
    } else {
        outer->setGeometry(px);
    }
}

PlacementRect OuterPlace(const QWidget* window) {
    const TwipsRect r = WindowRect(window);
    return {r.left, r.top, r.width, r.height};
}

}  // namespace

void PlaceAtDesignedPlace(QWidget* window, double designedLeft, double designedTop) {
    PlacementRect p = OuterPlace(window);
    p.left = designedLeft;
    p.top = designedTop;
    FitOuterInsideWorkspace(window, p);
}

void KeepInsideWorkspace(QWidget* window) { FitOuterInsideWorkspace(window, OuterPlace(window)); }

void SaveWindowPosition(const std::string& key, QWidget* window) {
    // Skipped so that a minimised window's geometry never replaces the last placement written.
    if (OuterWindow(window)->isMinimized()) return;
    const TwipsRect r = KeptPlacement(window);
    ProfileFile(SettingsFilePath()).WriteString("Positions", key, SavedChildPlacement(r.left, r.top, r.width, r.height));
}

bool IsRestoringPosition() { return TheShellState().restoringPosition; }

}  // namespace orv
