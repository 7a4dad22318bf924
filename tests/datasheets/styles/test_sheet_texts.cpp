// The texts the style pages derive: the glass family of a name, and the scientific form of the
// three styles' coefficient patterns.
#include <gtest/gtest.h>

#include <string>

#include "datasheets/styles/SheetTexts.h"
#include "platform/db/FieldValue.h"

namespace orv::test {
namespace {

// "N-KZFS2", "N-KZFS4" and "N-KZFS11" give three different families. "XYZ" and "xy-z" come back
// whole in capitals, and an empty name gives an empty family.
TEST(GlassFamily, PrefixDroppedThenFourThreeTwoOneCharactersInCapitals) {
    const struct {
        const char* name;
        const char* family;
    } cases[] = {
        {"N-KZFS2", "BALF"}, {"N-KZFS4", "BAF"}, {"N-KZFS11", "BASF"}, {"N-BK7", "BK"},   {"N-ZK7", "K"},
        {"P-LASF47", "LASF"}, {"LLF1", "LLF"},  {"F2", "F"},          {"n-sk16", "SK"}, {"XYZ", "XYZ"},
        {"N-BAF10", "BAF"},  {"SF6", "SF"},     {"K", "K"},           {"", ""},         {"xy-z", "XY-Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(GlassFamily(c.name), c.family) << c.name;
}

TEST(ScientificForm, MantissaAndRaisedPowerInEachStylesPattern) {
    // The en dash stands for the minus of a power in every pattern, but only the SCHOTT patterns
    // also use it for a negative mantissa. The Ohara and generic patterns use "-".
    const std::string dash = "\u2013";
    const struct {
        std::string_view pattern;
        double value;
        std::string mantissa;
        std::string power;
    } cases[] = {
        {kSchottCoefficientPattern, 103.56, "+1.0356000", "+2"},
        {kSchottCoefficientPattern, 0.006, "+6.0000000", dash + "3"},
        {kSchottCoefficientPattern, -0.5, dash + "5.0000000", dash + "1"},
        {kSchottCoefficientPattern, 0.0, "+0.0000000", "+0"},
        {kSchottCoefficientPattern, 1.5e-12, "+1.5000000", dash + "12"},
        {kSchottDnDtPattern, -2.5e-6, dash + "2.50", dash + "6"},
        {kOharaCoefficientPattern, 103.56, "1.03560000", "+2"},
        {kOharaCoefficientPattern, 0.006, "6.00000000", dash + "3"},
        {kOharaCoefficientPattern, -0.5, "-5.00000000", dash + "1"},
        {kOharaCoefficientPattern, 0.0, "0.00000000", "+0"},
        {kOharaCoefficientPattern, 1.5e-12, "1.50000000", dash + "12"},
        {kGenericCoefficientPattern, 103.56, "1.0356000", "+2"},
        {kGenericCoefficientPattern, 0.006, "6.0000000", dash + "3"},
        {kGenericCoefficientPattern, -0.5, "-5.0000000", dash + "1"},
        {kGenericCoefficientPattern, 0.0, "0.0000000", "+0"},
        {kGenericCoefficientPattern, 1.5e-12, "1.5000000", dash + "12"},
    };
    // With the invariant locale, the SCHOTT coefficient mantissa keeps a sign and seven decimals,
    // Ohara eight decimals and generic seven. Zero gives power "+0", and 1.5e-12 gives a two-digit
    // power with no padding.
    for (const auto& c : cases) {
        const ScientificText s = ScientificForm(c.value, c.pattern, NumberLocale::Invariant());
        EXPECT_EQ(s.mantissa, c.mantissa) << c.pattern << " " << c.value;
        EXPECT_EQ(s.power, c.power) << c.pattern << " " << c.value;
    }
    // The mantissa takes the regional decimal separator; the power has none.
    const ScientificText comma = ScientificForm(0.006, kSchottCoefficientPattern, NumberLocale::Separator(","));
    // Only the separator changes; the sign and the seven decimals match the invariant case.
    EXPECT_EQ(comma.mantissa, "+6,0000000");
}

TEST(FieldTexts, NullZeroTextAndSingleColumns) {
    const NumberLocale loc = NumberLocale::Invariant();
    // Null prints empty under any pattern, and a plain zero prints "0". The UnlessZero forms blank
    // a zero as well.
    EXPECT_EQ(PatternText(FieldValue::Null(), "0.0", loc), "");
    EXPECT_EQ(PatternText(FieldValue(0.0), "0", loc), "0");
    EXPECT_EQ(PatternTextUnlessZero(FieldValue(0.0), "0", loc), "");
    EXPECT_EQ(PatternTextUnlessZero(FieldValue::Null(), "0", loc), "");
    EXPECT_EQ(PatternTextUnlessZero(FieldValue(8.1), "0.0", loc), "8.1");
    // Texts that read as numbers take the pattern; other texts stand as they are.
    EXPECT_EQ(PatternText(FieldValue("52.3"), "0", loc), "52");
    EXPECT_EQ(PatternText(FieldValue("A1"), "0", loc), "A1");
    // A single column's 2.675 rounds as the single it is.
    EXPECT_EQ(PatternText(FieldValue(static_cast<double>(2.675f)), "0.00", loc), "2.68");
    EXPECT_EQ(PatternText(FieldValue(static_cast<double>(2.675f)), "0.00", NumberLocale::Separator(",")), "2,68");
    // 7.1f scaled by 10 with pattern "0" gives "71". The UnlessZero form blanks a zero, while
    // ScaledText prints it as "0".
    EXPECT_EQ(ScaledTextUnlessZero(FieldValue(static_cast<double>(7.1f)), 10.0, "0", loc), "71");
    EXPECT_EQ(ScaledTextUnlessZero(FieldValue(0.0), 10.0, "0", loc), "");
    EXPECT_EQ(ScaledText(FieldValue(0.0), 100.0, "0", loc), "0");
    // PlainText gives the single's short form "1.2", not the double's longer digits, and trims
    // spaces from text.
    EXPECT_EQ(PlainText(FieldValue(static_cast<double>(1.2f)), loc), "1.2");
    EXPECT_EQ(PlainText(FieldValue(" 2.3 "), loc), "2.3");
    EXPECT_EQ(PlainText(FieldValue::Null(), loc), "");
}

}  // namespace
}  // namespace orv::test
