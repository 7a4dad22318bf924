/*
 * Writes numbers as Str or CStr text and narrows doubles to 16-bit, 32-bit and single values,
 * raising error 6 when they do not fit. Both text forms decode the value once into DecimalDigits
 * at the type's significant digits and share GeneralDigits, differing only in sign place, leading
 * zero and separator.
 */
#include "platform/runtime/Conversions.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/runtime/DecimalDigits.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

namespace {

std::string StrOf(double v, int precision) {
    if (!std::isfinite(v)) return detail::NonFiniteText(v);
    const detail::DecimalDigits d = detail::ToDecimal(v, precision);
    return detail::Concat(d.negative ? "-" : " ", detail::GeneralDigits(d, precision, ".", false));
}

std::string CStrOf(double v, int precision, const NumberLocale& loc) {
    if (!std::isfinite(v)) return detail::NonFiniteText(v);
    const detail::DecimalDigits d = detail::ToDecimal(v, precision);
    return detail::Concat(d.negative ? "-" : "", detail::GeneralDigits(d, precision, loc.decimal, true));
}

double RoundHalfEven(double v) {
    const double lower = std::floor(v);
    const double diff = v - lower;
    if (diff > 0.5) return lower + 1.0;
    if (diff < 0.5) return lower;
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (lower -3, which is
    // odd) gives -2. An infinity comes out of here still infinite and is stopped by the callers'
    // range checks.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace

std::string Str(double v) { return StrOf(v, detail::DoubleDigits); }
std::string Str(float v) { return StrOf(v, detail::SingleDigits); }
// std::to_string already writes the minus, so only a value that is not negative gets the blank.
std::string StrInteger(long long v) { return detail::Concat(v < 0 ? "" : " ", std::to_string(v)); }

std::string CStr(double v, const NumberLocale& loc) { return CStrOf(v, detail::DoubleDigits, loc); }
std::string CStr(float v, const NumberLocale& loc) { return CStrOf(v, detail::SingleDigits, loc); }

std::int16_t CInt(double v) {
    // NaN fails every comparison, so the range check below would let it through; it is caught
    // here.
    if (std::isnan(v)) RuntimeError::Raise(err::Overflow);
    const double r = RoundHalfEven(v);
    // The range is checked on the rounded value: 32767.4 passes as 32767, while 32767.5 rounds to
    // 32768 and raises.
    if (r < -32768.0 || r > 32767.0) RuntimeError::Raise(err::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double v) {
    if (std::isnan(v)) RuntimeError::Raise(err::Overflow);
    const double r = RoundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0) RuntimeError::Raise(err::Overflow);
    return static_cast<std::int32_t>(r);
}

float CSng(double v) {
    if (std::isnan(v)) RuntimeError::Raise(err::Overflow);
    if (std::fabs(v) > static_cast<double>(FLT_MAX)) {
        // Values that round to FLT_MAX are still singles; beyond that the conversion overflows.
        const double limit = static_cast<double>(FLT_MAX) +
                             0.5 * (static_cast<double>(FLT_MAX) -
                                    static_cast<double>(std::nextafter(FLT_MAX, 0.0f)));
        if (std::fabs(v) >= limit) RuntimeError::Raise(err::Overflow);
        return v < 0 ? -FLT_MAX : FLT_MAX;
    }
    return static_cast<float>(v);
}

}  // namespace orv
