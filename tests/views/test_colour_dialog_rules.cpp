// The colour-scheme dialogs' rules without their windows: statistics, limit rules, typed limits,
// thickness and the parameter options a quantity enables.
#include <gtest/gtest.h>

#include <vector>

#include "ViewsFixture.h"
#include "platform/runtime/NumberLocale.h"
#include "views/style/ColourDialogRules.h"

namespace orv::test {
namespace {

// The fixture switches the user number locale to invariant for every test, so texts such as "2.5"
// use a point; m_locale is set when the fixture is constructed, before SetUp runs, so it holds the
// earlier locale and TearDown puts it back.
class ColourDialogRulesTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        UserNumberLocale() = NumberLocale::Invariant();
    }
    void TearDown() override {
        UserNumberLocale() = m_locale;
        ViewsTest::TearDown();
    }
    NumberLocale m_locale = UserNumberLocale();
};

TEST_F(ColourDialogRulesTest, StatisticsOfNoOneAndSeveralValues) {
    // No values give zero minimum, maximum, mean and deviation, and both texts show them as "0.0".
    const RangeStatistics none = StatisticsOf({});
    EXPECT_EQ(RangeMinMaxText(none), "Min: 0.0  -  Max: 0.0");
    EXPECT_EQ(RangeMeanText(none), "Mean: 0.0 \u00B10.0");

    const std::vector<float> one{0.28f};
    const RangeStatistics single = StatisticsOf(one);
    EXPECT_FLOAT_EQ(single.Mean, 0.28f);
    EXPECT_EQ(single.StdDev, 0.0f);
    // With one value the deviation is zero, so each of rules 0 to 3 sets both limits to that
    // value, whatever multiple of the deviation a rule adds.
    for (int rule = 0; rule < 4; ++rule) {
        ParamColourRange r;
        ApplyLimitRule(r, rule, single);
        EXPECT_FLOAT_EQ(r.LowerLimit, 0.28f) << rule;
        EXPECT_FLOAT_EQ(r.UpperLimit, 0.28f) << rule;
    }

    // 1, 2, 3, 4: mean 2.5, sample deviation sqrt(5/3) = 1.2909944.
    const std::vector<float> four{3, 1, 4, 2};
    const RangeStatistics s = StatisticsOf(four);
    EXPECT_FLOAT_EQ(s.Minimum, 1);
    EXPECT_FLOAT_EQ(s.Maximum, 4);
    EXPECT_FLOAT_EQ(s.Mean, 2.5f);
    EXPECT_NEAR(s.StdDev, 1.2909944f, 1e-6);
    EXPECT_EQ(RangeMeanText(s), "Mean: 2.5 \u00B11.291");
    ParamColourRange r;
    // Rule 2 is mean ± 2 SD: 2.5 ± 2.582 gives limits of about -0.082 and 5.082. Rule 0 then goes
    // back to the minimum and maximum.
    ApplyLimitRule(r, 2, s);
    EXPECT_NEAR(r.LowerLimit, 2.5f - 2 * 1.2909944f, 1e-5);
    EXPECT_NEAR(r.UpperLimit, 2.5f + 2 * 1.2909944f, 1e-5);
    ApplyLimitRule(r, 0, s);
    EXPECT_FLOAT_EQ(r.LowerLimit, 1);
    EXPECT_FLOAT_EQ(r.UpperLimit, 4);
}

TEST_F(ColourDialogRulesTest, TypedLimitsKeepLowerBelowUpper) {
    ParamColourRange r;
    r.LowerLimit = 1;
    r.UpperLimit = 2;
    // Index 1 is the upper limit and index 0 the lower. A value that is not strictly beyond the
    // other limit is refused, and the range is left as it was.
    EXPECT_FALSE(SetTypedLimit(r, 1, 0.5f));
    EXPECT_FALSE(SetTypedLimit(r, 1, 1.0f)) << "equal to the other limit";
    EXPECT_FALSE(SetTypedLimit(r, 0, 2.0f));
    EXPECT_FLOAT_EQ(r.LowerLimit, 1);
    EXPECT_FLOAT_EQ(r.UpperLimit, 2);
    EXPECT_TRUE(SetTypedLimit(r, 0, 1.5f));
    EXPECT_TRUE(SetTypedLimit(r, 1, 3.0f));
    EXPECT_FLOAT_EQ(r.LowerLimit, 1.5f);
    EXPECT_FLOAT_EQ(r.UpperLimit, 3.0f);
}

TEST_F(ColourDialogRulesTest, ThicknessUpToAThousandMillimetres) {
    EXPECT_TRUE(IsAllowedThickness(1000.0f));
    EXPECT_TRUE(IsAllowedThickness(25.0f));
    EXPECT_FALSE(IsAllowedThickness(1000.001f));
    EXPECT_FALSE(IsAllowedThickness(0.0f));
    EXPECT_FALSE(IsAllowedThickness(-1.0f));
}

TEST_F(ColourDialogRulesTest, OptionsEnabledByQuantity) {
    // Only quantities 10 and 11 enable the wavelength and thickness controls, and only 5 to 8
    // enable the relative option.
    for (int q = 0; q <= 20; ++q) {
        SCOPED_TRACE(q);
        const ParamOptionControls c = ParamOptionsFor(q);
        EXPECT_EQ(c.waveAndThickness, q == 10 || q == 11);
        EXPECT_EQ(c.relative, q >= 5 && q <= 8);
    }
}

}  // namespace
}  // namespace orv::test
