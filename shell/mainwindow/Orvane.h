#pragma once
// The program's main window Orvane: a multiple-document frame whose inner area holds the view
// windows, with the current-glass bar on top (name, code, maker and catalogue values of the
// current glass, the doublet panel and the tag panel), the toolbar under it, the side bar with its
// notes on the left and the status bar at the foot (glass combo box, the data control Data1 with
// its move buttons, the glass counts with the second-glass box, the cursor read-outs and the plot
// toggles).
//
// The current glass is the current row of Data1. Every move of that row, whoever makes it, raises
// lblID_Change (when the GlassID differs) and Data1_Reposition within the same call; the
// reposition handler is the one place where a new current glass is taken over.
//
// Each bar is a child widget class that owns its controls (GlassBar.h, ToolBar.h, SideBar.h,
// StatusBar.h); the rest of the main window works them through the bars' methods, and the rest of
// the program through ShellPort. Handlers are public so that tests can raise them as the toolkit
// would.
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/ui/MdiFrame.h"
#include "platform/draw/ColourValue.h"
#include "services/core/ControlArray.h"
#include "shell/mainwindow/MainMenus.h"
#include "shell/mainwindow/MenuItems.h"

class QLabel;
class QMenu;
class QScrollArea;
class QTimer;
class QToolButton;

namespace orv {

class CCommonDialog;
class CheckBox3D;
class CommonDialog;
class DataControl;
class GlassBar;
class SideBar;
class StatusBar;
class ToolBar;
class Form;
class GlassCombo;
struct GlassRecord;
class Label;
class MenuArray;
class Panel3D;
class Recordset;
class RibbonButton;
class SpinButton;
class TextBox;

// The main window's own timers, glass tip, common dialog, re-entry guards and the bars' least size:
// reached from outside only by tests (TestAccess).
struct OrvaneParts {
    // State: the guards of the glass combo box's click and of the reposition against re-entry, and
    // the tag boxes' clicks ignored while code changes the boxes.
    int CurrentGlassComboBusy = 0;
    short RepositionBusy = 0;
    bool TagClickSuppressed = false;
    // The size at which every control of the bars is reachable (the minimum size unless the
    // screen is smaller), as FitBarTexts last found it.
    QSize BarsMinimumSize;

    // Controls and timers.
    std::unique_ptr<CommonDialog> CMDialog;
    QTimer* tmrNewMsg = nullptr;     // lent to the what's-new notes
    QTimer* GlassTipTime = nullptr;  // hides the glass tip
    Form* GlassTip = nullptr;        // the glass tip window, never shown
};

class Orvane : public MdiFrame, protected OrvaneParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = OrvaneParts;

public:
    Orvane();
    ~Orvane() override;

    // ---- The four bars, each owning its controls
    GlassBar& Glass() { return *m_glassBar; }
    ToolBar& Tools() { return *m_toolBar; }
    SideBar& Side() { return *m_sideBar; }
    StatusBar& Status() { return *m_statusBar; }
    const GlassBar& Glass() const { return *m_glassBar; }
    const ToolBar& Tools() const { return *m_toolBar; }
    const SideBar& Side() const { return *m_sideBar; }
    const StatusBar& Status() const { return *m_statusBar; }
    // The data control of the status bar: the selection and its current row, the current glass.
    DataControl& Data();
    // The plain command buttons of the toolbar and the status bar.
    void SetBarButtonEnabled(BarButton button, bool enabled);

    // ---- The glass tip
    // Hides the glass tip and stops its timer (the timer is only ever switched off).
    void HideGlassTip();

    // ---- Menus (made from the tables in MainMenus.cpp)
    // The menu array of one menu, submenu or popup.
    MenuArray& Menu(MainMenu which) { return *m_menus.arrays[static_cast<std::size_t>(which)]; }
    const MenuArray& Menu(MainMenu which) const { return *m_menus.arrays[static_cast<std::size_t>(which)]; }
    // The top-level menu of a topmenu index (the hidden popups included); run-time error 340 for
    // an index without one.
    QMenu* TopMenu(int index) const { return m_menus.top(index); }

    // ---- Procedures
    // The caption: the maker's name, a blank, the application's title and version.
    void SetMainCaption();
    // Sets the five within-data flags of every glass of the selection cache.
    void ResetValidityFlags();
    // Places and shows or hides the logo button; does nothing when neither the computed place nor
    // the doublet panel's visibility changed since the last call.
    void PlaceLogoButton();
    // Sizes the bars' labels, panels, buttons and combo boxes from their fonts and the longest
    // texts they can hold (the catalogue's longest glass name, maker ...), moves the controls
    // beside them along, and gives the window the minimum size at which every control of the
    // bars can be reached. Runs after the build, the load and every change of the doublet panel.
    void FitBarTexts();
    void ClearCurrentGlassCaption();
    // The cursor read-out of the status bar (StatusBar.h).
    void ShowReadout(const QString& first, const QString& second);
    void ShowReadoutNames(const QString& firstName, const QString& secondName);
    QString ReadoutSecondName() const;
    void SetCurrentGlassCaption(const QString& text);
    void FitReadoutLabels();
    // The doublet panel, the second-glass box and spin button and the doublet print item, from
    // the doublet power and the second glass.
    void UpdateDoubletPanel();
    // Refills cmbOtherGlass with the glasses of the record set (FillOtherGlassCombo).
    void FillOtherGlassCombo(const Recordset& rows);
    // Selects the second glass's entry in cmbOtherGlass without running its click handling.
    void SelectOtherGlassInCombo();
    // Refills cmbCurrGlass with the glasses of the record set and selects the entry at a list
    // index (0 the first) without running its click handling.
    void FillCurrentGlassCombo(const Recordset& rows, int entry);
    // The window's common-dialog wrapper, bound to CMDialog.
    CCommonDialog& CommonDialogWrapper();
    // The background behind the child windows (0x00BBGGRR).
    void SetBackColor(ColourValue bgr);

    // ---- Event handlers
    void cmbCurrGlass_Click();
    void lblID_Change();
    void Data1_Reposition();
    void cmbOtherGlass_Click();
    void spnOtherGlass_SpinDown();
    void spnOtherGlass_SpinUp();
    void txtDubGlassA_GotFocus();
    void txtDubGlassA_KeyDown(int KeyCode, int Shift);
    void txtDubGlassA_LostFocus();
    void GlassTipTime_Timer();
    // The display options of the Graphs menu and the toggle buttons of the status bar.
    void mnuSpots_Click(int Index);
    void mnuGlassNames_Click(int Index);
    void comToggle_Click(int Index);
    // The File menu's Export submenu: 0 the current glass, 1 the selection.
    void mnuExport_Click(int Index);

    // ---- Tag panel
    // Tags (set 1) or frees (any other set) one slot, stores it, sets its caption and tells the
    // views; a freed slot's box is unticked. Does nothing while TagClickSuppressed is set. A tag
    // from another window (fromOutside) takes the glass's curve from the catalogue, else the
    // current glass's curve. Errors are reported under "CkhTagGlass".
    void SetTagSlot(int slot, int set, const GlassRecord& glass, bool fromOutside);
    // Tags the glass of the tag buffer (PutTagBuffer) into slot nTagGlass, replacing any glass
    // there; a buffered GlassID of 0 or less frees the slot instead. How other windows tag.
    void ExtTagGlass(int nTagGlass);
    // Ticking a box tags the current glass into its slot; unticking frees the slot.
    void chkTagGlass_Click(int Index);
    // Makes the slot's glass the current glass when the selection holds it.
    void lblTagGlass_Click(int Index);

protected:
    void OnLoad() override;
    bool OnQueryUnload() override;
    void OnUnload() override;
    void OnResize() override;

private:
    void BuildBars();
    void ConnectBars();
    void ConnectHandlers();
    void LayOut();
    // The power box's text taken as the doublet power, on Enter or when the box is left.
    void ApplyDoubletPowerEntry();

    MainMenuSet m_menus;
    GlassBar* m_glassBar;
    ToolBar* m_toolBar;
    StatusBar* m_statusBar;
    SideBar* m_sideBar;
    std::unique_ptr<CCommonDialog> m_commonDialog;
};

// The main window while it exists, else nullptr; RequireMainWindow raises run-time error 91.
Orvane* MainWindow();
Orvane& RequireMainWindow();

// The main window's status line: the data control's caption shows the current glass's position
// in the selection, lblStatus its status line, and the glass combo box selects its entry without
// running its click handling. The position comes from the GlassID in lblID.
void ShowCurrentGlassStatus();

// The house style's colours, bold fonts and face on the main window's panels, labels and controls.
void ApplyStyleToMainWindow();

// The shell's text of a bound field as a bound label shows it: "" for Null, single-precision
// numbers in the user's number style, whole numbers and texts as they stand.
QString BoundFieldText(const class FieldValue& value);

}  // namespace orv
