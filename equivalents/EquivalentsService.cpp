#include "equivalents/EquivalentsService.h"

#include <stdexcept>

namespace orv {

namespace {
EquivalentsService* installed = nullptr;
}  // namespace

EquivalentsService::~EquivalentsService() = default;

EquivalentsService& Equivalents() {
    if (!installed) throw std::logic_error("no glass equivalents are installed");
    return *installed;
}

void SetEquivalentsService(EquivalentsService* equivalents) { installed = equivalents; }

}  // namespace orv
