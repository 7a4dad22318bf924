/*
 * Keeps one process-wide pointer to the active glass selection; SetGlassSelection installs or
 * clears it, and GlassSelections throws std::logic_error while none is set.
 */
#include "selection/GlassSelection.h"

#include <stdexcept>

namespace orv {

namespace {
GlassSelection* installed = nullptr;
}  // namespace

GlassSelection::~GlassSelection() = default;

GlassSelection& GlassSelections() {
    if (!installed) throw std::logic_error("no glass selection is installed");
    return *installed;
}

void SetGlassSelection(GlassSelection* selection) { installed = selection; }

}  // namespace orv
