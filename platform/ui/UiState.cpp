#include "platform/ui/UiState.h"

namespace orv {

UiState& UiGlobals() {
    static UiState state;
    return state;
}

void ResetUiGlobals() {
    UiState& state = UiGlobals();
    state.applicationTitle.clear();
    state.fontScale = 1.0;
}

}  // namespace orv
