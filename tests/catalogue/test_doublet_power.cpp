// The one rule of a typed doublet power, which the main window's power box, the designer's K and V
// boxes and the plots' power prompt share: how a text reads, the range and its message, and the
// text a power is shown with.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/DoubletPower.h"

namespace orv {
namespace {

class DoubletPowerTest : public ::testing::Test {
protected:
    void TearDown() override { UserNumberLocale() = NumberLocale::Invariant(); }
};

TEST_F(DoubletPowerTest, ATextReadsAsItsLeadingNumberWithinTheRange) {
    const NumberLocale point = NumberLocale::Invariant();
    const NumberLocale comma = NumberLocale::Separator(",");
    const NumberLocale commaAndPoint = comma.AlsoPoint();
    const std::string manyDigits(20000, '7');
    using K = DoubletEntry;
    struct Case {
        std::string text;
        const NumberLocale* locale;
        DoubletEntry::Kind kind;
        float value;
        bool whole;
    };
    const Case cases[] = {
        {"2", &point, K::Number, 2.0f, true},
        {" -1.5 ", &point, K::Number, -1.5f, true},
        {" -2.5 dioptres", &point, K::Number, -2.5f, false},
        {"1.5e2", &point, K::Number, 150.0f, true},
        {"3e", &point, K::Number, 3.0f, false},    // an exponent without digits is no exponent
        {"1,5", &point, K::Number, 1.0f, false},   // no digit grouping: never 15
        {"0,5", &comma, K::Number, 0.5f, true},
        {"1.5", &comma, K::Number, 1.0f, false},   // the point is not this locale's separator ...
        {"2.5", &commaAndPoint, K::Number, 2.5f, true},  // ... unless it is read as well
        {"2,5", &commaAndPoint, K::Number, 2.5f, true},
        {"", &point, K::Blank, 0.0f, false},
        {"  ", &comma, K::Blank, 0.0f, false},
        {"abc", &point, K::NoNumber, 0.0f, false},
        {"-", &point, K::NoNumber, 0.0f, false},
        {".", &point, K::NoNumber, 0.0f, false},
        {"0", &point, K::Number, 0.0f, true},
        {"0.000e-99", &point, K::Number, 0.0f, true},
        {"0abc", &point, K::Number, 0.0f, false},
        // The range's ends, and just beyond them.
        {"1e6", &point, K::Number, 1e6f, true},
        {"-1000000", &point, K::Number, -1e6f, true},
        {"0.001", &point, K::Number, 0.001f, true},
        {"-1e-3", &point, K::Number, -0.001f, true},
        {"1000000.5", &point, K::OutOfRange, 0.0f, true},
        {"0.00099", &point, K::OutOfRange, 0.0f, true},
        // Far beyond: what a single holds, what it does not, what even a double does not, and a
        // size a single would take as 0.
        {"1e38", &point, K::OutOfRange, 0.0f, true},
        {"-1e-37", &point, K::OutOfRange, 0.0f, true},
        {"1e-38", &point, K::OutOfRange, 0.0f, true},
        {"1e308", &point, K::OutOfRange, 0.0f, true},
        {"-1e400", &point, K::OutOfRange, 0.0f, true},
        {manyDigits, &point, K::OutOfRange, 0.0f, true},
        {"1e-50", &point, K::OutOfRange, 0.0f, true},
        {"1e40x", &point, K::OutOfRange, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.text.substr(0, 20) + '"');
        const DoubletEntry e = ReadDoubletEntry(c.text, *c.locale);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.value, c.value);
        if (c.kind == K::Number || c.kind == K::OutOfRange) {
            EXPECT_EQ(e.whole, c.whole);
        }
    }
    // Without a locale: the user's, also reading the point.
    UserNumberLocale() = comma;
    EXPECT_EQ(ReadDoubletEntry("0,25").value, 0.25f);
    EXPECT_EQ(ReadDoubletEntry("0.25").value, 0.25f);
}

TEST_F(DoubletPowerTest, ATypedTextIsTakenWholeOrCleanedButNeverAsAnotherNumber) {
    using K = DoubletEntry;
    struct Case {
        const char* text;
        bool comma;  // the user's decimal separator is ","
        DoubletEntry::Kind kind;
        float value;
        const char* taken;  // the text taken, of a Number
    };
    const Case cases[] = {
        {"2.5", false, K::Number, 2.5f, "2.5"},  // a whole number is taken as it stands
        {" -3 ", false, K::Number, -3.0f, " -3 "},
        {"2.5", true, K::Number, 2.5f, "2.5"},  // "." is read in a "," style too
        {"0", false, K::Number, 0.0f, "0"},
        {"", false, K::Blank, 0.0f, ""},
        {"  ", false, K::Blank, 0.0f, ""},
        {"1e7", false, K::OutOfRange, 0.0f, ""},    // refused as typed ...
        {"1e40x", false, K::OutOfRange, 0.0f, ""},  // ... before cleaning could make 140 of it
        {"1e400x", false, K::OutOfRange, 0.0f, ""},
        {"12abc", false, K::Number, 12.0f, "12"},   // cleaned to the number it begins with
        {"0abc", false, K::Number, 0.0f, "0"},
        {"K=4", false, K::Number, 4.0f, "4"},       // or to the number of a text that begins with none
        {"0,5 dioptres", true, K::Number, 0.5f, "0,5"},
        {"1e5x", false, K::NoNumber, 0.0f, ""},     // the cleaning would make another number (15)
        {"5a6", false, K::NoNumber, 0.0f, ""},      // (56)
        {"1,5", false, K::NoNumber, 0.0f, ""},      // never 15
        {"abc", false, K::NoNumber, 0.0f, ""},
        {"x2000000", false, K::OutOfRange, 0.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UserNumberLocale() = c.comma ? NumberLocale::Separator(",") : NumberLocale::Invariant();
        const DoubletEntry e = ReadDoubletText(c.text);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.value, c.value);
        EXPECT_EQ(e.taken, c.taken);
    }
}

TEST_F(DoubletPowerTest, EveryPowerOfTheRangeShowsWholeAndNeverAsZero) {
    struct Case {
        double power;
        const char* text;
    };
    for (const Case c : {Case{0.5, ".5"}, Case{1.0, "1.0"}, Case{-2.0, "-2.0"}, Case{1.23456, "1.235"},
                         Case{kDoubletPowerSmallest, ".001"}, Case{-kDoubletPowerSmallest, "-.001"},
                         Case{kDoubletPowerLargest, "1000000.0"}, Case{-kDoubletPowerLargest, "-1000000.0"}}) {
        EXPECT_EQ(DoubletPowerText(c.power), c.text);
        EXPECT_EQ(DoubletPowerText(static_cast<float>(c.power)), c.text);
        EXPECT_LE(DoubletPowerText(c.power).size(), WidestDoubletPowerText().size()) << c.text;
    }
    UserNumberLocale() = NumberLocale::Separator(",");
    EXPECT_EQ(DoubletPowerText(-2.5f), "-2,5");
    EXPECT_EQ(WidestDoubletPowerText(), "-8888888,888");
}

TEST_F(DoubletPowerTest, TheRangeMessageNamesTheEntryTheRangeItsCauseAndWhatIsKept) {
    EXPECT_EQ(DoubletRangeMessage("V Value", "achromat", "The doublet's V"),
              "V Value must be 0 (achromat) or a number from 0.001 to 1000000, or from -1000000 to -0.001: powers "
              "outside that range cannot be shown and printed in full. The doublet's V was not changed.");
    EXPECT_EQ(DoubletPowerRangeMessage(),
              DoubletRangeMessage("The doublet power", "no doublet", "The doublet power"));
    UserNumberLocale() = NumberLocale::Separator(",");
    EXPECT_NE(DoubletPowerRangeMessage().find("from 0,001 to 1000000, or from -1000000 to -0,001"), std::string::npos)
        << DoubletPowerRangeMessage();
}

}  // namespace
}  // namespace orv
