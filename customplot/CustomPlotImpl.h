#pragma once
// The custom plot subsystem as the shell and the history window reach it (CustomPlot.h): its
// window, and the axis setters that reach the open window.
#include "customplot/CustomPlot.h"

namespace orv {

class CustomPlotImpl final : public CustomPlot {
public:
    Form* NewCustomPlotWindow() override;
    void SetCustomPlotAxisX(const PlotAxisSpec& axis) override;
    void SetCustomPlotAxisY(const PlotAxisSpec& axis) override;
};

}  // namespace orv
