/*
 * Joins the table windows to the shell. RegisterTableWindows first fills each slot of the tables'
 * ShellLink with a lambda that forwards to a shell service: errors, messages, number checks,
 * window positions, icons, the wavelength picker, popups and notes. It then registers a factory
 * for each table window, some as single windows by name and the rest as registry views by their
 * form type. All link slots are filled before any factory is registered.
 */
#include "shell/mainwindow/TableWindows.h"

#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"
#include "shell/mainwindow/CNewMsg.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/PopupMenus.h"
#include "services/core/DataEntry.h"
#include "services/core/ErrorCodes.h"
#include "services/core/ShellState.h"
#include "services/core/WindowPositions.h"
#include "services/wavelengths/WavelengthPicker.h"
#include "tables/TableAllData.h"
#include "tables/TableCalculator.h"
#include "tables/TableDispCon.h"
#include "tables/TableIndexDataSel.h"
#include "tables/TableMelt.h"
#include "tables/PerGlassTables.h"
#include "tables/TablesState.h"
#include "views/registry/ViewRegistry.h"

namespace orv {

void RegisterTableWindows() {
    ShellLink& link = Tables().shell;
    // This is true only when error trapping is on and an error is waiting.
    link.errorPending = [] { return PendingError().ErrorTrap && IsErrorPending(); };
    link.recordError = [](std::string_view procedure, int number, std::string_view description) {
        RecordError(procedure, number, description);
    };
    link.guarded = [](std::string_view procedure, const std::function<void()>& body) { Guarded(procedure, body); };
    link.message = [](const std::string& text, bool warning) {
        // Message box flags combine by addition: a plain OK box, with the exclamation icon added
        // only for warnings.
        MsgBox(QString::fromStdString(text), mb::OKOnly + (warning ? mb::Exclamation : 0));
    };
    link.lineBreak = [] { return Shell().lineBreak; };
    link.selectAllText = [](TextBox& box) { SelectAllText(box); };
    link.isValidNumber = [](TextBox& box, bool showMessage) { return IsValidNumber(box, showMessage); };
    link.restoreWindowPosition = [](QWidget* window, const std::string& key, double left, double top) {
        // A saved position wins; without one, the window goes to the left and top the caller
        // gives.
        if (!RestoreWindowPosition(window, key)) PlaceAtDesignedPlace(window, left, top);
    };
    link.saveWindowPosition = [](const std::string& key, QWidget* window) { SaveWindowPosition(key, window); };
    link.setProgramIcon = [](QWidget* window) {
        Orvane* main = MainWindow();
        // Only a Form gets the main window's icon, and only while a main window exists; other
        // windows are left as they are.
        if (auto* form = qobject_cast<Form*>(window); form && main) form->SetIcon(main->windowIcon());
    };
    link.pickWavelength = [](float& nm) {
        // The picker starts at position 1 with two zero wavelengths, at 0, 0, with any wavelength
        // allowed.
        short position = 1;
        std::vector<float> waves{0.0f, 0.0f};
        int x = 0;
        int y = 0;
        bool anyWave = true;
        // Only a return of -1 counts as a pick. Any other return reports false and leaves nm
        // unchanged; on a pick, the value is read from waves[1].
        if (WavelengthPicker::Display(position, waves, x, y, anyWave) != -1) return false;
        nm = waves[1];
        return true;
    };
    link.showGraphPopup = [](QWidget* window) { ShowGraphPopup(window); };
    link.showTablePopup = [](QWidget* window, SpreadGrid* grid) { ShowTablePopup(window, grid); };
    link.supplierDisplayName = [](const std::string& source) { return SupplierDisplayName(source); };
    link.showNewMsg = [](int note, bool withDelay, float delayMs) { NewMsg().Display(note, withDelay, delayMs); };
    link.clearCurrentGlassCaption = [] {
        // With no main window, this does nothing.
        if (Orvane* main = MainWindow()) main->ClearCurrentGlassCaption();
    };
    // Each factory builds a new window every time it is called.
    RegisterSingleWindow("TableCalculator", [] { return new TableCalculator; });
    RegisterSingleWindow("TableMelt", [] { return new TableMelt; });
    ProvideRegistryView(TableDispCon::kFormType, [] { return new TableDispCon; });
    // The per-glass tables on the shared frame.
    ProvideRegistryView(TableRefInd::kFormType, [] { return new TableRefInd; });
    ProvideRegistryView(TableIndexData::kFormType, [] { return new TableIndexData; });
    ProvideRegistryView(TablePartDisp::kFormType, [] { return new TablePartDisp; });
    ProvideRegistryView(TableIntTrans::kFormType, [] { return new TableIntTrans; });
    ProvideRegistryView(TableTemp::kFormType, [] { return new TableTemp; });
    ProvideRegistryView(TableOther::kFormType, [] { return new TableOther; });

    // The selection tables.
    RegisterSingleWindow("TableAllData", [] { return new TableAllData; });
    RegisterSingleWindow("TableIndexDataSel", [] { return new TableIndexDataSel; });
}

}  // namespace orv
