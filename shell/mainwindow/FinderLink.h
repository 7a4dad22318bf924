#pragma once
// The Find a Glass dialog joins the program: the Search menu's command, Ctrl+F and the Find
// buttons open it, and so do the lock entry points of the views. Around each opening the shell's
// finder globals go to the dialog and come back with what it left.

namespace orv {

void RegisterFindGlass();

}  // namespace orv
