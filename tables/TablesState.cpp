/*
 * Keeps one function-local static TablesState, made on first use, which ResetTables overwrites
 * with a default one; recorded errors reach a set melt catcher before the shell.
 */
#include "tables/TablesState.h"

#include "services/core/ShellPort.h"

namespace orv {

TablesState& TheTablesState() {
    static TablesState state;
    return state;
}

void ResetTables() { TheTablesState() = TablesState{}; }

bool TablesErrorPending() { return TheShellPort().ErrorPending(); }

std::string TablesLineBreak() { return TheShellPort().LineBreak(); }

bool TablesRecordError(std::string_view procedure, int number, std::string_view description) {
    // A set catcher always takes the fault and counts as recorded, even if it keeps nothing.
    if (const auto& catcher = TheTablesState().faultCatcher) {
        catcher(procedure, number, description);
        return true;
    }
    return TheShellPort().RecordError(procedure, number, description);
}

}  // namespace orv
