/*
 * Checks the natural cubic spline fitted through a transmission curve. SplineSetup computes second
 * derivatives into a current state, and GetSplineState returns a copy of it. SplineValue evaluates
 * a curve against such a copy. The derivatives are compared with an exact three-point result and
 * with a dense double-precision solve over eleven uneven points. Curves of fewer than three points
 * and zero-width intervals are checked, and so is the diagnostic listing in both number locales.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "catalogue/TransmissionSpline.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/Strings.h"
#include "tests/catalogue/CatalogueFixture.h"

namespace orv::test {
namespace {

using SplineTest = CatalogueTest;

// Second derivatives of the natural cubic spline from the full tridiagonal system
//   h[i-1] M[i-1] + 2 (h[i-1] + h[i]) M[i] + h[i] M[i+1] = 6 (slope[i] - slope[i-1]),  M[0] = M[n-1] = 0,
// solved by Gaussian elimination in double precision.
std::vector<double> TextbookSecondDerivatives(const std::vector<double>& x, const std::vector<double>& y) {
    // Requires at least three points with increasing x, since m = n - 2 is unsigned. Row r of the
    // augmented m × (m+1) matrix holds the equation for M[r+1], and column m holds its right-hand
    // side.
    const std::size_t n = x.size();
    const std::size_t m = n - 2;  // unknowns M[1] .. M[n-2]
    std::vector<std::vector<double>> a(m, std::vector<double>(m + 1, 0.0));
    for (std::size_t r = 0; r < m; ++r) {
        const std::size_t i = r + 1;
        const double h0 = x[i] - x[i - 1];
        const double h1 = x[i + 1] - x[i];
        if (r > 0) a[r][r - 1] = h0;
        a[r][r] = 2.0 * (h0 + h1);
        if (r + 1 < m) a[r][r + 1] = h1;
        a[r][m] = 6.0 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
    }
    // Forward elimination runs without pivoting. Each diagonal 2(h0 + h1) exceeds the sum of its
    // row's off-diagonals, so no pivot becomes zero.
    for (std::size_t c = 0; c < m; ++c)
        for (std::size_t r = c + 1; r < m; ++r) {
            const double f = a[r][c] / a[c][c];
            for (std::size_t k = c; k <= m; ++k) a[r][k] -= f * a[c][k];
        }
    std::vector<double> M(n, 0.0);
    // `r-- > 0` counts r from m - 1 down to 0 without wrapping the unsigned index. M is offset by
    // one because M[0] and M[n-1] stay 0.
    for (std::size_t r = m; r-- > 0;) {
        double s = a[r][m];
        for (std::size_t k = r + 1; k < m; ++k) s -= a[r][k] * M[k + 1];
        M[r + 1] = s / a[r][r];
    }
    return M;
}

// With h = 100 on both sides, 400·M1 = 6·((0.05 - 0.1)/100 - (0.1 - 0.3)/100) = 0.009. That gives
// M1 = 2.25e-5, and both ends stay 0 for a natural spline.
TEST_F(SplineTest, ThreePointsGiveTheKnownSecondDerivativesAndPassThroughThePoints) {
    const TransmissionCurve curve({{300, 0.3f}, {400, 0.1f}, {500, 0.05f}});
    SplineSetup(curve);
    const SplineState state = GetSplineState();
    EXPECT_TRUE(state.Valid);
    EXPECT_EQ(state.PointCount, 3);
    ASSERT_EQ(state.SecondDerivatives.size(), 3u);
    EXPECT_EQ(state.SecondDerivatives[0], 0.0f);
    EXPECT_NEAR(state.SecondDerivatives[1], 2.25e-5, 1e-11);
    EXPECT_EQ(state.SecondDerivatives[2], 0.0f);
    EXPECT_FLOAT_EQ(SplineValue(300, curve, state), 0.3f);
    EXPECT_FLOAT_EQ(SplineValue(400, curve, state), 0.1f);
    EXPECT_FLOAT_EQ(SplineValue(500, curve, state), 0.05f);
    // Halfway on the first interval: a = b = 1/2, so the cubic term is -h²/16 · y2(hi).
    EXPECT_NEAR(SplineValue(350, curve, state), 0.2 - 1e4 / 16.0 * 2.25e-5, 1e-7);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SplineTest, ManyUnevenPointsMatchTheTextbookNaturalSpline) {
    const std::vector<double> x = {250, 280, 300, 350, 400, 500, 600, 700, 1060, 1530, 2500};
    const std::vector<double> y = {0.9, 0.6, 0.35, 0.12, 0.05, 0.01, 0.004, 0.002, 0.001, 0.003, 0.02};
    std::vector<TransmissionPoint> points;
    for (std::size_t i = 0; i < x.size(); ++i) points.push_back({float(x[i]), float(y[i])});
    const TransmissionCurve curve(points);
    SplineSetup(curve);
    const SplineState state = GetSplineState();
    const std::vector<double> expected = TextbookSecondDerivatives(x, y);
    ASSERT_EQ(state.SecondDerivatives.size(), x.size());
    double largest = 0.0;
    for (double m : expected) largest = std::max(largest, std::abs(m));
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The set-up works in single precision.
        EXPECT_NEAR(state.SecondDerivatives[i], expected[i], 1e-5 * largest) << i;
        EXPECT_NEAR(SplineValue(float(x[i]), curve, state), y[i], 1e-6) << i;
    }
    // Copies are independent of the current state.
    SplineSetup(TransmissionCurve({{300, 0.3f}, {400, 0.1f}, {500, 0.05f}}));
    EXPECT_EQ(state.PointCount, 11);
    EXPECT_EQ(GetSplineState().PointCount, 3);
}

// With fewer than three points, only Valid and PointCount change. The second derivatives left by
// the earlier set-up stay, evaluation gives 0, and no message is posted.
TEST_F(SplineTest, OneOrTwoPointsLeaveTheSplineInvalid) {
    SplineSetup(TransmissionCurve({{300, 0.3f}, {400, 0.1f}, {500, 0.05f}}));
    const std::vector<float> earlier = GetSplineState().SecondDerivatives;
    for (const TransmissionCurve& curve : {TransmissionCurve({{400, 0.1f}}),
                                           TransmissionCurve({{400, 0.1f}, {500, 0.2f}})}) {
        SplineSetup(curve);
        const SplineState state = GetSplineState();
        EXPECT_FALSE(state.Valid);
        EXPECT_EQ(state.PointCount, curve.Count());
        EXPECT_EQ(state.SecondDerivatives, earlier);
        EXPECT_EQ(SplineValue(400, curve, state), 0.0f);
        EXPECT_EQ(SplineValue(450, curve, state), 0.0f);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SplineTest, AZeroWidthIntervalGivesTheMessageAndZero) {
    const std::vector<float> y2(2, 0.0f);
    // SplineEvaluate takes the point count and derivatives directly. Both points at 400 leave a
    // zero-width interval, and a single point leaves none; either case posts the message and
    // returns 0.
    EXPECT_EQ(SplineEvaluate(450.0f, 2, TransmissionCurve({{400, 0.1f}, {400, 0.2f}}), y2), 0.0f);
    EXPECT_EQ(messages, std::vector<std::string>{"bad xval input to spline"});
    messages.clear();
    EXPECT_EQ(SplineEvaluate(450.0f, 1, TransmissionCurve({{400, 0.1f}}), y2), 0.0f);
    EXPECT_EQ(messages, std::vector<std::string>{"bad xval input to spline"});
}

TEST_F(SplineTest, DiagnosticListingsShowThePointsAndTwoNMinusOneSamples) {
    const TransmissionCurve curve({{300, 0.3f}, {400, 0.1f}, {500, 0.05f}, {600, 0.02f}});
    SplineSetup(curve);
    const SplineState state = GetSplineState();
    // The first listing uses a comma separator, giving "300,0". The user's locale is put back
    // before the ASSERT below, which could leave the test early.
    const NumberLocale userLocale = UserNumberLocale();
    UserNumberLocale() = NumberLocale::Separator(",");
    DumpSplineDiagnostics(state.PointCount, curve, state.SecondDerivatives);
    EXPECT_EQ(messages.at(0).substr(0, 14), "300,0\t0,30000\t");
    messages.clear();
    UserNumberLocale() = NumberLocale::Invariant();
    DumpSplineDiagnostics(state.PointCount, curve, state.SecondDerivatives);
    UserNumberLocale() = userLocale;
    ASSERT_EQ(messages.size(), 2u);
    // One line per point: the wavelength to one decimal, the coefficient to five, and the spline
    // value at that point, which equals the coefficient at a knot.
    EXPECT_EQ(Split(messages[0], "\r\n"),
              (std::vector<std::string>{"300.0\t0.30000\t0.30000", "400.0\t0.10000\t0.10000",
                                        "500.0\t0.05000\t0.05000", "600.0\t0.02000\t0.02000", ""}));
    // Second listing samples 2n - 1 = 7 wavelengths, stepping half an interval from 300 to 600,
    // with values to six decimals.
    const std::vector<std::string> sweep = Split(messages[1], "\r\n");
    ASSERT_EQ(sweep.size(), 8u);  // 7 lines and the empty part after the last CR LF
    EXPECT_EQ(sweep[0], "300.0\t0.300000");
    EXPECT_EQ(sweep[1].substr(0, 6), "350.0\t");
    EXPECT_EQ(sweep[6], "600.0\t0.020000");

    // A state over fewer than three points shows nothing.
    messages.clear();
    // Neither call prints: the first has one point, and the second claims four points with only
    // one second derivative.
    DumpSplineDiagnostics(1, TransmissionCurve({{400, 0.1f}}), {});
    DumpSplineDiagnostics(4, curve, {0.0f});
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace orv::test
