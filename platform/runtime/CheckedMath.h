#pragma once
// Arithmetic that raises the numbered run-time errors where the program relies on them: a division
// by zero or an overflow ends the computation with an error rather than going on with an infinity.
#include <cmath>
#include "platform/runtime/RuntimeError.h"

namespace orv {

// v itself, raising error 6 (overflow) when it is infinite or not a number.
inline double CheckedFinite(double v) {
    if (!std::isfinite(v)) RuntimeError::Raise(err::Overflow);
    return v;
}

// a / b, raising error 11 when b is 0 and error 6 when the quotient overflows.
inline double CheckedDivide(double a, double b) {
    if (b == 0.0) RuntimeError::Raise(err::DivisionByZero);
    return CheckedFinite(a / b);
}

// sqrt(x), raising error 5 for a negative argument.
inline double CheckedSqrt(double x) {
    if (x < 0.0) RuntimeError::Raise(err::InvalidCall);
    return std::sqrt(x);
}

// ln(x), raising error 5 for an argument of 0 or below.
inline double CheckedLog(double x) {
    if (x <= 0.0) RuntimeError::Raise(err::InvalidCall);
    return std::log(x);
}

// e^x, raising error 6 when it overflows.
inline double CheckedExp(double x) { return CheckedFinite(std::exp(x)); }

}  // namespace orv
