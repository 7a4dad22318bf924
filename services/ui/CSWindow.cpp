/*
 * Small window helpers. OnTop and the placement methods measure and move a window in twips within
 * its container, and the edit commands act only when the focused widget is a single-line text box.
 */
#include "services/ui/CSWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "platform/ui/Form.h"

namespace orv {

// Only -1 means topmost; 1, 0 or any other value turns topmost off.
void CSWindow::OnTop(QWidget* frmTop, short bSetOnTop) { SetWindowOnTop(frmTop, bSetOnTop == -1); }

void CSWindow::Center(QWidget* frm) {
    const TwipsRect r = WindowRect(frm);
    // For example, a container 12000 twips wide and a window 6000 wide give a left of 3000; the
    // top is worked out the same way.
    MoveWindow(frm, (ContainerWidth(frm) - r.width) / 2, (ContainerHeight(frm) - r.height) / 2);
}

void CSWindow::TopLeft(QWidget* frm) { MoveWindow(frm, 500, 2000); }

// The top is the container height less the window height, so the window's bottom edge meets the
// container's.
void CSWindow::BotLeft(QWidget* frm) { MoveWindow(frm, 0, ContainerHeight(frm) - WindowRect(frm).height); }

void CSWindow::TopRight(QWidget* frm) { MoveWindow(frm, ContainerWidth(frm) - WindowRect(frm).width, 0); }

void CSWindow::BotRight(QWidget* frm) {
    const TwipsRect r = WindowRect(frm);
    MoveWindow(frm, ContainerWidth(frm) - r.width, ContainerHeight(frm) - r.height);
}

void CSWindow::EditCopy() {
    // Any focused widget other than a QLineEdit is ignored, as is having no focused widget.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QClipboard* clipboard = QApplication::clipboard();
    if (!box || !clipboard) return;
    // The clipboard is cleared first, so an empty selection leaves it empty rather than holding
    // its old text.
    clipboard->clear();
    clipboard->setText(box->selectedText());
}

void CSWindow::EditCut() {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!box) return;
    EditCopy();
    // Inserting an empty text replaces the selection, deleting it; EditCopy runs first so the
    // clipboard holds what is removed.
    box->insert(QString());
}

void CSWindow::EditPaste() {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QClipboard* clipboard = QApplication::clipboard();
    if (!box || !clipboard) return;
    // insert replaces any selection with the pasted text.
    box->insert(clipboard->text());
}

}  // namespace orv
