/*
 * Writes number texts without the general formatting routines. ToDigits obtains the correctly
 * rounded significant digits from std::to_chars in scientific form and keeps them as a digit
 * string with a decimal point position. The append functions place the point, the zeros and the
 * separator themselves. Values that are not finite or not below 1e14 in size, and general texts
 * whose exponent calls for exponent form, fall back on CStr or Format.
 */
#include "selection/FinderNumbers.h"

#include <charconv>
#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

namespace orv {

namespace {

// |v| correctly rounded to `precision` significant digits: value = 0.<digits> x 10^pointPos,
// without trailing zeros (no digit for zero).
struct Digits {
    char d[40];
    int n = 0;
    int pointPos = 0;
    bool negative = false;
};

// Example: v = -0.01234 with precision 3. to_chars gives "1.23e-02", so the digits are "123", the
// exponent is -2 and pointPos is -1, meaning 0.123 × 10^-1.
void ToDigits(double v, int precision, Digits& out) {
    out.n = 0;
    out.pointPos = 0;
    out.negative = v < 0;
    if (v == 0.0) {
        // -0.0 also compares equal to 0.0, so it is written without a sign.
        out.negative = false;
        return;
    }
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, precision - 1);
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') out.d[out.n++] = *p;
    ++p;
    const int sign = *p == '-' ? -1 : 1;
    ++p;
    int e = 0;
    for (; p < res.ptr; ++p) e = e * 10 + (*p - '0');
    out.pointPos = sign * e + 1;
    while (out.n > 0 && out.d[out.n - 1] == '0') --out.n;
    if (out.n == 0) out.pointPos = 0;
}

// Keeps `decimals` digits after the point, rounding half away from zero on the digits.
void RoundToFraction(Digits& x, int decimals) {
    // keep is the number of digits before the cut. Example: digits "9996" with pointPos 1 (9.996)
    // and 2 decimals gives keep 3, and the '6' rounds up. The carry clears "999", a '1' is shifted
    // in front and pointPos becomes 2, so 10.00 results.
    const int keep = x.pointPos + decimals;
    if (x.n == 0 || keep >= x.n) return;
    // A negative keep means the value lies below the last kept place, so it becomes zero.
    if (keep < 0) {
        x.n = 0;
        x.pointPos = 0;
        return;
    }
    const bool up = x.d[keep] >= '5';
    x.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && x.d[i] == '9') x.d[i--] = '0';
        if (i >= 0) {
            ++x.d[i];
        } else {
            for (int k = x.n; k > 0; --k) x.d[k] = x.d[k - 1];
            x.d[0] = '1';
            ++x.n;
            ++x.pointPos;
        }
    }
    while (x.n > 0 && x.d[x.n - 1] == '0') --x.n;
    if (x.n == 0) x.pointPos = 0;
}

void AppendIntegerPart(std::string& out, const Digits& x) {
    if (x.pointPos <= 0) {
        out.push_back('0');
        return;
    }
    // Missing digits are padded with zeros, so digits "12" with pointPos 4 give "1200".
    for (int k = 0; k < x.pointPos; ++k) out.push_back(k < x.n ? x.d[k] : '0');
}

void AppendFraction(std::string& out, const Digits& x, int count) {
    for (int k = 0; k < count; ++k) {
        const int idx = x.pointPos + k;
        // Negative indexes give leading zeros. Digits "5" with pointPos -1 and 3 decimals give
        // "050", that is 0.050.
        out.push_back(idx >= 0 && idx < x.n ? x.d[idx] : '0');
    }
}

bool PlainRange(double v) { return std::isfinite(v) && std::fabs(v) < 1e14; }

}  // namespace

void AppendGeneralText(std::string& out, double v, int precision, const std::string& separator) {
    if (!PlainRange(v)) {
        // Precisions up to 7 go through float so that the fallback writes single-precision text.
        out += precision <= 7 ? CStr(static_cast<float>(v)) : CStr(v);
        return;
    }
    Digits x;
    ToDigits(v, precision, x);
    if (x.n == 0) {
        out.push_back('0');
        return;
    }
    const int exponent = x.pointPos - 1;
    // The general-format rule: exponent form below 1e-4 or at precision digits and above. For
    // example, 123456789 at precision 7 falls back.
    if (exponent < -4 || exponent >= precision) {
        const NumberLocale loc = NumberLocale::Separator(separator);
        out += precision <= 7 ? CStr(static_cast<float>(v), loc) : CStr(v, loc);
        return;
    }
    if (x.negative) out.push_back('-');
    AppendIntegerPart(out, x);
    // Every digit past the point is written. 0.0123 has 3 digits and pointPos -1, so 4 fraction
    // digits ("0123") follow the "0".
    const int fraction = x.n - x.pointPos;
    if (fraction > 0) {
        out += separator;
        AppendFraction(out, x, fraction);
    }
}

void AppendFixedText(std::string& out, double v, int precision, int decimals, const std::string& separator) {
    if (!PlainRange(v)) {
        // Builds the fallback pattern from decimals, for example "0.00" for 2.
        std::string pattern = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
        const NumberLocale loc = NumberLocale::Separator(separator);
        out += precision <= 7 ? Format(static_cast<float>(v), pattern, loc) : Format(v, pattern, loc);
        return;
    }
    Digits x;
    ToDigits(v, precision, x);
    RoundToFraction(x, decimals);
    // The minus sign is written only when digits remain after rounding, so -0.001 with 2 decimals
    // is written as "0.00".
    if (x.negative && x.n > 0) out.push_back('-');
    AppendIntegerPart(out, x);
    if (decimals > 0) {
        out += separator;
        AppendFraction(out, x, decimals);
    }
}

}  // namespace orv
