#include "platform/ui/PrinterSetup.h"

#include <QPrintDialog>

#include "platform/ui/Printer.h"

namespace orv {

namespace {
PrinterSetupHook& Hook() {
    static PrinterSetupHook hook;
    return hook;
}
}  // namespace

void SetPrinterSetupHook(PrinterSetupHook hook) { Hook() = std::move(hook); }

bool ShowPrinterSetup(QWidget* parent) {
    QPrinter& device = ThePrinter().Device();
    if (Hook()) return Hook()(device);
    QPrintDialog dialog(&device, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace orv
