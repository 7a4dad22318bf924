#pragma once
// The split of a thin doublet's total power between its two glasses, with its signs: glass B's
// power from the two Abbe numbers, glass A's the rest of the total. The pair engine (ComputePair)
// lists the sizes of the same split; the doublet printout shows the signed powers.
#include "platform/runtime/CheckedMath.h"

namespace orv {

struct ElementPowers {
    double glassA = 0.0;
    double glassB = 0.0;
};

// Glass A of Abbe number vA and glass B of vB in a doublet of total power k; v is the overall Abbe
// number of a doublet that behaves like one glass (0: an achromat). Two glasses of exactly equal
// Abbe numbers make no doublet: both powers are 0. A zero divisor raises run-time error 11 and an
// overflow error 6.
inline ElementPowers SplitDoubletPower(double vA, double vB, float k, float v) {
    if (vB == vA) return {};
    const double total = k;
    const double target = v;
    const double powerB = target == 0.0
                              ? CheckedDivide(total * vB, vB - vA)
                              : CheckedDivide(vB * total * CheckedDivide(target - vA, target), vB - vA);
    return {CheckedFinite(total - powerB), powerB};
}

}  // namespace orv
