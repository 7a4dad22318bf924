#include "doublet/DoubletMenuWindows.h"

#include "doublet/GraphDoublet.h"

namespace orv {

MenuWindowTable DoubletMenuWindows() {
    return {SingleMenuWindow(
        {ViewMenuKind::Graph, graphitem::DoubletGraph},
        {.caption = "&Doublet Chromatic Abn",
         .start = MenuItemStart::Disabled,
         .buttonText = "Df",
         .buttonTip = "Doublet Focal Length graph",
         .buttonShown = false},
        "GraphDoublet", [] { return new GraphDoublet; }, MenuRule::WhileDoublet)};
}

}  // namespace orv
