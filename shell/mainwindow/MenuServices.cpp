/*
 * Offers subsystems' menu-window rows, then reapplies the enabling rules: doublet-bound windows
 * follow whether a doublet is set, and the help items follow whether a help path was found.
 */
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
    // With no main window yet, the rows are only registered and no menu item is touched.
    if (Orvane* w = MainWindow()) ApplyCommandAvailability(*w);
}

void ApplyCommandAvailability(Orvane& w) {
    SetDoubletWindowsOffered(w, DoubletIsSet());
    const bool help = !HelpPath().empty();
    for (int index : {helpitem::Contents, helpitem::HowToUseHelp}) w.Menu(MainMenu::Help).SetEnabled(index, help);
}

}  // namespace orv
