/*
 * Keeps the custom plot's program-wide state in one function-local static, and forwards the
 * history window's axis setters to the open window, doing nothing while none is open.
 */
#include "customplot/CustomPlotSubsystem.h"

#include "customplot/CustomPlotState.h"
#include "customplot/CustomPlotWindow.h"

namespace orv {

CustomPlotState& TheCustomPlotState() {
    static CustomPlotState state;
    return state;
}

// Assigning a fresh state drops the open-window pointer without closing that window.
void ResetCustomPlot() { TheCustomPlotState() = CustomPlotState{}; }

Form* CustomPlotSubsystem::NewCustomPlotWindow() { return new CustomPlotWindow; }

void CustomPlotSubsystem::SetCustomPlotAxisX(const PlotAxisSpec& axis) {
    if (CustomPlotWindow* w = OpenCustomPlot()) w->SetAxisX(axis);
}

void CustomPlotSubsystem::SetCustomPlotAxisY(const PlotAxisSpec& axis) {
    if (CustomPlotWindow* w = OpenCustomPlot()) w->SetAxisY(axis);
}

}  // namespace orv
