#pragma once
// The number texts of the doublet designer's boxes and labels. (What the K and V boxes take is the
// doublet power's rule, catalogue/DoubletPower.h.)
#include <string>

#include "platform/runtime/NumberLocale.h"

namespace orv {

// A single as the designer shows it: up to seven significant digits in the locale's form.
std::string SingleText(float value, const NumberLocale& locale);

}  // namespace orv
