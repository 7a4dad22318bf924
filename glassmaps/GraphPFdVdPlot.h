#pragma once
// The P(F,d):V glass map apart from its window: its row in the table of the partial-dispersion
// maps, and its normal line, which always runs through K7 and F2 at the analysis wavelengths.
#include <optional>

#include "catalogue/GlassRecord.h"
#include "glassmaps/MapRules.h"

namespace orv {

// Plot type 8, quantity 7: P(F,d) at the catalogue's C, d and F while the P(F,d) and V flags are
// set, else at the analysis wavelengths (Short, Mid, Long); inside its data while the within-data
// flags of V and of P(d,C)/P(F,d) are set. Its default block follows the rows' rule (user or
// factory on C, d, F; the e-line block; else the custom-waveband blocks). Its fixed normal line is
// not used (see PFdVdNormalLine).
const PartialMap& PartialMapPFd();

// The line through K7 and F2 at the analysis wavelengths (their Abbe numbers and P(F,d)),
// whatever the flags; none when their Abbe numbers are equal.
std::optional<NormalLine> PFdVdNormalLine(const GlassRecord& k7, const GlassRecord& f2);

}  // namespace orv
