#include "doublet/DoubletMenuWindows.h"

#include "doublet/GraphDoublet.h"

namespace orv {

MenuWindowTable DoubletMenuWindows() {
    return {SingleMenuWindow(
        {ViewMenuKind::Graph, graphitem::DoubletGraph}, "GraphDoublet", [] { return new GraphDoublet; },
        MenuRule::WhileDoublet)};
}

}  // namespace orv
