/*
 * Turns doubles and long longs into DecimalDigits, rounds them on their decimal digits and writes
 * the general text. ToDecimal normalises to significant digits without trailing zeros, both
 * rounding entries go through RoundAtDigit, which keeps that form, and IntegerDigits and
 * FractionDigits read the digits back with zero padding for the fixed layouts.
 */
#include "platform/runtime/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace orv::detail {

namespace {

void StripTrailingZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Zero is always empty digits with pointPos 0, so a value rounded away to nothing reads as
    // IsZero; its sign flag is left as it was.
    if (d.digits.empty()) d.pointPos = 0;
}

// Keeps the first `keep` digits (keep may be 0 or negative), rounding half away from zero.
void RoundAtDigit(DecimalDigits& d, int keep) {
    if (d.IsZero() || keep >= static_cast<int>(d.digits.size())) return;
    // The first dropped digit would be a leading zero, so the value rounds to zero: 0.003 kept to
    // one fraction digit gives keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Carry through nines: "1995" kept to 3 becomes "200" and then "2"; "999" kept to 2
        // carries past the front, so a "1" is inserted and pointPos grows by one (0.999 becomes
        // 1).
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    StripTrailingZeros(d);
}

}  // namespace

std::string DecimalDigits::IntegerDigits() const {
    if (pointPos <= 0) return {};
    std::string s = digits.substr(0, static_cast<size_t>(pointPos));
    s.append(static_cast<size_t>(pointPos) - s.size(), '0');
    return s;
}

std::string DecimalDigits::FractionDigits(int count) const {
    std::string s;
    s.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int k = 0; k < count; ++k) {
        const int idx = pointPos + k;
        // Indices before the first digit are leading zeros and those past the last are trailing
        // zeros: digits "25" with pointPos -1 (0.025) and count 3 give "025".
        s.push_back(idx >= 0 && idx < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(idx)]
                                                                       : '0');
    }
    return s;
}

DecimalDigits ToDecimal(double v, int precision) {
    DecimalDigits d;
    if (v == 0.0) return d;
    d.negative = v < 0;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                                   precision - 1);
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    // The value is 0.<digits> x 10^pointPos, so pointPos is one more than the scientific exponent:
    // 0.25 is written "2.50000000000000e-01", giving digits "25" and pointPos 0.
    d.pointPos = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    StripTrailingZeros(d);
    return d;
}

DecimalDigits ToDecimal(long long v) {
    DecimalDigits d;
    if (v == 0) return d;
    d.negative = v < 0;
    // Negating in unsigned arithmetic also yields the magnitude of LLONG_MIN, whose negation does
    // not fit a long long.
    const unsigned long long magnitude =
        d.negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    d.digits = std::to_string(magnitude);
    d.pointPos = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

// The kept count runs from the first significant digit: 2.675 (digits "2675", pointPos 1) to 2
// fraction digits keeps 3, and the dropped 5 makes it 2.68.
void RoundToFraction(DecimalDigits& d, int fractionDigits) { RoundAtDigit(d, d.pointPos + fractionDigits); }

void RoundToSignificant(DecimalDigits& d, int count) { RoundAtDigit(d, count); }

std::string GeneralDigits(const DecimalDigits& d, int precision, const std::string& separator,
                          bool leadingZero) {
    if (d.IsZero()) return "0";
    const int exponent = d.pointPos - 1;
    std::string s;
    // 0.00001 has pointPos -4, so exponent -5 and the text "1E-05", the exponent padded to two
    // digits.
    if (exponent < -4 || exponent >= precision) {
        s.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            s += separator;
            s += d.digits.substr(1);
        }
        s += exponent < 0 ? "E-" : "E+";
        const std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2) s.push_back('0');
        s += e;
        return s;
    }
    s = d.IntegerDigits();
    if (s.empty() && leadingZero) s.push_back('0');
    const int fraction = static_cast<int>(d.digits.size()) - d.pointPos;
    if (fraction > 0) {
        s += separator;
        s += d.FractionDigits(fraction);
    }
    return s;
}

std::string NonFiniteText(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Inf" : "Inf";
}

}  // namespace orv::detail
