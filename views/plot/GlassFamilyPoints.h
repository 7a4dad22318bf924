#pragma once
// The 41 fixed points of the glass-family boundary lines drawn on the n:V and n:density maps:
// catalogue Abbe number and index of each point, and whether a run of lines ends there.
#include "catalogue/OneBased.h"

namespace orv {

struct GlassFamilyPoint {
    float V = 0.0f;
    float n = 0.0f;
    bool EndOfRun = false;  // no line from this point to the next

    bool operator==(const GlassFamilyPoint&) const = default;
};

using GlassFamilyPointTable = OneBased<GlassFamilyPoint, 41>;

// Fills a table with the 41 points.
void GlassFamilyLinePoints(GlassFamilyPointTable& points);
// Fills the program's table (GlassFamilyPoints), once at start-up.
void GlassFamilyLinePoints();
const GlassFamilyPointTable& GlassFamilyPoints();

}  // namespace orv
