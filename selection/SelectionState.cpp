#include "selection/SelectionState.h"

namespace orv {

SelectionState& SelectionData() {
    static SelectionState state;
    return state;
}

void ResetSelection() { SelectionData() = SelectionState{}; }

}  // namespace orv
