#pragma once
// Program-wide state of the custom plot, in one place so that a test can reset it: the open
// window, which the history window's axis setters reach.
namespace orv {

class CustomPlotWindow;

struct CustomPlotState {
    CustomPlotWindow* openWindow = nullptr;
};

CustomPlotState& CustomPlotGlobals();
// Closes nothing: forgets the open window (tests delete their windows themselves).
void ResetCustomPlot();

}  // namespace orv
