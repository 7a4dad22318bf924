#pragma once
// The melt predictor window "Melt Data Calculator": the predicted index of a melt of the current
// glass at 40 wavelengths from 320 to 1060 nm beside the catalogue index and the difference. The
// melt is given by its indices at two wavelengths ("n1, n2") or by its index at the Mid analysis
// wavelength and its V ("n, V"). A single child window of the main window that recomputes for a
// new current glass on its Update notice; its data outlive it (MeltWindowState).
#include "platform/ui/Form.h"
#include "views/registry/ViewPort.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace orv {

class Label;
class SpreadGrid;
class TextBox;
struct MeltWindowState;

// The window's controls: its own, reached from outside only by tests (TestAccess).
struct TableMeltParts {
    // Controls (the arrays by their indices; unused slots stay empty).
    QGroupBox* frmType = nullptr;
    QRadioButton* optMeltType[2] = {};
    QGroupBox* frmN1N2 = nullptr;
    QGroupBox* frmNV = nullptr;
    Label* lbl[4] = {};
    TextBox* txtWav[3] = {};
    TextBox* txtMeltIndex[3] = {};
    TextBox* txtMeltN = nullptr;
    TextBox* txtMeltV = nullptr;
    QPushButton* com[6] = {};
    QPushButton* comPrint = nullptr;
    QPushButton* comClose = nullptr;
    SpreadGrid* ssMelt = nullptr;
};

class TableMelt : public Form, public ViewPort, protected TableMeltParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = TableMeltParts;

public:
    explicit TableMelt(QWidget* parent = nullptr);
    ~TableMelt() override;

    // Event handlers.
    void OptMeltTypeClick(int index);
    void ComClick(int index);
    void ComPrintClick();
    void ShowMeltInputs();
    void ComputeMeltTable();

protected:
    void OnLoad() override;
    void OnUnload() override;
    void mousePressEvent(QMouseEvent* event) override;
    // Update: recompute for the new current glass, keeping the melt data.
    bool OnMessage(ViewMessage message) override;

private:
    void MeltSetup();
    void OnResized();
    void ShowTablePopup(int button);
    void SetChangesState(bool enabled);
    // The commit of a box after Enter or leaving it: kind 0 wavelength, 1 index, 2 n, 3 V.
    void BoxCommit(TextBox& box, int kind, int i);
};

}  // namespace orv
