#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/runtime/Conversions.h"
#include "RaisedError.h"

using orv::CStr;
using orv::NumberLocale;
using orv::Str;

// Str reserves the sign place and writes no zero before the point, always with ".".
TEST(Str, SignPlaceAndPoint) {
    EXPECT_EQ(Str(2.5f), " 2.5");
    EXPECT_EQ(Str(60.0f), " 60");
    EXPECT_EQ(Str(0.25f), " .25");
    EXPECT_EQ(Str(-0.5), "-.5");
    EXPECT_EQ(Str(1.62f), " 1.62");
    EXPECT_EQ(Str(0.0), " 0");
    EXPECT_EQ(Str(-0.0), " 0");
    EXPECT_EQ(Str(1.23456789f), " 1.234568");  // 7 significant digits for a single
    EXPECT_EQ(Str(1.0 / 3.0), " .333333333333333");  // 15 for a double
    EXPECT_EQ(Str(-0.014), "-.014");
    EXPECT_EQ(Str(1e-5), " 1E-05");
    EXPECT_EQ(Str(1e15), " 1E+15");
    EXPECT_EQ(Str(123456789012345.0), " 123456789012345");
    // whole numbers: positions, error numbers, flags
    EXPECT_EQ(Str(1200), " 1200");
    EXPECT_EQ(Str(-60), "-60");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-1), "-1");
    EXPECT_EQ(Str(32767), " 32767");
}

// CStr is the general text: leading zero, no blank, up to 7 (single) or 15 (double) significant
// digits, exponent form only for very small or large values, the locale's separator.
TEST(CStr, GeneralText) {
    struct SingleCase {
        float value;
        const char* expected;
    };
    const SingleCase singles[] = {
        {0.28f, "0.28"},         {587.5618f, "587.5618"}, {550.0f, "550"},      {852.11f, "852.11"},
        {546.074f, "546.074"},   {1035.0f, "1035"},       {-60.0f, "-60"},      {1.5168f, "1.5168"},
        {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},               {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},     {-1.0f, "-1"},           {0.0f, "0"},
    };
    for (const auto& c : singles) EXPECT_EQ(CStr(c.value), c.expected) << c.value;

    EXPECT_EQ(CStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(CStr(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(CStr(0.5375), "0.5375");
    EXPECT_EQ(CStr(-0.0), "0");
    EXPECT_EQ(CStr(1e20), "1E+20");
    EXPECT_EQ(CStr(-1.25e-7), "-1.25E-07");
    EXPECT_EQ(CStr(42), "42");
    EXPECT_EQ(CStr(-3L), "-3");

    const NumberLocale comma = NumberLocale::Separator(",");
    EXPECT_EQ(CStr(587.5618f, comma), "587,5618");
    EXPECT_EQ(CStr(0.25, comma), "0,25");
    EXPECT_EQ(CStr(1.5e-9, comma), "1,5E-09");
}

TEST(Str, NonFiniteValuesStayReadable) {
    EXPECT_EQ(CStr(std::numeric_limits<double>::infinity()), "Inf");
    EXPECT_EQ(Str(-std::numeric_limits<double>::infinity()), "-Inf");
    EXPECT_EQ(CStr(std::nan("")), "NaN");
}

// CInt and CLng round halves to the even neighbour and raise 6 where the result does not fit.
TEST(CIntCLng, RoundHalfToEvenAndOverflow) {
    struct Case {
        double value;
        int expected;  // 0 with error 6 when it overflows
        int error;
    };
    const Case intCases[] = {
        {2.5, 2, 0},        {3.5, 4, 0},        {-2.5, -2, 0},      {-3.5, -4, 0},     {9.75, 10, 0},
        {8.5, 8, 0},        {70.5, 70, 0},      {0.49999, 0, 0},    {-0.5, 0, 0},      {2.5000001, 3, 0},
        {32767.4, 32767, 0}, {32767.5, 0, 6},   {-32768.5, -32768, 0}, {-32768.6, 0, 6}, {1e10, 0, 6},
        {std::nan(""), 0, 6},
    };
    for (const auto& c : intCases) {
        int got = 0;
        EXPECT_EQ(RaisedError([&] { got = orv::CInt(c.value); }), c.error) << c.value;
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected) << c.value;
        }
    }
    const Case longCases[] = {
        {2147483646.5, 2147483646, 0}, {2147483647.4, 2147483647, 0}, {2147483647.5, 0, 6},
        {-2147483648.5, -2147483648, 0}, {-2147483649.0, 0, 6}, {40000.5, 40000, 0},
        {-13.5, -14, 0}, {std::numeric_limits<double>::infinity(), 0, 6},
    };
    for (const auto& c : longCases) {
        int got = 0;
        EXPECT_EQ(RaisedError([&] { got = orv::CLng(c.value); }), c.error) << c.value;
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected) << c.value;
        }
    }
}

TEST(CSng, RaisesOverflowBeyondTheSingleRange) {
    EXPECT_EQ(orv::CSng(1.5), 1.5f);
    EXPECT_EQ(orv::CSng(static_cast<double>(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(orv::CSng(-1e-50), 0.0f);
    EXPECT_EQ(RaisedError([] { orv::CSng(1e39); }), 6);
    EXPECT_EQ(RaisedError([] { orv::CSng(-1e39); }), 6);
}

// Int rounds toward minus infinity, Fix toward zero, each keeping the type.
TEST(IntFix, FloorAndTruncate) {
    EXPECT_EQ(orv::Int(-1.4), -2.0);
    EXPECT_EQ(orv::Int(1.4), 1.0);
    EXPECT_EQ(orv::Int(-2.0), -2.0);
    EXPECT_EQ(orv::Int(-0.019 * 100), -2.0);
    EXPECT_EQ(orv::Fix(-1.4), -1.0);
    EXPECT_EQ(orv::Fix(1.6), 1.0);
    static_assert(std::is_same_v<decltype(orv::Int(1.5f)), float>);
    EXPECT_EQ(orv::Int(-0.5f), -1.0f);
}
