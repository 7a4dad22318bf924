/*
 * Sends the wavelength-change notice to open views and runs the Define Wavelengths dialog over the
 * main window.
 */
#include "shell/mainwindow/WavelengthCommand.h"

#include "shell/mainwindow/Orvane.h"
#include "services/wavelengths/WavelengthDialog.h"
#include "views/registry/ViewNotification.h"

namespace orv {

// Posts the single event; the registry decides which windows receive it.
void NotifyViewsOfNewWavelengths() { Notify(ViewEvent::WavelengthsChanged); }

void DefineWavelengthsCommand() {
    RunWavelengthCommand(MainWindow(), NotifyViewsOfNewWavelengths);
}

}  // namespace orv
