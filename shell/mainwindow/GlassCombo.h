#pragma once
// A glass combo box of the main window: a drop-down list of glass names with each glass's
// GlassID as item data, which the catalogue core fills through GlassComboList.
#include "catalogue/GlassComboList.h"
#include "platform/ui/Controls.h"

namespace orv {

class GlassCombo : public ComboBox, public GlassComboList {
    Q_OBJECT
public:
    explicit GlassCombo(QWidget* parent = nullptr);

    void Clear() override;
    void AddItem(const std::string& text, std::int32_t itemData) override;
    // In one insertion into the list.
    void AddItems(const GlassComboItems& items) override;

protected:
    // A blank typed into the closed list is part of the name being typed ("LAB CROWN 1"), as a
    // letter is; the list opens with Alt+Down or F4.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orv
