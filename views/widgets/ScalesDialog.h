#pragma once
// The modal Scales dialog "Scales": the user sets the default view of one plot type (the x and y
// edges and grid steps) for the current kind of waveband. OK stores it in the plot-scale table,
// Defaults brings back the factory view, Cancel (or Esc, or any other close) leaves the table as
// it was. The glass maps also see the range of values their glasses cover. The rules live in
// ScalesRules.h.
#include <memory>

#include "platform/ui/Form.h"

class QGroupBox;
class QPushButton;

namespace orv {

class Label;
class Panel3D;
class ScalesEditor;
class TextBox;

class FrmScales : public Form {
    Q_OBJECT
public:
    // Edits the plot type ScalesPlotType() names when it loads.
    explicit FrmScales(QWidget* parent = nullptr);
    ~FrmScales() override;

    const ScalesEditor& Editor() const { return *m_editor; }

    // Event handlers.
    void ComClick(int index);  // 0 OK, 1 Defaults, 2 Cancel
    void TextKeyDown(bool xBox, int index, int keyCode);
    void TextLostFocus(bool xBox, int index);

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
