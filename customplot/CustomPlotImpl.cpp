/*
 * Keeps the custom plot's state in a function-local static made on first use. ResetCustomPlot
 * replaces it with a fresh CustomPlotState. The axis setters act only on an open window and do
 * nothing when OpenCustomPlot returns null.
 */
#include "customplot/CustomPlotImpl.h"

#include "customplot/CustomPlotState.h"
#include "customplot/CustomPlotWindow.h"

namespace orv {

CustomPlotState& CustomPlotGlobals() {
    static CustomPlotState state;
    return state;
}

void ResetCustomPlot() { CustomPlotGlobals() = CustomPlotState{}; }

Form* CustomPlotImpl::NewCustomPlotWindow() { return new CustomPlotWindow; }

void CustomPlotImpl::SetCustomPlotAxisX(const PlotAxisSpec& axis) {
    if (CustomPlotWindow* w = OpenCustomPlot()) w->SetAxisX(axis);
}

void CustomPlotImpl::SetCustomPlotAxisY(const PlotAxisSpec& axis) {
    if (CustomPlotWindow* w = OpenCustomPlot()) w->SetAxisY(axis);
}

}  // namespace orv
