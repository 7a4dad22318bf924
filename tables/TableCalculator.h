#pragma once
// The calculator window "Calculator": the index, its derivatives, the reflection loss and the
// internal and total transmittance of a plate of the current glass at a wavelength and a
// thickness the user types. A single child window of the main window with a fixed border; it
// always shows the current glass and recomputes on its Update notice.
#include "platform/ui/Form.h"
#include "views/registry/ViewPort.h"

class QGroupBox;
class QToolButton;

namespace orv {

class Label;
class Panel3D;
class TextBox;

// The window's state and controls: its own, reached from outside only by tests (TestAccess).
struct TableCalculatorParts {
    // State: the last accepted wavelength (nm) and thickness (mm).
    float Wave = 0.0f;
    float Thick = 0.0f;

    // Controls.
    Label* lbl[9] = {};
    Panel3D* pnl[8] = {};
    TextBox* txtWave = nullptr;
    TextBox* txtThick = nullptr;
    QToolButton* comWavSel = nullptr;
    QGroupBox* frm1 = nullptr;  // frm(1): the results
    Label* lblIndex[3] = {};
    Label* lblRefLoss = nullptr;
    Label* lblIntTrans = nullptr;
    Label* lblTotTrans = nullptr;
};

class TableCalculator : public Form, public ViewPort, protected TableCalculatorParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = TableCalculatorParts;

public:
    explicit TableCalculator(QWidget* parent = nullptr);
    ~TableCalculator() override;

    // Event handlers.
    void CalculatorCommitWave();
    void CommitThickness();
    void WaveSelectClick();
    void CalculatorCompute();

protected:
    void OnLoad() override;
    void OnUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Update: recompute for the current glass.
    bool OnMessage(ViewMessage message) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowWave();
    void ShowThick();
    // The text of a number box as a number, after the number and empty checks; false to stop.
    bool ReadBox(TextBox& box, float& value);
};

}  // namespace orv
