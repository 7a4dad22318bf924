/*
 * Builds and evaluates a natural cubic spline of absorption coefficient against wavelength over
 * the points of a transmission curve, indexed from 1. SplineSetup solves the tridiagonal system in
 * double precision, stores the second derivatives as floats in the shared catalogue state, and
 * SplineValue or SplineEvaluate then read them together with the same curve. SplineEvaluate
 * locates the bracketing interval by bisection and blends the two end values with the cubic
 * correction terms. DumpSplineDiagnostics sends two tab-separated listings through the catalogue's
 * message sink, first at the points themselves and then at evenly spaced wavelengths.
 */
#include "catalogue/TransmissionSpline.h"
#include <string>
#include "catalogue/CatalogueState.h"
#include "catalogue/Reporting.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"

namespace orv {

void SplineSetup(const TransmissionCurve& curve) {
    SplineState& state = TheCatalogueState().currentSpline;
    const int n = curve.Count();
    state.PointCount = n;
    if (n <= 2) {
        state.Valid = false;
        return;
    }
    state.Valid = true;
    // Forward elimination of the tridiagonal system of the natural spline; y2 and u are 0 at the
    // first point (natural end condition).
    std::vector<float> y2(static_cast<std::size_t>(n) + 1, 0.0f);  // 1-based work copies
    std::vector<float> u(static_cast<std::size_t>(n) + 1, 0.0f);
    // The curve is read at 1-based indices 1 .. n, matching the work arrays.
    auto x = [&curve](int i) { return curve[i].Wavelength; };
    auto y = [&curve](int i) { return curve[i].Coefficient; };
    for (int i = 2; i <= n - 1; ++i) {
        // sig is where x(i) lies between its neighbours: for points at 400, 500 and 600 nm it is
        // 0.5, so p = 0.5 * y2[i - 1] + 2.
        const double sig = (static_cast<double>(x(i)) - x(i - 1)) / (static_cast<double>(x(i + 1)) - x(i - 1));
        const double p = sig * y2[i - 1] + 2.0;
        y2[i] = static_cast<float>((sig - 1.0) / p);
        u[i] = static_cast<float>((static_cast<double>(y(i + 1)) - y(i)) / (static_cast<double>(x(i + 1)) - x(i)) -
                                  (static_cast<double>(y(i)) - y(i - 1)) / (static_cast<double>(x(i)) - x(i - 1)));
        // u[i] becomes the eliminated right-hand side: six times the slope difference over the
        // span x(i + 1) - x(i - 1), less sig times the previous u, divided by the pivot p.
        u[i] = static_cast<float>((6.0 * u[i] / (static_cast<double>(x(i + 1)) - x(i - 1)) - sig * u[i - 1]) / p);
    }
    y2[n] = 0.0f;  // natural end condition at the last point
    // Back substitution from the last point down. y2[1] stays 0 because both y2[1] and u[1] are
    // still 0 from initialisation.
    for (int k = n - 1; k >= 1; --k) y2[k] = y2[k] * y2[k + 1] + u[k];
    // Elements 1 .. n are copied, giving n floats, so the unused slot 0 is dropped.
    state.SecondDerivatives.assign(y2.begin() + 1, y2.end());
}

SplineState GetSplineState() { return TheCatalogueState().currentSpline; }

float SplineValue(float nm, const TransmissionCurve& curve, const SplineState& state) {
    if (!state.Valid) return 0.0f;
    return SplineEvaluate(nm, state.PointCount, curve, state.SecondDerivatives);
}

float SplineEvaluate(float nm, int n, const TransmissionCurve& curve, const std::vector<float>& y2) {
    // y2 and the curve must reach point n: a shorter array is a subscript error, never a stray read.
    if (n < 1 || static_cast<int>(y2.size()) < n) RuntimeError::Raise(err::SubscriptOutOfRange);
    // The bisection assumes wavelengths ascend. It ends with curve[lo] <= nm < curve[hi] inside
    // the curve, or at the first or last interval outside it. For 400, 500, 600 and 700 nm and nm
    // = 550, mid 2 sets lo = 2 and mid 3 sets hi = 3.
    int lo = 1;
    int hi = n;
    while (hi - lo > 1) {
        const int mid = (hi + lo) / 2;
        if (curve[mid].Wavelength > nm) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    const double h = static_cast<double>(curve[hi].Wavelength) - curve[lo].Wavelength;
    if (h == 0.0) {
        // The key names the repeated wavelength and is passed with the message.
        std::string key = "spline";
        key += std::to_string(curve[lo].Wavelength);
        ReportEvaluationMessage(key, "bad xval input to spline");
        return 0.0f;
    }
    // a and b are the weights of the two ends and sum to 1. At 550 between 500 and 600, each is
    // 0.5.
    const double a = (curve[hi].Wavelength - static_cast<double>(nm)) / h;
    const double b = (static_cast<double>(nm) - curve[lo].Wavelength) / h;
    // y2 is 0-based, so point i is read at i - 1.
    const double y2Lo = y2[static_cast<std::size_t>(lo - 1)];
    const double y2Hi = y2[static_cast<std::size_t>(hi - 1)];
    return static_cast<float>(a * curve[lo].Coefficient + b * curve[hi].Coefficient +
                              ((a * a * a - a) * y2Lo + (b * b * b - b) * y2Hi) * h * h / 6.0);
}

void DumpSplineDiagnostics(int n, const TransmissionCurve& curve, const std::vector<float>& y2) {
    const MessageSink& sink = TheCatalogueState().messageSink;
    const NumberLocale& shown = UserNumberLocale();
    if (n < 3 || curve.Count() < n || static_cast<int>(y2.size()) < n) return;
    std::string points;
    for (int i = 1; i <= n; ++i) {
        // At each point, the spline should give back that point's own coefficient.
        const float s = SplineEvaluate(curve[i].Wavelength, n, curve, y2);
        points += Format(curve[i].Wavelength, "0.0", shown) + "\t" + Format(curve[i].Coefficient, "0.00000", shown) +
                  "\t" + Format(s, "0.00000", shown) + "\r\n";
    }
    // An empty sink drops the listing.
    if (sink) sink(points);

    std::string sweep;
    // With 2n - 1 samples, the step is a half interval of an evenly spaced curve. For n = 3 over
    // 400 to 600 nm it is 50 nm, giving 400, 450, 500, 550 and 600.
    const int m = 2 * n - 1;
    const float step = (curve[n].Wavelength - curve[1].Wavelength) / static_cast<float>(m - 1);
    float x = curve[1].Wavelength;
    for (int k = 0; k < m; ++k) {
        const float s = SplineEvaluate(x, n, curve, y2);
        sweep += Format(x, "0.0", shown) + "\t" + Format(s, "0.000000", shown) + "\r\n";
        x += step;
    }
    if (sink) sink(sweep);
}

}  // namespace orv
