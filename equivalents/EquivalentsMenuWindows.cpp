#include "equivalents/EquivalentsMenuWindows.h"

#include "equivalents/GlassComparisonWindow.h"
#include "equivalents/ObsoleteGlassesWindow.h"
#include "services/core/ShellPort.h"

namespace orv {

MenuWindowTable EquivalentsMenuWindows() {
    return {
        ModalMenuWindow({ViewMenuKind::Table, tableitem::ObsoleteGlasses},
                        [] { return new ObsoleteGlassesWindow(TheShellPort().MainWindow()); }),
        ToolMenuItem({ViewMenuKind::Table, tableitem::GlassComparisons}, [] { GlassComparisonWindow::Display(); }),
    };
}

}  // namespace orv
