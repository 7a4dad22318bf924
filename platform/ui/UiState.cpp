#include "platform/ui/UiState.h"

namespace orv {

UiState& UiGlobals() {
    static UiState state;
    return state;
}

}  // namespace orv
