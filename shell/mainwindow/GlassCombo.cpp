#include "shell/mainwindow/GlassCombo.h"

#include <QKeyEvent>
#include <QListView>
#include "platform/ui/CompactItemList.h"

namespace orv {

GlassCombo::GlassCombo(QWidget* parent) : ComboBox(parent) {
    setModel(new CompactItemList(this));  // a name and an identifier per glass, nothing more
    // The list holds every glass of the selection (tens of thousands in a large catalogue): its
    // size comes from its place on the window, never from measuring every entry.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
}

void GlassCombo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !isEditable() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Passed on as a key without a code of its own, the blank goes to the list's type-ahead
        // search like any other character.
        QKeyEvent blank(QEvent::KeyPress, Qt::Key_unknown, event->modifiers(), QStringLiteral(" "),
                        event->isAutoRepeat());
        ComboBox::keyPressEvent(&blank);
        event->setAccepted(blank.isAccepted());
        return;
    }
    ComboBox::keyPressEvent(event);
}

void GlassCombo::Clear() { ComboBox::Clear(); }

void GlassCombo::AddItem(const std::string& text, std::int32_t itemData) {
    ComboBox::AddItem(QString::fromStdString(text), itemData);
}

void GlassCombo::AddItems(const GlassComboItems& items) { AddItemsUtf8(items.Texts(), items.Ends(), items.Data()); }

}  // namespace orv
