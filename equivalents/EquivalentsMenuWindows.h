#pragma once
// The glass equivalents' tools of the Tables menu: the obsolete glasses, shown modally, and the
// glass comparisons, which show themselves.
#include "views/registry/MenuWindows.h"

namespace orv {

MenuWindowTable EquivalentsMenuWindows();

}  // namespace orv
