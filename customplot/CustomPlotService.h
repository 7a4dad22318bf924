#pragma once
// What the shell needs of the custom plot (customplot/): its window, which the notices then reach
// through the view registry like every other view. Callers reach it through CustomPlot(); the
// composition root installs the implementation (shell/root/RegisterSubsystems.cpp):
// CustomPlotSubsystem (customplot/CustomPlotSubsystem.h).
#include "views/plot/ParamCatalogue.h"

namespace orv {

class Form;

class CustomPlotService {
public:
    virtual ~CustomPlotService();

    // A new custom plot window.
    virtual Form* NewCustomPlotWindow() = 0;
    // The open custom plot window takes the axis as its horizontal (X) or vertical (Y) axis,
    // resets both scales to their defaults and redraws; nothing while no window is open.
    virtual void SetCustomPlotAxisX(const PlotAxisSpec& axis) = 0;
    virtual void SetCustomPlotAxisY(const PlotAxisSpec& axis) = 0;
};

// The installed custom plot; calling it before the composition root installed one is a fault of
// the program's wiring and throws std::logic_error.
CustomPlotService& CustomPlot();
// Installs the custom plot (not owned); nullptr: none.
void SetCustomPlotService(CustomPlotService* plot);

}  // namespace orv
