#pragma once
// The printer setup dialog over the program's printer object (printing to a file hidden); the
// choice of printer, paper and orientation holds for every later printout. Tests, and callers that
// must not block, answer it through a hook.
#include <functional>
#include <QPrinter>

class QWidget;

namespace orv {

// Answers the setup dialog in place of the user: it may change the printer and returns true for
// OK, false for Cancel. An empty hook restores the real dialog.
using PrinterSetupHook = std::function<bool(QPrinter& printer)>;
void SetPrinterSetupHook(PrinterSetupHook hook);

// Shows the dialog for ThePrinter(); true when the user confirmed it.
bool ShowPrinterSetup(QWidget* parent = nullptr);

}  // namespace orv
