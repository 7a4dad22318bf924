#pragma once
// The five wavelength graphs, registry views.
#include "views/registry/MenuWindows.h"

namespace orv {

MenuWindowTable WaveGraphsMenuWindows();

}  // namespace orv
