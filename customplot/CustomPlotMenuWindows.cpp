#include "customplot/CustomPlotMenuWindows.h"

#include "customplot/CustomPlotWindow.h"

namespace orv {

MenuWindowTable CustomPlotMenuWindows() {
    return {SingleMenuWindow({ViewMenuKind::Graph, graphitem::CustomPlot}, "GraphCustom",
                             []() -> Form* { return new CustomPlotWindow; })};
}

}  // namespace orv
