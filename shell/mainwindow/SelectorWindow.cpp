#include "shell/mainwindow/SelectorWindow.h"

#include "selection/SearchWindow.h"
#include "shell/mainwindow/MenuServices.h"

namespace orv {

void RegisterSelector() {
    // One selector window for the run: it is hidden, never unloaded, between shows.
    Services().selector = []() -> Form* { return SearchWindow::Instance(); };
}

}  // namespace orv
