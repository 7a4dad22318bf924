#pragma once
// The helpers of every text box into which the user types a number.
#include <QChar>
#include <QString>

namespace orv {

class TextBox;

// Selects the whole text (called when a number box gets the focus).
void SelectAllText(TextBox& box);

// True when the box holds a number in the user's number style (digit grouping is refused, so
// "1,5" is never 15). Otherwise the text is cleaned to its number characters and taken when that
// is a number (NumberBoxText, platform/runtime/NumberParse.h); else, and for a number beyond double
// precision ("1e400"), the user's last edit is undone, the answer is false, and with showMessage
// the box "Invalid Number" is shown.
bool IsValidNumber(TextBox& box, bool showMessage = false);
bool CleanNumberText(TextBox& box);
// "0" to "9", ".", ",", "+" and "-".
bool IsNumberChar(QChar c);
// Enter (13) in a criteria box: a text that is no number is cleared. Other keys do nothing.
void NumberBoxKeyDown(TextBox& box, int keyCode);
// Leaving a criteria box: a text that is no number is cleared.
void ValidateOrClearNumber(TextBox& box);
// Whether a text is a number in the user's number style.
bool IsNumberText(const QString& text);

}  // namespace orv
