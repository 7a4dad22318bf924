#pragma once
// The one way a subsystem reaches what the main window itself provides: the error record, the
// program's icon, the wavelength picker, the graph and table popups, the what's-new notes, the
// makers' display names, the main window itself, its read-out, its glass boxes and the second
// glass's panels. The view windows' part that the view registry needs (ticks of the view items,
// the frame, the lock's finder) is the port's second half, ViewHost (views/registry/ViewHost.h),
// which has no widgets.
//
// The main window implements it once (shell/mainwindow/MainShellPort) and the composition root
// installs it (InstallShellPort). Until then, and in tests that install nothing, TheShellPort() is
// NoShell: every call does nothing and every question gets the answer of a program without a main
// window (see NoShell). A test that watches a call derives its double from NoShell.
//
// What every window uses directly is not here: number entry (services/ui/DataEntry.h), window
// placement (services/ui/WindowPositions.h), the guard of an event handler (Guarded,
// services/ui/ErrorCodes.h) and message boxes (MsgBox, platform/ui/MessageBox.h).
#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

namespace orv {

class Recordset;
class SpreadGrid;

class ShellPort {
public:
    virtual ~ShellPort() = default;

    // --- Errors and messages ---
    // Whether an error is pending with trapping on.
    virtual bool ErrorPending() = 0;
    // Records a trapped run-time error as the pending one (the first wins). False when no record
    // is kept: the caller then lets the error go on.
    virtual bool RecordError(std::string_view procedure, int number, std::string_view description) = 0;
    // A message box with an OK button and the program's title; warning adds the warning icon. For
    // the computation libraries, which have no widgets (the melt model); windows call MsgBox.
    virtual void Message(const std::string& text, bool warning) = 0;
    // The text between the lines of a composed message.
    virtual std::string LineBreak() = 0;

    // --- The main window's services ---
    // The main window (parent of the Scales dialog), or nullptr.
    virtual QWidget* MainWindow() = 0;
    // Puts the program's icon on a window.
    virtual void SetProgramIcon(QWidget* window) = 0;
    // The wavelength picker for any wavelength: true after a pick, whose wavelength (nm) is in nm.
    virtual bool PickWavelength(float& nm) = 0;
    // The graph popup over a window (dump and copy; the view type's items when it has one).
    virtual void ShowGraphPopup(QWidget* window) = 0;
    // The table popup over one of a window's grids.
    virtual void ShowTablePopup(QWidget* window, SpreadGrid* grid) = 0;
    // The history window's popup ("Delete item", "Clear log") at the pointer; "Delete item" is
    // enabled only when the right click was over an entry.
    virtual void ShowHistoryPopup(bool deleteEnabled) = 0;
    // The what's-new note of that number, after the delay when asked.
    virtual void ShowNewMsg(int note, bool withDelay, float delayMs) = 0;
    // The display name of a glass's maker (its Source code).
    virtual std::string SupplierDisplayName(const std::string& source) = 0;
    // Runs before every modal show of a dialog (ShowDialogAt): the main window hides its glass tip
    // and stops the tip's timer.
    virtual void BeforeModalShow() = 0;

    // --- The main window's read-out and glass panel ---
    // The two read-out values (lblCurrX, lblCurrY) and the names of their quantities (pnlCurrX,
    // pnlCurrY; written only where they differ from those shown).
    virtual void ShowReadout(const std::string& first, const std::string& second) = 0;
    virtual void ShowReadoutNames(const std::string& firstName, const std::string& secondName) = 0;
    // The name of the second read-out quantity shown now.
    virtual std::string ReadoutSecondName() = 0;
    // The hover-glass panel (pnlCurrGlass); an empty text blanks it.
    virtual void SetCurrentGlassCaption(const std::string& text) = 0;
    // The hover tip of the glass at a cache position plotted at (x, y) for the two quantity codes:
    // false when there is none to give (the caller then names the glass itself).
    virtual bool GlassTipText(std::int32_t cachePos, float x, float y, short xQuantity, short yQuantity,
                              std::string& tip, std::string& name) = 0;

    // --- A new selection in the main window ---
    // The position and status line of the current row (ShowCurrentGlassStatus).
    virtual void ShowCurrentGlassStatus() = 0;
    // The glass-count panel's caption ("n of m").
    virtual void SetGlassCountCaption(const std::string& caption) = 0;
    // Refills the current-glass combo box with the glasses of the record set and selects its entry
    // at a list index (0 the first) without running its click handling.
    virtual void FillCurrentGlassCombo(const Recordset& rows, int entry) = 0;

    // --- The second glass ---
    virtual void ShowHideOtherGlassLog() = 0;
    virtual void LogOtherGlass() = 0;
    virtual void OfferDoubletGraph() = 0;  // enables the doublet graph's item and button
    virtual void UpdateDoubletPanel() = 0;
    // Refills the second-glass combo box with the glasses of the record set.
    virtual void FillOtherGlassCombo(const Recordset& rows) = 0;
    virtual void SelectOtherGlassInCombo() = 0;

    // --- Tagging from another window ---
    // Tags the glass of the tag buffer (PutTagBuffer) into the main window's tag slot 0 to 2,
    // ticking its tag box; a buffered glass whose GlassID is 0 or less frees the slot.
    virtual void TagBufferedGlass(int slot) = 0;
};

// The port of a program without a main window: calls do nothing; no error is pending and none is
// recorded, the line break is CR LF, no wavelength is picked, a maker's
// name is its code, there is no main window and no tip.
class NoShell : public ShellPort {
public:
    bool ErrorPending() override { return false; }
    bool RecordError(std::string_view, int, std::string_view) override { return false; }
    void Message(const std::string&, bool) override {}
    std::string LineBreak() override { return "\r\n"; }
    QWidget* MainWindow() override { return nullptr; }
    void SetProgramIcon(QWidget*) override {}
    bool PickWavelength(float&) override { return false; }
    void ShowGraphPopup(QWidget*) override {}
    void ShowTablePopup(QWidget*, SpreadGrid*) override {}
    void ShowHistoryPopup(bool) override {}
    void ShowNewMsg(int, bool, float) override {}
    std::string SupplierDisplayName(const std::string& source) override { return source; }
    void BeforeModalShow() override {}
    void ShowReadout(const std::string&, const std::string&) override {}
    void ShowReadoutNames(const std::string&, const std::string&) override {}
    std::string ReadoutSecondName() override { return {}; }
    void SetCurrentGlassCaption(const std::string&) override {}
    bool GlassTipText(std::int32_t, float, float, short, short, std::string&, std::string&) override { return false; }
    void ShowCurrentGlassStatus() override {}
    void SetGlassCountCaption(const std::string&) override {}
    void FillCurrentGlassCombo(const Recordset&, int) override {}
    void ShowHideOtherGlassLog() override {}
    void LogOtherGlass() override {}
    void OfferDoubletGraph() override {}
    void UpdateDoubletPanel() override {}
    void FillOtherGlassCombo(const Recordset&) override {}
    void SelectOtherGlassInCombo() override {}
    void TagBufferedGlass(int) override {}
};

// The installed port (NoShell when none is).
ShellPort& TheShellPort();
// Installs the port every subsystem reaches; nullptr goes back to NoShell. The caller keeps the
// port alive while it is installed.
void InstallShellPort(ShellPort* port);

}  // namespace orv
