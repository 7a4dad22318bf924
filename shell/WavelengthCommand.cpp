/*
 * Runs the wavelength dialog for the main window, then tells the open views that the wavelengths
 * changed.
 */
#include "shell/WavelengthCommand.h"

#include "shell/Orvane.h"
#include "shell/WavelengthDialog.h"
#include "shell/standins/ViewRegistryStandIn.h"

namespace orv {

void NotifyViewsOfNewWavelengths() {
    // The message goes to view types 1 to 5 and 7.
    for (int type : {1, 2, 3, 4, 5, 7}) FormsRegistry().SendMsgToSM(type, 1);
    SendUpdateIndexDataTable();
}

void DefineWavelengthsCommand() {
    RunWavelengthCommand(MainWindow(), NotifyViewsOfNewWavelengths);
}

}  // namespace orv
