// The numbers typed into the doublet designer's K and V boxes: the number a text begins with, in
// the user's number style, never read with digit grouping, and refused as out of range beyond
// the boxes' range.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "doublet/DesignerNumbers.h"

namespace orv {
namespace {

TEST(DesignerNumbers, ATextIsReadByItsLeadingNumberWithinTheBoxesRange) {
    const NumberLocale point = NumberLocale::Invariant();
    const NumberLocale comma = NumberLocale::Separator(",");
    const std::string manyDigits(20000, '7');
    struct Case {
        std::string text;
        const NumberLocale* locale;
        std::optional<float> value;
        bool outOfRange;
    };
    const Case cases[] = {
        {"2", &point, 2.0f, false},
        {" -2.5 dioptres", &point, -2.5f, false},
        {"1.5e2", &point, 150.0f, false},
        {"3e", &point, 3.0f, false},   // an exponent without digits is no exponent
        {"1,5", &point, 1.0f, false},  // no digit grouping: never 15
        {"1,5", &comma, 1.5f, false},
        {"1.5", &comma, 1.0f, false},
        {"", &point, std::nullopt, false},
        {"abc", &point, std::nullopt, false},
        {"-", &point, std::nullopt, false},
        {".", &point, std::nullopt, false},
        {"0", &point, 0.0f, false},
        {"0.000e-99", &point, 0.0f, false},
        {"1e38", &point, 1e38f, false},  // the range's ends
        {"-1e-37", &point, -1e-37f, false},
        {"1e39", &point, std::nullopt, true},  // beyond the range, single precision holds it
        {"1e308", &point, std::nullopt, true},
        {"-1e400", &point, std::nullopt, true},  // beyond double precision
        {manyDigits, &point, std::nullopt, true},
        {"5e-38", &point, std::nullopt, true},
        {"1e-50", &point, std::nullopt, true},  // not 0, but single precision would make it 0
    };
    for (const Case& c : cases) {
        const DesignerNumber read = ReadDesignerNumber(c.text, *c.locale);
        EXPECT_EQ(read.value, c.value) << '"' << c.text.substr(0, 20) << '"';
        EXPECT_EQ(read.outOfRange, c.outOfRange) << '"' << c.text.substr(0, 20) << '"';
    }
}

TEST(DesignerNumbers, ASingleShowsSevenSignificantDigitsInTheUsersStyle) {
    EXPECT_EQ(SingleText(1.5168f, NumberLocale::Invariant()), "1.5168");
    EXPECT_EQ(SingleText(64.17f, NumberLocale::Separator(",")), "64,17");
    EXPECT_EQ(SingleText(0.0f, NumberLocale::Invariant()), "0");
}

}  // namespace
}  // namespace orv
