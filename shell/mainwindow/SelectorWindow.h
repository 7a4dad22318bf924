#pragma once
// The selector window joins the main window: its Search command and button, and what a run of a
// selection needs of the main window and its views.

namespace orv {

// Fills the selection's hooks and the Search menu's selector slot.
void RegisterSelector();

}  // namespace orv
