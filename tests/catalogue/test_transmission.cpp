/*
 * Checks how a glass's absorption data becomes a transmission curve and what is read from it.
 * Absorption columns are filtered into a curve or read raw. Curve positions are checked, and
 * internal transmittance is interpolated between points. Short-wave limits come from the colour
 * code or from the first absorption value present. The fixture's `messages` collects the reported
 * texts, and a `ReportOncePerGlass` scope limits them to one per curve.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <optional>
#include <string>
#include <vector>
#include "catalogue/Transmission.h"
#include "tests/catalogue/CatalogueFixture.h"

namespace orv::test {
namespace {

using TransmissionTest = CatalogueTest;

// Each pair becomes a column named "T" plus the wavelength, so {300, 0.5} gives column "T300"
// holding 0.5; std::nullopt gives a column with no value, read as a Null field.
std::vector<AbsorptionColumn> Columns(const std::vector<std::pair<int, std::optional<double>>>& values) {
    std::vector<AbsorptionColumn> columns;
    for (const auto& [nm, value] : values) columns.push_back({"T" + std::to_string(nm), value});
    return columns;
}

std::vector<TransmissionPoint> Points(const TransmissionCurve& curve) { return curve.Points(); }

// Points shows an empty curve as the single point {0, 0}, so a row that leaves nothing compares
// equal to {{0, 0}}.
TEST_F(TransmissionTest, FilteringKeepsOnlyTrailingZerosAndValuesUpToOne) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::optional<double>>> row;
        std::vector<TransmissionPoint> filtered;
        std::vector<TransmissionPoint> raw;
    };
    // Filtered keeps values up to 1 and drops zeros that come before the last non-zero value. Raw
    // keeps every present value. Both skip Null, e.g. 300 in the fourth case appears in neither.
    const std::vector<Case> cases = {
        {"inner zero goes, trailing zeros stay",
         {{300, 0.5}, {350, 0.0}, {400, 0.2}, {500, 0.0}, {600, 0.0}},
         {{300, 0.5f}, {400, 0.2f}, {500, 0.0f}, {600, 0.0f}},
         {{300, 0.5f}, {350, 0.0f}, {400, 0.2f}, {500, 0.0f}, {600, 0.0f}}},
        {"all zeros stay", {{300, 0.0}, {350, 0.0}, {400, 0.0}},
         {{300, 0.0f}, {350, 0.0f}, {400, 0.0f}},
         {{300, 0.0f}, {350, 0.0f}, {400, 0.0f}}},
        {"all Null is the empty curve", {{250, std::nullopt}, {2500, std::nullopt}}, {{0, 0}}, {{0, 0}}},
        {"1 passes, 1.01 is dropped, negatives pass",
         {{250, 1.01}, {280, 1.0}, {300, std::nullopt}, {1060, -0.25}, {2500, 0.0}},
         {{280, 1.0f}, {1060, -0.25f}, {2500, 0.0f}},
         {{250, 1.01f}, {280, 1.0f}, {1060, -0.25f}, {2500, 0.0f}}},
        {"only a dropped value is the empty curve", {{250, 3.0}}, {{0, 0}}, {{250, 3.0f}}},
        {"leading zeros before the last non-zero go", {{250, 0.0}, {280, 0.0}, {300, 0.1}},
         {{300, 0.1f}},
         {{250, 0.0f}, {280, 0.0f}, {300, 0.1f}}},
    };
    // Both readings are taken from the same columns, so each case also shows what filtering
    // removes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<AbsorptionColumn> columns = Columns(c.row);
        EXPECT_EQ(Points(FilteredTransmissionCurve(columns)), c.filtered);
        EXPECT_EQ(Points(RawTransmissionCurve(columns)), c.raw);
    }
}

// Index 0 and Count() + 1 both raise SubscriptOutOfRange. ErrorNumberOf catches the error and
// gives its number.
TEST_F(TransmissionTest, CurvePositionsRunFromOne) {
    const TransmissionCurve curve({{300, 0.1f}, {400, 0.2f}});
    EXPECT_EQ(curve.Count(), 2);
    EXPECT_EQ(curve[1].Wavelength, 300.0f);
    EXPECT_EQ(curve[2].Coefficient, 0.2f);
    EXPECT_EQ(ErrorNumberOf([&] { (void)curve[0]; }), err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { (void)curve[3]; }), err::SubscriptOutOfRange);
    EXPECT_EQ(TransmissionCurve().Points(), (std::vector<TransmissionPoint>{{0, 0}}));
}

// Transmittance is 100·exp(-mm·coefficient) in percent. At 700 nm the coefficient is 0, so the
// result is exactly 100.
TEST_F(TransmissionTest, InterpolationIsOnTransmittanceNotOnTheCoefficient) {
    const TransmissionCurve curve({{300, 0.9f}, {400, 0.1f}, {500, 0.02f}, {700, 0.0f}});
    const float mm = 10.0f;
    // At a point's own wavelength: that point's transmittance.
    EXPECT_NEAR(InternalTransmittance(400.0f, mm, curve), 100.0 * std::exp(-10.0 * 0.1f), 1e-4);
    EXPECT_NEAR(InternalTransmittance(700.0f, mm, curve), 100.0, 1e-4);
    // Halfway: the mean of the two transmittances, well away from that of the mean coefficient.
    const double mean = 50.0 * (std::exp(-10.0 * 0.9f) + std::exp(-10.0 * 0.1f));
    // Mean of 100e^-9 and 100e^-1 is about 18.4. The mean coefficient 0.5 would give 100e^-5,
    // about 0.67, so the next check proves which quantity is interpolated.
    EXPECT_NEAR(InternalTransmittance(350.0f, mm, curve), mean, 1e-4);
    EXPECT_GT(std::abs(mean - 100.0 * std::exp(-10.0 * 0.5)), 5.0);
    // Beyond the last point the last pair's line continues above 100.
    const double slope = (100.0 - 100.0 * std::exp(-10.0 * 0.02f)) / 200.0;
    EXPECT_NEAR(InternalTransmittance(800.0f, mm, curve), 100.0 + 100.0 * slope, 1e-3);
    EXPECT_TRUE(messages.empty());
}

// Duplicate wavelengths, a single point and the empty curve all lack an interval. Each returns 0
// and posts one message.
TEST_F(TransmissionTest, ACurveWithoutTwoDistinctWavelengthsGivesTheMessageAndZero) {
    const std::vector<TransmissionCurve> curves = {TransmissionCurve({{400, 0.1f}, {400, 0.2f}}),
                                                   TransmissionCurve({{400, 0.1f}}), TransmissionCurve()};
    for (const TransmissionCurve& curve : curves) {
        messages.clear();
        EXPECT_EQ(InternalTransmittance(450.0f, 10.0f, curve), 0.0f);
        EXPECT_EQ(messages, std::vector<std::string>{"bad xval input to linear interpolator"});
    }
    // Once per curve within one operation.
    messages.clear();
    {
        // Inside the scope, five calls on the same bad curve post the message only once.
        ReportOncePerGlass scope;
        for (int k = 0; k < 5; ++k) InternalTransmittance(300.0f + k, 10.0f, curves[0]);
    }
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(TransmissionTest, FirstAndLastWavelengthOfTheCurrentCurve) {
    // A fresh fixture has no current curve, so both ends read 0.
    EXPECT_EQ(FirstTransmissionWavelength(), 0.0f);
    EXPECT_EQ(LastTransmissionWavelength(), 0.0f);
    TheCatalogueState().currentTransmission = TransmissionCurve({{310, 0.1f}, {400, 0.0f}, {1530, 0.0f}});
    // The ends are the first and last points of state.currentTransmission, whatever their
    // coefficients, so 1530 counts even with coefficient 0.
    EXPECT_EQ(FirstTransmissionWavelength(), 310.0f);
    EXPECT_EQ(LastTransmissionWavelength(), 1530.0f);
}

// UvLimit trims spaces from glass.CC in place and reads the ending after "/" as tens of nm, so
// "33/30" gives 300. A tab is not trimmed, and "33/30\t" gives 0. An empty code gives 280.
TEST_F(TransmissionTest, ShortWaveLimitsFromTheColourCode) {
    struct Case {
        std::string cc;
        float uv;       // UvLimit, of the trimmed code
        std::string trimmed;
    };
    const std::vector<Case> cases = {
        {"  33/30 ", 300.0f, "33/30"}, {"", 280.0f, ""}, {"   ", 280.0f, ""},
        {"33/5", 0.0f, "33/5"},        {"5", 50.0f, "5"}, {"40/35", 350.0f, "40/35"},
        // Endings other than two digits read as a number is read from text.
        {"33/07", 70.0f, "33/07"},     {"33/ 7", 70.0f, "33/ 7"}, {"40/3.", 30.0f, "40/3."},
        {"12/x9", 0.0f, "12/x9"},      {"33/30\t", 0.0f, "33/30\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.cc + "'");
        GlassRecord glass;
        glass.CC = c.cc;
        EXPECT_EQ(UvLimit(glass), c.uv);
        EXPECT_EQ(glass.CC, c.trimmed);
    }
    // The current row's code: no code, Null or blank, gives 280; blanks around it do not count.
    EXPECT_EQ(CurrentRowUvLimitOf(std::nullopt), 280.0f);
    EXPECT_EQ(CurrentRowUvLimitOf(std::string()), 280.0f);
    EXPECT_EQ(CurrentRowUvLimitOf(std::string("  ")), 280.0f);
    EXPECT_EQ(CurrentRowUvLimitOf(std::string("33/30")), 300.0f);
    EXPECT_EQ(CurrentRowUvLimitOf(std::string("  33/30 ")), 300.0f);
    EXPECT_EQ(CurrentRowUvLimitOf(std::string("33/5")), 0.0f);

    // UpdateOtherGlassUvLimit trims state.otherGlass.CC and stores the limit that
    // GetOtherGlassUvLimit then returns.
    CatalogueState& state = TheCatalogueState();
    state.otherGlass.CC = " 33/30";
    UpdateOtherGlassUvLimit();
    EXPECT_EQ(GetOtherGlassUvLimit(), 300.0f);
    EXPECT_EQ(state.otherGlass.CC, "33/30");
}

TEST_F(TransmissionTest, FinderLimitFallsBackOnTheFirstAbsorptionValue) {
    // T[1..12] hold 0.01 from firstPresent on and -1 before it. In this lambda -1 marks a missing
    // value, and firstPresent 0 leaves all twelve missing.
    auto glassWith = [](const std::string& cc, int firstPresent) {
        GlassRecord glass;
        glass.CC = cc;
        for (int i = 1; i <= 12; ++i) glass.T[i] = (firstPresent > 0 && i >= firstPresent) ? 0.01f : -1.0f;
        return glass;
    };
    EXPECT_EQ(FinderUvLimit(glassWith("33/30", 1)), 300.0f);
    // The code's 90 nm is rejected, so the limit falls back to T[1], whose wavelength is 250.
    EXPECT_EQ(FinderUvLimit(glassWith("30/09", 1)), 250.0f);  // 90 nm is below 100
    EXPECT_EQ(FinderUvLimit(glassWith("33/30 ", 3)), 300.0f);  // six characters: not a code
    EXPECT_EQ(FinderUvLimit(glassWith("", 5)), 400.0f);
    EXPECT_EQ(FinderUvLimit(glassWith("", 12)), 1530.0f);
    EXPECT_EQ(FinderUvLimit(glassWith("", 0)), 0.0f);
    GlassRecord zero = glassWith("", 0);
    // A coefficient of 0 counts as present, so T[7] gives its wavelength, 600.
    zero.T[7] = 0.0f;  // a coefficient of 0 is present
    EXPECT_EQ(FinderUvLimit(zero), 600.0f);
}

// Indexes 1 to 12 map to "T" plus the wavelength, from T250 to T1530. Indexes outside that range
// give the empty text.
TEST_F(TransmissionTest, AbsorptionColumnNames) {
    EXPECT_EQ(AbsorptionColumnName(1), "T250");
    EXPECT_EQ(AbsorptionColumnName(5), "T400");
    EXPECT_EQ(AbsorptionColumnName(12), "T1530");
    EXPECT_EQ(AbsorptionColumnName(0), "");
    EXPECT_EQ(AbsorptionColumnName(13), "");
}

}  // namespace
}  // namespace orv::test
