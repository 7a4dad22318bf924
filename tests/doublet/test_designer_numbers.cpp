// The numbers typed into the doublet designer's K and V boxes: the number a text begins with, in
// the user's number style, never read with digit grouping, and refused when single precision
// cannot hold it.
#include <gtest/gtest.h>

#include <optional>

#include "doublet/DesignerNumbers.h"

namespace orv {
namespace {

TEST(DesignerNumbers, ATextIsReadByItsLeadingNumber) {
    const NumberLocale point = NumberLocale::Invariant();
    const NumberLocale comma = NumberLocale::Separator(",");
    struct Case {
        const char* text;
        const NumberLocale* locale;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"2", &point, 2.0f},
        {" -2.5 dioptres", &point, -2.5f},
        {"1.5e2", &point, 150.0f},
        {"3e", &point, 3.0f},        // an exponent without digits is no exponent
        {"1,5", &point, 1.0f},       // no digit grouping: never 15
        {"1,5", &comma, 1.5f},
        {"1.5", &comma, 1.0f},
        {"", &point, std::nullopt},
        {"abc", &point, std::nullopt},
        {"-", &point, std::nullopt},
        {".", &point, std::nullopt},
        {"1e39", &point, std::nullopt},    // beyond single precision
        {"-1e400", &point, std::nullopt},  // beyond double precision
        {"1e-50", &point, std::nullopt},   // not 0, but single precision would make it 0
        {"0", &point, 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(LeadingSingle(c.text, *c.locale), c.value) << '"' << c.text << '"';
}

TEST(DesignerNumbers, ASingleShowsSevenSignificantDigitsInTheUsersStyle) {
    EXPECT_EQ(SingleText(1.5168f, NumberLocale::Invariant()), "1.5168");
    EXPECT_EQ(SingleText(64.17f, NumberLocale::Separator(",")), "64,17");
    EXPECT_EQ(SingleText(0.0f, NumberLocale::Invariant()), "0");
}

}  // namespace
}  // namespace orv
