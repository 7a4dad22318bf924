#pragma once
// The custom plot's window, a single-instance window of the Graphs menu.
#include "views/registry/MenuWindows.h"

namespace orv {

// Its place: the index of its item in the Graphs menu.
namespace graphitem {
constexpr int CustomPlot = 20;
}  // namespace graphitem

MenuWindowTable CustomPlotMenuWindows();

}  // namespace orv
