#pragma once
// The two modal colour-scheme dialogs. popPlotCustColour edits a copy of the current plot colour
// scheme (kind, every colour, the parameter range and its limits); OK stores the copy with
// SetPlotColourScheme, Cancel drops it. popPlotCustColourParam picks the quantity of the
// parameter colouring with its wavelength, thickness and relative flag. The rules without a
// window live in ColourDialogRules.h.
#include "platform/ui/Form.h"
#include "views/style/ColourDialogRules.h"
#include "views/style/PlotColours.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace orv {

class CheckBox3D;
class ComboBox;
class CommonDialog;
class Label;
class Panel3D;
class PictureBox;
class TextBox;

// The dialog's working copy, result and controls: its own, reached from outside only by tests
// (TestAccess).
struct PlotColourParts {
    // State: the scheme being edited, and -1 after OK, 0 otherwise.
    PlotColourScheme WorkingCopy;
    int Result = 0;

    // Controls.
    QListWidget* lstType = nullptr;
    QPushButton* comOK = nullptr;
    QPushButton* comCancel = nullptr;
    Label* lbl[2] = {};
    Panel3D* pnlOptions[3] = {};
    Panel3D* pnlStatus[4] = {};
    Label* lblStatus[4] = {};
    Panel3D* pnlMaker[10] = {};
    Label* lblMaker[10] = {};
    QPushButton* comUserDef = nullptr;
    Label* lblUserDefType = nullptr;
    QGroupBox* fraUserDef[2] = {};
    Label* lblUserDefRange[2] = {};
    Label* lblUserDef[5] = {};
    Panel3D* pnlUserDef[5] = {};
    TextBox* txtUserDef[2] = {};
    PictureBox* pctUserDef = nullptr;
    ComboBox* cmbUserDefLims = nullptr;
    QPushButton* comUserDefSetLims = nullptr;
};

// popPlotCustColour, "Custom colours for glass plots".
class PopPlotCustColour : public Form, protected PlotColourParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = PlotColourParts;

public:
    explicit PopPlotCustColour(QWidget* parent = nullptr);
    ~PopPlotCustColour() override;

    // Shows the dialog modally over owner: -1 after OK (the scheme is then stored), 0 otherwise.
    static int Display(QWidget* owner = nullptr);

    // Event handlers.
    void LstTypeClick();
    void PnlStatusClick(int index);
    void PnlMakerClick(int index);
    void PnlUserDefClick(int index);
    void ComUserDefClick();
    void ComUserDefSetLimsClick();
    void TxtUserDefApply(int index);
    void ComOKClick();
    void ComCancelClick();

protected:
    void OnLoad() override;

private:
    void ArrangeOptionPanels();
    void ComputeRangeStatistics();
    void ShowSchemeColours();
    void ShowLimits();
    void SetTypedLimit(int index, float value);
    bool PickColour(ColourValue& slot);

    bool m_loading = false;
    RangeStatistics m_stats;
};

// The dialog's values, result and controls: its own, reached from outside only by tests
// (TestAccess).
struct PlotColourParamParts {
    // State: the quantity, wavelength field, thickness and relative flag as chosen, and -1 after
    // OK, 0 otherwise.
    short Quantity = 0;
    short TransField = 6;
    float Thickness = 10.0f;
    short Relative = 0;
    int Result = 0;

    // Controls.
    QGroupBox* fraParam = nullptr;
    QRadioButton* optParam[21] = {};
    CheckBox3D* chkRelParDisp = nullptr;
    ComboBox* cmbWav = nullptr;
    TextBox* txtWidth = nullptr;
    QPushButton* comOK = nullptr;
    QPushButton* comCancel = nullptr;
};

// popPlotCustColourParam, "Parameter for custom colouring".
class PopPlotCustColourParam : public Form, protected PlotColourParamParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = PlotColourParamParts;

public:
    explicit PopPlotCustColourParam(QWidget* parent = nullptr);
    ~PopPlotCustColourParam() override;

    // Shows the dialog modally; after OK (-1) the four values are written back, after Cancel (0)
    // they stay as they were.
    static int Display(short& nParamType, short& nTransField, float& sTransWidth, short& bRelDisp,
                       QWidget* owner = nullptr);
    // Takes the values the dialog opens on (a field of 0 becomes 6, a thickness of 0 becomes 10).
    void Prepare(short nParamType, short nTransField, float sTransWidth, short bRelDisp);

    // Event handlers.
    void OptParamClick(int index);
    void TxtWidthApply();
    void ComOKClick();
    void ComCancelClick();

protected:
    void OnLoad() override;

private:
    void FillWavelengthList();
    void LabelQuantityOptions();
    void ShowParamSelection();
    void ShowThickness();
    void ApplyThickness(float value);

    bool m_loading = false;
};

}  // namespace orv
