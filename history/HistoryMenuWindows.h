#pragma once
// The history window, a single-instance window of the View menu.
#include "views/registry/MenuWindows.h"

namespace orv {

MenuWindowTable HistoryMenuWindows();

}  // namespace orv
