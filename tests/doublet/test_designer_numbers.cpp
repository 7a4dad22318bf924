// The numbers the doublet designer shows in its labels and boxes. (What its K and V boxes take is
// the doublet power's rule, tested with it in tests/catalogue.)
#include <gtest/gtest.h>

#include "doublet/DesignerNumbers.h"

namespace orv {
namespace {

TEST(DesignerNumbers, ASingleShowsSevenSignificantDigitsInTheUsersStyle) {
    EXPECT_EQ(SingleText(1.5168f, NumberLocale::Invariant()), "1.5168");
    EXPECT_EQ(SingleText(64.17f, NumberLocale::Separator(",")), "64,17");
    EXPECT_EQ(SingleText(0.0f, NumberLocale::Invariant()), "0");
}

}  // namespace
}  // namespace orv
