#pragma once
// The status line of the current glass as the main window and the views show it.
#include <string>

namespace orv {

struct GlassRecord;

// The status text of a glass: "Melt glass" or "User defined" for a user glass (type 8, by the
// melt flag), else "Recommended", "Available?" or "Obsolete" for the status letters R, A and O,
// else "".
std::string GlassStatusText(const std::string& status, short glassType, short meltFlag);

// The status text followed by " ECO" for an environmentally friendly glass and " Moldable" for a
// mouldable one.
std::string GlassStatusLine(const GlassRecord& glass);

}  // namespace orv
