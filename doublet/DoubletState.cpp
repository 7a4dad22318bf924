/*
 * Keeps one designer state for the whole run; resetting puts back default values.
 */
#include "doublet/DoubletState.h"

namespace orv {

DoubletDesignerState& TheDoubletDesignerState() {
    static DoubletDesignerState state;
    return state;
}

void ResetDoubletDesigner() { TheDoubletDesignerState() = DoubletDesignerState{}; }

}  // namespace orv
