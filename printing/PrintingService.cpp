/*
 * Printing() and SetPrintingService only forward to one file-local InstalledService, built with
 * the message for a call made before installation.
 */
#include "printing/PrintingService.h"

#include "platform/runtime/InstalledService.h"

namespace orv {

namespace {
InstalledService<PrintingService> installed("no printouts are installed");
}  // namespace

PrintingService::~PrintingService() = default;

PrintingService& Printing() { return installed.Get(); }

void SetPrintingService(PrintingService* printouts) { installed.Install(printouts); }

}  // namespace orv
