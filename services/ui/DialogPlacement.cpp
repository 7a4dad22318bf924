/*
 * Shows dialogs and keeps what they need to place themselves. ShowDialogAt remembers the parent
 * and stores the position code and the cursor in TheShellState().placement. It resets the result,
 * shows the dialog modal or modeless, forgets the parent and returns the result. PlaceDialog reads
 * that stored state, converts the cursor to twips and moves the dialog to where DialogPlacementFor
 * puts it.
 */
#include "services/ui/DialogPlacement.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "services/core/Placement.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"

namespace orv {

namespace {

// The parent is held in a QPointer, so it reads as nullptr once the parent window is destroyed.
QPointer<QWidget>& RememberedParent() {
    static QPointer<QWidget> parent;
    return parent;
}

// The 16-bit conversion of a cursor coordinate.
int To16(int v) { return std::clamp(v, -32768, 32767); }

}  // namespace

QWidget* DialogParent() { return RememberedParent(); }

void StoreDialogPlacement(int positionCode, int cursorX, int cursorY) {
    DialogPlacementState& s = TheShellState().placement;
    s.positionCode = positionCode;
    s.cursorX = cursorX;
    s.cursorY = cursorY;
}

void SetDialogResult(int value) { TheShellState().placement.result = value; }
int DialogResult() { return TheShellState().placement.result; }
int DialogPositionCode() { return TheShellState().placement.positionCode; }
int DialogCursorX() { return TheShellState().placement.cursorX; }
int DialogCursorY() { return TheShellState().placement.cursorY; }

int ShowDialogAt(QWidget* dialog, QWidget* parent, int& positionCode, int& modal) {
    RememberedParent() = parent;
    // Any value other than 0 or 1 is treated as modal and written back to the caller.
    if (modal != 0 && modal != 1) modal = 1;
    const QPoint cursor = CursorScreenPosition();
    StoreDialogPlacement(positionCode, To16(cursor.x()), To16(cursor.y()));
    if (modal == 1) TheShellPort().BeforeModalShow();
    // Reset before showing, so a dialog that never calls SetDialogResult returns 0.
    SetDialogResult(0);
    if (dialog) {
        auto* form = qobject_cast<Form*>(dialog);
        auto* qdialog = qobject_cast<QDialog*>(dialog);
        if (modal == 1) {
            if (form)
                form->ShowModal();
            else if (qdialog)
                qdialog->exec();
            else if (!dialog->isVisible()) {
                // A plain widget is not run in a loop: it is made application-modal and shown only
                // when hidden, and the call returns at once.
                dialog->setWindowModality(Qt::ApplicationModal);
                dialog->show();
            }
        } else if (form) {
            form->ShowModeless();
        } else {
            dialog->show();
        }
    }
    // The parent is forgotten once the show returns, so a PlaceDialog call after this point places
    // the dialog without a parent.
    RememberedParent() = nullptr;
    return DialogResult();
}

void PlaceDialog(QWidget* dialog) {
    DialogPlacementInput in;
    in.positionCode = DialogPositionCode();
    // The cursor is stored in pixels; for example 100 pixels at 15 twips per pixel gives 1500
    // twips.
    in.cursorLeft = DialogCursorX() * TwipsPerPixelX();
    in.cursorTop = DialogCursorY() * TwipsPerPixelY();
    // With no remembered parent, in.parent keeps its default value.
    if (QWidget* parent = RememberedParent()) {
        const TwipsRect r = WindowRect(parent);
        in.parent = {r.left, r.top, r.width, r.height};
    }
    const TwipsRect d = WindowRect(dialog);
    in.dialogWidth = d.width;
    in.dialogHeight = d.height;
    in.screenWidth = ScreenWidth();
    in.screenHeight = ScreenHeight();
    const DialogPosition p = DialogPlacementFor(in);
    MoveWindow(dialog, p.left, p.top);
}

}  // namespace orv
