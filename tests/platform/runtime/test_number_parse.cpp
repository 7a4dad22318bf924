/*
 * Checks the conversions from text to numbers. Val reads the number a text begins with and stops
 * at the first character it cannot use. CDbl, CSng, CInt, CLng and CBool need the whole text to be
 * a value in a given NumberLocale, and raise numbered errors when it is not. CheckParse runs
 * IsNumeric and CDbl on the same text, so a text counts as numeric exactly when CDbl reads it
 * without error. RaisedError gives 0 when nothing was raised and the error's number otherwise, as
 * the numeric cases of CheckParse expect.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/runtime/NumberParse.h"
#include "RaisedError.h"

using orv::NumberLocale;

// Val reads the number a text begins with, "." as the point whatever the locale, 0 when none.
TEST(Val, LeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // Blanks and tabs between the parts are skipped, so " 1 2 3" reads 123 and "- 5" reads -5. A
    // comma ends the number, so "1,5" reads 1. An exponent with no digits is dropped, so "1e" and
    // "1E+" both read 1.
    const Case cases[] = {
        {"12mm", 12},     {"", 0},           {"  33/30 ", 33},   {"/5", 0},       {"2.3", 2.3},
        {"1,5", 1},       {"-.5", -0.5},     {"+7", 7},          {"1.2.3", 1.2},  {"abc", 0},
        {"1.5E3", 1500},  {"2e-2x", 0.02},   {"1e", 1},          {"1E+", 1},      {" 1 2 3", 123},
        {"\t-4", -4},     {"- 5", -5},       {"8", 8},           {"0.0", 0},      {"5.", 5},
        {".", 0},         {"-", 0},          {" 0", 0},          {"-1", -1},      {"1200, 600", 1200},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(orv::Val(c.text), c.expected) << '"' << c.text << '"';
    // An exponent past a double's range is not clamped to an infinity: Val raises error 6.
    EXPECT_EQ(RaisedError([] { orv::Val("1e999"); }), 6);
}

namespace {

// value is compared only when numeric is true; for a text that is not a number, CDbl must raise
// error 13 instead.
struct ParseCase {
    const char* text;
    bool numeric;
    double value;
};

// IsNumeric and CDbl are checked on the same text and locale, so the two cannot disagree unseen;
// got stays 0 unless CDbl returns.
void CheckParse(const ParseCase& c, const NumberLocale& loc) {
    EXPECT_EQ(orv::IsNumeric(c.text, loc), c.numeric) << '"' << c.text << "\" in \"" << loc.decimal << '"';
    double got = 0;
    const int error = RaisedError([&] { got = orv::CDbl(c.text, loc); });
    if (c.numeric) {
        EXPECT_EQ(error, 0) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(got, c.value) << '"' << c.text << '"';
    } else {
        EXPECT_EQ(error, 13) << '"' << c.text << '"';
    }
}

}  // namespace

// The whole text is a number in the locale: blanks around it, a sign, the decimal separator, an
// exponent; no digit grouping and nothing else.
TEST(CDbl, PointLocale) {
    // Only the point separates decimals here. Grouping ("1,000.5") and blanks inside the number
    // ("1 000", "- 5") fail, though Val skips such blanks. Text such as inf, nan and 0x10 is
    // rejected, as is an exponent with no digits.
    const ParseCase cases[] = {
        {"1.5", true, 1.5},       {" 1.5 ", true, 1.5},   {"-2.5e3", true, -2500}, {"+.5", true, 0.5},
        {"5.", true, 5},          {"1E-3", true, 0.001},  {"\t42\t", true, 42},    {"0", true, 0},
        {"1,5", false, 0},        {"1,000.5", false, 0},  {"", false, 0},          {"   ", false, 0},
        {".", false, 0},          {"-", false, 0},        {"e5", false, 0},        {"1e", false, 0},
        {"1e+", false, 0},        {"12mm", false, 0},     {"1 000", false, 0},     {"inf", false, 0},
        {"nan", false, 0},        {"0x10", false, 0},     {"1.2.3", false, 0},     {"- 5", false, 0},
        {"--5", false, 0},
    };
    for (const auto& c : cases) CheckParse(c, NumberLocale::Invariant());
}

TEST(CDbl, CommaLocale) {
    const NumberLocale comma = NumberLocale::Separator(",");
    // With a comma locale the point is no longer a separator, so "1.5" fails, and a second comma
    // fails just as a second point does.
    const ParseCase cases[] = {
        {"1,5", true, 1.5},     {" -0,25 ", true, -0.25}, {"2,5E2", true, 250}, {"7", true, 7},
        {"1.5", false, 0},      {"1.000,5", false, 0},    {"1,2,3", false, 0},
    };
    for (const auto& c : cases) CheckParse(c, comma);

    // Reading files: the locale's separator or the point, still without grouping.
    const NumberLocale file = comma.AlsoPoint();
    // AlsoPoint accepts either separator, but only one separator in a text: "1,5.2" fails, and so
    // does "1.000,5" as grouping.
    const ParseCase fileCases[] = {
        {"1,5", true, 1.5}, {"587.5618", true, 587.5618}, {"1.000,5", false, 0}, {"1,5.2", false, 0},
    };
    for (const auto& c : fileCases) CheckParse(c, file);
}

TEST(CSng, SingleFromText) {
    EXPECT_EQ(orv::CSng("587.5618"), 587.5618f);
    EXPECT_EQ(orv::CSng("0,28", NumberLocale::Separator(",")), 0.28f);
    // 1e-50 underflows a single to 0 without error, while 1e39 is past a single's range and raises
    // error 6.
    EXPECT_EQ(orv::CSng("1e-50"), 0.0f);
    EXPECT_EQ(RaisedError([] { orv::CSng("1e39"); }), 6);
    // The default locale is the point, so a comma makes the text no number (error 13).
    EXPECT_EQ(RaisedError([] { orv::CSng("1,5"); }), 13);
    // Beyond a single but a double: a number, and CDbl takes it.
    EXPECT_TRUE(orv::IsNumeric("1e39"));
    EXPECT_DOUBLE_EQ(orv::CDbl("1e39"), 1e39);
    EXPECT_EQ(RaisedError([] { orv::CDbl("1e400"); }), 6);
    EXPECT_FALSE(orv::IsNumeric("1e400"));
    // Underflow below a double is also 0, never an error.
    EXPECT_EQ(orv::CDbl("1e-400"), 0.0);
    // Long digit strings: tiny reads 0, huge overflows, whatever the exponent says.
    EXPECT_EQ(orv::CDbl("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(orv::CDbl("0." + std::string(400, '0') + "1e5"), 0.0);
    EXPECT_EQ(RaisedError([] { orv::CDbl("1" + std::string(400, '0')); }), 6);
    EXPECT_EQ(RaisedError([] { orv::CDbl("1" + std::string(400, '0') + "e-10"); }), 6);
    EXPECT_EQ(RaisedError([] { orv::Val("1" + std::string(400, '0') + "mm"); }), 6);
}

// Beyond single precision, whether within a double or not, is an infinity of the number's sign.
TEST(CSngOrInfinity, BeyondASingleIsAnInfinity) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* text;
        float value;
    };
    // -3.4e38 and the largest single stay finite; only values past a single's range become
    // infinities, with the text's sign.
    const Case cases[] = {{"1e308", inf},       {"-1e308", -inf},    {" 1e39 ", inf},         {"1e400", inf},
                          {"-1e400", -inf},     {"1e-50", 0.0f},     {"587.5618", 587.5618f}, {"-3.4e38", -3.4e38f},
                          {"3.4028235e38", std::numeric_limits<float>::max()}};
    for (const Case& c : cases) EXPECT_EQ(orv::CSngOrInfinity(c.text), c.value) << c.text;
    EXPECT_EQ(orv::CSngOrInfinity("1,5e39", NumberLocale::Separator(",")), inf);
    // Only range is turned into an infinity; a text that is no number still raises error 13.
    EXPECT_EQ(RaisedError([] { orv::CSngOrInfinity("abc"); }), 13);
}

TEST(CBool, TruthFromText) {
    struct Case {
        const char* text;
        bool expected;
    };
    // Any nonzero number is true, 0.5 and 2 included. True and False match in any case and with
    // blanks around them.
    const Case cases[] = {
        {"-1", true}, {" 0", false}, {"0", false}, {"2", true}, {"0.5", true},
        {"True", true}, {"true", true}, {"FALSE", false}, {" False ", false},
    };
    for (const auto& c : cases) EXPECT_EQ(orv::CBool(c.text), c.expected) << '"' << c.text << '"';
    // A bare letter, "yes" and a number with trailing text are all refused with error 13.
    for (const char* bad : {"", "yes", "T", "-1x"}) {
        EXPECT_EQ(RaisedError([&] { orv::CBool(bad); }), 13) << '"' << bad << '"';
    }
}

TEST(CIntCLng, FromText) {
    EXPECT_EQ(orv::CInt(" 1200"), 1200);
    // The halves go to the even neighbour: 2.5 becomes 2 and -7.5 becomes -8.
    EXPECT_EQ(orv::CInt("2.5"), 2);
    EXPECT_EQ(orv::CLng("-7,5", NumberLocale::Separator(",")), -8);
    // 40000 is out of CInt's range (error 6); text that is no number, the empty text included,
    // raises 13.
    EXPECT_EQ(RaisedError([] { orv::CInt("40000"); }), 6);
    EXPECT_EQ(RaisedError([] { orv::CInt("abc"); }), 13);
    EXPECT_EQ(RaisedError([] { orv::CLng(""); }), 13);
}
