#include "customplot/CustomPlotMenuWindows.h"

#include "customplot/CustomPlotWindow.h"

namespace orv {

MenuWindowTable CustomPlotMenuWindows() {
    return {SingleMenuWindow({ViewMenuKind::Graph, graphitem::CustomPlot},
                             {.caption = "&Custom plot",
                              .start = MenuItemStart::Hidden,
                              .buttonText = "Cu",
                              .buttonTip = "Custom plot",
                              .buttonShown = false},
                             "GraphCustom", []() -> Form* { return new CustomPlotWindow; })};
}

}  // namespace orv
