#include "services/ui/DataEntry.h"

#include "platform/runtime/NumberParse.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

namespace orv {

void SelectAllText(TextBox& box) { box.SetSelection(0, static_cast<int>(box.Text().size())); }

bool IsNumberText(const QString& text) { return IsNumeric(text.toStdString(), UserNumberLocale()); }

bool IsNumberChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u'.' || u == u',' || u == u'+' || u == u'-';
}

bool CleanNumberText(TextBox& box) {
    // A number too large for any box ("1e400") is refused as typed: stripping its exponent's
    // letter would turn it into another number (1400).
    if (IsNumberBeyondRange(box.Text().toStdString(), UserNumberLocale())) {
        box.Undo();
        return false;
    }
    QString kept;
    for (QChar c : box.Text())
        if (IsNumberChar(c)) kept += c;
    if (IsNumberText(kept)) {
        box.SetText(kept);
        return true;
    }
    box.Undo();
    return false;
}

bool IsValidNumber(TextBox& box, bool showMessage) {
    if (IsNumberText(box.Text())) return true;
    const bool cleaned = CleanNumberText(box);
    if (!cleaned && showMessage) MsgBox(QStringLiteral("Invalid Number"));
    return cleaned;
}

void NumberBoxKeyDown(TextBox& box, int keyCode) {
    if (keyCode == 13 && !IsValidNumber(box)) box.SetText(QString());
}

void ValidateOrClearNumber(TextBox& box) {
    if (!IsValidNumber(box)) box.SetText(QString());
}

}  // namespace orv
