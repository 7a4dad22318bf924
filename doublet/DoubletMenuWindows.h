#pragma once
// The doublet's focal-length graph, a single-instance window of the Graphs menu.
#include "views/registry/MenuWindows.h"

namespace orv {

MenuWindowTable DoubletMenuWindows();

}  // namespace orv
