/*
 * Builds a glass's status line from its type, status letter and flags; the user-glass test comes
 * before the letter.
 */
#include "views/style/GlassStatus.h"

#include "catalogue/GlassRecord.h"
#include "views/style/PlotColours.h"

namespace orv {

std::string GlassStatusText(const std::string& status, short glassType, short meltFlag) {
    if (glassType == UserGlassKind) return meltFlag != 0 ? "Melt glass" : "User defined";
    if (status == "R") return StatusName(0);
    // Letters must match exactly, so a lower-case or longer status gives an empty text.
    if (status == "A") return StatusName(2);
    if (status == "O") return StatusName(3);
    return {};
}

std::string GlassStatusLine(const GlassRecord& glass) {
    std::string status = GlassStatusText(glass.Status, static_cast<short>(glass.S1), glass.StatusMelt);
    if (glass.StatusECO != 0) status += " ECO";
    if (glass.StatusMold != 0) status += " Moldable";
    return status;
}

}  // namespace orv
