/*
 * The state is one function-local static; ResetSelection overwrites it with default values.
 */
#include "selection/SelectionState.h"

namespace orv {

SelectionState& TheSelectionState() {
    static SelectionState state;
    return state;
}

void ResetSelection() { TheSelectionState() = SelectionState{}; }

}  // namespace orv
