/*
 * Prints data sheets on the shared printer: either the current glass's page, or one page per glass
 * of the selection. Neither run starts while another is under way. Each run marks itself running
 * through RunInputGuard, and PrinterStateKeeper puts the printer's drawing settings back when the
 * function leaves. Each page picks its house style from the glass's maker, starts the page's
 * shared values, draws through DrawSheetStylePage and ends with NewPage. On any exception the
 * abort box closes, an open document is killed and the exception is rethrown.
 */
#include "datasheets/DataSheetRun.h"

#include <optional>
#include <QCoreApplication>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "datasheets/SheetStylePages.h"
#include "datasheets/core/SheetRunRules.h"
#include "datasheets/core/SheetSections.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Printer.h"
#include "platform/ui/PrinterInputGuard.h"
#include "printing/PrintingService.h"
#include "views/style/HouseStyle.h"

namespace orv {

namespace {

// The printer's drawing state, put back when a print ends, however it ends.
class PrinterStateKeeper {
public:
    explicit PrinterStateKeeper(Printer& printer)
        : m_printer(printer), m_scaleMode(printer.ScaleMode()), m_font(printer.FontName()),
          m_size(printer.FontSize()), m_bold(printer.FontBold()), m_fore(printer.ForeColor()),
          m_drawWidth(printer.DrawWidth()) {}
    ~PrinterStateKeeper() {
        if (m_printer.ScaleMode() != m_scaleMode) m_printer.SetScaleMode(m_scaleMode);
        m_printer.SetFontName(m_font);
        m_printer.SetFontSize(m_size);
        m_printer.SetFontBold(m_bold);
        m_printer.SetForeColor(m_fore);
        m_printer.SetDrawWidth(m_drawWidth);
    }
    PrinterStateKeeper(const PrinterStateKeeper&) = delete;
    PrinterStateKeeper& operator=(const PrinterStateKeeper&) = delete;

private:
    Printer& m_printer;
    int m_scaleMode;
    QString m_font;
    double m_size;
    bool m_bold;
    ColourValue m_fore;
    int m_drawWidth;
};

// Marks the run and, while a selection run lets the event loop work, keeps input away from every
// window but the abort box and the boxes the run opens (PrinterInputGuard). Closing the main
// window asks the run to stop after its page.
class RunInputGuard {
public:
    // filterInput decides whether the input guard is built. The current-page run passes false and
    // only sets the running flag; the selection run passes true, and the guard's callback raises
    // the abort request.
    explicit RunInputGuard(bool filterInput) {
        TheDataSheetsState().running = true;
        if (filterInput) m_input.emplace(QStringLiteral("PrintAbort"), [] { Printing().SetPrintAbortRequested(true); });
    }
    // Clears the flag on every exit, exceptions included, so a failed run does not block the next
    // one.
    ~RunInputGuard() { TheDataSheetsState().running = false; }
    RunInputGuard(const RunInputGuard&) = delete;
    RunInputGuard& operator=(const RunInputGuard&) = delete;

private:
    std::optional<PrinterInputGuard> m_input;
};

QString FieldText(const Recordset& rs, const char* name) {
    const FieldValue& value = rs.Field(name);
    return value.IsNull() ? QString() : QString::fromStdString(value.ToText());
}

}  // namespace

DataSheetsState& TheDataSheetsState() {
    static DataSheetsState state;
    return state;
}

void ResetDataSheets() {
    TheDataSheetsState() = DataSheetsState{};
    ResetSheetSections();
}

void PrintDataSheetPage() {
    // The current glass's maker picks the style: " ohara " upper-cases and trims to OHARA, which
    // gives sheetstyle::Ohara.
    const short style = SheetStyleForMaker(TheCatalogueState().currentGlass.Source);
    // The page layouts take their house colours from the style.
    SetSheetStyle(style);
    BeginSheetPage();
    Printer& printer = ThePrinter();
    DrawSheetStylePage(style, printer);
    printer.NewPage();
}

void PrintDataSheetCurrent() {
    // A call that arrives during a run, for example from an event processed between pages, returns
    // without printing.
    if (TheDataSheetsState().running) return;
    RunInputGuard run(false);
    Printer& printer = ThePrinter();
    PrinterStateKeeper keep(printer);
    try {
        PrintDataSheetPage();
        printer.EndDoc();
    } catch (...) {
        if (printer.DocumentOpen()) printer.KillDoc();
        throw;
    }
}

void PrintDataSheetsSelected() {
    if (TheDataSheetsState().running) return;
    // The selection count bounds the run. With 6 pages, which is more than
    // kSheetPagesWithoutQuestion (5), the question is shown, and any answer but Yes returns before
    // anything is printed or marked running. With 5 pages no question is asked.
    const int pages = GetSelectionCount();
    if (pages > kSheetPagesWithoutQuestion &&
        MsgBox(SheetRunQuestion(pages), mb::YesNo + mb::Question + mb::DefaultButton2) != mb::Yes)
        return;

    PrintingService& printing = Printing();
    Printer& printer = ThePrinter();
    RunInputGuard run(true);
    PrinterStateKeeper keep(printer);
    try {
        printing.SetPrintAbortRequested(false);
        // A PDF file's name is asked first: the abort box, on top, would stand over that dialog.
        if (!printer.BeginDocument()) return;
        printing.ShowPrintAbort();
        Recordset& rs = SelectionControl().GetRecordset();
        rs.MoveFirst();
        int page = 0;
        // The current record is printed before the recordset moves on. The page counter ends the
        // loop at the selection count, even if the recordset holds more rows.
        while (!rs.IsEOF()) {
            ++page;
            printing.SetPrintAbortProgress(
                SheetRunProgress(page, pages, FieldText(rs, "Source"), FieldText(rs, "glassName")));
            PrintDataSheetPage();
            // Breaking before MoveNext keeps the last printed glass current after a full run. An
            // abort breaks after MoveNext, which leaves the next glass current.
            if (page >= pages) break;
            rs.MoveNext();
            if (TheDataSheetsState().afterPage) TheDataSheetsState().afterPage(page);
            QCoreApplication::processEvents();
            // The abort is seen only after events have run, so it takes effect at a page boundary,
            // and the pages already drawn are still ended into the document.
            if (printing.IsPrintAbortRequested()) break;
        }
        printer.EndDoc();
        printing.ClosePrintAbort();
    } catch (...) {
        printing.ClosePrintAbort();
        if (printer.DocumentOpen()) printer.KillDoc();
        throw;
    }
}

}  // namespace orv
