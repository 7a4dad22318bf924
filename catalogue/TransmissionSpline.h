#pragma once
// Natural cubic spline of a transmission curve (absorption coefficient against wavelength), for
// the smooth form of the internal-transmittance graph. The state holds only the second
// derivatives; every evaluation is given the curve the state was built over.
#include <vector>
#include "catalogue/Transmission.h"

namespace orv {

struct SplineState {
    bool Valid = false;  // built over three or more points
    int PointCount = 0;  // points of the curve it was last set up over, valid or not
    // Second derivatives at the points: SecondDerivatives[i - 1] belongs to point i.
    std::vector<float> SecondDerivatives;

    bool operator==(const SplineState&) const = default;
};

// Rebuilds the current glass's spline over the curve. A curve of two points or fewer leaves the
// state not valid, with the point count set and the earlier second derivatives kept.
void SplineSetup(const TransmissionCurve& curve);

// An independent copy of the current glass's spline.
SplineState GetSplineState();

// The spline's coefficient at nm, or 0 when the state is not valid.
float SplineValue(float nm, const TransmissionCurve& curve, const SplineState& state);

// The spline through points 1 .. n of the curve with the given second derivatives, at nm; outside
// the curve the end interval's cubic is continued. Two points of equal wavelength around nm report
// "bad xval input to spline" and give 0.
float SplineEvaluate(float nm, int n, const TransmissionCurve& curve, const std::vector<float>& y2);

// Shows two listings: every point beside the spline's value there, then the spline at 2n - 1
// evenly spaced wavelengths from the first point to the last. Shows nothing for fewer than three
// points or when the curve or the derivatives hold fewer than n entries.
void DumpSplineDiagnostics(int n, const TransmissionCurve& curve, const std::vector<float>& y2);

}  // namespace orv
