#include "selection/SelectionService.h"

#include <stdexcept>

namespace orv {

namespace {
SelectionService* installed = nullptr;
}  // namespace

SelectionService::~SelectionService() = default;

SelectionService& Selection() {
    if (!installed) throw std::logic_error("no glass selection is installed");
    return *installed;
}

void SetSelectionService(SelectionService* selection) { installed = selection; }

}  // namespace orv
