/*
 * Holds the one installed doublet designer: SetDoubletService stores a pointer, and Doublet()
 * hands out whichever designer was installed last.
 */
#include "doublet/DoubletService.h"

#include "platform/runtime/InstalledService.h"

namespace orv {

namespace {
// The message is the text reported when Doublet() is called with no designer installed.
InstalledService<DoubletService> installed("no doublet designer is installed");
}  // namespace

DoubletService::~DoubletService() = default;

DoubletService& Doublet() { return installed.Get(); }

void SetDoubletService(DoubletService* designer) { installed.Install(designer); }

}  // namespace orv
