/*
 * Keeps the installed designer in one file-local pointer, which SetDoubletDesigner overwrites
 * without deleting and Doublets() dereferences.
 */
#include "doublet/DoubletDesigner.h"

#include <stdexcept>

namespace orv {

namespace {
DoubletDesigner* installed = nullptr;
}  // namespace

DoubletDesigner::~DoubletDesigner() = default;

DoubletDesigner& Doublets() {
    if (!installed) throw std::logic_error("no doublet designer is installed");
    return *installed;
}

void SetDoubletDesigner(DoubletDesigner* designer) { installed = designer; }

}  // namespace orv
