#pragma once
// An independent check that a catalogue row's printed values agree with its own dispersion
// formula: evaluated here from the formula definitions, apart from the program's own engine.
#include "tests/data/CatalogueFixtures.h"

#include <optional>
#include <string>
#include <vector>

namespace orv::fixtures {

// n of a formula code and coefficients C1 .. C10 at a wavelength in nm; nullopt for an unknown code.
std::optional<double> FormulaIndex(const std::string& code, const std::vector<double>& c, double nm);

// Every disagreement of one GlassData row (of `dump`) with its formula, as readable texts:
// nd, ne and the F and C lines (rebuilt from nd, Vd and PdC) within 5e-5, nF-nC, nF'-nC' and
// (ne-1)/Ve against the formula within 5e-5, PCs, PdC and PgF within 1e-3, and the glass code
// agreeing with nd and Vd. Empty when the row is consistent.
std::vector<std::string> FormulaDisagreements(const TableDump& dump, const std::vector<CatalogueValue>& row);

}  // namespace orv::fixtures
