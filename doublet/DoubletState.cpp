#include "doublet/DoubletState.h"

namespace orv {

DoubletDesignerState& DoubletDesignerData() {
    static DoubletDesignerState state;
    return state;
}

void ResetDoubletDesigner() { DoubletDesignerData() = DoubletDesignerState{}; }

}  // namespace orv
