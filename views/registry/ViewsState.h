#pragma once
// Program-wide state of the view registry and the notices, behind one accessor so that a test can
// reset it.
#include <memory>
#include <vector>

#include "views/registry/MenuWindows.h"

namespace orv {

class CManageForms;
class ViewPort;

// An offered row, with the port of its single-instance window while that window is open
// (attached by its load, detached by its unload; not owned).
struct OfferedRow {
    MenuWindow row;
    ViewPort* port = nullptr;
};

struct ViewsState {
    ViewsState();
    ~ViewsState();
    ViewsState(ViewsState&&) noexcept;
    ViewsState& operator=(ViewsState&&) noexcept;

    // FormsRegistry: created by the main window's load, kept to the end of the run.
    std::unique_ptr<CManageForms> formsRegistry;
    // The subsystems' menu windows, in the order they were offered: the order in which an event
    // reaches them.
    std::vector<OfferedRow> windows;
};

ViewsState& TheViewsState();
void ResetViews();

}  // namespace orv
