/*
 * Number-box helpers on top of the user's number style. IsValidNumber tries the text as it is,
 * then a cleaned form through CleanNumberText. The key-down and leave handlers clear whatever
 * neither step accepts.
 */
#include "services/ui/DataEntry.h"

#include <optional>
#include <string>

#include "platform/runtime/NumberParse.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

namespace orv {

// Selects from 0 to the text's length.
void SelectAllText(TextBox& box) { box.SetSelection(0, static_cast<int>(box.Text().size())); }

bool IsNumberText(const QString& text) { return IsNumeric(text.toStdString(), UserNumberLocale()); }

// Non-ASCII characters are refused before the cast to char, which keeps only the low byte; for
// example U+0130 would otherwise become 0x30, the digit "0".
bool IsNumberChar(QChar c) { return c.unicode() < 0x80 && IsNumberCharacter(static_cast<char>(c.unicode())); }

bool CleanNumberText(TextBox& box) {
    const std::optional<std::string> kept = NumberBoxText(box.Text().toStdString(), UserNumberLocale());
    // With no usable number, the box's last edit is undone and the text is not replaced.
    if (!kept) {
        box.Undo();
        return false;
    }
    box.SetText(QString::fromStdString(*kept));
    return true;
}

bool IsValidNumber(TextBox& box, bool showMessage) {
    // A text that is already a number is kept as it stands, without cleaning.
    if (IsNumberText(box.Text())) return true;
    const bool cleaned = CleanNumberText(box);
    if (!cleaned && showMessage) MsgBox(QStringLiteral("Invalid Number"));
    return cleaned;
}

void NumberBoxKeyDown(TextBox& box, int keyCode) {
    // Only key code 13 (Enter) checks the box; no message is shown before it is cleared.
    if (keyCode == 13 && !IsValidNumber(box)) box.SetText(QString());
}

void ValidateOrClearNumber(TextBox& box) {
    if (!IsValidNumber(box)) box.SetText(QString());
}

}  // namespace orv
