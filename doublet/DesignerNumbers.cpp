#include "doublet/DesignerNumbers.h"

#include <cctype>
#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

DesignerNumber ReadDesignerNumber(std::string_view text, const NumberLocale& locale) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    bool nonZeroDigit = false;
    const auto readDigits = [&] {
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) nonZeroDigit = nonZeroDigit || text[i] != '0';
    };
    readDigits();
    const std::string_view separator = locale.decimal;
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        i += separator.size();
        readDigits();
    } else if (locale.acceptPoint && i < text.size() && text[i] == '.') {
        ++i;
        readDigits();
    }
    if (digits == 0) return {};
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            end = j;
        }
    }
    const DesignerNumber outside{std::nullopt, true};
    double value = 0.0;
    try {
        value = CDbl(text.substr(start, end - start), locale);
    } catch (const RuntimeError&) {
        return outside;  // beyond double precision
    }
    if (!std::isfinite(value)) return outside;
    // A zero written with a digit other than 0 is a number too small to hold, not 0.
    if (value == 0.0) return nonZeroDigit ? outside : DesignerNumber{0.0f, false};
    const double size = std::fabs(value);
    if (size < kDesignerNumberSmallest || size > kDesignerNumberLargest) return outside;
    return {static_cast<float>(value), false};
}

std::string DesignerRangeMessage(std::string_view caption, std::string_view zeroMeaning, std::string_view quantity) {
    return std::string(caption) + " must be 0 (" + std::string(zeroMeaning) +
           ") or a number from 1E-37 to 1E+38, or from -1E+38 to -1E-37. " + std::string(quantity) +
           " was not changed.";
}

std::string SingleText(float value, const NumberLocale& locale) { return CStr(value, locale); }

}  // namespace orv
