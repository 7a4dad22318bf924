#pragma once
// The property tables' menu windows: the per-glass tables and the dispersion constants
// (registry views), the selection tables, the calculator and the melt predictor.
#include "views/registry/MenuWindows.h"

namespace orv {

MenuWindowTable TablesMenuWindows();

}  // namespace orv
