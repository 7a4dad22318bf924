#pragma once
// The property tables' windows join the program: the tables get what they need of the shell
// (ShellLink) and their windows fill their slots of the menus.

namespace orv {

void RegisterTableWindows();

}  // namespace orv
