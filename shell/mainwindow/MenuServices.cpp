#include "shell/mainwindow/MenuServices.h"

#include <algorithm>

#include "catalogue/CatalogueState.h"
#include "platform/ui/Menus.h"
#include "services/info/HelpFile.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuItems.h"
#include "shell/mainwindow/Orvane.h"
#include "views/registry/ViewRegistry.h"

namespace orv {

MenuServices& Services() {
    static MenuServices services;
    return services;
}

void ResetMenuServices() { Services() = MenuServices{}; }

void OfferWindows(const MenuWindowTable& table) {
    std::vector<MenuWindow>& windows = Services().windows;
    for (const MenuWindow& row : table) {
        if (row.viewType != 0) ProvideRegistryView(row.viewType, row.makeView);
        std::erase_if(windows, [&row](const MenuWindow& offered) { return offered.place == row.place; });
        windows.push_back(row);
    }
    if (Orvane* w = MainWindow()) ApplyCommandAvailability(*w);
}

const MenuWindow* OfferedWindow(ViewItem place) {
    for (const MenuWindow& row : Services().windows)
        if (row.place == place) return &row;
    return nullptr;
}

const MenuWindow* OfferedWindow(std::string_view formName) {
    for (const MenuWindow& row : Services().windows)
        if (!row.formName.empty() && row.formName == formName) return &row;
    return nullptr;
}

void ApplyCommandAvailability(Orvane& w) {
    const CatalogueState& c = Catalogue();
    SetDoubletWindowsOffered(w, c.doubletPower != 0.0f && c.otherGlass.GlassID >= 0);
    const bool help = !HelpPath().empty();
    for (int index : {helpitem::Contents, helpitem::HowToUseHelp}) w.Menu(MainMenu::Help).SetEnabled(index, help);
}

}  // namespace orv
