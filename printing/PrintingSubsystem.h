#pragma once
// The printing that the composition root installs (printing/PrintingService.h): the print
// services, the font-size and abort boxes and the export of glasses.
#include <QPointer>

#include "printing/PrintBoxes.h"
#include "printing/PrintingService.h"

namespace orv {

class PrintingSubsystem final : public PrintingService {
public:
    void ShowPrinterOptions() override;
    void ResetPrintBaseSizes(short size) override;
    short PrintFontSize() override;
    short PrintHeaderTop() override;
    short PrintColumnBase() override;

    void ShowPrintAbort() override;
    void SetPrintAbortProgress(const QString& text) override;
    void ClosePrintAbort() override;
    void SetPrintAbortRequested(bool requested) override;
    bool IsPrintAbortRequested() override;

    void ScreenDumpToPrinter(QWidget* window, short mode, const DumpHeader* header) override;
    void ScreenDumpToClipboard(QWidget* window) override;

    // The hourglass while the file is written; one warning at the end when the file could not be
    // written or glasses were left out. The current glass does not move.
    void ExportCurrentGlass(const QString& folder, const QString& fileName, short& format) override;
    void ExportSelection(const QString& folder, const QString& fileName, short& format) override;

    // The abort box while it is shown, else nullptr.
    PrintAbortBox* AbortBox() const { return m_abortBox; }

private:
    void Export(const QString& folder, const QString& fileName, short format, bool wholeSet);

    QPointer<PrintAbortBox> m_abortBox;
};

}  // namespace orv
