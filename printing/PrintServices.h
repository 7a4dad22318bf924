#pragma once
// What the printouts share: the base sizes of the doublet sheet and the flag by which the user
// asks a multi-page print to stop after the page in progress.
//
// ResetPrintBaseSizes installs one fixed set, 8 points, a header top of 1000 twips and a column
// base of 12 print columns, whatever size it is given: the sheet's layout is defined for 8 points
// only, so the "10 point" choice of the font-size box changes nothing. The sizes are 0 until
// start-up sets them.
namespace orv {

struct PrintServicesState {
    short baseFontSize = 0;  // points; the doublet sheet's header uses twice this size
    short headerTop = 0;     // twips; the header line stands 500 twips below it
    short columnBase = 0;    // print columns; the sheet's two glass columns start 9 and 50 right of it
    bool abortRequested = false;
};

PrintServicesState& ThePrintServicesState();
// Back to the start state (sizes 0, no abort asked), for tests.
void ResetPrintServices();

void ResetPrintBaseSizes(short size);
short GetPrintFontSize();
short GetPrintHeaderTop();
short GetPrintColumnBase();

void SetPrintAbortRequested(bool requested);
bool IsPrintAbortRequested();

}  // namespace orv
