/*
 * Implements the program's printer as a Canvas over one QPrinter, writing either to a printer or
 * to a PDF file. A document opens lazily: the first drawing or NewPage reaches StartDocument,
 * which picks the output and begins the painter. NewPage only counts a pending page, and
 * BeginDrawing turns pending pages into real page breaks just before drawing, so a page that is
 * never drawn on is never emitted. EndDoc finishes the output and KillDoc aborts it; both reset
 * the page number and the current position. ThePrinter holds a single lazily created instance that
 * a post routine destroys.
 */
#include "platform/ui/Printer.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/SafeFile.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiState.h"

namespace orv {

namespace {

// Every printer failure uses the same error number, so callers need to trap only that one.
[[noreturn]] void RaisePrinterError() { throw RuntimeError(PrinterErrorNumber, "Printer error"); }

// A PDF file that could not be begun: the error names the file and the system's cause, as the
// program's other file errors do.
[[noreturn]] void RaisePdfFileError(const QString& file) {
    const std::string path = QDir::toNativeSeparators(file).toStdString();
    // When WriteAccessError finds no cause (zero), the plain printer error is raised instead of a
    // file message.
    const int error = WriteAccessError(path);
    if (error == 0) RaisePrinterError();
    throw RuntimeError(PrinterErrorNumber, "Printer error: " + FileWriteStatus{path, error}.Message());
}

// Unprintable strip of a PDF page, as a typical printer has it.
constexpr double kPdfMarginMm = 4.23;

}  // namespace

QStringList InstalledPrinterNames() {
    // The UiState hook, when set, replaces the print system's list.
    if (TheUiState().installedPrinters) return TheUiState().installedPrinters();
    return QPrinterInfo::availablePrinterNames();
}

Printer::Printer() : m_documentName(ApplicationTitle()) {
    SetForeColor(0);
    SetBackColor(0xFFFFFF);
    SetFontName(QStringLiteral("Arial"));
    SetFontSize(10);
    // A device with no printer name writes PDF, so it gets 4.23 mm margins on every side in place
    // of a printer's own.
    if (m_device.printerName().isEmpty())
        m_device.setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                QPageLayout::Millimeter);
}

Printer::~Printer() {
    if (m_documentOpen) KillDoc();
}

QString Printer::DeviceName() const {
    // Both a PDF folder and a PDF destination report "PDF"; a single file from SetOutputFile does
    // not change the name.
    if (!PdfFolder().isEmpty() || PrintsToPdfFile()) return QStringLiteral("PDF");
    return m_device.printerName();
}

QString Printer::Destination() const {
    const QString name = m_device.printerName();
    // A printer that has been uninstalled since it was chosen falls back to the PDF destination.
    if (m_pdfChosen || name.isEmpty() || !InstalledPrinterNames().contains(name))
        return QString::fromLatin1(kPrintToPdfFile);
    return name;
}

void Printer::SetDestination(const QString& destination) {
    // Any name that is not installed counts as choosing PDF, and the device is then left as it
    // was.
    m_pdfChosen = destination == QLatin1String(kPrintToPdfFile) || !InstalledPrinterNames().contains(destination);
    if (m_pdfChosen) return;
    // Another printer keeps the paper and orientation chosen so far.
    const QPageLayout layout = m_device.pageLayout();
    m_device.setPrinterName(destination);
    m_device.setPageLayout(layout);
    MeasureDeviceChanged();
}

QString Printer::AskPdfFileName() const {
    CommonDialog dialog(QApplication::activeWindow());
    dialog.dialogTitle = QStringLiteral("Print to PDF file");
    dialog.filter = QStringLiteral("PDF files (*.pdf)|*.pdf");
    dialog.filterIndex = 1;
    dialog.defaultExt = QStringLiteral("pdf");
    dialog.flags = cdl::OverwritePrompt | cdl::HideReadOnly;
    dialog.initDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dialog.initDir.isEmpty() || !QDir(dialog.initDir).exists()) dialog.initDir = QDir::homePath();
    QString base = m_documentName.trimmed();
    dialog.fileName = (base.isEmpty() ? QStringLiteral("document") : base) + QStringLiteral(".pdf");
    dialog.cancelError = true;
    try {
        dialog.ShowSave();
    } catch (const RuntimeError& e) {
        // cancelError makes a cancelled dialog throw err::Cancel; only that error becomes an empty
        // name, and any other is passed on.
        if (e.Number() == err::Cancel) return {};
        throw;
    }
    QString file = dialog.fileName;
    // A name typed without a suffix gets one: "report" becomes "report.pdf", while "report.txt" is
    // kept as typed.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
    return file;
}

int Printer::Orientation() const {
    return m_device.pageLayout().orientation() == QPageLayout::Landscape ? orientation::Landscape
                                                                          : orientation::Portrait;
}

void Printer::SetOrientation(int value) {
    m_device.setPageOrientation(value == orientation::Landscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
}

QPageSize Printer::PageSize() const { return m_device.pageLayout().pageSize(); }

void Printer::SetPageSize(const QPageSize& size) { m_device.setPageSize(size); }

double Printer::Width() const { return m_device.pageLayout().fullRectPoints().width() * 20.0; }
double Printer::Height() const { return m_device.pageLayout().fullRectPoints().height() * 20.0; }

PrinterCaps Printer::Caps() const {
    const int dpi = m_device.resolution();
    const QPageLayout layout = m_device.pageLayout();
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    PrinterCaps caps;
    caps.horzRes = paint.width();
    caps.vertRes = paint.height();
    caps.physicalWidth = full.width();
    caps.physicalHeight = full.height();
    // The unprintable strip is the gap between the painted rectangle and the paper rectangle, in
    // the same device pixels.
    caps.physicalOffsetX = paint.left() - full.left();
    caps.physicalOffsetY = paint.top() - full.top();
    caps.logPixelsX = dpi;
    caps.logPixelsY = dpi;
    return caps;
}

QString Printer::PdfFolder() const {
    if (!m_pdfFolder.isEmpty()) return m_pdfFolder;
    return qEnvironmentVariable("ORVANE_PRINT_TO_PDF_DIR");
}

QString Printer::NextPdfPath(const QString& folder) const {
    QString base = m_documentName.trimmed();
    // The name is made file-safe: "My report" becomes "My_report", giving "My_report-001.pdf".
    for (QChar& ch : base)
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('-') && ch != QLatin1Char('_')) ch = QLatin1Char('_');
    if (base.isEmpty()) base = QStringLiteral("document");
    QDir dir(folder);
    // The folder is created if it does not exist yet.
    dir.mkpath(QStringLiteral("."));
    for (int n = 1;; ++n) {
        // The first free number wins and is padded to three digits; above 999 the numbers simply
        // grow wider.
        const QString path = dir.filePath(QStringLiteral("%1-%2.pdf").arg(base).arg(n, 3, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(path)) return path;
    }
}

void Printer::StartDocument() {
    // The one-shot output file is taken and cleared first, so it serves one document only; a
    // folder comes next, and asking the user comes last.
    QString file = m_nextOutputFile;
    m_nextOutputFile.clear();
    if (file.isEmpty()) {
        const QString folder = PdfFolder();
        if (!folder.isEmpty()) file = NextPdfPath(folder);
    }
    m_discarding = false;
    if (file.isEmpty() && PrintsToPdfFile()) {
        file = AskPdfFileName();
        if (file.isEmpty()) {
            // Cancelled: the printout is drawn into a scratch file that EndDoc throws away, so
            // the caller's drawing runs on and nothing is printed.
            m_discarding = true;
            // The scratch file name carries the process id, so separate runs do not share one
            // file.
            file = QDir(QDir::tempPath()).filePath(
                QStringLiteral("orvane-cancelled-%1.pdf").arg(QCoreApplication::applicationPid()));
        }
    }
    // Switching between printer and PDF output keeps the chosen paper and orientation.
    const QPageLayout layout = m_device.pageLayout();
    if (!file.isEmpty()) {
        m_device.setOutputFormat(QPrinter::PdfFormat);
        m_device.setOutputFileName(file);
    } else {
        if (m_device.outputFormat() != QPrinter::NativeFormat) m_device.setOutputFormat(QPrinter::NativeFormat);
        // Printer output needs a named, valid printer, otherwise the printer error is raised.
        if (m_device.printerName().isEmpty() || !m_device.isValid()) RaisePrinterError();
    }
    m_device.setPageLayout(layout);
    m_device.setDocName(m_documentName);
    // If begin fails, none of the document state is set, so the printer stays closed; a PDF
    // failure names the file.
    if (!m_painter.begin(&m_device)) {
        if (!file.isEmpty()) RaisePdfFileError(file);
        RaisePrinterError();
    }
    PainterBegun();
    MeasureDeviceChanged();
    m_documentOpen = true;
    m_pendingPages = 0;
    m_currentFile = file;
}

QPainter* Printer::BeginDrawing() {
    if (!m_documentOpen) StartDocument();
    // Each NewPage since the last drawing becomes one newPage here: two NewPage calls and then a
    // drawing leave one blank page between.
    while (m_pendingPages > 0) {
        if (!m_device.newPage()) RaisePrinterError();
        --m_pendingPages;
    }
    return &m_painter;
}

bool Printer::BeginDocument() {
    if (m_documentOpen) return true;
    BeginDrawing();
    // A cancelled file name leaves the document discarding; KillDoc then removes the scratch file
    // and closes it.
    if (!m_discarding) return true;
    KillDoc();
    return false;
}

void Printer::NewPage() {
    // NewPage opens the document first, so the page it ends belongs to that document, and a PDF
    // destination asks for its name here.
    if (!m_documentOpen) StartDocument();
    ++m_pendingPages;
    ++m_page;
    SetCurrentX(0);
    SetCurrentY(0);
}

void Printer::EndDoc() {
    if (!m_documentOpen) return;
    // Pending pages are dropped rather than flushed, which is why a NewPage just before EndDoc
    // adds no page.
    m_painter.end();
    m_documentOpen = false;
    m_pendingPages = 0;
    m_page = 1;
    // A discarded document's scratch file is removed and its name cleared, so LastDocumentFile
    // comes back empty.
    if (m_discarding) {
        QFile::remove(m_currentFile);
        m_currentFile.clear();
        m_discarding = false;
    }
    m_lastFile = m_currentFile;
    m_currentFile.clear();
    SetCurrentX(0);
    SetCurrentY(0);
}

void Printer::KillDoc() {
    if (!m_documentOpen) return;
    // Unlike EndDoc, the output is aborted, and any PDF file is removed, including one the caller
    // named.
    m_device.abort();
    if (m_painter.isActive()) m_painter.end();
    if (!m_currentFile.isEmpty()) QFile::remove(m_currentFile);
    m_discarding = false;
    m_documentOpen = false;
    m_pendingPages = 0;
    m_page = 1;
    m_currentFile.clear();
    SetCurrentX(0);
    SetCurrentY(0);
}

QSize Printer::DrawingSizePixels() const {
    // Drawing covers only the printable area, not the whole paper.
    return m_device.pageLayout().paintRectPixels(m_device.resolution()).size();
}

// 1440 twips per inch over the device's dots per inch: at 1200 dpi one pixel is 1.2 twips.
double Printer::DeviceTwipsPerPixelX() const { return 1440.0 / m_device.resolution(); }
double Printer::DeviceTwipsPerPixelY() const { return 1440.0 / m_device.resolution(); }

QPaintDevice* Printer::MeasureDevice() const { return const_cast<QPrinter*>(&m_device); }

namespace {
std::unique_ptr<Printer>& PrinterSlot() {
    static std::unique_ptr<Printer> printer;
    return printer;
}
}  // namespace

Printer& ThePrinter() {
    auto& slot = PrinterSlot();
    if (!slot) {
        // After ResetThePrinter, the next call creates a fresh printer here.
        slot = std::make_unique<Printer>();
        // The printer goes before the application object does, while printing support is up.
        static bool registered = false;
        // The flag keeps the post routine to one registration across resets.
        if (!registered) {
            qAddPostRoutine(ResetThePrinter);
            registered = true;
        }
    }
    return *slot;
}

// Destroying the printer runs its destructor, which kills any document still open.
void ResetThePrinter() { PrinterSlot().reset(); }

}  // namespace orv
