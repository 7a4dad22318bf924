#pragma once
// Values derived from a glass's dispersion formula: at the five analysis wavelengths the index at
// Mid, the Abbe number, the relative partial dispersions P0 to P3, their deviations from the
// normal line through the reference glasses K7 and F2, and the within-data flags; at the fixed
// lines C, d and F the Abbe number and P(F,d) of a freshly read record.
//
// The deviations use the reference glasses as they stand in TheCatalogueState().referenceGlasses, so these
// are derived (isReference true) before any other glass.
#include "catalogue/GlassRecord.h"

namespace orv {

// nMid, VAnalysis, P0 to P3, dP0 to dP3 and WithinData at the analysis wavelengths. With equal
// indices at Long and Short, VAnalysis and P0 to P3 become 0 and the deviations 0 as well. A
// reference glass gets deviations of 0. The colour code is trimmed in place (see UvLimit).
void ComputeDispersionProperties(GlassRecord& glass, bool isReference);

// PFd and VAnalysis at the lines C, d and F of the line table; both 0 when nF equals nC.
void ComputeFixedLineValues(GlassRecord& glass);

// dP0 to dP3 alone at the analysis wavelengths (0 for a reference glass and for equal indices at
// Long and Short); nothing else of the glass changes.
void ComputeNormalLineDeviations(GlassRecord& glass, bool isReference);

// Deviation from the normal line of a relative partial dispersion P of a glass with Abbe number V,
// the normal line drawn through K7 and F2 taken afresh at the line-table positions given:
// long, mid, short for the Abbe number and (first, second) for P = (n(second) - n(first)) / (n(short)
// - n(long)). A zero denominator of a reference glass or equal reference Abbe numbers raise
// run-time error 11.
double PartialDispersionDeviation(double P, double V, int longLine, int midLine, int shortLine, int first,
                                  int second);

}  // namespace orv
