/*
 * Installs the finder's display callable and hands the same callable to the shell services as
 * findGlass. Each call copies the shell's three finder globals into the finder state, opens
 * FindGlassWindow, and copies them back.
 */
#include "shell/mainwindow/FinderLink.h"

#include "selection/FindGlassWindow.h"
#include "selection/QuickFinder.h"
#include "shell/mainwindow/MenuServices.h"

namespace orv {

void RegisterFindGlass() {
    FinderState& finder = Finder();
    finder.display = [](std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType) {
        FinderGlobals& shell = Services().finder;
        FinderState& f = Finder();
        f.finderText = shell.FinderText;
        f.finderOldStyleNames = shell.FinderOldStyleNames;
        f.finderSecondGlass = shell.FinderSecondGlass;
        const bool picked = FindGlassWindow::Display(szGlass, nGlassID, nFindGlassType);
        // The copy back runs whether or not a glass was picked, so the shell keeps whatever the
        // dialog left.
        shell.FinderText = f.finderText;
        shell.FinderOldStyleNames = f.finderOldStyleNames;
        shell.FinderSecondGlass = f.finderSecondGlass;
        return picked;
    };
    Services().findGlass = finder.display;
}

}  // namespace orv
