#pragma once
// The events the view windows are told of, and a window's notice: the message it takes on an
// event. A window declares its notices with its row (views/registry/MenuWindows.h); the
// notification (views/registry/ViewNotification.h) sends each event's messages to the open
// windows that declared them, in the order of their rows.
#include <vector>

#include "views/registry/ViewMessages.h"

namespace orv {

enum class ViewEvent {
    // The current glass moved: the windows that find it through the current row (markers, the
    // selection table's row), before the current glass is reloaded.
    CurrentGlassMoved,
    // The current glass was reloaded after a move: the windows that read it.
    CurrentGlassReloaded,
    // The second glass or the doublet power changed.
    SecondGlassChanged,
    // A tag slot was set or cleared.
    TaggedGlassesChanged,
    // The analysis wavelengths changed with OK.
    WavelengthsChanged,
    // A new selection was installed and the glass cache rebuilt.
    NewSelection,
    // A new selection is being installed (the selection table hides its grid), and it settled.
    SelectionChanging,
    SelectionSettled,
    // How glass points are drawn changed: their size, colours or name font, or whether names show.
    PointStyleChanged,
    // How glass curves are drawn changed: their thickness, or whether names show.
    LineStyleChanged,
};

struct ViewNotice {
    ViewEvent event;
    ViewMessage message;
    // Also while the main window's load builds the shared tables (most notices wait for it).
    bool whileLoading = false;
};
using ViewNotices = std::vector<ViewNotice>;

}  // namespace orv
