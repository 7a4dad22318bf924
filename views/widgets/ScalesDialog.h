#pragma once
// The modal Scales dialog "Scales": the user sets the default view of one plot type (the x and y
// edges and grid steps) for the current kind of waveband. OK stores it in the plot-scale table,
// Defaults brings back the factory view, Cancel (or Esc, or any other close) leaves the table as
// it was. The glass maps also see the range of values their glasses cover. The rules live in
// ScalesRules.h.
#include <functional>
#include <memory>
#include <string>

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

// What a Scales dialog shows: the axes' names and each axis's edges and grid step.
struct ScalesShown {
    std::string xName, yName;
    float left = 0, right = 0, gridX = 0;
    float top = 0, bottom = 0, gridY = 0;
};
// Shows them: the names as the frames' titles, the numbers in the boxes, and under the buttons the
// range the plot's glasses cover (PlotDataRange, filled by the plot before) with the names.
void ShowScalesValues(const ScalesFormControls& controls, const ScalesShown& shown);
// A box's typed value as a Scales dialog takes it: false while the box holds no number (the box
// keeps its text and nothing changes); else true, with the value handed to accept where the
// rules read one, and the dialog then shows the values in force (a refused value gives way).
bool TakeScalesEntry(TextBox& box, const std::function<void(float)>& accept);
// The end of a Scales dialog's load, its texts and layout set: the size fixed and the texts
// fitted, the first box focused with its text selected (taking the focus with the window raises
// no GotFocus), so that typing replaces the value, the dialog centred, the normal pointer.
void FinishScalesLoad(Form& dialog, TextBox& firstBox);

// A Scales dialog's controls: its own, reached from outside only by tests (TestAccess).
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

// The plot-scale dialog's controls and the editor of the plot type's scales it shows: its own,
// reached from outside only by tests (TestAccess).
struct FrmScalesParts : ScalesDialogParts {
    std::unique_ptr<ScalesEditor> Editor;
};

class FrmScales : public Form, protected FrmScalesParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = FrmScalesParts;

public:
    // Edits the plot type ScalesPlotType() names when it loads.
    explicit FrmScales(QWidget* parent = nullptr);
    ~FrmScales() override;

    // Event handlers.
    void ComClick(int index);  // 0 OK, 1 Defaults, 2 Cancel
    void TextKeyDown(bool xBox, int index, int keyCode);
    void TextLostFocus(bool xBox, int index);

protected:
    void OnLoad() override;

private:
    void ShowScaleValues();
    void ApplyBox(bool xBox, int index);
};

// A plot's Scales button: hourglass, the plot type made the one the dialog edits, the dialog shown
// modally over the main window, the normal pointer again. The plot fills PlotDataRange before.
// Returns 1 after OK and 2 after Cancel or any other close; on 1 the plot re-applies its default
// view.
int RunScalesDialog(QWidget* mainWindow, int plotType);

}  // namespace orv
