/*
 * Turns glass names and catalogue field values into the texts of data-sheet cells. GlassFamily
 * splits a name into UTF-8 characters, drops a one-letter prefix, then tries prefixes of four,
 * three, two and one characters in that order, so longer families win. ScientificForm formats
 * first and then splits the text at its last exponent letter. The field helpers all read numbers
 * through FieldNumber; each "UnlessZero" form checks for zero before handing on to its plain form.
 */
#include "datasheets/styles/SheetTexts.h"

#include <array>

#include "platform/db/FieldValue.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

// The UTF-8 characters of a text, each as its own text.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> chars;
    // The lead byte gives the sequence length. A stray continuation byte (0x80–0xBF) counts as one
    // character, so the loop always advances. For example, "é" (0xC3 0xA9) is taken as two bytes.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t len = 1;
        if (lead >= 0xF0) len = 4;
        else if (lead >= 0xE0) len = 3;
        else if (lead >= 0xC0) len = 2;
        // A sequence cut short at the end of the text is clamped, so substr never runs past the
        // end.
        len = std::min(len, text.size() - i);
        chars.emplace_back(text.substr(i, len));
        i += len;
    }
    return chars;
}

// The first n characters, padded with blanks to n.
std::string Head(const std::vector<std::string>& chars, std::size_t n) {
    std::string head;
    // Padding with blanks keeps short names from matching longer families: "BK" gives the
    // four-character head "BK  ", which no four-letter family equals.
    for (std::size_t i = 0; i < n; ++i) head += i < chars.size() ? chars[i] : std::string(" ");
    return head;
}

template <std::size_t N>
bool OneOf(const std::string& text, const std::array<std::string_view, N>& list) {
    for (std::string_view item : list)
        if (text == item) return true;
    return false;
}

// Whether a double is exactly a single: the catalogue's single columns come back that way.
bool HeldBySingle(double v) {
    // For example, 0.5 survives the round trip through float and is written as a single, while 0.1
    // does not and is written as a double.
    const auto f = static_cast<float>(v);
    return static_cast<double>(f) == v;
}

std::string FormatNumber(double v, std::string_view pattern, const NumberLocale& loc) {
    if (HeldBySingle(v)) return Format(static_cast<float>(v), pattern, loc);
    return Format(v, pattern, loc);
}

}  // namespace

std::string GlassFamily(std::string_view glassName) {
    std::vector<std::string> s = Characters(UCase(glassName));
    // The prefix is removed only when the second character is a hyphen, so "N-BK7" is searched as
    // "BK7".
    if (s.size() >= 2 && s[1] == "-") s.erase(s.begin(), s.begin() + 2);

    const std::string four = Head(s, 4);
    if (four == "KZFS") {
        // s holds at least four real characters here, because padding blanks can never spell
        // "KZFS". Its last character picks the family.
        const std::string last = s.back();
        if (last == "2") return "BALF";
        if (last == "4") return "BAF";
        return "BASF";
    }
    if (OneOf(four, std::array<std::string_view, 3>{"BALF", "BASF", "LASF"})) return four;

    const std::string three = Head(s, 3);
    // "ZK7" is an exact three-character match, mapped to "K" before "K" could be found by the
    // one-character test.
    if (three == "ZK7") return "K";
    if (OneOf(three, std::array<std::string_view, 8>{"BAF", "BAK", "LAF", "LAK", "LLF", "PSK", "SSK", "TIF"}))
        return three;

    const std::string two = Head(s, 2);
    if (OneOf(two, std::array<std::string_view, 7>{"BK", "FK", "KF", "LF", "PK", "SF", "SK"})) return two;

    const std::string one = Head(s, 1);
    if (one == "F" || one == "K") return one;

    std::string whole;
    for (const std::string& c : s) whole += c;
    return whole;
}

ScientificText ScientificForm(double value, std::string_view pattern, const NumberLocale& loc) {
    const std::string text = Format(value, pattern, loc);
    // The exponent is taken after the last e or E, so "-1.5e-12" gives the mantissa "-1.5" and the
    // exponent text "-12".
    const std::size_t e = text.find_last_of("eE");
    if (e == std::string::npos) return {text, std::string()};
    ScientificText out;
    out.mantissa = text.substr(0, e);
    std::string_view exponent = std::string_view(text).substr(e + 1);
    bool negative = false;
    // An unsigned exponent counts as positive. An empty exponent leaves the power as just "+".
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
        negative = exponent.front() == '-';
        exponent.remove_prefix(1);
    }
    out.power = (negative ? std::string("\u2013") : std::string("+")) + std::string(exponent);
    return out;
}

bool FieldNumber(const FieldValue& value, double& number) {
    if (value.IsNumeric()) {
        number = value.ToDouble();
        return true;
    }
    if (value.IsText() && IsNumeric(value.TextView())) {
        number = CDbl(value.TextView());
        return true;
    }
    return false;
}

std::string PatternText(const FieldValue& value, std::string_view pattern, const NumberLocale& loc) {
    // Null is tested first, so it never falls through to TextView.
    if (value.IsNull()) return std::string();
    double number = 0.0;
    if (FieldNumber(value, number)) return FormatNumber(number, pattern, loc);
    return std::string(value.TextView());
}

std::string PatternTextUnlessZero(const FieldValue& value, std::string_view pattern, const NumberLocale& loc) {
    double number = 0.0;
    // A text "0" also gives the empty text, because FieldNumber reads it as the number 0.
    if (FieldNumber(value, number) && number == 0.0) return std::string();
    return PatternText(value, pattern, loc);
}

std::string ScaledText(const FieldValue& value, double factor, std::string_view pattern, const NumberLocale& loc) {
    double number = 0.0;
    if (!FieldNumber(value, number)) return std::string();
    // The product is always formatted as a double, without the single-precision rounding that
    // PatternText applies.
    return Format(number * factor, pattern, loc);
}

std::string ScaledTextUnlessZero(const FieldValue& value, double factor, std::string_view pattern,
                                 const NumberLocale& loc) {
    double number = 0.0;
    if (FieldNumber(value, number) && number == 0.0) return std::string();
    return ScaledText(value, factor, pattern, loc);
}

std::string PlainText(const FieldValue& value, const NumberLocale& loc) {
    if (value.IsNull()) return std::string();
    // Only Double-kind values take the single-or-double choice. Other numeric kinds go through
    // ToText and Trim.
    if (value.IsNumeric() && value.GetKind() == FieldValue::Kind::Double) {
        const double v = value.RawDouble();
        return HeldBySingle(v) ? CStr(static_cast<float>(v), loc) : CStr(v, loc);
    }
    return Trim(value.ToText());
}

}  // namespace orv
