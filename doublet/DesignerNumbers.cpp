/*
 * Turns a designer number into text by passing it to CStr with the given locale.
 */
#include "doublet/DesignerNumbers.h"

#include "platform/runtime/Conversions.h"

namespace orv {

std::string SingleText(float value, const NumberLocale& locale) { return CStr(value, locale); }

}  // namespace orv
