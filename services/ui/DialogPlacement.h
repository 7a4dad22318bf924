#pragma once
// The one service through which commands show their dialogs: it remembers the parent, the position
// code and the cursor for PlaceDialog, shows the dialog and returns the result word the dialog
// left with SetDialogResult. The word is reset to 0 before each show, so a dialog that closes
// without setting it gives 0, never the previous dialog's answer. Before a modal show the shell
// port's BeforeModalShow runs (the main window hides its glass tip).

class QWidget;

namespace orv {

// Position codes of PlaceDialog: 0 (and any unknown code) centres on the screen; 10 centres on the
// parent; 11 and 13 centre across the parent's top; 12 puts the dialog left of the parent; 20
// centres on the cursor; 21 centres across the cursor's height; 22 puts the top-left corner on the
// cursor.
int ShowDialogAt(QWidget* dialog, QWidget* parent, int& positionCode, int& modal);

void StoreDialogPlacement(int positionCode, int cursorX, int cursorY);
// Moves the dialog by the stored code (called from the dialog's own load).
void PlaceDialog(QWidget* dialog);
void SetDialogResult(int value);
int DialogResult();
int DialogPositionCode();
int DialogCursorX();
int DialogCursorY();
// The parent remembered while ShowDialogAt runs (nullptr otherwise).
QWidget* DialogParent();

}  // namespace orv
