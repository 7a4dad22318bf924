#pragma once
// The P(F,d):V glass map apart from its window: the point of a glass by the standard-line flags,
// the default view and the normal line through K7 and F2.
#include <optional>

#include "catalogue/GlassRecord.h"
#include "catalogue/SpectralLines.h"
#include "glassmaps/MapRules.h"
#include "views/PlotScales.h"

namespace orv {

// x: the catalogue Vd with the V flag, else V at the analysis wavelengths; y: P(F,d) at the
// catalogue's C, d and F with the P(F,d) flag, else at the analysis wavelengths. Inside its data
// when the within-data flags of V and of P(d,C)/P(F,d) are both set.
PointFunction PFdVdPoints(const StandardLineFlags& flags);

// The default block of plot type 8: on C, d and F the user default (when set) or the factory
// default; on the e-line set the e-line block; else the custom-waveband user default (when set)
// or the custom-waveband factory default.
const ScaleSet& PFdVdDefaultBlock(const PlotScaleRec& rec, const StandardLineFlags& flags);

// The line through K7 and F2 at the analysis wavelengths (their Abbe numbers and P(F,d)),
// whatever the flags; none when their Abbe numbers are equal.
std::optional<NormalLine> PFdVdNormalLine(const GlassRecord& k7, const GlassRecord& f2);

}  // namespace orv
