#include "shell/mainwindow/WavelengthCommand.h"

#include "shell/mainwindow/Orvane.h"
#include "shell/wavelengths/WavelengthDialog.h"
#include "views/ViewNotification.h"

namespace orv {

void NotifyViewsOfNewWavelengths() { NotifyWavelengthsChanged(); }

void DefineWavelengthsCommand() {
    RunWavelengthCommand(MainWindow(), NotifyViewsOfNewWavelengths);
}

}  // namespace orv
