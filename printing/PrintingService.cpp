#include "printing/PrintingService.h"

#include <stdexcept>

namespace orv {

namespace {
PrintingService* installed = nullptr;
}  // namespace

PrintingService::~PrintingService() = default;

PrintingService& Printing() {
    if (!installed) throw std::logic_error("no printouts are installed");
    return *installed;
}

void SetPrintingService(PrintingService* printouts) { installed = printouts; }

}  // namespace orv
