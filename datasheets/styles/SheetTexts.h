#pragma once
// Texts of the style pages' cells: the glass family of a SCHOTT-style title, a number in
// scientific form split into its mantissa and its raised power of ten, and the values of the
// current row's fields in their patterns.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/NumberLocale.h"

namespace orv {

class FieldValue;

// The glass family of a glass name: the name in capitals without a one-letter prefix ("N-"),
// then the first four, three, two or one characters that name a family; the whole name in
// capitals when none does. "N-KZFS2" gives "BALF", "N-BK7" "BK", "N-ZK7" "K", "XYZ" "XYZ".
std::string GlassFamily(std::string_view glassName);

// A number in scientific form as the data sheets print it: the value written with the pattern
// (whose sections end in an "e" exponent), the text before the "e" as the mantissa, and the
// power of ten: "+" and the exponent's digits, or the en dash "–" and its digits for a negative
// exponent. Every digit of the exponent is kept (1.5e-12 gives the power "–12").
struct ScientificText {
    std::string mantissa;
    std::string power;
};
ScientificText ScientificForm(double value, std::string_view pattern,
                              const NumberLocale& loc = UserNumberLocale());

// The patterns of the three styles' coefficients.
inline constexpr std::string_view kSchottCoefficientPattern = "+0.0000000e+0;\u20130.0000000e-0";
inline constexpr std::string_view kSchottDnDtPattern = "+0.00e+0;\u20130.00e-0";
inline constexpr std::string_view kOharaCoefficientPattern = "0.00000000e+0";
inline constexpr std::string_view kGenericCoefficientPattern = "0.0000000e+0";

// Number texts of the current row's fields on paper (the user's decimal separator):
// - a Null field gives the empty text;
// - a number is written with the pattern; a number that a single holds exactly (the catalogue's
//   single columns) is rounded as a single;
// - a text that reads as a number ("52.3") is written as that number, any other text stands
//   unchanged ("A1").
std::string PatternText(const FieldValue& value, std::string_view pattern,
                        const NumberLocale& loc = UserNumberLocale());
// The same, and the empty text also for a value of 0: the fields whose 0 means "not known".
std::string PatternTextUnlessZero(const FieldValue& value, std::string_view pattern,
                                  const NumberLocale& loc = UserNumberLocale());
// The number of a field times a factor, in the pattern; empty for Null (and for a text that is
// no number); the second form also for 0.
std::string ScaledText(const FieldValue& value, double factor, std::string_view pattern,
                       const NumberLocale& loc = UserNumberLocale());
std::string ScaledTextUnlessZero(const FieldValue& value, double factor, std::string_view pattern,
                                 const NumberLocale& loc = UserNumberLocale());
// The value converted to text without a pattern, trimmed of blanks; empty for Null. A number
// that a single holds exactly is written with a single's seven digits.
std::string PlainText(const FieldValue& value, const NumberLocale& loc = UserNumberLocale());

// The value of a number, a text reading as a number, or nothing (Null, other texts).
bool FieldNumber(const FieldValue& value, double& number);

}  // namespace orv
