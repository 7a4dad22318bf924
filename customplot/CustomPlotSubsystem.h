#pragma once
// The custom plot as the shell and the history window reach it (customplot/CustomPlotService.h):
// its window, and the axis setters that reach the open window.
#include "customplot/CustomPlotService.h"

namespace orv {

class CustomPlotSubsystem final : public CustomPlotService {
public:
    Form* NewCustomPlotWindow() override;
    void SetCustomPlotAxisX(const PlotAxisSpec& axis) override;
    void SetCustomPlotAxisY(const PlotAxisSpec& axis) override;
};

}  // namespace orv
