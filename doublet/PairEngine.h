#pragma once
// The doublet pair computation: a thin cemented doublet of total power K made of glass A and a
// partner glass B, either an achromat (V = 0) or a doublet that behaves like one glass of Abbe
// number V. Every Abbe number and element power is taken at the five analysis wavelengths in
// force. Pure arithmetic: a zero divisor or a result that is not finite raises the run-time error
// (11 division by zero, 6 overflow) and ends the computation.
#include <optional>

#include "catalogue/GlassRecord.h"
#include "catalogue/SpectralLines.h"

namespace orv {

// The refractive indices of one glass at the five analysis wavelengths.
struct AnalysisIndices {
    double vLong = 0.0;
    double longWave = 0.0;
    double mid = 0.0;
    double shortWave = 0.0;
    double vShort = 0.0;
};

// n of the glass at each of the analysis wavelengths given.
AnalysisIndices IndicesAt(const GlassRecord& glass, const AnalysisWavelengths& lines);

// (n Mid - 1) / (n Short - n Long), raising 11 when the glass has the same index at Long and Short.
double PairAbbeNumber(const AnalysisIndices& n);

// Why a glass has no usable Abbe number at the analysis wavelengths, if it has none: its indices
// at Short and Long are equal (the Abbe number's divisor is 0), or its index at Mid is 1 (the
// Abbe number is 0, and the element powers divide by n Mid - 1). Such a glass cannot be half of
// a doublet.
enum class AbbeGap { None, EqualShortAndLong, MidIndexOne };
AbbeGap AbbeNumberGap(const AnalysisIndices& n);

// One stored pair's figures: the element powers' sizes, their sum, the signed Petzval sum and the
// relative focal-length differences at V Long, Long, Short and V Short against Mid.
struct PairFigures {
    double powerA = 0.0;
    double powerB = 0.0;
    double sumPower = 0.0;
    double petzval = 0.0;
    double dfVLong = 0.0;
    double dfLong = 0.0;
    double dfShort = 0.0;
    double dfVShort = 0.0;
};

// The pair of glass A (indices a, Abbe number vA) with glass B for total power k and overall Abbe
// number v (0: achromat); nullopt when B's Abbe number equals vA exactly (the pair has no split).
std::optional<PairFigures> ComputePair(const AnalysisIndices& a, double vA, const AnalysisIndices& b, float k,
                                       float v);

}  // namespace orv
