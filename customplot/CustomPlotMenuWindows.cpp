#include "customplot/CustomPlotMenuWindows.h"

#include "customplot/CustomPlotWindow.h"

namespace orv {

MenuWindowTable CustomPlotMenuWindows() {
    return {SingleMenuWindow("GraphCustom", []() -> Form* { return new CustomPlotWindow; })};
}

}  // namespace orv
