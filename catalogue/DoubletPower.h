#pragma once
// The one rule of a typed doublet power, wherever it is typed: the main window's power box, the
// doublet designer's K and V boxes and the power prompt of the glass maps and the custom plot all
// read their text with ReadDoubletText, keep to one range and refuse with DoubletRangeMessage.
//
// The range follows from how powers are shown: K and the two element powers appear with one to
// three decimals ("#.0##") in the power box, in the doublet graph's panels and on the doublet
// sheet. A size below 0.001 would show as .0 (and Enter on that text would give the doublet up);
// a size above 1,000,000 makes texts too long for the room they have, the more so as the element
// powers are K times the pair's ratio of Abbe numbers.
#include <string>
#include <string_view>

#include "platform/runtime/NumberLocale.h"

namespace orv {

inline constexpr double kDoubletPowerSmallest = 0.001;
inline constexpr double kDoubletPowerLargest = 1000000.0;

// What a power text reads as: the number it begins with (blanks first, a sign, digits with the
// locale's decimal separator, or "." where the locale also reads it, an exponent; never digit
// grouping, so "1,5" in a "." locale reads 1).
struct DoubletEntry {
    enum Kind {
        Blank,       // nothing but blanks
        NoNumber,    // text that begins with no number
        Number,      // 0, or a size within the range
        OutOfRange,  // a number whose size lies outside the range: 1e7, 1e-4, 1e400, and 1e-50 too,
                     // which is no 0 although a single would take it as one
    };
    Kind kind = Blank;
    float value = 0.0f;  // of a Number
    bool whole = false;  // the number is all the text holds, blanks aside
    // Of a Number read by ReadDoubletText: the text taken, as typed or cleaned to its number
    // characters, which a box shows as the number boxes' own cleaning would have left it.
    std::string taken{};
};
DoubletEntry ReadDoubletEntry(std::string_view text, const NumberLocale& locale);
// In the user's number style, also reading "." as the decimal point.
DoubletEntry ReadDoubletEntry(std::string_view text);

// How a typed power (or V) is taken in every place it is typed: a power box on Enter or when it is
// left, the designer's Search, the plots' prompt. A blank text reads Blank. A number outside the
// range is refused as typed (OutOfRange), before any cleaning could make another number of it. A
// text that is a number as a whole is taken as it stands. Any other text is cleaned as the number
// boxes clean theirs (NumberBoxText, in the user's number style): the cleaned number is taken
// unless it differs from the number the text began with ("5abc" and "abc5" read 5, "1e5x" would
// become 15 and "5a6" 56, so both are refused). A refused text reads NoNumber.
DoubletEntry ReadDoubletText(std::string_view text);

// The message that refuses a number outside the range: the entry's caption, what 0 means there,
// the range and its cause, and the quantity that keeps its value. Numbers in the user's style.
std::string DoubletRangeMessage(std::string_view caption, std::string_view zeroMeaning, std::string_view quantity);
// The message of the power box and the prompt.
std::string DoubletPowerRangeMessage();

// A power as the power box, the graph's panels and the doublet sheet show it: "#.0##" in the
// user's number style (.5, 1.0, -2.0, 1.235).
std::string DoubletPowerText(float power);
std::string DoubletPowerText(double power);
// The widest text DoubletPowerText gives a power of the range, for sizing what shows K.
std::string WidestDoubletPowerText();

}  // namespace orv
