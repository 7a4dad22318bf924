/*
 * Names each view message for diagnostics: the numbered messages by their number, the others by
 * their enumerator's name.
 */
#include "views/registry/ViewMessages.h"

namespace orv {

std::string_view ViewMessageText(ViewMessage message) {
    switch (message) {
        case ViewMessage::None: return "";
        case ViewMessage::SmRefresh: return "1";
        case ViewMessage::SmRescaleDefault: return "2";
        case ViewMessage::SmTaggedGlasses: return "40";
        case ViewMessage::Update: return "Update";
        case ViewMessage::UpdatePointer: return "UpdatePointer";
        case ViewMessage::ReScale: return "ReScale";
        case ViewMessage::ShowCurrentGlass: return "ShowCurrentGlass";
        case ViewMessage::UpdateCurrentGlass: return "UpdateCurrentGlass";
        case ViewMessage::HideGrid: return "HideGrid";
        case ViewMessage::ShowGrid: return "ShowGrid";
    }
    // Reached only for a value outside the enum's cases, such as a short cast to ViewMessage.
    return "?";
}

}  // namespace orv
