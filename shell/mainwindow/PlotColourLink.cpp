#include "shell/mainwindow/PlotColourLink.h"

#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/Orvane.h"
#include "views/widgets/ColourDialogs.h"

namespace orv {

void RegisterPlotColours() {
    ProvidePlotColours([] { return PopPlotCustColour::Display(MainWindow()); });
}

}  // namespace orv
