/*
 * Holds the installed EquivalentsService, unowned, in an InstalledService; Equivalents() fails
 * with the stored message until SetEquivalentsService has installed one.
 */
#include "equivalents/EquivalentsService.h"

#include "platform/runtime/InstalledService.h"

namespace orv {

namespace {
InstalledService<EquivalentsService> installed("no glass equivalents are installed");
}  // namespace

EquivalentsService::~EquivalentsService() = default;

EquivalentsService& Equivalents() { return installed.Get(); }

void SetEquivalentsService(EquivalentsService* equivalents) { installed.Install(equivalents); }

}  // namespace orv
