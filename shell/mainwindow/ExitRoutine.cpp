#include "shell/mainwindow/ExitRoutine.h"

#include <cstdio>
#include <cstdlib>

#include "shell/services/ErrorCodes.h"
#include "shell/info/Help.h"
#include "shell/services/ShellState.h"
#include "history/HistoryLogs.h"

namespace orv {

void SetProgramEndAction(std::function<void()> action) { Shell().programEnd = std::move(action); }

void ExitProgram() {
    RunExitPath("mnuFile", [] {
        SaveHistoryLogs();
        QuitHelp();
    });
    if (Shell().programEnd) {
        Shell().programEnd();
        return;
    }
    // Everything the program keeps is written by now; the catalogue closes with the process.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace orv
