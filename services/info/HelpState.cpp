/*
 * One static help state; reset deletes its help and splash windows, then restores defaults.
 */
#include "services/info/HelpState.h"

namespace orv {

HelpState& TheHelpState() {
    static HelpState state;
    return state;
}

void ResetHelp() {
    HelpState& state = TheHelpState();
    delete state.helpWindow.data();
    delete state.splash.data();
    state = HelpState{};
}

}  // namespace orv
