#include "shell/mainwindow/MenuServices.h"

#include <optional>

#include "catalogue/CatalogueState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "services/info/HelpFile.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/ToolBar.h"
#include "views/registry/ViewRegistry.h"

namespace orv {

namespace {

// What a command needs before it can run.
enum class Needs {
    RegistryType,      // the windows of a registry view type
    SingleWindow,      // a single-instance window
    ObsoleteGlasses,   // frmOldGlas
    GlassComparisons,  // frmTableEco
    Selector,          // Search
    FindGlass,         // frmFindGlass
    PlotColours,       // popPlotCustColour
    HelpFile,          // the help pages found at start-up
    CatalogueExport,   // the export of glasses to AGF and GLC files
};

// One command of a subsystem's window or tool: its menu item, the ribbon button of the same index (when the
// menu has ribbon buttons and the index one), up to two other buttons, and what it needs.
struct CommandRow {
    MainMenu menu;
    int index;
    Needs needs;
    int viewType = 0;
    const char* formName = nullptr;
    std::optional<BarButton> button = std::nullopt;
    std::optional<BarButton> secondButton = std::nullopt;
};

using N = Needs;
const CommandRow kCommandRows[] = {
    // Tables: the per-glass tables (registry types 6 to 12), the selection tables, the calculator
    // and the melt predictor (tables/), the obsolete glasses and the comparisons (equivalents/).
    {MainMenu::Tables, 0, N::RegistryType, 6},
    {MainMenu::Tables, 1, N::RegistryType, 7},
    {MainMenu::Tables, 2, N::RegistryType, 8},
    {MainMenu::Tables, 4, N::RegistryType, 9},
    {MainMenu::Tables, 6, N::RegistryType, 10},
    {MainMenu::Tables, 8, N::RegistryType, 11},
    {MainMenu::Tables, 10, N::RegistryType, 12},
    {MainMenu::Tables, 14, N::SingleWindow, 0, "TableAllData"},
    {MainMenu::Tables, 16, N::SingleWindow, 0, "TableIndexDataSel"},
    {MainMenu::Tables, 18, N::SingleWindow, 0, "TableCalculator"},
    {MainMenu::Tables, 22, N::ObsoleteGlasses, 0, nullptr, BarButton::OldGlass},
    {MainMenu::Tables, 26, N::SingleWindow, 0, "TableMelt"},
    {MainMenu::Tables, 30, N::GlassComparisons, 0, nullptr, BarButton::EcoGlass},
    // Graphs: the wavelength graphs (registry types 1 to 5, wavegraphs/), the glass maps
    // (glassmaps/), the custom plot (customplot/) and the doublet graph (doublet/).
    {MainMenu::Graphs, 0, N::RegistryType, 1},
    {MainMenu::Graphs, 2, N::RegistryType, 2},
    {MainMenu::Graphs, 4, N::RegistryType, 3},
    {MainMenu::Graphs, 6, N::RegistryType, 4},
    {MainMenu::Graphs, 8, N::RegistryType, 5},
    {MainMenu::Graphs, 12, N::SingleWindow, 0, "GraphNdVd"},
    {MainMenu::Graphs, 14, N::SingleWindow, 0, "GraphPCsVd"},
    {MainMenu::Graphs, 16, N::SingleWindow, 0, "GraphPdCVd"},
    {MainMenu::Graphs, 17, N::SingleWindow, 0, "GraphPFdVd"},
    {MainMenu::Graphs, 18, N::SingleWindow, 0, "GraphPgFVd"},
    {MainMenu::Graphs, 19, N::SingleWindow, 0, "GraphNdDensity"},
    {MainMenu::Graphs, 20, N::SingleWindow, 0, "GraphCustom"},
    {MainMenu::Graphs, 22, N::SingleWindow, 0, "GraphDoublet"},
    // The plot colour dialog (views/).
    {MainMenu::PlotColours, 1, N::PlotColours, 0, nullptr, BarButton::ColourCode},
    // The history window (history/).
    {MainMenu::View, 10, N::SingleWindow, 0, "frmHistoryLog"},
    // The criteria selector and the quick finder (selection/).
    {MainMenu::Search, 0, N::Selector, 0, nullptr, BarButton::Search},
    {MainMenu::Search, 2, N::FindGlass, 0, nullptr, BarButton::Find, BarButton::Find2},
    // The help, while the program found its pages.
    {MainMenu::Help, 2, N::HelpFile},
    {MainMenu::Help, 6, N::HelpFile},
    // The File menu's Export submenu (printing/).
    {MainMenu::File, 0, N::CatalogueExport},
    {MainMenu::Export, 0, N::CatalogueExport},
    {MainMenu::Export, 1, N::CatalogueExport},
};

bool Available(const CommandRow& row) {
    const MenuServices& s = Services();
    switch (row.needs) {
        case N::RegistryType: return RegistryViewAvailable(row.viewType);
        case N::SingleWindow: return SingleWindowAvailable(row.formName);
        case N::ObsoleteGlasses: return static_cast<bool>(s.obsoleteGlasses);
        case N::GlassComparisons: return static_cast<bool>(s.glassComparisons);
        case N::Selector: return static_cast<bool>(s.selector);
        case N::FindGlass: return static_cast<bool>(s.findGlass);
        case N::PlotColours: return static_cast<bool>(s.plotColours);
        case N::HelpFile: return !HelpPath().empty();
        case N::CatalogueExport: return s.catalogueExport;
    }
    return false;
}

// The menu of the row's ribbon buttons, when its menu has ribbon buttons.
std::optional<ViewMenu> RibbonMenuOf(const CommandRow& row) {
    if (row.menu == MainMenu::Tables) return ViewMenu::Table;
    if (row.menu == MainMenu::Graphs) return ViewMenu::Graph;
    if (row.menu == MainMenu::View) return ViewMenu::View;
    return std::nullopt;
}

void Refresh() {
    if (Orvane* w = MainWindow()) ApplyCommandAvailability(*w);
}

}  // namespace

MenuServices& Services() {
    static MenuServices services;
    return services;
}

void ResetMenuServices() { Services() = MenuServices{}; }

void RegisterSingleWindow(const std::string& formName, WindowFactory factory) {
    Services().singleWindows[formName] = std::move(factory);
    Refresh();
}

void ProvideObsoleteGlasses(WindowFactory factory) {
    Services().obsoleteGlasses = std::move(factory);
    Refresh();
}

void ProvideGlassComparisons(std::function<void()> display) {
    Services().glassComparisons = std::move(display);
    Refresh();
}

void ProvideSelector(WindowFactory factory) {
    Services().selector = std::move(factory);
    Refresh();
}

void ProvideCatalogueExport() {
    Services().catalogueExport = true;
    Refresh();
}

void ProvideFindGlass(FindGlassDialog display) {
    Services().findGlass = std::move(display);
    Refresh();
}

void ProvidePlotColours(std::function<int()> display) {
    Services().plotColours = std::move(display);
    Refresh();
}

void OfferWindows(const MenuWindowTable& table) {
    for (const MenuWindow& row : table) {
        if (row.viewType != 0)
            ProvideRegistryView(row.viewType, row.makeView);
        else
            Services().singleWindows[row.formName] = row.make;
    }
    Refresh();
}

bool SingleWindowAvailable(const std::string& formName) {
    const auto& windows = Services().singleWindows;
    auto it = windows.find(formName);
    return it != windows.end() && static_cast<bool>(it->second);
}

void ApplyCommandAvailability(Orvane& w) {
    for (const CommandRow& row : kCommandRows) {
        const bool available = Available(row);
        if (row.menu == MainMenu::Graphs && row.index == 22) {
            // The doublet graph's item also waits for a doublet.
            const CatalogueState& c = Catalogue();
            SetDoubletGraphOffered(w, c.doubletPower != 0.0f && c.otherGlass.GlassID >= 0);
            continue;
        }
        w.Menu(row.menu).SetEnabled(row.index, available);
        if (const std::optional<ViewMenu> menu = RibbonMenuOf(row)) w.Tools().SetRibbonEnabled(*menu, row.index, available);
        if (row.button) w.SetBarButtonEnabled(*row.button, available);
        if (row.secondButton) w.SetBarButtonEnabled(*row.secondButton, available);
    }
}

}  // namespace orv
