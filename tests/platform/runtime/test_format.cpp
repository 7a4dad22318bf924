#include <gtest/gtest.h>

#include "platform/runtime/Format.h"

using orv::Format;
using orv::NumberLocale;

namespace {

struct Case {
    double value;
    const char* pattern;
    const char* expected;
};

}  // namespace

// Outputs the program's screens, files and printouts show, and the rules behind them.
TEST(Format, PatternsOfThePrograms) {
    const Case cases[] = {
        // wavelength boxes and read-outs
        {587.5618, "#.0###nm", "587.5618nm"},
        {550, "#.0###nm", "550.0nm"},
        {587.6, "#nm", "588nm"},
        {587.56189, "0.0###", "587.5619"},
        {1060, " 0.0###", " 1060.0"},
        {1000, " #.###", " 1000."},
        {12.3456, " #.###", " 12.346"},
        {365, " #.0 ", " 365.0 "},
        {12.6, " #", " 13"},
        {12.4, "0mm", "12mm"},
        // no digit before the point under "#"; at least one decimal under ".0"
        {0.5, "#.0##", ".5"},
        {1, "#.0##", "1.0"},
        {-2, "#.0##", "-2.0"},
        {0, "#.0##", ".0"},
        {2.12345, "#.0##", "2.123"},
        {-0.316, "#.######", "-.316"},
        {0, "#.######", "."},
        {0.5, "#.#####", ".5"},
        {5, "#.##", "5."},
        {0, "#", ""},
        {0.4, "#", ""},
        {0, "#.000000", ".000000"},
        {0.95, "#.000000", ".950000"},
        {1.5168, "#.000000", "1.516800"},
        {0, "#.00000", ".00000"},
        // scale panels
        {0.58, "0.0##", "0.58"},
        {100, "#0.0#", "100.0"},
        {0.5, "#0.0#", "0.5"},
        {45.125, "##.0#", "45.13"},
        {45.1, "##.00#", "45.10"},
        {1.457, " 0.0## ->", " 1.457 ->"},
        {2.003, " 0.0##", " 2.003"},
        // fixed decimals, leading zeros, a minus sign
        {1.5168, "0.000000", "1.516800"},
        {-0.000123, "0.000000", "-0.000123"},
        {0.1234560, "0.00000#", "0.123456"},
        {0.12345, "0.00000#", "0.12345"},
        {0.5, "0.000###", "0.500"},
        {0.1234567, "0.000###", "0.123457"},
        {1.5168, "0.0000####", "1.5168"},
        {1.516800016, "0.0000####", "1.51680002"},
        {64.17, "000.00", "064.17"},
        {42, "  0000", "  0042"},
        {12345, "  0000", "  12345"},
        {99.96, "0.0", "100.0"},
        {-99.96, "0.0", "-100.0"},
        {7.5, "0", "8"},
        // equivalent differences: a difference that rounds to zero keeps no minus sign
        {0.01, "+.0000", "+.0100"},
        {-0.01, ".0000", "-.0100"},
        {-0.00003, "+.0000", "+.0000"},
        {-0.004, "+0.00", "+0.00"},
        {1.25, "+0.00", "+1.25"},
        {2.5, ".0000", "2.5000"},
        {4.56, " 0.00", " 4.56"},
        // export files
        {0.25, "0.00000E+000", "2.50000E-001"},
        {10, "0.00000E+000", "1.00000E+001"},
        {0, "0.00000E+000", "0.00000E+000"},
        {1, "0.00000E+000", "1.00000E+000"},
        {-1.2345678e-5, "0.000000000E+000", "-1.234567800E-005"},
        {9.99996, "0.0000E+000", "1.0000E+001"},
        {1.03961212, "0.00000000E+000", "1.03961212E+000"},
        // data sheets
        {0.006, "0.0000000e+0", "6.0000000e-3"},
        {150, "0.0000000e+0", "1.5000000e+2"},
        {0, "0.00000000e+0", "0.00000000e+0"},
        {1.23e-5, "0.00000000e+00", "1.23000000e-05"},
        {0.006, "+0.0000000e+0;\u20130.0000000e-0", "+6.0000000e-3"},
        {150, "+0.0000000e+0;\u20130.0000000e-0", "+1.5000000e+2"},
        {-0.006, "+0.0000000e+0;\u20130.0000000e-0", "\u20136.0000000e-3"},
        {-150, "+0.0000000e+0;\u20130.0000000e-0", "\u20131.5000000e2"},
        {-2.0e-6, "+0.00e+0;\u20130.00e-0", "\u20132.00e-6"},
        {0, "+0.00e+0;\u20130.00e-0", "+0.00e+0"},
        // a third section for zero
        {0, "0.0;-0.0;nil", "nil"},
        {-1.5, "0.0;(0.0)", "(1.5)"},
        // the general text when no pattern is given
        {1.5, "", "1.5"},
        {-1e-5, "", "-1E-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " in \"" << c.pattern << '"';
    }
}

// Rounding is half away from zero on the decimal digits of the value, not on its binary form.
TEST(Format, RoundsHalfAwayFromZeroOnDecimalDigits) {
    const Case cases[] = {
        {2.675, "0.00", "2.68"},  // binary 2.67499999...
        {0.35, "0.0", "0.4"},     // binary 0.34999999...
        {1.005, "0.00", "1.01"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {-0.125, "#.##", "-.13"},
        {0.0005, "0.000", "0.001"},
        {0.00049, "0.000", "0.000"},
        {-0.00049, "0.000", "0.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " in \"" << c.pattern << '"';
    }
}

// A single is written from its 7 significant digits, not from its binary value's expansion.
TEST(Format, SingleUsesSevenSignificantDigits) {
    const float v = 15.0005f;  // 15.000499725... as a binary single
    EXPECT_EQ(Format(v, "0.000"), "15.001");
    EXPECT_EQ(Format(static_cast<double>(v), "0.000"), "15.000");
    EXPECT_EQ(Format(587.5618f, "0.0###"), "587.5618");
    EXPECT_EQ(Format(0.1f, "0.0000000000"), "0.1000000000");
}

TEST(Format, WholeNumbers) {
    EXPECT_EQ(Format(42, "  0000"), "  0042");
    EXPECT_EQ(Format(-7, "0.00"), "-7.00");
    EXPECT_EQ(Format(1234567890123LL, "0"), "1234567890123");
    EXPECT_EQ(Format(0, "#"), "");
    EXPECT_EQ(Format(17, ""), "17");
}

TEST(Format, DecimalSeparatorOfTheLocale) {
    const NumberLocale comma = NumberLocale::Separator(",");
    EXPECT_EQ(Format(587.5618, "#.0###nm", comma), "587,5618nm");
    EXPECT_EQ(Format(-0.316, "#.######", comma), "-,316");
    EXPECT_EQ(Format(0.25, "0.00000E+000", comma), "2,50000E-001");
    EXPECT_EQ(Format(1.5f, "", comma), "1,5");
    EXPECT_EQ(Format(1000.0, " #.###", comma), " 1000,");
    // The default is the point, whatever the user's locale.
    EXPECT_EQ(Format(1.5, "0.0"), "1.5");
}

TEST(FormatDate, DayMonthYear) {
    std::tm date{};
    date.tm_mday = 5;
    date.tm_mon = 2;
    date.tm_year = 2024 - 1900;
    EXPECT_EQ(orv::FormatDate(date, "dd-mm-yyyy"), "05-03-2024");
    EXPECT_EQ(orv::FormatDate(date, "d/m/yy"), "5/3/24");
    date.tm_mday = 28;
    date.tm_mon = 11;
    EXPECT_EQ(orv::FormatDate(date, "dd-mm-yyyy"), "28-12-2024");
}
