#pragma once
// The notices to the view windows. An event reaches the open windows whose rows declare a notice
// for it (views/registry/MenuWindows.h), in the order the rows were offered: a registry view type
// through the registry (every open window of the type, in opening order), a single-instance window
// through its port, only while its menu item on the main window is ticked (its load ticks it, its
// unload clears it). A notice not declared to act while the main window loads waits for the load
// to end, and a window whose row's rule does not hold (MenuRule) hears nothing. Nothing here opens
// a window.
#include <functional>
#include <string_view>

#include "views/registry/ViewNotices.h"

namespace orv {

class ViewPort;

// The single-instance window's load attaches its port under its form name, its unload detaches it
// (nullptr).
void AttachView(std::string_view formName, ViewPort* port);
// Whether the single-instance window of that form name is open: its row's item is ticked.
bool IsViewOpen(std::string_view formName);

// Sends the event's notices; `except` leaves out the window of that form name (a glass plot on
// which the second glass was picked re-places its own markers).
void Notify(ViewEvent event, std::string_view except = {});
// The current glass moved: CurrentGlassMoved, then reloadCurrentGlass (not while the main window
// loads), then CurrentGlassReloaded, whose windows read the reloaded glass.
void NotifyCurrentGlassMoved(const std::function<void()>& reloadCurrentGlass);

}  // namespace orv
