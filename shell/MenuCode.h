#pragma once
// The command routines of the main window's menus, one per menu, each taking the item's index.
// So far the File menu's exit and the Doublets menu's doublet maker; any other index does
// nothing.
namespace orv {

// 13: the exit routine (see ExitRoutine.h).
void FileMenuCommand(int Index);
// 0: the doublet designer, then the doublet graph's item and button and the doublet panel follow
// the doublet it leaves.
void DoubletMenuCommand(int Index);

}  // namespace orv
