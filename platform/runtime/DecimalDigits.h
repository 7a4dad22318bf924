#pragma once
// Internal: a number as decimal digits, the common ground of Str, CStr and Format. Binary values are
// first written with the significant digits of their type (15 for a double, 7 for a single) and
// then rounded on those decimal digits, half away from zero, as the program's number texts are.
#include <string>
#include <string_view>

namespace orv::detail {

inline constexpr int DoubleDigits = 15;
inline constexpr int SingleDigits = 7;

struct DecimalDigits {
    bool negative = false;
    std::string digits;  // significant digits without leading or trailing zeros; empty for zero
    int pointPos = 0;    // value = 0.<digits> x 10^pointPos

    bool IsZero() const { return digits.empty(); }
    // The digits before the decimal point ("" when the value is below 1).
    std::string IntegerDigits() const;
    // Exactly `count` digits after the decimal point, zeros added as needed.
    std::string FractionDigits(int count) const;
};

// |v| and its sign, correctly rounded to `precision` significant digits. NaN and infinities are not
// allowed here.
DecimalDigits ToDecimal(double v, int precision);
DecimalDigits ToDecimal(long long v);

// Rounds half away from zero, keeping at most `fractionDigits` digits after the point.
void RoundToFraction(DecimalDigits& d, int fractionDigits);
// Rounds half away from zero, keeping at most `count` significant digits.
void RoundToSignificant(DecimalDigits& d, int count);

// The general form of a number: up to `precision` significant digits, no trailing zeros, exponent
// form ("1.5E+20", "1E-05") below 1E-4 or from 10^precision on. Returns the unsigned text; the
// caller adds the sign. With leadingZero false a value below 1 starts with the separator (".25").
std::string GeneralDigits(const DecimalDigits& d, int precision, const std::string& separator,
                          bool leadingZero);

// a followed by b. (Written out because GCC 12 warns falsely about "literal" + std::string&&.)
inline std::string Concat(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a);
    s.append(b);
    return s;
}

// Text for a value that is not finite (the run-time stops such values before they are shown; this
// keeps a stray one readable).
std::string NonFiniteText(double v);

}  // namespace orv::detail
