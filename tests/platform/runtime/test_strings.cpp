/*
 * Checks the string helpers. Trim and its one-sided forms strip spaces only; UCase and LCase map
 * every letter by the Unicode tables and leave bytes that are not UTF-8 alone. EqualsNoCase,
 * CompareNoCase and HashNoCase must agree case by case, with equal texts hashing alike. Split cuts
 * a text at a delimiter.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Strings.h"

using Parts = std::vector<std::string>;

TEST(Trim, BlanksOnly) {
    EXPECT_EQ(orv::Trim("  33/30 "), "33/30");
    EXPECT_EQ(orv::LTrim("  a b "), "a b ");
    EXPECT_EQ(orv::RTrim("  a b "), "  a b");
    EXPECT_EQ(orv::Trim("   "), "");
    // A tab is no blank here and stays.
    EXPECT_EQ(orv::Trim("\ta\t"), "\ta\t");
}

TEST(Case, EveryLetterByTheUnicodeTables) {
    EXPECT_EQ(orv::UCase("n-bk7"), "N-BK7");
    // ß stays, having no single-letter upper case in the simple mapping; ÷ and × are not letters.
    EXPECT_EQ(orv::UCase("Schott äöüé ß ÷ ÿ"), "SCHOTT ÄÖÜÉ ß ÷ Ÿ");
    EXPECT_EQ(orv::LCase("ÄÖÜÉ ABC × Λ"), "äöüé abc × λ");
    EXPECT_EQ(orv::UCase("стекло λ ő ł"), "СТЕКЛО Λ Ő Ł");
    EXPECT_EQ(orv::LCase("ŁÓDŹ"), "łódź");
    // Bytes that are no UTF-8 stay as they are.
    EXPECT_EQ(orv::UCase("a\xff\xc3" "b"), "A\xff\xc3" "B");
}

TEST(Case, ComparisonsWithoutRegardToCase) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"n-bk7", "N-BK7", true},       {"Glasä", "GLASÄ", true},    {"łódź", "ŁÓDŹ", true},
        {"стекло", "СТЕКЛО", true},     {"σοφός", "ΣΟΦΌΣ", true},    {"ẞ", "ß", true},
        {"Glasä", "Glasa", false},      {"abc", "abcd", false},      {"", "", true},
        {"GLAS\xff", "glas\xff", true}, {"GLAS\xff", "glas\xfe", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::EqualsNoCase(c.a, c.b), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(orv::CompareNoCase(c.a, c.b) == 0, c.equal) << c.a << " " << c.b;
        if (c.equal) {
            EXPECT_EQ(orv::HashNoCase(c.a), orv::HashNoCase(c.b)) << c.a;
        }
        // What the program compares is usually one side upper-cased by UCase.
        EXPECT_EQ(orv::EqualsNoCase(orv::UCase(c.a), c.b), c.equal) << c.a << " " << c.b;
    }
    EXPECT_LT(orv::CompareNoCase("apple", "BANANA"), 0);
    // After folding, order is by code point, so Ä sorts after z.
    EXPECT_GT(orv::CompareNoCase("Ärger", "zebra"), 0);  // by code point, as before
    EXPECT_LT(orv::CompareNoCase("abc", "ABCD"), 0);
}

TEST(Split, PartsBetweenDelimiters) {
    EXPECT_EQ(orv::Split("N-BK7|SCHOTT", "|"), (Parts{"N-BK7", "SCHOTT"}));
    EXPECT_EQ(orv::Split("a;b;", ";"), (Parts{"a", "b", ""}));
    EXPECT_EQ(orv::Split(";", ";"), (Parts{"", ""}));
    EXPECT_EQ(orv::Split("abc", "|"), (Parts{"abc"}));
    // An empty text gives no parts, while ";" gives two empty ones. An empty delimiter returns the
    // whole text, and the default delimiter is one space, so two spaces give an empty part.
    EXPECT_EQ(orv::Split("", "|"), Parts{});
    EXPECT_EQ(orv::Split("a b", ""), (Parts{"a b"}));
    EXPECT_EQ(orv::Split("a b  c"), (Parts{"a", "b", "", "c"}));
    EXPECT_EQ(orv::Split("1, 2", ", "), (Parts{"1", "2"}));
}
