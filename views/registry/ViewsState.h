#pragma once
// Program-wide state of the view registry and the notices, behind one accessor so that a test can
// reset it.
#include <array>
#include <functional>
#include <memory>

#include "views/registry/ViewMessages.h"

namespace orv {

class CManageForms;
class RegistryView;
class ViewPort;

// Makes a new, not yet shown window of one registry view type.
using RegistryViewFactory = std::function<RegistryView*()>;

struct ViewsState {
    ViewsState();
    ~ViewsState();
    ViewsState(ViewsState&&) noexcept;
    ViewsState& operator=(ViewsState&&) noexcept;

    // FormsRegistry: created by the main window's load, kept to the end of the run.
    std::unique_ptr<CManageForms> formsRegistry;
    // The window classes of the registry view types 1 to 12, as their subsystems provide them.
    std::array<RegistryViewFactory, kLastViewType + 1> viewFactories;
    // The ports of the open single-instance windows (attached by their load, detached by their
    // unload); not owned.
    std::array<ViewPort*, kSingleViewCount> singleViews{};
};

ViewsState& Views();
void ResetViews();

}  // namespace orv
