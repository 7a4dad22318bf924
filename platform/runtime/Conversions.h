#pragma once
// Number-to-text and number-to-number conversions with the run-time semantics the program relies on.
//
//   Str       sign place: a blank before a number that is not negative, "." always, no zero before
//             the point (" .25", "-.5", " 60"); 15 significant digits for a double, 7 for a single.
//   CStr      general text: no leading blank, zero before the point ("0.25"), the decimal separator
//             of the given locale ("." by default); 15 / 7 significant digits; exponent form below
//             1E-4 and from 1E+15 (double) or 1E+07 (single): "1E-05", "1.234568E+07".
//   CInt/CLng round half to even and raise error 6 (overflow) when the result does not fit 16 / 32
//             bits. CSng of a double raises error 6 beyond the single range.
//   Int       rounds down (Int(-1.4) = -2); Fix truncates (Fix(-1.4) = -1).
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>

#include "platform/runtime/NumberLocale.h"

namespace orv {

template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

std::string Str(double v);
std::string Str(float v);
std::string StrInteger(long long v);
template <WholeNumber T>
std::string Str(T v) { return StrInteger(static_cast<long long>(v)); }

std::string CStr(double v, const NumberLocale& loc = NumberLocale::Invariant());
std::string CStr(float v, const NumberLocale& loc = NumberLocale::Invariant());
template <WholeNumber T>
std::string CStr(T v, const NumberLocale& = NumberLocale::Invariant()) { return std::to_string(v); }

// Round half to even; error 6 when the result lies outside -32768..32767 (CInt) or the 32-bit range
// (CLng), or the value is not a number.
std::int16_t CInt(double v);
std::int32_t CLng(double v);

// The single nearest to v; error 6 when v lies beyond the single range.
float CSng(double v);

template <std::floating_point T>
T Int(T v) { return std::floor(v); }
template <std::floating_point T>
T Fix(T v) { return std::trunc(v); }

}  // namespace orv
