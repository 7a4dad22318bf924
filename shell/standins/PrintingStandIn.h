#pragma once
// The services of printing, screen dump and catalogue export (printing/) that the menus call,
// until that subsystem is built.
// - ScreenDumpToPrinter and ScreenDumpToClipboard work already: the window layer takes pictures
//   of windows and prints them. The third line of a dumped view window's header names the current
//   glass for every window but the custom plot and the doublet graph; the glass maps' axis lines
//   come with the plot labels of the view-registry subsystem.
// - PrintDoublet, the printer options box (FontSize) and the two exports are not built yet: each
//   tells the user so in a box, writes nothing and notes its call.
#include <QString>

class QWidget;

namespace orv {

// mode 1: the main window, its picture alone; 0: a view window, inside a header band naming the
// product, the window, the date, the maker and the window's plot or glass. Scaled to fit one
// page of the program's printer (ThePrinter()), which ends the document. Failures (no printer:
// error 482) go to the caller.
void ScreenDumpToPrinter(QWidget* window, short mode);
// The window's picture on the clipboard. Unless the window is maximised it first asks "Include
// form header & borders?": Yes takes the whole window with its frame, No the inside only.
void ScreenDumpToClipboard(QWidget* window);

void PrintDoublet();
void ShowPrinterOptions();
// format: 1 AGF, 2 GLC.
void ExportCurrentGlass(const QString& folder, const QString& fileName, short& format);
void ExportSelection(const QString& folder, const QString& fileName, short& format);

// The box of a function that is not built yet: "<what> is not available in this version yet."
// with anything added after it.
void FunctionNotAvailableYet(const QString& what, const QString& more = {});

}  // namespace orv
