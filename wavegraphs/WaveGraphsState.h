#pragma once
// Program-wide state of the wavelength graphs, in one place so that a test can reset it.
//
// The graphs sit below the main window, so what they need of it (its read-out controls, its
// graph popup, the what's-new note, its icon, the makers' display names) reaches them through the
// slots of GraphShellLink, which the shell fills when it registers the graph windows. An empty
// slot does nothing (see each slot).
#include <functional>
#include <string>

class QWidget;

namespace orv {

struct GraphShellLink {
    // The main window's read-out: the x and y texts (lblCurrX, lblCurrY), the names of the two
    // quantities (pnlCurrX, pnlCurrY), the y name shown now, and the glass panel pnlCurrGlass
    // blanked.
    std::function<void(const std::string& x, const std::string& y)> writeReadout;
    std::function<void(const std::string& xName, const std::string& yName)> writeReadoutNames;
    std::function<std::string()> readoutYName;
    std::function<void()> clearCurrentGlassCaption;
    // The main window's graph popup for the window (prepare, record the target, pop up).
    std::function<void(QWidget* window)> showGraphPopup;
    // The what's-new note of that number, after the delay when asked.
    std::function<void(int note, bool withDelay, float delayMs)> showNewMsg;
    // The program's icon on a window.
    std::function<void(QWidget* window)> setProgramIcon;
    // The display name of a maker ("CHENGDU" shows as "CDGM"). Empty: the code itself.
    std::function<std::string(const std::string& source)> supplierDisplayName;
    // The main window, parent of the Scales dialog (nullptr: none).
    std::function<QWidget*()> mainWindow;
};

struct WaveGraphsState {
    GraphShellLink shell;
};

WaveGraphsState& WaveGraphs();
void ResetWaveGraphs();

// The maker's display name through the link.
std::string GraphMakerName(const std::string& source);

}  // namespace orv
