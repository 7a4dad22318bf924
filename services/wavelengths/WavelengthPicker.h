#pragma once
// The wavelength picker "Wavelengths [nm]": a small modal window in which the user replaces one
// wavelength by a named one, picked with a click from the spectral lines, the laser lines or the
// user's own lines ("UserData/WaveLen.lst"). Each list remembers, per user, the row picked last.
#include <string>
#include <vector>

#include "catalogue/WaveNames.h"
#include "catalogue/WavelengthRules.h"
#include "platform/ui/Form.h"

class QPushButton;
class QTabWidget;

namespace orv {

class Label;
class SpreadGrid;

// The folder of the program's files: the shell's program folder once start-up has set it, else
// AppPath(). The wavelength files live in its "UserData" folder.
std::string WavelengthFilesFolder();

// The picker's answer and controls: its own, reached from outside only by tests (TestAccess).
struct WavelengthPickerParts {
    // State: -1 after a pick, else 0; the wavelength picked; whether the user list had entries.
    short Result = 0;
    NamedWavelength Chosen;
    bool HasCustomList = false;

    // Controls.
    QTabWidget* tabWaveSel = nullptr;
    SpreadGrid* ssWavesFraun = nullptr;
    SpreadGrid* ssWavesLaser = nullptr;
    SpreadGrid* ssWavesCustom = nullptr;
    Label* lblWave = nullptr;
    QPushButton* comCancel = nullptr;
};

class WavelengthPicker : public Form, protected WavelengthPickerParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = WavelengthPickerParts;

public:
    // Shows the picker modally for position nWaveNos of sWaveVals (0 to 4: the analysis
    // wavelengths very long to very short). Returns -1 after a pick, whose wavelength has then been
    // written into sWaveVals at nWaveNos (the list grows to reach it), and 0 after Cancel, with
    // sWaveVals unchanged. Unless bAnyWave, a pick must lie strictly between the neighbouring
    // positions. lX and lY are kept but not used.
    static short Display(short& nWaveNos, std::vector<float>& sWaveVals, int& lX, int& lY, bool& bAnyWave);

    // A picker for one call, its three grids filled.
    WavelengthPicker(short nWaveNos, const std::vector<float>& waveVals, bool anyWave, QWidget* parent = nullptr);

    // A click on a row of one of the grids (the column is not used), and the Cancel button.
    void GridClick(PickerList list, int col, int row);
    void CancelClick();

protected:
    void OnLoad() override;

private:
    void FillGrid(SpreadGrid* grid, const NamedWavelengthList& list, PickerList kind);
    const NamedWavelengthList& ListOf(PickerList kind) const;

    short m_waveNos = 0;
    std::vector<float> m_waveVals;
    bool m_anyWave = false;
    bool m_busy = false;
    NamedWavelengthList m_fraun;
    NamedWavelengthList m_laser;
    NamedWavelengthList m_custom;
};

}  // namespace orv
