#pragma once
// What the main window's commands open that the subsystems build: the menu windows of every
// subsystem's table (views/registry/MenuWindows.h), offered by the composition root
// (shell/root/RegisterSubsystems.cpp), and the tools of the Search menu and the plot colour
// dialog, which it sets here. Tests offer rows and set tools of their own.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

struct MenuServices {
    // The offered menu windows, one row per place.
    std::vector<MenuWindow> windows;
    // The criteria selector Search, shown modally through ShowDialogAt; it installs a new
    // selection itself.
    WindowFactory selector;
    FindGlassDialog findGlass;
    FinderGlobals finder;
    // The plot colour-scheme dialog popPlotCustColour.Display: -1 after OK, 0 after Cancel.
    std::function<int()> plotColours;
};

MenuServices& Services();
// Empties every slot (tests).
void ResetMenuServices();

// A subsystem's table of menu windows: each row takes its place (a row offered before at the same
// place is replaced), the registry view types join the view registry, and the items and buttons
// follow the rows' rules at once.
void OfferWindows(const MenuWindowTable& table);

// The offered row at a place, or of a form name; nullptr when none.
const MenuWindow* OfferedWindow(ViewItem place);
const MenuWindow* OfferedWindow(std::string_view formName);

// The enabling rules: the items and buttons of rows offered while a doublet is set follow
// whether one is, and the help items whether the program found its help pages. Runs when the
// menus are built, when the window has loaded and whenever rows are offered.
void ApplyCommandAvailability(Orvane& window);

}  // namespace orv
