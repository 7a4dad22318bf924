#pragma once
// The glass equivalents' tools of the Tables menu: the obsolete glasses, shown modally, and the
// glass comparisons, which show themselves.
#include "views/registry/MenuWindows.h"

namespace orv {

// Their places: the indexes of their items in the Tables menu.
namespace tableitem {
constexpr int ObsoleteGlasses = 22, GlassComparisons = 30;
}  // namespace tableitem

MenuWindowTable EquivalentsMenuWindows();

}  // namespace orv
