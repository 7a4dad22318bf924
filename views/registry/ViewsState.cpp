/*
 * Keeps one program-wide ViewsState as a function-local static. ResetViews move-assigns a fresh
 * default state in its place.
 */
#include "views/registry/ViewsState.h"

#include "views/registry/ViewRegistry.h"

namespace orv {

ViewsState::ViewsState() = default;
ViewsState::~ViewsState() = default;
ViewsState::ViewsState(ViewsState&&) noexcept = default;
ViewsState& ViewsState::operator=(ViewsState&&) noexcept = default;

ViewsState& TheViewsState() {
    static ViewsState state;
    return state;
}

void ResetViews() { TheViewsState() = ViewsState{}; }

}  // namespace orv
