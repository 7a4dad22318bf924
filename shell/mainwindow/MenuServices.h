#pragma once
// What the main window's commands open that the subsystems build: the rows of every subsystem's
// table of menu windows (views/registry/MenuWindows.h), offered by the composition root
// (shell/root/RegisterSubsystems.cpp) and kept by the view registry. Tests offer rows of their own.
#include "views/registry/MenuWindows.h"

namespace orv {

class Orvane;

// Offers a subsystem's table (OfferMenuWindows): the registry view types join the view registry,
// and the items and buttons follow the rows' rules at once.
void OfferWindows(const MenuWindowTable& table);

// The enabling rules: the items and buttons of rows offered while a doublet is set follow
// whether one is, and the help items whether the program found its help pages. Runs when the
// menus are built, when the window has loaded and whenever rows are offered.
void ApplyCommandAvailability(Orvane& window);

}  // namespace orv
