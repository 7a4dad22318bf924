#pragma once
// The selector window joins the main window: its Search command and button.

namespace orv {

// Fills the Search menu's selector slot.
void RegisterSelector();

}  // namespace orv
