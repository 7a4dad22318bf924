#pragma once
// Program-wide state of the application shell, in one place so that a test can reset it.
#include <string>

namespace orv {

// The one pending-error record every guarded procedure shares. An empty ErrorText means that no
// error is pending; ErrorProcedure and ErrorNumber are then empty and 0.
struct PendingErrorRecord {
    bool ErrorTrap = false;       // trapping on; start-up switches it on for the whole run
    std::string ErrorText;        // description of the pending error
    std::string ErrorProcedure;   // fixed label of the procedure that recorded it (never shown)
    int ErrorNumber = 0;          // the error's number (kept in full, whatever its size)
};

// What ShowDialogAt remembers for PlaceDialog, and the result word dialogs leave.
struct DialogPlacementState {
    int positionCode = 0;
    int cursorX = 0;  // pixels
    int cursorY = 0;
    int result = 0;
};

struct ShellState {
    // The program's writable folder with a trailing "/" (AppPath): the settings file "Orvel.INI"
    // and every other file of the program live there. Start-up sets it.
    std::string programFolder;
    // The line break of composed messages: CR LF until the main window has loaded, then a tab and
    // CR LF.
    std::string lineBreak = "\r\n";
    // The application's help-file setting: the project's help file name until start-up finds the
    // file and puts its full path here.
    std::string helpFile = "Orvel.hlp";

    PendingErrorRecord pendingError;
    int guardDepth = 0;  // guarded procedures running, outermost first

    DialogPlacementState placement;

    // Settings-file module state.
    bool restoringPosition = false;
    short fullCaptionsOption = 0;  // -1: long axis titles
    short glassTipsOption = -1;    // -1: glass tips shown
};

ShellState& Shell();
void ResetShell();  // back to the start values

// The settings file: programFolder & "Orvel.INI".
std::string SettingsFilePath();

}  // namespace orv
