#pragma once
// popCustomOptions, "Custom plot options": the quantity each axis of the custom plot shows, with
// the transmission wavelength and glass thickness of the transmittances and the relative switch of
// the partial dispersions. The dialog works on copies; OK (-1) hands them back, Cancel (0) or any
// other close leaves the caller's axes as they were. Neither Enter nor Esc closes it.
#include "platform/ui/Form.h"
#include "views/plot/ParamCatalogue.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace orv {

class CheckBox3D;
class ComboBox;
class TextBox;

// The window's controls: its own, reached from outside only by tests (TestAccess).
struct CustomOptionsParts {
    // Controls, [0] vertical (left frame), [1] horizontal (right frame).
    QGroupBox* fraAxis[2] = {};
    QRadioButton* optAxisY[param::Count] = {};
    QRadioButton* optAxisX[param::Count] = {};
    CheckBox3D* chkRelParDispY = nullptr;
    CheckBox3D* chkRelParDispX = nullptr;
    ComboBox* cmbWavY = nullptr;
    ComboBox* cmbWavX = nullptr;
    TextBox* txtWidthY = nullptr;
    TextBox* txtWidthX = nullptr;
    QPushButton* comOK = nullptr;
    QPushButton* comCancel = nullptr;
};

class PopCustomOptions : public Form, protected CustomOptionsParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = CustomOptionsParts;

public:
    explicit PopCustomOptions(QWidget* parent = nullptr);
    ~PopCustomOptions() override;

    // Shows the dialog modally over owner; after OK (-1) both axes are written back.
    static int Display(PlotAxisSpec& xAxis, PlotAxisSpec& yAxis, QWidget* owner = nullptr);
    // The copies the dialog opens on: a transmission column of 0 becomes 6, a thickness of 0
    // becomes 10.
    void Prepare(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis);

    // Event handlers; horizontal: the X controls, else the Y controls.
    void OptAxisClick(bool horizontal, int index);
    void ThicknessApply(bool horizontal);
    void ComOKClick();
    void ComCancelClick();

protected:
    void OnLoad() override;
    // Esc does not close the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildFrame(bool horizontal, double left);
    void ShowThickness(bool horizontal);

    bool m_loading = false;
    int m_result = 0;
    PlotAxisSpec m_x;
    PlotAxisSpec m_y;
};

}  // namespace orv
