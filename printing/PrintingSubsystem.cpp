/*
 * Implements the printing service mostly by forwarding: base sizes and the abort flag go to the
 * shared print-services state, screen dumps go to ScreenDump after ViewDumpHeader makes the header
 * printable, and printer options open the font-size box. It owns only the abort box, made on first
 * need, and the export path. That path copies the selection's record set, runs ExportGlasses on it
 * and turns the result into at most one warning.
 */
#include "printing/PrintingSubsystem.h"

#include <exception>
#include <filesystem>

#include "catalogue/CatalogueState.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/MessageBox.h"
#include "printing/CatalogueExport.h"
#include "printing/PrintBoxes.h"
#include "printing/PrintServices.h"
#include "printing/ScreenDump.h"
#include "services/ui/CSWindow.h"
#include "services/ui/DialogPlacement.h"

namespace orv {

void PrintingSubsystem::ShowPrinterOptions() { FontSizeBox::Display(); }

void PrintingSubsystem::ResetPrintBaseSizes(short size) { ::orv::ResetPrintBaseSizes(size); }
short PrintingSubsystem::PrintFontSize() { return GetPrintFontSize(); }
short PrintingSubsystem::PrintHeaderTop() { return GetPrintHeaderTop(); }
short PrintingSubsystem::PrintColumnBase() { return GetPrintColumnBase(); }

void PrintingSubsystem::ShowPrintAbort() {
    // m_abortBox is a QPointer, so once the box is destroyed it reads null and the next call makes
    // a fresh one; a box still alive is only raised and shown again.
    if (!m_abortBox) {
        StoreDialogPlacement(0, 0, 0);  // centred on the screen
        m_abortBox = new PrintAbortBox;
        m_abortBox->EnsureLoaded();
    }
    CSWindow().OnTop(m_abortBox, -1);
    m_abortBox->ShowModeless();
}

void PrintingSubsystem::SetPrintAbortProgress(const QString& text) {
    // Progress and close calls made while no box exists do nothing.
    if (m_abortBox) m_abortBox->SetProgress(text);
}

void PrintingSubsystem::ClosePrintAbort() {
    if (m_abortBox) m_abortBox->Unload();
}

void PrintingSubsystem::SetPrintAbortRequested(bool requested) { ::orv::SetPrintAbortRequested(requested); }
bool PrintingSubsystem::IsPrintAbortRequested() { return ::orv::IsPrintAbortRequested(); }

void PrintingSubsystem::ScreenDumpToPrinter(QWidget* window, short mode, const DumpHeader* header) {
    ::orv::ScreenDumpToPrinter(window, mode, ViewDumpHeader(window, header));
}

void PrintingSubsystem::ScreenDumpToClipboard(QWidget* window) { ::orv::ScreenDumpToClipboard(window); }

void PrintingSubsystem::ExportCurrentGlass(const QString& folder, const QString& fileName, short& format) {
    Export(folder, fileName, format, false);
}

void PrintingSubsystem::ExportSelection(const QString& folder, const QString& fileName, short& format) {
    Export(folder, fileName, format, true);
}

void PrintingSubsystem::Export(const QString& folder, const QString& fileName, short format, bool wholeSet) {
    SetMousePointer(pointer::Hourglass);
    // Only format 2 gets the GLC prefix; any other value reports as AGF.
    const std::string head = format == exportformat::Glc ? "GLC file save: " : "AGF file save: ";
    std::string message;
    try {
        // A clone, so that the selection's current row (the current glass) stays where it is.
        const Recordset& selection = SelectionControl().GetRecordset();
        Recordset clone = selection.Clone();
        // For one glass the clone moves to the selection's bookmark; for the whole set
        // ExportGlasses starts from the first row itself.
        if (!wholeSet) clone.SetBookmark(selection.GetBookmark());
        const std::filesystem::path file = std::filesystem::path(folder.toStdString()) / fileName.toStdString();
        message = ExportClosingMessage(ExportGlasses(clone, wholeSet, format, file));
    } catch (const RuntimeError& e) {
        message = head + e.Description();
    } catch (const std::exception& e) {
        message = head + e.what();
    }
    // Reset after the try and both catches, before the warning box; an empty message, meaning
    // every glass was written, shows no box.
    SetMousePointer(pointer::Default);
    if (!message.empty()) MsgBox(QString::fromStdString(message), mb::Exclamation);
}

}  // namespace orv
