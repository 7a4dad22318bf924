#pragma once
// The analysis-wavelength dialog "Analysis Wavelengths [nm]": the user sets the five analysis
// wavelengths by typing, by 1 nm steps, by picking a named line, by dragging coloured pointers
// along a logarithmic band from 2500 nm (top) to 145 nm (bottom), or by choosing a named waveband;
// the current five can be added to the waveband list. The dialog works on copies: OK makes them
// the analysis wavelengths, writes [Wavelengths] of the settings file and saves the waveband list;
// Cancel drops them. The caller recomputes the glasses (RunWavelengthCommand does all of it).
#include <array>
#include <functional>

#include "catalogue/WaveNames.h"
#include "catalogue/WavelengthRules.h"
#include "platform/ui/Form.h"

class QGroupBox;
class QPushButton;
class QToolButton;

namespace orv {

class ComboBox;
class Label;
class Panel3D;
class PictureBox;
class PictureLine;
class SpinButton;
class TextBox;

// Program-wide state of the dialog.
struct WavelengthDialogState {
    // True from the end of the dialog's load to its unload (the screen dump reads it).
    bool open = false;
};
WavelengthDialogState& TheWavelengthDialogState();
inline bool WavelengthDialogOpen() { return TheWavelengthDialogState().open; }

// The window's working values and controls: its own, reached from outside only by tests
// (TestAccess).
struct WavelengthDialogParts {
    // State: the working values (positions 0 to 4, longest first) and the working waveband list.
    FiveWaves Working{};
    WaveBandList Wavebands;

    // Controls.
    Panel3D* pnl[7] = {};
    PictureBox* pctWaveBand = nullptr;
    Label* lblWavePtr[5] = {};
    PictureLine* lneWavePtr[5] = {};
    PictureLine* lneWaveCursor = nullptr;
    QGroupBox* frm[5] = {};
    SpinButton* spnWav[5] = {};
    TextBox* txtWaveVal[5] = {};
    QPushButton* comWavSel[5] = {};
    Label* lblMovingWave = nullptr;
    ComboBox* cmbWaveBands = nullptr;
    QToolButton* comWaveBandAdd = nullptr;
    QPushButton* comWaveOK = nullptr;      // comWave(0)
    QPushButton* comWaveCancel = nullptr;  // comWave(2)
};

class TableWavSelector : public Form, protected WavelengthDialogParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = WavelengthDialogParts;

public:
    explicit TableWavSelector(QWidget* parent = nullptr);
    ~TableWavSelector() override;

    // A pointer label's height in the band's units (ln nm).
    float PointerHeight() const;

    // Event handlers.
    void OkClick();
    void CancelClick();
    void SpinDown(int index);
    void SpinUp(int index);
    void TextKeyDown(int index, int keyCode);
    void TextLostFocus(int index);
    void PickClick(int index);
    void WaveBandsClick();
    void AddWavebandClick();
    // A pointer label dragged over or dropped on the band at (x, u), u = ln nm.
    void BandDragOver(QWidget* source, double x, double u, int state);
    void BandDragDrop(QWidget* source, double x, double u);

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowWavelength(float value, int index, bool sync);
    void ShowAllWavelengths();
    void ApplyTypedWavelength(int index, const QString& text);
    void FillWavebandCombo();
    void SelectMatchingWaveband();
    void DrawBandScale();
    void ShowWindowPopup(int button);
    int PointerIndex(const QWidget* source) const;

    // The lines of "WaveBand.lst" that did not load: OK writes them back as they were.
    SkippedWavebandLines m_skippedWavebandLines;
    bool m_comboFilling = false;
};

// The Wavelength menu's Define Wavelengths command: shows the dialog modally over the main window;
// after OK recomputes every glass held in memory and then calls notifyViews, which rescales and
// redraws the open views. Runs under the pending-error convention with the label "mnuWave".
// Returns the dialog's result: 1 after OK, 2 after Cancel, 0 when it did not run.
int RunWavelengthCommand(QWidget* mainWindow, const std::function<void()>& notifyViews = {});

}  // namespace orv
