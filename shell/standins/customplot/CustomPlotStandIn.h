#pragma once
// Stand-in for the custom plot (customplot/CustomPlot.h) until that subsystem is built: there is
// no custom plot window yet, so the Graphs menu's item stays disabled.
#include "customplot/CustomPlot.h"

namespace orv {

class CustomPlotStandIn final : public CustomPlot {
public:
    bool HasWindow() const override;
    Form* NewCustomPlotWindow() override;
    void SetCustomPlotAxisX(const PlotAxisSpec&) override {}
    void SetCustomPlotAxisY(const PlotAxisSpec&) override {}
};

}  // namespace orv
