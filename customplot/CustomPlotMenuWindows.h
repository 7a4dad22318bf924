#pragma once
// The custom plot's window, a single-instance window of the Graphs menu.
#include "views/registry/MenuWindows.h"

namespace orv {

MenuWindowTable CustomPlotMenuWindows();

}  // namespace orv
