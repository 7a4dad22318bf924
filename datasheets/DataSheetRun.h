#pragma once
// The data-sheet printing run: one page for the current glass, or one page per glass of the
// selection with the question before a long run, the abort box and its progress line. Each page
// takes its style from the glass's maker (written to the house style, SheetStyle, before the page
// is drawn and left at the last page's style afterwards).
//
// A selection run moves the main window's selection (Data1), so every printed glass becomes the
// current glass in turn; after an abort the glass after the last printed one is current. Between
// pages the event loop runs once, and meanwhile the main window and the views take no input but
// the abort box's (closing the main window counts as Abort). On any failure the abort box closes,
// the document is discarded, the printer's font, colour and scale are restored and the error goes
// on to the File command, which reports it once.
#include <functional>

namespace orv {

// The run of the current glass's page, and that of every glass of the selection; nothing while a
// run is under way.
void PrintDataSheetCurrent();
void PrintDataSheetsSelected();

// Draws the current glass's page in its maker's style and finishes the page on the printer.
void PrintDataSheetPage();

struct DataSheetsState {
    bool running = false;  // a print of data sheets is under way
    // Called after each page of a selection run with the page number, before the run lets the
    // event loop work (tests post their clicks here).
    std::function<void(int page)> afterPage;
};

DataSheetsState& TheDataSheetsState();
// Back to the start (no run, no hook, no page values).
void ResetDataSheets();

}  // namespace orv
