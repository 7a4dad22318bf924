/*
 * Builds and runs the printer setup dialog over the program's Printer object. The constructor
 * lists the installed printers plus the PDF-file entry, selects the printer's current destination,
 * and refills the paper list whenever the destination changes. Apply writes the destination, paper
 * and orientation back to the Printer. ShowPrinterSetup runs the dialog modally and applies it
 * only on OK; when a hook is set, the hook gets the printer's device instead, and its answer is
 * returned without any dialog.
 */
#include "platform/ui/PrinterSetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/Printer.h"

namespace orv {

namespace {

// A function-local static, so the hook exists on first use whichever function reaches it first.
PrinterSetupHook& Hook() {
    static PrinterSetupHook hook;
    return hook;
}

// The papers a PDF file offers: the common office sizes.
const QPageSize::PageSizeId kPdfPapers[] = {QPageSize::A4,     QPageSize::Letter, QPageSize::A3, QPageSize::A5,
                                            QPageSize::Legal,  QPageSize::B5,     QPageSize::Executive};

}  // namespace

void SetPrinterSetupHook(PrinterSetupHook hook) { Hook() = std::move(hook); }

PrinterSetupDialog::PrinterSetupDialog(Printer& printer, QWidget* parent) : QDialog(parent), m_printer(printer) {
    setObjectName(QStringLiteral("PrinterSetup"));
    setWindowTitle(tr("Printer Setup"));
    cmbPrinter = new QComboBox(this);
    cmbPrinter->setObjectName(QStringLiteral("cmbPrinter"));
    cmbPrinter->addItems(InstalledPrinterNames());
    cmbPrinter->addItem(QString::fromLatin1(kPrintToPdfFile));
    // findText gives -1 for a destination that is not in the list, which leaves the combo with no
    // current item.
    cmbPrinter->setCurrentIndex(cmbPrinter->findText(printer.Destination()));
    cmbPaper = new QComboBox(this);
    cmbPaper->setObjectName(QStringLiteral("cmbPaper"));
    optPortrait = new QRadioButton(tr("&Portrait"), this);
    optLandscape = new QRadioButton(tr("&Landscape"), this);
    (printer.Orientation() == orientation::Landscape ? optLandscape : optPortrait)->setChecked(true);
    // The first fill runs here, while cmbPaper is still empty, so it starts from the printer's own
    // page size; the connection comes after it and after cmbPaper exists.
    FillPapers();
    connect(cmbPrinter, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::FillPapers);

    auto* orientationRow = new QHBoxLayout;
    orientationRow->addWidget(optPortrait);
    orientationRow->addWidget(optLandscape);
    orientationRow->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("P&rinter:"), cmbPrinter);
    form->addRow(tr("P&aper:"), cmbPaper);
    form->addRow(tr("Orientation:"), orientationRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void PrinterSetupDialog::FillPapers() {
    // An empty list means the first fill, which starts from the printer's paper; a refill after a
    // destination change carries over the paper shown.
    const QPageSize current = cmbPaper->count() > 0 ? QPageSize(QPageSize::PageSizeId(cmbPaper->currentData().toInt()))
                                                    : m_printer.PageSize();
    QList<QPageSize> papers;
    const QString destination = cmbPrinter->currentText();
    // The PDF entry never asks the print system; an installed printer reports its own sizes.
    if (destination != QLatin1String(kPrintToPdfFile)) papers = QPrinterInfo::printerInfo(destination).supportedPageSizes();
    // No sizes at all, for the PDF entry or a printer that reports none, gives the common office
    // list.
    if (papers.isEmpty())
        for (QPageSize::PageSizeId id : kPdfPapers) papers.append(QPageSize(id));
    cmbPaper->clear();
    // Custom sizes are left out, and a size whose id is already listed is added only once.
    for (const QPageSize& paper : papers)
        if (paper.id() != QPageSize::Custom && cmbPaper->findData(int(paper.id())) < 0)
            cmbPaper->addItem(paper.name(), int(paper.id()));
    int index = cmbPaper->findData(int(current.id()));
    // A paper the new destination does not offer is appended, so the choice is not lost; a Custom
    // one is not, and the first paper is taken.
    if (index < 0 && current.id() != QPageSize::Custom) {
        cmbPaper->addItem(current.name(), int(current.id()));
        index = cmbPaper->count() - 1;
    }
    // Index -1 is left only for an absent Custom paper; the first entry is selected then.
    cmbPaper->setCurrentIndex(std::max(0, index));
}

void PrinterSetupDialog::Apply() {
    m_printer.SetDestination(cmbPrinter->currentText());
    // With an empty paper list the printer keeps its page size.
    if (cmbPaper->currentIndex() >= 0)
        m_printer.SetPageSize(QPageSize(QPageSize::PageSizeId(cmbPaper->currentData().toInt())));
    m_printer.SetOrientation(optLandscape->isChecked() ? orientation::Landscape : orientation::Portrait);
}

bool ShowPrinterSetup(QWidget* parent) {
    Printer& printer = ThePrinter();
    // The hook works on the printer's device itself; Apply does not run.
    if (Hook()) return Hook()(printer.Device());
    PrinterSetupDialog dialog(printer, parent);
    // Cancel, or closing the dialog, changes nothing.
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.Apply();
    return true;
}

}  // namespace orv
