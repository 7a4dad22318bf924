#include "doublet/DesignerNumbers.h"

#include <cctype>
#include <cfloat>
#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::optional<float> LeadingSingle(std::string_view text, const NumberLocale& locale) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    const auto readDigits = [&] {
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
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
    if (digits == 0) return std::nullopt;
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            end = j;
        }
    }
    double value = 0.0;
    try {
        value = CDbl(text.substr(start, end - start), locale);
    } catch (const RuntimeError&) {
        return std::nullopt;  // beyond double precision
    }
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
    const float single = static_cast<float>(value);
    if (value != 0.0 && single == 0.0f) return std::nullopt;
    return single;
}

std::string SingleText(float value, const NumberLocale& locale) { return CStr(value, locale); }

}  // namespace orv
