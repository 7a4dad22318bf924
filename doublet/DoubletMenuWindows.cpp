#include "doublet/DoubletMenuWindows.h"

#include "catalogue/CatalogueState.h"
#include "doublet/GraphDoublet.h"

namespace orv {

MenuWindowTable DoubletMenuWindows() {
    using E = ViewEvent;
    using M = ViewMessage;
    // The graph follows both glasses of the doublet and is rescaled for new analysis wavelengths;
    // its dump names the two glasses.
    return {SingleMenuWindow(
        {ViewMenuKind::Graph, graphitem::DoubletGraph},
        {.caption = "&Doublet Chromatic Abn",
         .start = MenuItemStart::Disabled,
         .buttonText = "Df",
         .buttonTip = "Doublet Focal Length graph",
         .buttonShown = false},
        "GraphDoublet", [] { return new GraphDoublet; },
        {{E::CurrentGlassReloaded, M::Update}, {E::SecondGlassChanged, M::Update}, {E::WavelengthsChanged, M::ReScale}},
        DumpHeader::Lines([] {
            const CatalogueState& c = TheCatalogueState();
            return std::vector<std::string>{GlassIdentityText(c.currentGlass), GlassIdentityText(c.otherGlass)};
        }),
        MenuRule::WhileDoublet)};
}

}  // namespace orv
