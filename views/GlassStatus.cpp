/*
 * Turns a catalogue glass's status code and flags into the text shown for it: a glass type of 8
 * overrides the code, and ECO and Moldable are appended to whatever the code gives.
 */
#include "views/GlassStatus.h"

#include "catalogue/GlassRecord.h"

namespace orv {

std::string GlassStatusText(const std::string& status, short glassType, short meltFlag) {
    if (glassType == 8) return meltFlag != 0 ? "Melt glass" : "User defined";
    if (status == "R") return "Recommended";
    if (status == "A") return "Available?";
    if (status == "O") return "Obsolete";
    // Any other code, including an empty one, gives empty text, so a flagged glass's line then
    // starts with a space.
    return {};
}

std::string GlassStatusLine(const GlassRecord& glass) {
    std::string status = GlassStatusText(glass.Status, static_cast<short>(glass.S1), glass.StatusMelt);
    if (glass.StatusECO != 0) status += " ECO";
    if (glass.StatusMold != 0) status += " Moldable";
    return status;
}

}  // namespace orv
