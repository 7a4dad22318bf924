#pragma once
// The windows and tools behind the main window's commands that the subsystems build: the view
// windows of the registry, the single-instance view windows, the modal tools of the Tables and
// Search menus and the plot colour dialog. Each has a slot here that starts empty; start-up fills
// them all (shell/root/RegisterSubsystems.cpp), tests fill the ones they use (before the main
// window exists or at any time after: the menus follow at once). A command whose slot is empty is
// present in its menu and disabled, together with its toolbar buttons, so that no click goes
// nowhere. The table in MenuServices.cpp names the slot of every such item and button.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "views/registry/MenuWindows.h"

namespace orv {

class Form;
class Orvane;

// Makes a new window; the shell shows it and owns it from then on.
using WindowFactory = std::function<Form*()>;

// What the quick finder leaves for the Search menu's command, besides its answer (set by the
// finder on OK).
struct FinderGlobals {
    std::string FinderText;            // the name typed in the finder's first row, upper-cased
    bool FinderOldStyleNames = false;  // old-style names were searched
    bool FinderSecondGlass = false;    // the chosen glass is meant as the doublet's second glass
};

// The quick finder (frmFindGlass.Display): shows the finder modally with the given find type;
// true on OK with nGlassID the chosen glass and nFindGlassType the find type in use, false on
// Cancel with the arguments untouched.
using FindGlassDialog =
    std::function<bool(std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType)>;

// The registry view types 1 to 12 (Graphs items 0 to 8, Tables items 0 to 10) are available
// while their window class is provided to the view registry (views/registry/ViewRegistry.h).
struct MenuServices {
    // Single-instance view windows by form name: "GraphNdVd", "GraphPCsVd", "GraphPdCVd",
    // "GraphPFdVd", "GraphPgFVd", "GraphNdDensity", "GraphCustom", "GraphDoublet",
    // "TableAllData", "TableIndexDataSel", "TableCalculator", "TableMelt", "frmHistoryLog".
    std::map<std::string, WindowFactory> singleWindows;
    // The obsolete-glasses window frmOldGlas, shown modally through ShowDialogAt.
    WindowFactory obsoleteGlasses;
    // The glass comparison window: frmTableEco.Display, modal.
    std::function<void()> glassComparisons;
    // The criteria selector Search, shown modally through ShowDialogAt; it installs a new
    // selection itself.
    WindowFactory selector;
    FindGlassDialog findGlass;
    FinderGlobals finder;
    // The plot colour-scheme dialog popPlotCustColour.Display: -1 after OK, 0 after Cancel.
    std::function<int()> plotColours;
    // The export of the current glass or the selection to AGF and GLC files.
    bool catalogueExport = false;
};

MenuServices& Services();
// Empties every slot (tests).
void ResetMenuServices();

// A subsystem's table of menu windows (views/registry/MenuWindows.h): the registry view types
// join the view registry, the single-instance windows their slots; the menus follow at once.
void OfferWindows(const MenuWindowTable& table);

// The subsystems fill their other slots through these; each brings the menus up to date.
void RegisterSingleWindow(const std::string& formName, WindowFactory factory);
void ProvideObsoleteGlasses(WindowFactory factory);
void ProvideGlassComparisons(std::function<void()> display);
void ProvideSelector(WindowFactory factory);
void ProvideFindGlass(FindGlassDialog display);
void ProvidePlotColours(std::function<int()> display);
void ProvideCatalogueExport();

bool SingleWindowAvailable(const std::string& formName);

// Enables every item and button whose window or tool exists and disables the others (the
// doublet graph's item also waits for a doublet). Runs when the menus are built and whenever a
// slot is filled.
void ApplyCommandAvailability(Orvane& window);

}  // namespace orv
