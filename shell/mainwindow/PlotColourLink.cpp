/*
 * Puts the plot colour dialog, shown over the main window, into the services table's plotColours
 * slot.
 */
#include "shell/mainwindow/PlotColourLink.h"

#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/Orvane.h"
#include "views/widgets/ColourDialogs.h"

namespace orv {

void RegisterPlotColours() {
    Services().plotColours = [] { return PopPlotCustColour::Display(MainWindow()); };
}

}  // namespace orv
