#pragma once
// The number texts of the doublet designer's boxes and labels.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/NumberLocale.h"

namespace orv {

// The range of the K and V boxes, that of the main window's power box: 0, or a size from
// kDesignerNumberSmallest to kDesignerNumberLargest of either sign. Both limits lie well inside
// single precision, so a value taken is the value typed, never infinite and never silently 0.
inline constexpr double kDesignerNumberSmallest = 1e-37;
inline constexpr double kDesignerNumberLargest = 1e38;
// How a K or V box's text reads: by the number it begins with in the locale's form (blanks first,
// a sign, digits with the locale's decimal separator, an exponent; no digit grouping, so "1,5" in
// a "." locale reads 1), as a single. The value, or nothing, with outOfRange
// telling a number outside the range ("1e39", a number of 20,000 digits, "1e-50", which single
// precision would take as 0) from a text that begins with no number (which reads as 0).
struct DesignerNumber {
    std::optional<float> value;
    bool outOfRange = false;
};
DesignerNumber ReadDesignerNumber(std::string_view text, const NumberLocale& locale);
// The message of a box that refuses its number: the box's caption, what 0 means there and the
// quantity that keeps its value.
std::string DesignerRangeMessage(std::string_view caption, std::string_view zeroMeaning, std::string_view quantity);

// A single as the designer shows it: up to seven significant digits in the locale's form.
std::string SingleText(float value, const NumberLocale& locale);

}  // namespace orv
