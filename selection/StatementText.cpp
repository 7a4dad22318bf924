/*
 * Builds the text pieces of the selection statement. Numbers read from criteria boxes use the
 * user's locale, but the numbers written into the statement use one fixed form, so the statement
 * reads the same under any locale.
 */
#include "selection/StatementText.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"

namespace orv {

std::string SqlNumber(float value) { return Str(value); }
std::string SqlNumber(double value) { return Str(value); }
std::string SqlNumber(std::int32_t value) { return Str(value); }

std::string SqlQuoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    for (char c : text) {
        // Example: O'Neil becomes 'O''Neil'.
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

void AppendJoined(std::string& text, std::string_view clause, std::string_view joiner) {
    if (clause.empty()) return;
    // Example: text "A", clause "B" gives "A AND B"; an empty text becomes just "B", so the joiner
    // never leads.
    if (!text.empty()) text.append(joiner);
    text.append(clause);
}

std::string NullPrefix(std::string_view column, bool includeNulls) {
    std::string out = "((GlassData.";
    out.append(column);
    out.append(includeNulls ? " is NULL) OR " : " is NOT NULL) AND ");
    return out;
}

std::optional<float> BoxNumber(const CriterionValue& value) {
    const std::string text = BoxText(value);
    // Only the blank check uses the trimmed text; the conversion gets the text as it stands.
    if (Trim(text).empty()) return std::nullopt;
    try {
        return CSng(text, UserNumberLocale());
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

std::string NullableBound(std::string_view prefix, std::string_view opening, const CriterionValue& box) {
    const auto value = BoxNumber(box);
    // The negated comparison also turns NaN away, and 0 or a negative value adds no bound.
    // Example: NullPrefix("X", false), opening "GlassData.X >", box 1.5 gives "((GlassData.X is
    // NOT NULL) AND GlassData.X > 1.5))".
    if (!value || !(*value > 0.0f)) return {};
    std::string out(prefix);
    out.append(opening);
    out += SqlNumber(*value);
    out += "))";
    return out;
}

namespace {

// Characters of a UTF-8 text (continuation bytes are not counted).
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::optional<std::int32_t> GlassCodeNumber(std::string_view text) {
    const std::size_t length = CharacterCount(text);
    // The length is checked before conversion, so "12345" and "12345678" give nothing even though
    // both are numbers.
    if (length < 6 || length > 7) return std::nullopt;
    try {
        return CLng(text, UserNumberLocale());
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

bool IsGlassCodeNumber(std::string_view text) { return GlassCodeNumber(text).has_value(); }

}  // namespace orv
