#include "shell/mainwindow/WavelengthCommand.h"

#include "shell/mainwindow/Orvane.h"
#include "shell/wavelengths/WavelengthDialog.h"
#include "shell/standins/ViewRegistryStandIn.h"

namespace orv {

void NotifyViewsOfNewWavelengths() {
    for (int type : {1, 2, 3, 4, 5, 7}) FormsRegistry().SendMsgToSM(type, 1);
    SendUpdateIndexDataTable();
}

void DefineWavelengthsCommand() {
    RunWavelengthCommand(MainWindow(), NotifyViewsOfNewWavelengths);
}

}  // namespace orv
