#pragma once
// The modal Scales dialog "Scales": the user sets the default view of one plot type (the x and y
// edges and grid steps) for the current kind of waveband. OK stores it in the plot-scale table,
// Defaults brings back the factory view, Cancel (or Esc, or any other close) leaves the table as
// it was. The glass maps also see the range of values their glasses cover. The rules live in
// ScalesRules.h.
#include <functional>
#include <memory>

#include "platform/ui/Form.h"

class QGroupBox;
class QPushButton;

namespace orv {

class Label;
class Panel3D;
class ScalesEditor;
class TextBox;

// The form every Scales dialog shares, built on the dialog as its own members that receive it: the
// caption, fonts and size; the y and x frames each with three captioned number boxes (top or left,
// bottom or right, grid spacing) in inset panels; the range label under them; OK, Defaults and
// Cancel (none answers Enter, Cancel answers Esc). A box selects its text when it takes the focus;
// its keys and its loss of focus, and the buttons' clicks, go to the handlers. Labels and panels
// are kept where arrays are given.
struct ScalesFormControls {
    QGroupBox*& frmY;
    QGroupBox*& frmX;
    TextBox* (&txtY)[3];
    TextBox* (&txtX)[3];
    Label*& lblRange;
    QPushButton* (&com)[3];
    Label** lblY = nullptr;
    Label** lblX = nullptr;
    Panel3D** pnlY = nullptr;
    Panel3D** pnlX = nullptr;
};
struct ScalesFormHandlers {
    std::function<void(int index)> click;
    std::function<void(bool xBox, int index, int keyCode)> keyDown;
    std::function<void(bool xBox, int index)> lostFocus;
};
void BuildScalesForm(Form& dialog, const ScalesFormControls& controls, const ScalesFormHandlers& handlers);

// The window's controls: its own, reached from outside only by tests (TestAccess).
struct ScalesDialogParts {
    // Controls.
    QGroupBox* frmY = nullptr;
    QGroupBox* frmX = nullptr;
    Label* lblY[3] = {};
    Label* lblX[3] = {};
    Panel3D* pnlY[3] = {};
    Panel3D* pnlX[3] = {};
    TextBox* txtY[3] = {};
    TextBox* txtX[3] = {};
    Label* lblRange = nullptr;
    QPushButton* com[3] = {};
};

class FrmScales : public Form, protected ScalesDialogParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = ScalesDialogParts;

public:
    // Edits the plot type ScalesPlotType() names when it loads.
    explicit FrmScales(QWidget* parent = nullptr);
    ~FrmScales() override;

    const ScalesEditor& Editor() const { return *m_editor; }

    // Event handlers.
    void ComClick(int index);  // 0 OK, 1 Defaults, 2 Cancel
    void TextKeyDown(bool xBox, int index, int keyCode);
    void TextLostFocus(bool xBox, int index);

protected:
    void OnLoad() override;

private:
    void ShowScaleValues();
    void ApplyBox(bool xBox, int index);

    std::unique_ptr<ScalesEditor> m_editor;
};

// A plot's Scales button: hourglass, the plot type made the one the dialog edits, the dialog shown
// modally over the main window, the normal pointer again. The plot fills PlotDataRange before.
// Returns 1 after OK and 2 after Cancel or any other close; on 1 the plot re-applies its default
// view.
int RunScalesDialog(QWidget* mainWindow, int plotType);

}  // namespace orv
