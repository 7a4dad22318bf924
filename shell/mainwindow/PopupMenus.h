#pragma once
// The right-click menus of the view windows. They are not the windows' own: three hidden menus of
// the main window serve them all, the graph popup mnu(16), the table popup mnu(17) and the history
// popup mnu(18). A window about to show the graph or table popup runs the preparation, which asks
// the window whether it is a registry view (RegistryView) and whether it is locked, and shows, hides
// and captions the items to suit; the window then records itself in PopupTargetForm (a table also
// its grid in PopupGrid) and pops the menu up. The chosen item acts on the recorded target.
class QWidget;

namespace orv {

class SpreadGrid;

// Graph popup: the full popup (clone, lock, lock on a chosen glass) for registry views 1 to 5,
// only "Dump to printer" and "Copy to clipboard" for every other window.
void PrepareGraphPopup(QWidget* frm);
// Table popup: the full popup for registry views 6 to 12; else the two dump items and the
// separator after them.
void PrepareTablePopup(QWidget* frm);

// 0 dump to printer, 2 copy to clipboard, 6 clone, 8 lock toggle, 10 lock on a glass chosen in the
// quick finder.
void GraphPopupCommand(int Index);
// 0 and 2 as above, 4 copy the grid's cells as text, 8 clone, 10 lock toggle, 12 lock on a chosen
// glass.
void TablePopupCommand(int Index);
// 0 delete the entry under the pointer, 1 clear the list (of the history window).
void HistoryPopupCommand(int Index);

QWidget* PopupTargetForm();
SpreadGrid* PopupGrid();

// The whole sequence of a right-button press, for the windows: prepare, record the target (and
// grid), pop the menu up at the pointer.
void ShowGraphPopup(QWidget* frm);
void ShowTablePopup(QWidget* frm, SpreadGrid* grid);
void ShowHistoryPopup();

}  // namespace orv
