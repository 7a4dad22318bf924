/*
 * Formats numbers by pattern and dates by runs of d, m and y. FormatDigits splits the pattern into
 * up to three sections, chooses one by the sign and zeroness of the decoded value and takes its
 * parsed Section from a per-thread cache. FormatFixed or FormatScientific then rounds the digits
 * to the section's places and passes integer and fraction digits to Render, which walks the
 * section's tokens. The minus sign is added by those two formatters, never by Render.
 */
#include "platform/runtime/Format.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "platform/runtime/DecimalDigits.h"

namespace orv {

namespace {

using detail::DecimalDigits;

// One parsed pattern section.
struct Section {
    enum class Kind { Zero, Hash, Point, Literal };
    struct Token {
        Kind kind;
        std::string text;  // Literal only
    };
    std::vector<Token> tokens;  // mantissa part; the exponent's tokens are folded into the fields below
    std::string suffix;         // literals after the exponent
    int integerPlaces = 0;      // digit places before the point
    int minIntegerDigits = 0;   // places from the first 0 before the point on
    int fractionPlaces = 0;     // digit places after the point
    int minFractionDigits = 0;  // up to and including the last 0 after the point
    bool scientific = false;
    char exponentLetter = 'E';
    bool exponentPlus = false;
    int exponentDigits = 0;
};

// One left-to-right pass: a second '.' counts as a literal, and E or e starts the exponent only
// when + or - follows; after that every character, digits included, goes to the suffix.
Section ParseSection(std::string_view s) {
    Section sec;
    bool afterPoint = false;
    bool seenZeroBeforePoint = false;
    int i = 0;
    const int n = static_cast<int>(s.size());
    auto literal = [&](char ch) {
        if (sec.scientific) {
            sec.suffix.push_back(ch);
            return;
        }
        if (sec.tokens.empty() || sec.tokens.back().kind != Section::Kind::Literal)
            sec.tokens.push_back({Section::Kind::Literal, {}});
        sec.tokens.back().text.push_back(ch);
    };
    while (i < n) {
        const char c = s[static_cast<size_t>(i)];
        if (sec.scientific) {
            literal(c);
            ++i;
        } else if (c == '0' || c == '#') {
            sec.tokens.push_back({c == '0' ? Section::Kind::Zero : Section::Kind::Hash, {}});
            if (afterPoint) {
                ++sec.fractionPlaces;
                // The minimum runs to the last 0, so ".0#0" gives a minimum of three, the #
                // between them included.
                if (c == '0') sec.minFractionDigits = sec.fractionPlaces;
            } else {
                ++sec.integerPlaces;
                if (c == '0') seenZeroBeforePoint = true;
                // Every place from the first 0 on is a minimum place, so "#0#." gives three places
                // and a minimum of two.
                if (seenZeroBeforePoint) ++sec.minIntegerDigits;
            }
            ++i;
        } else if (c == '.' && !afterPoint) {
            sec.tokens.push_back({Section::Kind::Point, {}});
            afterPoint = true;
            ++i;
        } else if ((c == 'E' || c == 'e') && i + 1 < n && (s[static_cast<size_t>(i + 1)] == '+' ||
                                                            s[static_cast<size_t>(i + 1)] == '-')) {
            sec.scientific = true;
            sec.exponentLetter = c;
            sec.exponentPlus = s[static_cast<size_t>(i + 1)] == '+';
            i += 2;
            while (i < n && (s[static_cast<size_t>(i)] == '0' || s[static_cast<size_t>(i)] == '#')) {
                if (s[static_cast<size_t>(i)] == '0') ++sec.exponentDigits;
                ++i;
            }
        } else {
            literal(c);
            ++i;
        }
    }
    return sec;
}

// Parsed sections by their text: the program uses a few dozen fixed patterns, each parsed once.
const Section& ParsedSection(std::string_view text) {
    thread_local std::map<std::string, Section, std::less<>> cache;
    auto it = cache.find(text);
    if (it == cache.end()) {
        // Clearing destroys every cached Section, so a returned reference must be used before the
        // next call on the same thread; FormatDigits uses it at once.
        if (cache.size() >= 512) cache.clear();  // patterns built at run time must not pile up
        it = cache.emplace(std::string(text), ParseSection(text)).first;
    }
    return it->second;
}

std::string Render(const Section& sec, const std::string& integerDigits, std::string fraction,
                   const std::string& separator) {
    // Trailing zeros are trimmed only down to the last 0 place: 587.5618 in "#.0###" keeps "5618",
    // 5.1 keeps "1", and 0 keeps "0", which is how 0 in "#.0##" becomes ".0".
    while (static_cast<int>(fraction.size()) > sec.minFractionDigits && !fraction.empty() &&
           fraction.back() == '0')
        fraction.pop_back();
    std::string out;
    // Digits beyond the pattern's places all go into the first place and missing ones are skipped:
    // 1000 in " #.###" has excess 3, so its one # writes "1000"; 0.25 in "#.00" has excess -1, so
    // # writes nothing.
    const int excess = static_cast<int>(integerDigits.size()) - sec.integerPlaces;
    int place = 0;
    int fractionPlace = 0;
    bool inFraction = false;
    for (const auto& t : sec.tokens) {
        switch (t.kind) {
            case Section::Kind::Zero:
            case Section::Kind::Hash:
                if (!inFraction) {
                    // A digit place before the point; the first one also takes any extra digits.
                    if (place == 0 && excess > 0) out += integerDigits.substr(0, static_cast<size_t>(excess));
                    const int idx = excess + place;
                    if (idx >= 0) out.push_back(integerDigits[static_cast<size_t>(idx)]);
                    ++place;
                } else {
                    if (fractionPlace < static_cast<int>(fraction.size()))
                        out.push_back(fraction[static_cast<size_t>(fractionPlace)]);
                    ++fractionPlace;
                }
                break;
            case Section::Kind::Point:
                // A pattern without places before the point still shows the whole part.
                if (sec.integerPlaces == 0) out += integerDigits;
                inFraction = true;
                out += separator;
                break;
            case Section::Kind::Literal:
                out += t.text;
                break;
        }
    }
    return out;
}

// Integer digits padded to the pattern's minimum.
std::string PadInteger(std::string digits, int minDigits) {
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return digits;
}

std::string FormatFixed(const Section& sec, DecimalDigits d, const std::string& separator, bool withSign) {
    // Rounding comes first, at the pattern's last fraction place, so both the digits and the minus
    // test see the rounded value; -0.00003 in "+.0000" rounds to zero and loses its minus.
    detail::RoundToFraction(d, sec.fractionPlaces);
    const bool minus = withSign && d.negative && !d.IsZero();
    return detail::Concat(minus ? "-" : "",
                          Render(sec, PadInteger(d.IntegerDigits(), sec.minIntegerDigits),
                                 d.FractionDigits(sec.fractionPlaces), separator));
}

std::string FormatScientific(const Section& sec, DecimalDigits d, const std::string& separator, bool withSign) {
    const int places = sec.integerPlaces + sec.fractionPlaces;
    int exponent = 0;
    std::string mantissa;
    if (!d.IsZero()) {
        detail::RoundToSignificant(d, places > 0 ? places : 1);
        // The exponent puts the first integerPlaces digits before the point: 0.25 in
        // "0.00000E+000" rounds to digits "25" with pointPos 0, so the exponent is 0 - 1 = -1 and
        // the mantissa "250000" splits into "2" and "50000", giving 2.50000E-001.
        exponent = d.pointPos - sec.integerPlaces;
        mantissa = d.digits;
    }
    // Stripped zeros are put back so every place is filled; a zero value gets all zeros and
    // exponent 0.
    mantissa.resize(static_cast<size_t>(places > 0 ? places : 0), '0');
    std::string integerDigits = mantissa.substr(0, static_cast<size_t>(sec.integerPlaces));
    const std::string fraction = mantissa.substr(static_cast<size_t>(sec.integerPlaces));
    const bool minus = withSign && d.negative && !d.IsZero();
    std::string out = detail::Concat(minus ? "-" : "", Render(sec, integerDigits, fraction, separator));
    out.push_back(sec.exponentLetter);
    // A negative exponent always shows its minus; a plus shows only when the pattern had E+ or e+.
    if (exponent < 0) out.push_back('-');
    else if (sec.exponentPlus) out.push_back('+');
    std::string e = std::to_string(std::abs(exponent));
    const int minDigits = sec.exponentDigits > 0 ? sec.exponentDigits : 1;
    if (static_cast<int>(e.size()) < minDigits) e.insert(0, static_cast<size_t>(minDigits) - e.size(), '0');
    return out + e + sec.suffix;
}

std::string FormatDigits(const DecimalDigits& value, std::string_view pattern, const NumberLocale& loc,
                         int precision) {
    if (pattern.empty()) {
        // This is the CStr text in the given locale; with FormatInteger's precision 19 it never
        // takes exponent form, since a long long has at most 19 digits, exponent 18.
        return detail::Concat(value.negative ? "-" : "", detail::GeneralDigits(value, precision, loc.decimal, true));
    }
    std::string_view sections[3];
    size_t count = 0;
    size_t start = 0;
    // Splitting stops after three sections, so text after a third ';' is ignored; with no ';' the
    // whole pattern is the first section.
    for (size_t i = 0; i <= pattern.size() && count < 3; ++i) {
        if (i == pattern.size() || pattern[i] == ';') {
            sections[count++] = pattern.substr(start, i - start);
            start = i + 1;
        }
    }
    std::string_view chosen = sections[0];
    bool withSign = true;
    DecimalDigits d = value;
    // An empty second section ("0.0;;0") falls back to the first section, minus sign included.
    if (value.negative && count >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        withSign = false;
        d.negative = false;
    } else if (value.IsZero() && count >= 3 && !sections[2].empty()) {
        chosen = sections[2];
    }
    const Section& sec = ParsedSection(chosen);
    return sec.scientific ? FormatScientific(sec, d, loc.decimal, withSign)
                          : FormatFixed(sec, d, loc.decimal, withSign);
}

std::string FormatFloating(double value, std::string_view pattern, const NumberLocale& loc, int precision) {
    // Infinities and NaN bypass the pattern and become Inf, -Inf or NaN.
    if (!std::isfinite(value)) return detail::NonFiniteText(value);
    return FormatDigits(detail::ToDecimal(value, precision), pattern, loc, precision);
}

std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? detail::Concat("0", s) : s;
}

}  // namespace

std::string Format(double value, std::string_view pattern, const NumberLocale& loc) {
    return FormatFloating(value, pattern, loc, detail::DoubleDigits);
}

std::string Format(float value, std::string_view pattern, const NumberLocale& loc) {
    return FormatFloating(value, pattern, loc, detail::SingleDigits);
}

std::string FormatInteger(long long value, std::string_view pattern, const NumberLocale& loc) {
    return FormatDigits(detail::ToDecimal(value), pattern, loc, 19);
}

std::string FormatDate(const std::tm& date, std::string_view pattern) {
    std::string out;
    size_t i = 0;
    auto run = [&](char c) {
        // c is the lowercase letter and c - 32 its uppercase, so "dD" counts as one run of two.
        size_t k = i;
        while (k < pattern.size() && (pattern[k] == c || pattern[k] == static_cast<char>(c - 32))) ++k;
        return k - i;
    };
    while (i < pattern.size()) {
        const char c = pattern[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        if (lower == 'd' || lower == 'm' || lower == 'y') {
            const size_t len = run(lower);
            if (lower == 'd') out += len >= 2 ? TwoDigits(date.tm_mday) : std::to_string(date.tm_mday);
            // tm_mon counts from 0 and tm_year from 1900, hence the corrections.
            if (lower == 'm') out += len >= 2 ? TwoDigits(date.tm_mon + 1) : std::to_string(date.tm_mon + 1);
            if (lower == 'y') {
                const int year = date.tm_year + 1900;
                // Any run shorter than four, "y" and "yyy" included, writes the year's last two
                // digits: 2005 gives "05".
                out += len >= 4 ? std::to_string(year) : TwoDigits(year % 100);
            }
            // The whole run is consumed, so "ddd" writes the day once, padded to two digits.
            i += len;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

}  // namespace orv
