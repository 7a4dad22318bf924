/*
 * Serves the printout calls by handing each to its owner: the doublet sheet to the doublet
 * designer, sizes and the abort flag to the shared print-services state, and dumps to ScreenDump
 * with the header made printable by ViewDumpHeader. Its own state is the abort box, built when it
 * is first shown. An export reads a copy of the selection's record set and ends in at most one
 * message box.
 */
#include "printing/ProgramPrintouts.h"

#include <exception>
#include <filesystem>

#include "catalogue/CatalogueState.h"
#include "doublet/DoubletDesigner.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/MessageBox.h"
#include "printing/CatalogueExport.h"
#include "printing/PrintBoxes.h"
#include "printing/PrintServices.h"
#include "printing/ScreenDump.h"
#include "services/core/CSWindow.h"
#include "services/core/DialogPlacement.h"

namespace orv {

void ProgramPrintouts::PrintDoublet() { Doublets().PrintDoubletSheet(); }

void ProgramPrintouts::ShowPrinterOptions() { FontSizeBox::Display(); }

void ProgramPrintouts::ResetPrintBaseSizes(short size) { ::orv::ResetPrintBaseSizes(size); }
short ProgramPrintouts::PrintFontSize() { return GetPrintFontSize(); }
short ProgramPrintouts::PrintHeaderTop() { return GetPrintHeaderTop(); }
short ProgramPrintouts::PrintColumnBase() { return GetPrintColumnBase(); }

void ProgramPrintouts::ShowPrintAbort() {
    // The QPointer turns null when the box is destroyed, so a destroyed box is rebuilt here while
    // a live one is just brought on top and shown.
    if (!m_abortBox) {
        StoreDialogPlacement(0, 0, 0);  // centred on the screen
        m_abortBox = new PrintAbortBox;
        m_abortBox->EnsureLoaded();
    }
    CSWindow().OnTop(m_abortBox, -1);
    m_abortBox->ShowModeless();
}

void ProgramPrintouts::SetPrintAbortProgress(const QString& text) {
    // Both are no-ops while no box exists.
    if (m_abortBox) m_abortBox->SetProgress(text);
}

void ProgramPrintouts::ClosePrintAbort() {
    if (m_abortBox) m_abortBox->Unload();
}

void ProgramPrintouts::SetPrintAbortRequested(bool requested) { ::orv::SetPrintAbortRequested(requested); }
bool ProgramPrintouts::IsPrintAbortRequested() { return ::orv::IsPrintAbortRequested(); }

void ProgramPrintouts::ScreenDumpToPrinter(QWidget* window, short mode, const DumpHeader* header) {
    ::orv::ScreenDumpToPrinter(window, mode, ViewDumpHeader(window, header));
}

void ProgramPrintouts::ScreenDumpToClipboard(QWidget* window) { ::orv::ScreenDumpToClipboard(window); }

void ProgramPrintouts::ExportCurrentGlass(const QString& folder, const QString& fileName, short& format) {
    Export(folder, fileName, format, false);
}

void ProgramPrintouts::ExportSelection(const QString& folder, const QString& fileName, short& format) {
    Export(folder, fileName, format, true);
}

void ProgramPrintouts::Export(const QString& folder, const QString& fileName, short format, bool wholeSet) {
    SetMousePointer(pointer::Hourglass);
    // The format here picks only the warning prefix; ExportGlasses decides what an unknown format
    // writes.
    const std::string head = format == exportformat::Glc ? "GLC file save: " : "AGF file save: ";
    std::string message;
    try {
        // A clone, so that the selection's current row (the current glass) stays where it is.
        const Recordset& selection = SelectionControl().GetRecordset();
        Recordset clone = selection.Clone();
        // Copying the bookmark places the clone on the current glass for a one-glass export; a
        // whole-set export leaves it where Clone put it.
        if (!wholeSet) clone.SetBookmark(selection.GetBookmark());
        const std::filesystem::path file = std::filesystem::path(folder.toStdString()) / fileName.toStdString();
        message = ExportClosingMessage(ExportGlasses(clone, wholeSet, format, file));
    } catch (const RuntimeError& e) {
        message = head + e.Description();
    } catch (const std::exception& e) {
        message = head + e.what();
    }
    SetMousePointer(pointer::Default);
    // Shown only after the pointer is back to normal, and only when the message is non-empty.
    if (!message.empty()) MsgBox(QString::fromStdString(message), mb::Exclamation);
}

}  // namespace orv
