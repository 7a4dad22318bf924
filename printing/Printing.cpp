/*
 * Holds the installed printouts in one file-local pointer; Printing() throws until SetPrintouts
 * stores a non-null one.
 */
#include "printing/Printing.h"

#include <stdexcept>

namespace orv {

namespace {
Printouts* installed = nullptr;
}  // namespace

Printouts::~Printouts() = default;

Printouts& Printing() {
    if (!installed) throw std::logic_error("no printouts are installed");
    return *installed;
}

void SetPrintouts(Printouts* printouts) { installed = printouts; }

}  // namespace orv
