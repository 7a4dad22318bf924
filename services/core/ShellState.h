#pragma once
// Program-wide state of the application shell, in one place so that a test can reset it.
#include <memory>
#include <string>

namespace orv {

class Database;
class Orvane;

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
    // The tip text last built for a plot's hover tip (LastGlassTip).
    std::string lastGlassTip;

    // The one open catalogue database (CatalogueDb): opened by the main window's load and kept
    // open for the rest of the run. Resetting the state closes it.
    std::shared_ptr<Database> catalogueDb;
    // The main window while it exists (not owned here).
    Orvane* mainWindow = nullptr;
    // Set when the exit routine begins: the program is ending, its event loops return.
    bool programEnding = false;

    // True during the first part of the main window's load, while the shared tables are built:
    // view notices and the reposition handler's reload of the current glass wait until it clears.
    bool mainWindowLoading = false;
    // True while the selector or the history window installs a new selection.
    bool selectionChanging = false;
    // Display options from the per-user settings, read by the main window's load.
    bool largeSpotOption = false;
    bool thickLinesOption = false;
    bool glassNamesOption = true;
};

ShellState& TheShellState();
void ResetShell();  // back to the start values

// The settings file: programFolder & "Orvel.INI".
std::string SettingsFilePath();

}  // namespace orv
