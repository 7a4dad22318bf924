#pragma once
// The clause builders of the nine criteria pages. Each reads its own page's values from the
// criteria record and returns that page's condition on GlassData, or "" when the page sets no
// usable limit. A clause carries its own parentheses and never begins or ends with a joiner. A
// box that is blank, not a number or outside its range adds nothing, silently.
#include <string>

#include "services/search/SearchCriteria.h"

namespace orv {

// "General - 1" (page 1) or "General - 2" (page 2): glass name, glass code, Schott name, nd and Vd
// ranges, makers.
std::string BuildGeneralClause(const SearchCriteria& criteria, int page);
// "Chemical": upper limits of the chemical resistance classes.
std::string BuildChemicalClause(const SearchCriteria& criteria);
// "Mechanical": ranges of density, Young's modulus, Poisson's ratio, torsion and Knoop hardness.
std::string BuildMechanicalClause(const SearchCriteria& criteria);
// "Availability && Types": availability status, ECO status, mouldability.
std::string BuildStatusClause(const SearchCriteria& criteria);
// "Others": relative price range and bubble class limit.
std::string BuildOtherClause(const SearchCriteria& criteria);
// "Partial Dispersion": ranges of PC,s, Pd,C and Pg,F and of their deviations from the normal
// lines.
std::string BuildPartialDispersionClause(const SearchCriteria& criteria);
// "Thermal": ranges of seven thermal properties.
std::string BuildThermalClause(const SearchCriteria& criteria);
// "Transmission": internal transmittance limits for a thickness, colour-code limits.
std::string BuildTransmissionClause(const SearchCriteria& criteria);

}  // namespace orv
