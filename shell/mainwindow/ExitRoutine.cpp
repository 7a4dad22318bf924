#include "shell/mainwindow/ExitRoutine.h"

#include <QCoreApplication>
#include <QThread>

#include "services/ui/ErrorCodes.h"
#include "services/info/Help.h"
#include "services/core/ShellState.h"
#include "history/HistoryService.h"

namespace orv {

bool ProgramEnding() { return TheShellState().programEnding; }

void ExitProgram() {
    if (TheShellState().programEnding) return;
    TheShellState().programEnding = true;
    RunExitPath("mnuFile", [] {
        History().SaveHistoryLogs();
        QuitHelp();
    });
    // Every running event loop returns: a modal box's, and the main one, so that Run goes on with
    // the program's end. Outside any loop (an end during start-up) Run sees the flag instead and
    // does not enter the loop.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace orv
