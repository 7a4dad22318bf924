#pragma once
// Program-wide state of the property tables, in one place so that a test can reset it.
//
// What the tables need of the main window itself (the pending-error record, the program's icon,
// the wavelength picker, the popups and the hover-glass panel) they reach through the shell port
// (services/core/ShellPort.h); the windows call the shell's services directly: number entry
// (services/ui/DataEntry.h), placement (services/ui/WindowPositions.h), Guarded for their handlers
// and MsgBox for their boxes. The melt model, which has no widgets, shows its messages through the
// port.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "tables/MeltTableCompute.h"

namespace orv {

struct TablesState {
    // While a melt computation runs (MeltFaultTrap), the faults it records go here instead of to
    // the shell's pending-error record. Empty: they go to the shell.
    std::function<void(std::string_view procedure, int number, std::string_view description)> faultCatcher;
    // Messages of the melt model already shown in the computation that is running, and the
    // nesting depth of its scopes (MeltMessageScope).
    int meltScopeDepth = 0;
    std::set<std::string> meltMessagesShown;
    // The melt predictor window's melt, wavelengths and results, kept from one opening to the next.
    MeltWindowState meltWindow;
};

TablesState& TheTablesState();
void ResetTables();

// Shorthands for the shell port's pending-error question and line break.
bool TablesErrorPending();
std::string TablesLineBreak();
// Records a trapped run-time error: with the running melt computation's catcher when there is
// one, else as the shell's pending error. False when no record is kept (the caller then lets the
// error go on).
bool TablesRecordError(std::string_view procedure, int number, std::string_view description);

}  // namespace orv
