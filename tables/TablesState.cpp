#include "tables/TablesState.h"

namespace orv {

TablesState& Tables() {
    static TablesState state;
    return state;
}

void ResetTables() { Tables() = TablesState{}; }

bool TablesErrorPending() {
    const ShellLink& link = Tables().shell;
    return link.errorPending && link.errorPending();
}

std::string TablesLineBreak() {
    const ShellLink& link = Tables().shell;
    return link.lineBreak ? link.lineBreak() : std::string("\r\n");
}

}  // namespace orv
