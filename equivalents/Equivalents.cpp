/*
 * Holds the one installed Equivalents implementation, unowned, in a file-local pointer;
 * GlassEquivalents throws std::logic_error while none is set.
 */
#include "equivalents/Equivalents.h"

#include <stdexcept>

namespace orv {

namespace {
Equivalents* installed = nullptr;
}  // namespace

Equivalents::~Equivalents() = default;

Equivalents& GlassEquivalents() {
    if (!installed) throw std::logic_error("no glass equivalents are installed");
    return *installed;
}

void SetEquivalents(Equivalents* equivalents) { installed = equivalents; }

}  // namespace orv
