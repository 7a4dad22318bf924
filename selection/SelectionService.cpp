/*
 * Selection() and SetSelectionService() share one file-local holder, so every caller reaches
 * whichever service pointer was installed last.
 */
#include "selection/SelectionService.h"

#include "platform/runtime/InstalledService.h"

namespace orv {

namespace {
InstalledService<SelectionService> installed("no glass selection is installed");
}  // namespace

SelectionService::~SelectionService() = default;

SelectionService& Selection() { return installed.Get(); }

void SetSelectionService(SelectionService* selection) { installed.Install(selection); }

}  // namespace orv
