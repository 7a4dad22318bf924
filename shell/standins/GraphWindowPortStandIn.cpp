/*
 * Writes a message into the caption of the port attached for a form name.
 */
#include "shell/standins/GraphWindowPortStandIn.h"

#include "platform/ui/Controls.h"
#include "shell/standins/StandInState.h"

namespace orv {

void WriteGraphWindowMessage(const std::string& formName, const QString& message) {
    StandInState& s = StandIns();
    auto it = s.singleWindows.find(formName);
    // An unknown form name or a detached (null) port drops the message.
    if (it == s.singleWindows.end() || !it->second) return;
    it->second->SetCaption(message);
}

}  // namespace orv
