#include "printing/PrintServices.h"

namespace orv {

PrintServicesState& PrintServices() {
    static PrintServicesState state;
    return state;
}

void ResetPrintServices() { PrintServices() = PrintServicesState{}; }

void ResetPrintBaseSizes(short /*size*/) {
    PrintServicesState& s = PrintServices();
    s.baseFontSize = 8;
    s.headerTop = 1000;
    s.columnBase = 12;
}

short GetPrintFontSize() { return PrintServices().baseFontSize; }
short GetPrintHeaderTop() { return PrintServices().headerTop; }
short GetPrintColumnBase() { return PrintServices().columnBase; }

void SetPrintAbortRequested(bool requested) { PrintServices().abortRequested = requested; }
bool IsPrintAbortRequested() { return PrintServices().abortRequested; }

}  // namespace orv
