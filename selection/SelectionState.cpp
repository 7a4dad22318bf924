#include "selection/SelectionState.h"

namespace orv {

SelectionState& Selection() {
    static SelectionState state;
    return state;
}

void ResetSelection() { Selection() = SelectionState{}; }

}  // namespace orv
