#pragma once
// The six glass maps, each a single-instance window.
#include "views/registry/MenuWindows.h"

namespace orv {

// Their places: the indexes of their items in the Graphs menu.
namespace graphitem {
constexpr int NdVd = 12, PCsVd = 14, PdCVd = 16, PFdVd = 17, PgFVd = 18, NdDensity = 19;
}  // namespace graphitem

MenuWindowTable GlassMapsMenuWindows();

}  // namespace orv
