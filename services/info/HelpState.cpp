#include "services/info/HelpState.h"

namespace orv {

HelpState& HelpGlobals() {
    static HelpState state;
    return state;
}

void ResetHelp() {
    HelpState& state = HelpGlobals();
    delete state.helpWindow.data();
    delete state.splash.data();
    state = HelpState{};
}

}  // namespace orv
