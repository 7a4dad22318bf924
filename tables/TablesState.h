#pragma once
// Program-wide state of the property tables, in one place so that a test can reset it.
//
// The tables sit below the application shell, so what they need of it (the pending-error record,
// the message boxes, the entry helpers, window placement, the wavelength picker and the popups)
// reaches them through the slots of ShellLink, which the shell fills when it registers the table
// windows. An empty slot does nothing (see each slot).
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "tables/MeltTableCompute.h"

class QWidget;

namespace orv {

class SpreadGrid;
class TextBox;

struct ShellLink {
    // The pending-error convention: whether an error is pending with trapping on, and recording
    // one (the first wins). Without recordError a trapped run-time error goes on to the caller.
    std::function<bool()> errorPending;
    std::function<void(std::string_view procedure, int number, std::string_view description)> recordError;
    // Runs an event handler's body under the convention (the error box on failure), labelled with
    // the handler's procedure name. Empty: the body runs unguarded.
    std::function<void(std::string_view procedure, const std::function<void()>& body)> guarded;
    // A message box with an OK button and the program's title; warning adds the warning icon.
    std::function<void(const std::string& text, bool warning)> message;
    // The text between the lines of a composed message ("\r\n" when empty).
    std::function<std::string()> lineBreak;

    // Number boxes: select the whole text on focus; whether the box holds a number (cleaning it
    // to its number characters when that makes one).
    std::function<void(TextBox& box)> selectAllText;
    std::function<bool(TextBox& box, bool showMessage)> isValidNumber;
    // Window placement under a key of the settings file: the saved place, else the designed place
    // (left and top in twips), moved and if need be shrunk to lie wholly inside the workspace.
    std::function<void(QWidget* window, const std::string& key, double designedLeft, double designedTop)>
        restoreWindowPosition;
    std::function<void(const std::string& key, QWidget* window)> saveWindowPosition;
    // The program's icon on a window.
    std::function<void(QWidget* window)> setProgramIcon;
    // The wavelength picker for any wavelength: true after a pick, whose wavelength (nm) is then
    // in nm.
    std::function<bool(float& nm)> pickWavelength;
    // The main window's graph popup for a window without a view type (dump and copy only).
    std::function<void(QWidget* window)> showGraphPopup;
    // The main window's table popup for a window without a view type, over one of its grids.
    std::function<void(QWidget* window, SpreadGrid* grid)> showTablePopup;
    // The display name of a glass's maker (its Source code). Empty: the code itself.
    std::function<std::string(const std::string& source)> supplierDisplayName;
    // Shows the main window's what's-new note of that number, after the delay when asked.
    std::function<void(int note, bool withDelay, float delayMs)> showNewMsg;
    // Blanks the main window's current-glass panel pnlCurrGlass.
    std::function<void()> clearCurrentGlassCaption;
};

struct TablesState {
    ShellLink shell;
    // Messages of the melt model already shown in the computation that is running, and the
    // nesting depth of its scopes (MeltMessageScope).
    int meltScopeDepth = 0;
    std::set<std::string> meltMessagesShown;
    // The melt predictor window's melt, wavelengths and results, kept from one opening to the next.
    MeltWindowState meltWindow;
};

TablesState& Tables();
void ResetTables();

// Shorthands for the slots that have a fallback.
bool TablesErrorPending();
std::string TablesLineBreak();

}  // namespace orv
