#include "views/widgets/PlotColourMenuWindows.h"

#include "services/core/ShellPort.h"
#include "views/registry/ViewNotification.h"
#include "views/widgets/ColourDialogs.h"

namespace orv {

MenuWindowTable PlotColourMenuWindows() {
    // The item waits for the main window's load, like the custom plot's. After OK the glass plots
    // redraw in the new colours.
    return {ToolMenuItem({ViewMenuKind::PlotColours, plotcoloursitem::Options},
                         {.caption = "Plot colour options", .shortcut = "F8", .start = MenuItemStart::ShownByLoad},
                         "popPlotCustColour",
                         [] {
                             if (PopPlotCustColour::Display(TheShellPort().MainWindow()) == -1)
                                 Notify(ViewEvent::PointStyleChanged);
                         },
                         DumpHeader::Nothing())};
}

}  // namespace orv
