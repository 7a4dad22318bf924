#pragma once
// The six glass maps, each a single-instance window.
#include "views/registry/MenuWindows.h"

namespace orv {

MenuWindowTable GlassMapsMenuWindows();

}  // namespace orv
