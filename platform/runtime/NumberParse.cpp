/*
 * Turns text into a plain ASCII number form and then into a value. ParseWhole checks the whole
 * trimmed text against the locale and writes its separator as '.' and its exponent marker as 'e';
 * Val builds the same form from the number a text begins with. Convert passes that form to
 * std::from_chars, and when the value is out of range it uses BelowOne to tell underflow (giving
 * 0) from overflow (raising error 6). The public checks reuse the same parser and converter and
 * turn a raised RuntimeError into a boolean.
 */
#include "platform/runtime/NumberParse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether the ASCII number text ("-12.5e3") lies below 1 in magnitude, from its digits alone.
bool BelowOne(const std::string& ascii) {
    int magnitude = 0;  // power of ten just above the first significant digit
    bool afterPoint = false;
    bool significant = false;
    int zerosAfterPoint = 0;
    size_t i = 0;
    for (; i < ascii.size(); ++i) {
        const char c = ascii[i];
        if (c == '.') {
            afterPoint = true;
        } else if (IsDigit(c)) {
            if (c != '0') significant = true;
            if (!afterPoint && significant) ++magnitude;
            if (afterPoint && !significant) ++zerosAfterPoint;
        } else if (c == 'e') {
            break;
        }
    }
    // A text of zeros only, such as "0.000e999", is zero, which counts as below one.
    if (!significant) return true;
    // With no significant digit before the point, leading zeros after it count downward: "0.005"
    // gives -2, and "0.005e3" gives -2 + 3 = 1, which is not below one (the value is 5).
    if (magnitude == 0) magnitude = -zerosAfterPoint;
    long long exponent = 0;
    if (i < ascii.size()) {
        // Clamp long exponents; only the sign of the sum matters.
        const std::string digits = ascii.substr(i + 1);
        // Twelve digits fit in a long long, so std::stoll cannot throw on a longer exponent.
        exponent = digits.size() > 12 ? (digits[0] == '-' ? -1000000000000LL : 1000000000000LL)
                                      : std::stoll(digits);
    }
    // Below one exactly when the sum is not positive: "1e400" gives 1 + 400 > 0, which is
    // overflow; "1e-400" gives 1 - 400 <= 0, which is underflow.
    return magnitude + exponent <= 0;
}

// Converts the ASCII number text; error 6 beyond the type's range, 0 when too small for it.
template <typename T>
T Convert(const std::string& ascii) {
    const char* first = ascii.c_str();
    // std::from_chars refuses a leading '+', though it accepts '-'.
    if (*first == '+') ++first;
    T value{};
    const auto res = std::from_chars(first, ascii.c_str() + ascii.size(), value);
    // from_chars reports both too large and too small values this way and leaves value untouched,
    // so the digits decide which case it was.
    if (res.ec == std::errc::result_out_of_range) {
        if (!BelowOne(ascii)) RuntimeError::Raise(err::Overflow);
        return T{0};
    }
    return value;
}

enum class ParseResult { Ok, NotNumber };

// Reads the whole text as a number in the locale, writing it as ASCII into `out`.
ParseResult ParseWhole(std::string_view text, const NumberLocale& loc, std::string& out) {
    size_t i = 0;
    size_t end = text.size();
    while (i < end && IsBlank(text[i])) ++i;
    while (end > i && IsBlank(text[end - 1])) --end;
    out.clear();
    if (i < end && (text[i] == '+' || text[i] == '-')) out.push_back(text[i++]);
    int digits = 0;
    bool point = false;
    while (i < end) {
        const char c = text[i];
        if (IsDigit(c)) {
            out.push_back(c);
            ++digits;
            ++i;
        } else if (!point && !loc.decimal.empty() && text.substr(i, loc.decimal.size()) == loc.decimal) {
            out.push_back('.');
            point = true;
            i += loc.decimal.size();
        } else if (!point && loc.acceptPoint && c == '.') {
            out.push_back('.');
            point = true;
            ++i;
        } else {
            break;
        }
    }
    // A sign or a point alone, such as "-." or "", is not a number.
    if (digits == 0) return ParseResult::NotNumber;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) out.push_back(text[i++]);
        int expDigits = 0;
        while (i < end && IsDigit(text[i])) {
            out.push_back(text[i++]);
            ++expDigits;
        }
        // An 'e' needs exponent digits, so "1e" and "1e+" fail instead of reading as 1.
        if (expDigits == 0) return ParseResult::NotNumber;
    }
    // Anything left after the trimmed number, such as "12mm", fails.
    return i == end ? ParseResult::Ok : ParseResult::NotNumber;
}

std::string WholeNumberOrRaise(std::string_view text, const NumberLocale& loc) {
    std::string ascii;
    if (ParseWhole(text, loc, ascii) != ParseResult::Ok) RuntimeError::Raise(err::TypeMismatch);
    return ascii;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

double Val(std::string_view text) {
    std::string ascii;
    size_t i = 0;
    const size_t n = text.size();
    // Blanks are skipped after the sign and after every digit or point, so " - 1 2.5" reads as
    // -12.5.
    auto skipBlanks = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ascii.push_back(text[i++]);
        skipBlanks();
    }
    int digits = 0;
    bool point = false;
    while (i < n) {
        if (IsDigit(text[i])) {
            ascii.push_back(text[i++]);
            ++digits;
        } else if (text[i] == '.' && !point) {
            ascii.push_back('.');
            point = true;
            ++i;
        } else {
            break;
        }
        skipBlanks();
    }
    // No digits, including a bare sign or point, gives 0 without an error.
    if (digits == 0) return 0.0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent counts only when digits follow.
        size_t j = i + 1;
        std::string exponent = "e";
        while (j < n && (text[j] == ' ' || text[j] == '\t' || text[j] == '\n')) ++j;
        if (j < n && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
        int expDigits = 0;
        while (j < n) {
            if (IsDigit(text[j])) {
                exponent.push_back(text[j]);
                ++expDigits;
            } else if (!(text[j] == ' ' || text[j] == '\t' || text[j] == '\n')) {
                break;
            }
            ++j;
        }
        // Otherwise the exponent text is dropped and reading stops at the 'e', so "12e" and "12e+"
        // read as 12.
        if (expDigits > 0) ascii += exponent;
    }
    // ascii is not empty here because digits > 0. A trailing point, as in "12.", is removed.
    if (ascii.back() == '.') ascii.pop_back();
    // Val still raises error 6 for a text such as "1e400", because Convert does.
    return Convert<double>(ascii);
}

double CDbl(std::string_view text, const NumberLocale& loc) {
    return Convert<double>(WholeNumberOrRaise(text, loc));
}

float CSng(std::string_view text, const NumberLocale& loc) {
    return Convert<float>(WholeNumberOrRaise(text, loc));
}

float CSngOrInfinity(std::string_view text, const NumberLocale& loc) {
    const std::string ascii = WholeNumberOrRaise(text, loc);
    try {
        return Convert<float>(ascii);
    } catch (const RuntimeError& e) {
        // Only overflow becomes infinity; any other error goes on to the caller.
        if (e.Number() != err::Overflow) throw;
        // The sign comes from the normalised text, so "-1e308" gives negative infinity.
        return ascii.front() == '-' ? -HUGE_VALF : HUGE_VALF;
    }
}

bool IsNumeric(std::string_view text, const NumberLocale& loc) {
    std::string ascii;
    if (ParseWhole(text, loc, ascii) != ParseResult::Ok) return false;
    try {
        // Converted only for its error: an underflow gives 0 without an error and still counts as
        // numeric.
        Convert<double>(ascii);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

bool IsNumberBeyondRange(std::string_view text, const NumberLocale& loc) {
    std::string ascii;
    if (ParseWhole(text, loc, ascii) != ParseResult::Ok) return false;
    try {
        Convert<double>(ascii);
        return false;
    } catch (const RuntimeError& e) {
        return e.Number() == err::Overflow;
    }
}

bool IsNumberCharacter(char c) { return IsDigit(c) || c == '.' || c == ',' || c == '+' || c == '-'; }

std::optional<std::string> NumberBoxText(std::string_view text, const NumberLocale& loc) {
    if (IsNumeric(text, loc)) return std::string(text);
    // This is checked before stripping, because removing the 'e' would leave a different, valid
    // number.
    if (IsNumberBeyondRange(text, loc)) return std::nullopt;
    std::string kept;
    for (char c : text)
        if (IsNumberCharacter(c)) kept += c;
    // Stripping can leave an empty or malformed text, such as "" from "abc" or "1.2.3" from
    // "v1.2.3", and that is refused.
    if (!IsNumeric(kept, loc)) return std::nullopt;
    return kept;
}

bool CBool(std::string_view text, const NumberLocale& loc) {
    size_t i = 0;
    size_t end = text.size();
    while (i < end && IsBlank(text[i])) ++i;
    while (end > i && IsBlank(text[end - 1])) --end;
    const std::string_view word = text.substr(i, end - i);
    if (EqualsNoCase(word, "True")) return true;
    if (EqualsNoCase(word, "False")) return false;
    // CDbl trims the text itself and raises error 13 for any other word.
    return CDbl(text, loc) != 0.0;
}

std::int16_t CInt(std::string_view text, const NumberLocale& loc) { return CInt(CDbl(text, loc)); }
std::int32_t CLng(std::string_view text, const NumberLocale& loc) { return CLng(CDbl(text, loc)); }

}  // namespace orv
