#pragma once
// Number texts of the quick finder's hot path, written straight into a buffer: the same texts as
// CStr (general text) and Format with the patterns "0", "0.00" and "0.0000", without the pattern
// parsing and digit vectors that the general routines need. Values outside the plain decimal
// range (exponent form, not finite) fall back on those routines.
#include <string>

namespace orv {

// Appends CStr(v) with `precision` significant digits (15 for a double, 7 for a single).
void AppendGeneralText(std::string& out, double v, int precision, const std::string& separator);
// Appends Format(v, "0" or "0." followed by `decimals` zeros) with `precision` significant digits.
void AppendFixedText(std::string& out, double v, int precision, int decimals, const std::string& separator);

}  // namespace orv
