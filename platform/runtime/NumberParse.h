#pragma once
// Text-to-number conversions.
//
//   Val        the number a text begins with: blanks (space, tab, line feed) are skipped, also inside
//              the number; an optional sign, digits with "." as the decimal point whatever the locale,
//              an optional exponent ("1.5E3"); reading stops at the first other character; 0 when
//              the text begins with no number ("12mm" = 12, "/5" = 0, "" = 0).
//   CDbl/CSng  the whole text as a number in the given locale: blanks before and after, a sign, the
//              locale's decimal separator (and "." when the locale accepts it), an exponent. Digit
//              grouping is refused ("1,5" in a "." locale is no number, never 15). Error 13 (type
//              mismatch) when the text is no number, 6 (overflow) when it lies beyond the type.
//   CSngOrInfinity  CSng, except that a number beyond single precision ("1e308") gives the
//              infinity of its sign instead of error 6: a box whose range the number lies outside
//              refuses it as it refuses any other number out of its range.
//   IsNumeric  whether CDbl would succeed.
//   IsNumberBeyondRange  whether the text is a number in the locale's form whose value lies beyond
//              double precision ("1e400"), where CDbl raises error 6.
//   NumberBoxText  what a number box takes of a typed text: the text when it is a number in the
//              locale; else its number characters (IsNumberCharacter) when they make one, unless
//              the text is a number beyond double precision, which stripping would turn into
//              another number ("1e400" into 1400); else nothing.
//   IsNumberCharacter  "0" to "9", ".", ",", "+" and "-".
//   CBool      "True"/"False" (any case) or a number (0 is false, any other true); else error 13.
//   CInt/CLng  of a text: CDbl, then the integer conversion (half to even, error 6 when too large).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/NumberLocale.h"

namespace orv {

double Val(std::string_view text);

double CDbl(std::string_view text, const NumberLocale& loc = NumberLocale::Invariant());
float CSng(std::string_view text, const NumberLocale& loc = NumberLocale::Invariant());
float CSngOrInfinity(std::string_view text, const NumberLocale& loc = NumberLocale::Invariant());
bool IsNumeric(std::string_view text, const NumberLocale& loc = NumberLocale::Invariant());
bool IsNumberBeyondRange(std::string_view text, const NumberLocale& loc = NumberLocale::Invariant());
std::optional<std::string> NumberBoxText(std::string_view text, const NumberLocale& loc);
bool IsNumberCharacter(char c);
bool CBool(std::string_view text, const NumberLocale& loc = NumberLocale::Invariant());
std::int16_t CInt(std::string_view text, const NumberLocale& loc = NumberLocale::Invariant());
std::int32_t CLng(std::string_view text, const NumberLocale& loc = NumberLocale::Invariant());

}  // namespace orv
