#pragma once
// Number texts by pattern, as the program writes them on screen, on paper and in files.
//
// A pattern has up to three sections separated by ";": for values of 0 or more, for negative values
// (written without a minus sign of their own), and for zero. With one section a negative value gets
// a leading "-", unless it rounds to zero ("+.0000" of -0.00003 is "+.0000").
// In a section:
//   0   a digit that is always written (leading and trailing zeros included)
//   #   a digit written only when significant: no zero before the point, no trailing zero after it
//   .   the decimal point, written as the locale's decimal separator, also when no digit follows it
//   E+ E- e+ e-   scientific form: the exponent follows with as many digits as there are 0s after
//       the sign at least; "+" always writes the exponent's sign, "-" only a minus
//   anything else stands as it is ("nm", "mm", " ->", a leading blank, "+", an en dash).
// The value is rounded half away from zero at the last digit of the pattern, on its decimal digits
// (15 significant digits of a double, 7 of a single): 2.675 in "0.00" is 2.68.
// Examples: 587.5618 in "#.0###nm" is 587.5618nm; 0 in "#.0##" is .0; -0.316 in "#.######" is -.316;
// 1000 in " #.###" is " 1000."; 0.25 in "0.00000E+000" is 2.50000E-001.
// An empty pattern gives the general text (CStr).
//
// Files use the default "." locale; screen and paper pass UserNumberLocale().
#include <ctime>
#include <string>
#include <string_view>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberLocale.h"

namespace orv {

std::string Format(double value, std::string_view pattern, const NumberLocale& loc = NumberLocale::Invariant());
std::string Format(float value, std::string_view pattern, const NumberLocale& loc = NumberLocale::Invariant());
std::string FormatInteger(long long value, std::string_view pattern,
                          const NumberLocale& loc = NumberLocale::Invariant());
template <WholeNumber T>
std::string Format(T value, std::string_view pattern, const NumberLocale& loc = NumberLocale::Invariant()) {
    return FormatInteger(static_cast<long long>(value), pattern, loc);
}

// A date by pattern: "dd"/"d" the day, "mm"/"m" the month, "yyyy"/"yy" the year, anything else as it
// stands ("dd-mm-yyyy" gives 05-03-2024).
std::string FormatDate(const std::tm& date, std::string_view pattern);

}  // namespace orv
