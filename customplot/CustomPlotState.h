#pragma once
// Program-wide state of the custom plot, in one place so that a test can reset it: the open
// window, which the history window's axis setters reach, and the full-page printout's settings
// and layout, kept from the run's first print to its end.
#include "customplot/CustomPrintout.h"

namespace orv {

class CustomPlotWindow;

struct CustomPlotState {
    CustomPlotWindow* openWindow = nullptr;
    PrintoutSettings printSettings;
    PrintLayout printLayout;
};

CustomPlotState& TheCustomPlotState();
// Closes nothing: forgets the open window and the printout's settings (tests delete their windows
// themselves).
void ResetCustomPlot();

}  // namespace orv
