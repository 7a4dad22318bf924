#include "shell/mainwindow/GlassCombo.h"

#include <QListView>

namespace orv {

GlassCombo::GlassCombo(QWidget* parent) : ComboBox(parent) {
    // The list holds every glass of the selection (tens of thousands in a large catalogue): its
    // size comes from its place on the window, never from measuring every entry.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
}

void GlassCombo::Clear() { ComboBox::Clear(); }

void GlassCombo::AddItem(const std::string& text, std::int32_t itemData) {
    ComboBox::AddItem(QString::fromStdString(text), itemData);
}

}  // namespace orv
