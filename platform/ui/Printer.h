#pragma once
// The program's one printer object: a Canvas over the chosen printer, in twips from the top-left
// corner of the printable area unless the scale is changed. A document starts with the first
// output; NewPage finishes a page (a NewPage straight before EndDoc adds no empty page), EndDoc
// sends the document, KillDoc discards it. Instead of a printer, every document can go to a PDF
// file: one named file (SetOutputFile), or a new file per document in a folder (SetPdfFolder, or
// the environment variable ORVANE_PRINT_TO_PDF_DIR) - for tests and for batch runs.
//
// The user chooses the destination in the printer setup: an installed printer or "Print to PDF
// file", which is the destination while no printer is installed. A document for a PDF file asks
// for the file's name when it starts; a cancelled name prints nothing. Run-time error 482 remains
// for a printer that fails, never for a missing one, and for a PDF file that cannot be written:
// its description then names the file and the system's cause ("Printer error: Cannot write
// "/f.pdf": Permission denied."), and nothing is written.
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include "platform/draw/Canvas.h"

namespace orv {

inline constexpr int PrinterErrorNumber = 482;

// The setup's destination that writes PDF files.
inline constexpr const char* kPrintToPdfFile = "Print to PDF file";

// The names of the installed printers (the print system's, or the test hook's of UiState).
QStringList InstalledPrinterNames();

// Printer orientation values.
namespace orientation {
inline constexpr int Portrait = 1;
inline constexpr int Landscape = 2;
}  // namespace orientation

// Device measures of the printer, in device pixels (as a device context reports them).
struct PrinterCaps {
    int horzRes = 0;          // printable width
    int vertRes = 0;          // printable height
    int physicalWidth = 0;    // paper width
    int physicalHeight = 0;   // paper height
    int physicalOffsetX = 0;  // left unprintable strip
    int physicalOffsetY = 0;  // top unprintable strip
    int logPixelsX = 0;       // pixels per inch
    int logPixelsY = 0;
};

class Printer : public Canvas {
public:
    Printer();
    ~Printer() override;

    // The printer device, for the printer setup dialog; its choice holds for every later document.
    QPrinter& Device() {
        MeasureDeviceChanged();  // the caller may choose another printer
        return m_device;
    }

    // The printer's name, or "PDF" when documents go to PDF files.
    QString DeviceName() const;
    // The destination chosen in the setup: an installed printer's name or kPrintToPdfFile. A
    // printer that is no longer installed gives kPrintToPdfFile.
    QString Destination() const;
    void SetDestination(const QString& destination);
    bool PrintsToPdfFile() const { return Destination() == QLatin1String(kPrintToPdfFile); }
    int Orientation() const;
    void SetOrientation(int value);
    // Stored as given (negative values: -1 draft .. -4 high); the resolution is the device's.
    int PrintQuality() const { return m_printQuality; }
    void SetPrintQuality(int value) { m_printQuality = value; }
    QPageSize PageSize() const;
    void SetPageSize(const QPageSize& size);
    // The paper's width and height in twips (with the orientation applied).
    double Width() const;
    double Height() const;
    PrinterCaps Caps() const;

    // The job name of the next document; at first the application's title (ApplicationTitle).
    QString DocumentName() const { return m_documentName; }
    void SetDocumentName(const QString& name) { m_documentName = name; }

    // Number of the page being drawn, from 1.
    int Page() const { return m_page; }
    bool DocumentOpen() const { return m_documentOpen; }
    // Starts the document now, unless it is open: a PDF file's name is asked here, so that a
    // print can show its abort box after that dialog. False when the user cancelled the name; the
    // document is then discarded and the print draws nothing.
    bool BeginDocument();
    void NewPage();
    void EndDoc();
    void KillDoc();

    // PDF destinations. A folder given here wins over ORVANE_PRINT_TO_PDF_DIR; an empty one
    // leaves the environment variable (if any) in force.
    void SetPdfFolder(const QString& folder) { m_pdfFolder = folder; }
    QString PdfFolder() const;
    // The next document alone goes to this PDF file.
    void SetOutputFile(const QString& pdfPath) { m_nextOutputFile = pdfPath; }
    // The PDF file of the last document ended (empty when it went to a printer).
    QString LastDocumentFile() const { return m_lastFile; }

    // The painter of the current page in device pixels, origin at the printable area's top-left
    // (starting the document or the pending page first), for printouts that draw themselves.
    QPainter* PagePainter() { return BeginDrawing(); }

    void Cls() override {}

protected:
    QPainter* BeginDrawing() override;
    QSize DrawingSizePixels() const override;
    double DeviceTwipsPerPixelX() const override;
    double DeviceTwipsPerPixelY() const override;
    QPaintDevice* MeasureDevice() const override;
    void ClearDrawing(const QColor&) override {}
    bool SupportsRasterOps() const override { return false; }

private:
    void StartDocument();
    QString NextPdfPath(const QString& folder) const;
    // Asks for the PDF file of a document; empty when the user cancels.
    QString AskPdfFileName() const;

    QPrinter m_device{QPrinter::HighResolution};
    QPainter m_painter;
    QString m_documentName;  // the job name; the program that prints sets it
    int m_printQuality = -4;
    bool m_documentOpen = false;
    int m_pendingPages = 0;
    int m_page = 1;
    QString m_pdfFolder;
    QString m_nextOutputFile;
    QString m_currentFile;
    QString m_lastFile;
    bool m_pdfChosen = false;  // the user chose "Print to PDF file" over an installed printer
    bool m_discarding = false;  // the current document was cancelled at its file name
};

// The program's printer object; ResetThePrinter gives tests a fresh one.
Printer& ThePrinter();
void ResetThePrinter();

}  // namespace orv
