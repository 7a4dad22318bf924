#include "doublet/DoubletService.h"

#include <stdexcept>

namespace orv {

namespace {
DoubletService* installed = nullptr;
}  // namespace

DoubletService::~DoubletService() = default;

DoubletService& Doublet() {
    if (!installed) throw std::logic_error("no doublet designer is installed");
    return *installed;
}

void SetDoubletService(DoubletService* designer) { installed = designer; }

}  // namespace orv
