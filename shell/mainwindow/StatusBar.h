#pragma once
// The main window's status bar (pnlStatus) at the foot: the glass combo box with the finder's
// button, the data control Data1 that holds the selection and its current glass, the glass counts
// with the second glass's combo box and spin button, the cursor read-out (the names of the two
// quantities and their values, and the glass under the cursor), and the toggle panel with the
// colour code. The hidden lblID follows the current glass's GlassID.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/draw/ColourValue.h"
#include "platform/ui/Controls.h"
#include "services/core/ControlArray.h"
#include "shell/mainwindow/MenuItems.h"

class QToolButton;

namespace orv {

class DataControl;
class DataControlBar;
class GlassCombo;
class GlassComboList;
class Recordset;

// The status bar's controls: its own, reached from outside only by tests (TestAccess).
struct StatusBarParts {
    Panel3D* pnlStatus = nullptr;
    Panel3D* pnl = nullptr;
    GlassCombo* cmbCurrGlass = nullptr;
    QToolButton* comFind2 = nullptr;
    Panel3D* pnlDataControl = nullptr;
    DataControlBar* Data1 = nullptr;
    Panel3D* pnlGlassNos = nullptr;  // "n of m"
    GlassCombo* cmbOtherGlass = nullptr;
    SpinButton* spnOtherGlass = nullptr;
    Panel3D* pnlCurrX = nullptr;
    Label* lblCurrX = nullptr;
    Panel3D* pnlCurrY = nullptr;
    Label* lblCurrY = nullptr;
    Panel3D* pnlCurrGlass = nullptr;
    Panel3D* pnlToggle = nullptr;
    Panel3D* pnlColCode = nullptr;
    Label* lblColCode = nullptr;
    QToolButton* comColCode = nullptr;
    ControlArray<QToolButton> comToggle;  // 0 .. 2
    Label* lblID = nullptr;               // hidden, bound to GlassID
};

class StatusBar : public Panel3D, protected StatusBarParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = StatusBarParts;

public:
    StatusBar(QWidget* parent, double width);

    // The data control and the glass's place in the selection shown on it.
    DataControl& Data();
    void SetPosition(const QString& caption);
    // Binds lblID to the GlassID of the data control.
    void BindFields(DataControl& data);
    QString GlassIdText() const;
    // "n of m".
    void SetGlassCount(const QString& caption);

    // The glass combo box: the GlassID of the picked entry, the entry selected by code, the list
    // the selection fills.
    std::int32_t PickedGlassId() const;
    void SelectGlassEntry(int index);
    GlassComboList& GlassList();
    // The second glass's combo box and spin button, shown with the doublet panel.
    std::int32_t PickedOtherGlassId() const;
    // Selects the entry of the glass; false when the list has none.
    bool SelectOtherGlassEntry(std::int32_t glassId);
    // One entry down (+1) or up (-1) the list, never past its ends.
    void StepOtherGlass(int step);
    GlassComboList& OtherGlassList();
    void ShowOtherGlassControls(bool shown);

    // The cursor read-out: the two values, the names of their quantities (each written only when
    // it differs from the one shown), the second name shown now, and the glass under the cursor.
    void ShowReadout(const QString& first, const QString& second);
    void ShowReadoutNames(const QString& firstName, const QString& secondName);
    QString ReadoutSecondName() const;
    void SetHoverGlass(const QString& text);
    // Moves the value labels of the two read-out panels right of their panels' captions (never
    // left of their designed place), keeping their right edges, so that no name is covered.
    void FitReadoutLabels();

    // The finder's button beside the glass combo box, and the toggle panel at its place for a
    // frame of the given width (twips), hidden where it would cover the read-out.
    void LayOut(double frameWidth, bool maximised);
    void SetButtonEnabled(BarButton button, bool enabled);
    // The longest texts of the controls: glass names, the glass counts, and the position of the
    // last glass on the data control.
    void SetLongestTexts(const QStringList& names, const QString& glassCount, const QString& lastPosition);
    // The right edge (window pixels) that shows the toggle panel beside the read-out.
    int ReachableRight() const;
    void ApplyStyle(ColourValue back, ColourValue accent);

signals:
    void GlassPicked();
    void GlassIdChanged();
    void OtherGlassPicked();
    void OtherGlassSpinDown();
    void OtherGlassSpinUp();
    void ButtonClicked(BarButton button);
    void ToggleClicked(int index);

private:
    void BuildReadout();
    void BuildToggles();
};

}  // namespace orv
