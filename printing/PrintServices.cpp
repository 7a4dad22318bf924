/*
 * Keeps the print services' state in one object shared by every caller. The getters and setters
 * read and write its fields directly, and ResetPrintServices puts it back to its defaults.
 */
#include "printing/PrintServices.h"

namespace orv {

PrintServicesState& ThePrintServicesState() {
    // Built on the first call, so no caller can reach it before it exists.
    static PrintServicesState state;
    return state;
}

void ResetPrintServices() { ThePrintServicesState() = PrintServicesState{}; }

void ResetPrintBaseSizes(short /*size*/) {
    PrintServicesState& s = ThePrintServicesState();
    s.baseFontSize = 8;
    s.headerTop = 1000;
    s.columnBase = 12;
}

short GetPrintFontSize() { return ThePrintServicesState().baseFontSize; }
short GetPrintHeaderTop() { return ThePrintServicesState().headerTop; }
short GetPrintColumnBase() { return ThePrintServicesState().columnBase; }

void SetPrintAbortRequested(bool requested) { ThePrintServicesState().abortRequested = requested; }
bool IsPrintAbortRequested() { return ThePrintServicesState().abortRequested; }

}  // namespace orv
