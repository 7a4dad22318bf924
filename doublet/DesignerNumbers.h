#pragma once
// The number texts of the doublet designer's boxes and labels.
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/NumberLocale.h"

namespace orv {

// The number a text begins with in the locale's form (blanks first, a sign, digits with the
// locale's decimal separator, an exponent; no digit grouping, so "1,5" in a "." locale reads 1),
// as a single. Nothing when the text begins with no number, and for a number that single
// precision cannot hold (beyond its range, or not 0 but too small to be told from 0).
std::optional<float> LeadingSingle(std::string_view text, const NumberLocale& locale);

// A single as the designer shows it: up to seven significant digits in the locale's form.
std::string SingleText(float value, const NumberLocale& locale);

}  // namespace orv
