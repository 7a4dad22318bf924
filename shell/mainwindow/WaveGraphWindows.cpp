/*
 * Connects the wavelength graphs to the main window and registers their five window classes. Each
 * GraphShellLink callback is a lambda that looks up the main window when it runs, not when it is
 * installed, so a callback called while there is no main window does nothing or returns an empty
 * value. The five ProvideRegistryView calls map each graph class's form type to a factory that
 * makes a new window on demand.
 */
#include "shell/mainwindow/WaveGraphWindows.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "shell/mainwindow/CNewMsg.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/PopupMenus.h"
#include "views/registry/ViewRegistry.h"
#include "wavegraphs/IndexGraphs.h"
#include "wavegraphs/TransmissionGraphs.h"
#include "wavegraphs/WaveGraphsState.h"

namespace orv {

void RegisterWaveGraphWindows() {
    GraphShellLink& link = WaveGraphs().shell;
    // Writes the cursor's x and y values into the main window's two readout labels.
    link.writeReadout = [](const std::string& x, const std::string& y) {
        if (Orvane* main = MainWindow()) {
            main->lblCurrX->SetCaption(QString::fromStdString(x));
            main->lblCurrY->SetCaption(QString::fromStdString(y));
        }
    };
    link.writeReadoutNames = [](const std::string& xName, const std::string& yName) {
        if (Orvane* main = MainWindow()) {
            main->pnlCurrX->SetCaption(QString::fromStdString(xName));
            main->pnlCurrY->SetCaption(QString::fromStdString(yName));
            // Runs only after both names are written, so it works on the new captions.
            main->FitReadoutLabels();
        }
    };
    link.readoutYName = []() -> std::string {
        Orvane* main = MainWindow();
        // The y readout's current name, or an empty string when there is no main window.
        return main ? main->pnlCurrY->Caption().toStdString() : std::string();
    };
    link.clearCurrentGlassCaption = [] {
        if (Orvane* main = MainWindow()) main->ClearCurrentGlassCaption();
    };
    link.showGraphPopup = [](QWidget* window) { ShowGraphPopup(window); };
    link.showNewMsg = [](int note, bool withDelay, float delayMs) { NewMsg().Display(note, withDelay, delayMs); };
    link.setProgramIcon = [](QWidget* window) {
        Orvane* main = MainWindow();
        // Only Form windows get the icon; any other widget, or a missing main window, is skipped.
        if (auto* form = qobject_cast<Form*>(window); form && main) form->SetIcon(main->windowIcon());
    };
    link.supplierDisplayName = [](const std::string& source) { return SupplierDisplayName(source); };
    link.mainWindow = []() -> QWidget* { return MainWindow(); };
    // Each factory returns a new window per call; the registry decides when to call it.
    ProvideRegistryView(GraphNWave::kFormType, [] { return new GraphNWave; });
    ProvideRegistryView(GraphNDWave::kFormType, [] { return new GraphNDWave; });
    ProvideRegistryView(GraphNDDWave::kFormType, [] { return new GraphNDDWave; });
    ProvideRegistryView(GraphIntTran::kFormType, [] { return new GraphIntTran; });
    ProvideRegistryView(GraphTotTran::kFormType, [] { return new GraphTotTran; });
}

}  // namespace orv
