#pragma once
// Program-wide state of the window layer, in one place so that a test can reset it.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui/MessageBox.h"

namespace orv {

class CommonDialog;
enum class CommonDialogKind;

// Answers a common dialog instead of showing it: reads the dialog's set-up, writes the choice into
// it and returns true for OK, false for Cancel.
using CommonDialogHook = std::function<bool(CommonDialogKind, CommonDialog&)>;

struct UiState {
    QString applicationTitle;        // title of boxes that name none
    BoxHook boxHook;                 // answers message and input boxes when set
    CommonDialogHook dialogHook;     // answers common dialogs when set
    // Lists the installed printers in place of the print system when set (tests).
    std::function<QStringList()> installedPrinters;
    // The user's font size as a factor of the design's: windows scale their fonts by it and fit
    // their texts (ApplyFontScale, FitTexts).
    double fontScale = 1.0;
};

UiState& TheUiState();
// Back to the start of a run: the title and the font scale. The hooks stay: they are the answers a
// test installed (the message-box script gives its hook back itself), not the program's state.
void ResetUiGlobals();

}  // namespace orv
