/*
 * Builds the table of the glass equivalents' two Tables-menu entries. The obsolete glasses open as
 * a modal window, created on demand with the main window as its parent, and the glass comparisons
 * run GlassComparisonWindow::Display, which shows its own window.
 */
#include "equivalents/EquivalentsMenuWindows.h"

#include "equivalents/GlassComparisonWindow.h"
#include "equivalents/ObsoleteGlassesWindow.h"
#include "services/core/ShellPort.h"

namespace orv {

MenuWindowTable EquivalentsMenuWindows() {
    // Each entry pairs its menu place with its caption and toolbar button, a window name and a
    // starter; only the comparison entry's dump header names the shown glass.
    return {
        ModalMenuWindow({ViewMenuKind::Table, tableitem::ObsoleteGlasses},
                        {.caption = "&Obsolete Glasses ...",
                         .start = MenuItemStart::Normal,
                         .buttonText = "Obs",
                         .buttonTip = "Load obsolete glass list form",
                         .buttonName = "comOldGlass"},
                        "frmOldGlas", [] { return new ObsoleteGlassesWindow(TheShellPort().MainWindow()); },
                        DumpHeader::Nothing()),
        ToolMenuItem({ViewMenuKind::Table, tableitem::GlassComparisons},
                     {.caption = "&Glass comparisons ...",
                      .start = MenuItemStart::Normal,
                      .buttonText = "Eco",
                      .buttonTip = "Load glass comparison form",
                      .buttonName = "comEcoGlass"},
                     "frmTableEco", [] { GlassComparisonWindow::Display(); }, DumpHeader::ShownGlass()),
    };
}

}  // namespace orv
