/*
 * Keeps one program-wide UiState and resets its title and font scale to their start values.
 */
#include "platform/ui/UiState.h"

namespace orv {

UiState& TheUiState() {
    // Built on the first call; every later call returns this same object.
    static UiState state;
    return state;
}

void ResetUiGlobals() {
    UiState& state = TheUiState();
    state.applicationTitle.clear();
    state.fontScale = 1.0;
}

}  // namespace orv
