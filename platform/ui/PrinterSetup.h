#pragma once
// The printer setup dialog over the program's printer object: the destination (an installed
// printer, or "Print to PDF file", the one choice while no printer is installed), the paper and the
// orientation. The choice holds for every later printout. Tests, and callers that must not block,
// answer it through a hook.
#include <functional>
#include <QDialog>
#include <QPrinter>

class QComboBox;
class QRadioButton;
class QWidget;

namespace orv {

class Printer;

// Answers the setup dialog in place of the user: it may change the printer and returns true for
// OK, false for Cancel. An empty hook restores the real dialog.
using PrinterSetupHook = std::function<bool(QPrinter& printer)>;
void SetPrinterSetupHook(PrinterSetupHook hook);

// Shows the dialog for ThePrinter(); true when the user confirmed it.
bool ShowPrinterSetup(QWidget* parent = nullptr);

// The dialog's controls: its own, reached from outside only by tests (TestAccess).
struct PrinterSetupParts {
    QComboBox* cmbPrinter = nullptr;
    QComboBox* cmbPaper = nullptr;
    QRadioButton* optPortrait = nullptr;
    QRadioButton* optLandscape = nullptr;
};

class PrinterSetupDialog : public QDialog, protected PrinterSetupParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = PrinterSetupParts;

public:
    PrinterSetupDialog(Printer& printer, QWidget* parent = nullptr);

    // Gives the printer the choice shown (OK does it).
    void Apply();

private:
    void FillPapers();
    Printer& m_printer;
};

}  // namespace orv
