#include <gtest/gtest.h>

#include "platform/runtime/Strings.h"

using Parts = std::vector<std::string>;

TEST(Trim, BlanksOnly) {
    EXPECT_EQ(orv::Trim("  33/30 "), "33/30");
    EXPECT_EQ(orv::LTrim("  a b "), "a b ");
    EXPECT_EQ(orv::RTrim("  a b "), "  a b");
    EXPECT_EQ(orv::Trim("   "), "");
    EXPECT_EQ(orv::Trim("\ta\t"), "\ta\t");
}

TEST(Case, AsciiAndWesternLetters) {
    EXPECT_EQ(orv::UCase("n-bk7"), "N-BK7");
    EXPECT_EQ(orv::UCase("Schott äöüé ß ÷ ÿ"), "SCHOTT ÄÖÜÉ ß ÷ ÿ");
    EXPECT_EQ(orv::LCase("ÄÖÜÉ ABC × λ"), "äöüé abc × λ");
    EXPECT_EQ(orv::UCase("µm λ"), "µM λ");
}

TEST(Split, PartsBetweenDelimiters) {
    EXPECT_EQ(orv::Split("N-BK7|SCHOTT", "|"), (Parts{"N-BK7", "SCHOTT"}));
    EXPECT_EQ(orv::Split("a;b;", ";"), (Parts{"a", "b", ""}));
    EXPECT_EQ(orv::Split(";", ";"), (Parts{"", ""}));
    EXPECT_EQ(orv::Split("abc", "|"), (Parts{"abc"}));
    EXPECT_EQ(orv::Split("", "|"), Parts{});
    EXPECT_EQ(orv::Split("a b", ""), (Parts{"a b"}));
    EXPECT_EQ(orv::Split("a b  c"), (Parts{"a", "b", "", "c"}));
    EXPECT_EQ(orv::Split("1, 2", ", "), (Parts{"1", "2"}));
}
