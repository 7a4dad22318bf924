#include "shell/mainwindow/MenuServices.h"

#include "catalogue/CatalogueState.h"
#include "platform/ui/Menus.h"
#include "services/info/HelpFile.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuItems.h"
#include "shell/mainwindow/Orvane.h"

namespace orv {

void OfferWindows(const MenuWindowTable& table) {
    OfferMenuWindows(table);
    if (Orvane* w = MainWindow()) ApplyCommandAvailability(*w);
}

void ApplyCommandAvailability(Orvane& w) {
    const CatalogueState& c = Catalogue();
    SetDoubletWindowsOffered(w, c.doubletPower != 0.0f && c.otherGlass.GlassID >= 0);
    const bool help = !HelpPath().empty();
    for (int index : {helpitem::Contents, helpitem::HowToUseHelp}) w.Menu(MainMenu::Help).SetEnabled(index, help);
}

}  // namespace orv
