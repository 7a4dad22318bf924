/*
 * Reads typed doublet powers into DoubletEntry values and writes powers and the range message in
 * the user's number style. ReadDoubletEntry scans the leading number by hand to find where it ends
 * and whether it has a digit other than 0, then converts it with CDbl and sorts it into a kind.
 * ReadDoubletText runs that reader on the raw text and, when the text is not a number as a whole,
 * on the text NumberBoxText cleans, and takes the result only when the two agree. The reader, the
 * message and the widest text all take their bounds from kDoubletPowerSmallest and
 * kDoubletPowerLargest.
 */
#include "catalogue/DoubletPower.h"

#include <cmath>
#include <optional>

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

DoubletEntry ReadDoubletEntry(std::string_view text, const NumberLocale& locale) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // Empty or all-blank text returns the default entry, whose kind is Blank.
    if (i == text.size()) return {};
    const std::size_t start = i;
    if (text[i] == '+' || text[i] == '-') ++i;
    std::size_t digits = 0;
    bool nonZeroDigit = false;
    // digits counts the integer and fraction digits together, so ".5" and "5." both count as
    // numbers; nonZeroDigit later tells a value too small to hold from a real 0.
    const auto readDigits = [&] {
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) nonZeroDigit = nonZeroDigit || text[i] != '0';
    };
    readDigits();
    const std::string_view separator = locale.decimal;
    // The locale's separator is tried first, and "." is taken only when it does not match: in a
    // "," locale that also accepts the point, "1.5" goes through the second branch.
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        readDigits();
    } else if (locale.acceptPoint && i < text.size() && text[i] == '.') {
        ++i;
        readDigits();
    }
    // A sign or separator with no digits, as in "-", "." or "abc", is NoNumber.
    if (digits == 0) return {DoubletEntry::NoNumber};
    std::size_t end = i;
    // The exponent is taken only when a digit follows, so in "5e" or "5e+" the number ends at 5.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            end = j;
        }
    }
    std::size_t rest = end;
    while (rest < text.size() && IsBlank(text[rest])) ++rest;
    // whole holds only when nothing but blanks follows the number.
    const bool whole = rest == text.size();

    // The number is read in the form it was written in, with "." as the separator when the text
    // used it.
    NumberLocale form = locale;
    // Example: in a "," locale, "1.5" holds no "," and is read with the invariant locale as 1.5.
    if (text.substr(start, end - start).find(locale.decimal) == std::string_view::npos) form = NumberLocale::Invariant();
    double value = 0.0;
    try {
        value = CDbl(text.substr(start, end - start), form);
    } catch (const RuntimeError&) {
        return {DoubletEntry::OutOfRange, 0.0f, whole};  // beyond double precision
    }
    // An infinite or NaN result counts as out of range, as a failed conversion does.
    if (!std::isfinite(value)) return {DoubletEntry::OutOfRange, 0.0f, whole};
    if (value == 0.0) {
        // A zero written with a digit other than 0 is a number too small to hold, not 0.
        if (nonZeroDigit) return {DoubletEntry::OutOfRange, 0.0f, whole};
        return {DoubletEntry::Number, 0.0f, whole};
    }
    const double size = std::fabs(value);
    // Both bounds are inclusive: 0.001 and 1000000 are taken, but 1e-4 (0.0001) and 1e7 are
    // refused.
    if (size < kDoubletPowerSmallest || size > kDoubletPowerLargest) return {DoubletEntry::OutOfRange, 0.0f, whole};
    // Narrowed to float only after the range check.
    return {DoubletEntry::Number, static_cast<float>(value), whole};
}

DoubletEntry ReadDoubletEntry(std::string_view text) { return ReadDoubletEntry(text, UserNumberLocale().AlsoPoint()); }

DoubletEntry ReadDoubletText(std::string_view text) {
    DoubletEntry typed = ReadDoubletEntry(text);
    // A blank or out-of-range raw text is returned before any cleaning is tried.
    if (typed.kind == DoubletEntry::Blank || typed.kind == DoubletEntry::OutOfRange) return typed;
    if (typed.kind == DoubletEntry::Number && typed.whole) {
        typed.taken = std::string(text);
        return typed;
    }
    const std::optional<std::string> cleaned = NumberBoxText(text, UserNumberLocale());
    // Text that NumberBoxText cannot clean is refused.
    if (!cleaned) return {DoubletEntry::NoNumber};
    DoubletEntry read = ReadDoubletEntry(*cleaned);
    if (read.kind == DoubletEntry::OutOfRange) return read;
    if (read.kind != DoubletEntry::Number || !read.whole) return {DoubletEntry::NoNumber};
    // Example: "5a6" reads 5 raw but "56" cleaned, so it is refused; "abc5" reads NoNumber raw, so
    // no comparison is made and the cleaned 5 is taken.
    if (typed.kind == DoubletEntry::Number && read.value != typed.value) return {DoubletEntry::NoNumber};
    read.taken = *cleaned;
    return read;
}

std::string DoubletRangeMessage(std::string_view caption, std::string_view zeroMeaning, std::string_view quantity) {
    const NumberLocale& loc = UserNumberLocale();
    // The smallest bound is written with a leading 0 and the largest with no decimals.
    const std::string smallest = Format(kDoubletPowerSmallest, "0.0##", loc);
    const std::string largest = Format(kDoubletPowerLargest, "0", loc);
    return std::string(caption) + " must be 0 (" + std::string(zeroMeaning) + ") or a number from " + smallest +
           " to " + largest + ", or from -" + largest + " to -" + smallest +
           ": powers outside that range cannot be shown and printed in full. " + std::string(quantity) +
           " was not changed.";
}

std::string DoubletPowerRangeMessage() {
    return DoubletRangeMessage("The doublet power", "no doublet", "The doublet power");
}

std::string DoubletPowerText(float power) { return Format(power, "#.0##", UserNumberLocale()); }

std::string DoubletPowerText(double power) { return Format(power, "#.0##", UserNumberLocale()); }

std::string WidestDoubletPowerText() {
    // Every digit place of the range taken: the integer digits of the largest size, three decimals
    // and a sign, in the widest digit.
    std::string widest = "-";
    // Example: log10(1000000) is 6, so 7 integer digits, giving "-8888888" followed by the
    // separator and "888".
    const int integerDigits = static_cast<int>(std::floor(std::log10(kDoubletPowerLargest))) + 1;
    widest.append(static_cast<std::size_t>(integerDigits), '8');
    widest += UserNumberLocale().decimal;
    widest += "888";
    return widest;
}

}  // namespace orv
