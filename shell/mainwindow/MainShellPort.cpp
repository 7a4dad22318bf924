/*
 * Adapts the ShellPort interface to the main window and its services, so subsystems reach message
 * boxes, the wavelength picker, popups, readouts and glass combos through one object. Nearly every
 * window-facing method first fetches orv::MainWindow(). When there is none, it does nothing or
 * returns an empty or false answer. The port is a function-local static, and InstallMainShellPort
 * hands its address to InstallShellPort, so the pointer stays valid for the rest of the run.
 */
#include "shell/mainwindow/MainShellPort.h"

#include <vector>

#include "history/HistoryService.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageBox.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "services/wavelengths/WavelengthPicker.h"
#include "shell/mainwindow/CNewMsg.h"
#include "shell/mainwindow/GlassTip.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuItems.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/PopupMenus.h"
#include "shell/mainwindow/StatusBar.h"

namespace orv {

namespace {

class MainShellPort final : public ShellPort {
public:
    // An error counts as pending only when the pending error's ErrorTrap flag is set and
    // IsErrorPending() also reports one; either alone gives false.
    bool ErrorPending() override { return PendingError().ErrorTrap && IsErrorPending(); }
    // Forwards to the free function of the same name and always reports true.
    bool RecordError(std::string_view procedure, int number, std::string_view description) override {
        orv::RecordError(procedure, number, description);
        return true;
    }
    void Message(const std::string& text, bool warning) override {
        // Always an OK-only box; warning adds the exclamation icon to the button flags.
        MsgBox(QString::fromStdString(text), mb::OKOnly + (warning ? mb::Exclamation : 0));
    }
    std::string LineBreak() override { return TheShellState().lineBreak; }

    QWidget* MainWindow() override { return orv::MainWindow(); }
    // Copies the main window's icon only onto windows that are Forms; any other widget, or a run
    // with no main window, is left unchanged.
    void SetProgramIcon(QWidget* window) override {
        Orvane* main = orv::MainWindow();
        if (auto* form = qobject_cast<Form*>(window); form && main) form->SetIcon(main->windowIcon());
    }
    // Opens the picker at position 1 on a two-slot list of zeros and treats a return of -1 as a
    // choice: then nm takes waves[1] and the result is true. Any other return leaves nm untouched
    // and gives false.
    bool PickWavelength(float& nm) override {
        short position = 1;
        std::vector<float> waves{0.0f, 0.0f};
        int x = 0;
        int y = 0;
        bool anyWave = true;
        if (WavelengthPicker::Display(position, waves, x, y, anyWave) != -1) return false;
        nm = waves[1];
        return true;
    }
    void ShowGraphPopup(QWidget* window) override { orv::ShowGraphPopup(window); }
    void ShowTablePopup(QWidget* window, SpreadGrid* grid) override { orv::ShowTablePopup(window, grid); }
    void ShowHistoryPopup(bool deleteEnabled) override {
        Orvane* w = orv::MainWindow();
        if (!w) return;
        // The delete item is enabled or greyed before the popup shows, so each showing follows the
        // caller's current deleteEnabled.
        w->Menu(MainMenu::HistoryPopup).SetEnabled(historypopupitem::DeleteItem, deleteEnabled);
        orv::ShowHistoryPopup();
    }
    void ShowNewMsg(int note, bool withDelay, float delayMs) override { NewMsg().Display(note, withDelay, delayMs); }
    std::string SupplierDisplayName(const std::string& source) override { return orv::SupplierDisplayName(source); }
    void BeforeModalShow() override {
        if (Orvane* w = orv::MainWindow()) w->HideGlassTip();
    }

    void ShowReadout(const std::string& first, const std::string& second) override {
        if (Orvane* w = orv::MainWindow()) w->ShowReadout(QString::fromStdString(first), QString::fromStdString(second));
    }
    void ShowReadoutNames(const std::string& firstName, const std::string& secondName) override {
        if (Orvane* w = orv::MainWindow())
            w->ShowReadoutNames(QString::fromStdString(firstName), QString::fromStdString(secondName));
    }
    std::string ReadoutSecondName() override {
        Orvane* w = orv::MainWindow();
        return w ? w->ReadoutSecondName().toStdString() : std::string();
    }
    void SetCurrentGlassCaption(const std::string& text) override {
        if (Orvane* w = orv::MainWindow()) w->SetCurrentGlassCaption(QString::fromStdString(text));
    }
    bool GlassTipText(std::int32_t cachePos, float x, float y, short xQuantity, short yQuantity, std::string& tip,
                      std::string& name) override {
        // Always true, whatever orv::GlassTipText put into tip and name.
        orv::GlassTipText(cachePos, x, y, xQuantity, yQuantity, tip, name);
        return true;
    }

    void ShowCurrentGlassStatus() override {
        if (orv::MainWindow()) orv::ShowCurrentGlassStatus();
    }
    void SetGlassCountCaption(const std::string& caption) override {
        if (Orvane* w = orv::MainWindow()) w->Status().SetGlassCount(QString::fromStdString(caption));
    }
    void FillCurrentGlassCombo(const Recordset& rows, int entry) override {
        if (Orvane* w = orv::MainWindow()) w->FillCurrentGlassCombo(rows, entry);
    }

    void ShowHideOtherGlassLog() override { History().ShowHideOtherGlassLog(); }
    void LogOtherGlass() override { History().LogOtherGlass(); }
    void OfferDoubletGraph() override {
        // Only offers the doublet windows; withdrawing them is left to DoubletMenuCommand when no
        // doublet is set.
        if (Orvane* w = orv::MainWindow()) SetDoubletWindowsOffered(*w, true);
    }
    void UpdateDoubletPanel() override {
        if (Orvane* w = orv::MainWindow()) w->UpdateDoubletPanel();
    }
    void FillOtherGlassCombo(const Recordset& rows) override {
        if (Orvane* w = orv::MainWindow()) w->FillOtherGlassCombo(rows);
    }
    void SelectOtherGlassInCombo() override {
        if (Orvane* w = orv::MainWindow()) w->SelectOtherGlassInCombo();
    }
    void TagBufferedGlass(int slot) override {
        if (Orvane* w = orv::MainWindow()) w->ExtTagGlass(slot);
    }
};

}  // namespace

void InstallMainShellPort() {
    // Constructed on the first call; each later call hands the same object to InstallShellPort.
    static MainShellPort port;
    InstallShellPort(&port);
}

}  // namespace orv
