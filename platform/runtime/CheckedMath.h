#pragma once
// Arithmetic that raises the numbered run-time errors where the program relies on them.
#include <cmath>
#include "platform/runtime/RuntimeError.h"

namespace orv {

// a / b, raising error 11 when b is 0.
inline double CheckedDivide(double a, double b) {
    if (b == 0.0) RuntimeError::Raise(err::DivisionByZero);
    return a / b;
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

}  // namespace orv
