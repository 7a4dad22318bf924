#pragma once
// The doublet's focal-length graph, a single-instance window of the Graphs menu.
#include "views/registry/MenuWindows.h"

namespace orv {

// Its place: the index of its item in the Graphs menu.
namespace graphitem {
constexpr int DoubletGraph = 22;
}  // namespace graphitem

MenuWindowTable DoubletMenuWindows();

}  // namespace orv
