#pragma once
// The main window's status line of the current glass.
#include <string>

namespace orv {

// The data control's caption shows the current glass's position in the selection, lblStatus its
// status text, and the glass combo box selects its entry without running its click handling. The
// position comes from the GlassID in lblID.
void ShowCurrentGlassStatus();

// The status text of a glass: "Melt glass" or "User defined" for a user glass (type 8, by the
// melt flag), else "Recommended", "Available?" or "Obsolete" for the status letters R, A and O,
// else "".
std::string GlassStatusText(const std::string& status, short glassType, short meltFlag);

}  // namespace orv
