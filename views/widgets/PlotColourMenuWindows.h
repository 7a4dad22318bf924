#pragma once
// The plot colour-scheme dialog, a tool of the plot colour item at the foot of the Graphs menu.
#include "views/registry/MenuWindows.h"

namespace orv {

// Its place: the index of its item among the plot colour items.
namespace plotcoloursitem {
constexpr int Options = 1;
}  // namespace plotcoloursitem

MenuWindowTable PlotColourMenuWindows();

}  // namespace orv
