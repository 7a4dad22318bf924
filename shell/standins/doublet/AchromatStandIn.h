#pragma once
// Stand-in for the doublet designer (doublet/DoubletDesigner.h) until the doublet subsystem is
// built. It searches no glass pairs: the user picks the second glass from the current selection and types
// the doublet's total power K, and OK leaves what the designer leaves when it closes on a chosen
// pair: the second glass (read from the selection, logged, in the second-glass box), K, and a
// pseudo-glass V of 0 (a plain achromat), the glass maps told to move their markers. Cancel
// changes nothing.
#include "doublet/DoubletDesigner.h"
#include "platform/ui/Form.h"

class QPushButton;

namespace orv {

class GlassCombo;
class TextBox;

class AchromatStandIn : public Form {
    Q_OBJECT
public:
    explicit AchromatStandIn(QWidget* parent = nullptr);

    GlassCombo* cmbGlass;
    TextBox* txtPower;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void OnLoad() override;
    void OnUnload() override;
};

// Shows AchromatStandIn as the doublet designer.
class DoubletDesignerStandIn final : public DoubletDesigner {
public:
    void ShowDoubletDesigner(QWidget* owner) override;
};

}  // namespace orv
