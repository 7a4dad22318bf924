/*
 * Decodes UTF-8 into code points, maps their case through the C library's locale tables when they
 * are available, and encodes the result again. A byte that starts no valid sequence is either
 * copied as it is or given a value in the surrogate range that no valid sequence decodes to. For
 * non-ASCII characters, UpperChar and LowerChar do all the case mapping, and FoldChar builds on
 * both. CompareNoCase, EqualsNoCase and HashNoCase all fold with FoldChar over the same decoding,
 * so texts that compare equal also hash alike. ASCII bytes take a fast path without decoding, and
 * trimming and splitting work on raw bytes.
 */
#include "platform/runtime/Strings.h"

#include <locale.h>
#include <wctype.h>

namespace orv {

namespace {

// Case mapping of one character by the Unicode tables of the C library's UTF-8 locale, built in
// since glibc 2.35 whatever locales are installed. Without it, the Latin-1 letters are mapped by
// their fixed offset and every other character stays.
locale_t CaseLocale() {
    // The locale is made once, on the first call, and kept for the rest of the process. When it
    // cannot be made, the result is the null locale_t, which UpperChar and LowerChar test before
    // they use it.
    static const locale_t loc = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return loc;
}

// Only ASCII a-z and the range 0xE0-0xFE, less 0xF7, move down by 32, e.g. 0xE4 becomes 0xC4; 0xDF
// and 0xFF lie outside and stay.
char32_t Latin1Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

// This is the inverse of Latin1Upper: 0xC0-0xDE, less 0xD7, move up by 32, e.g. 0xC4 becomes 0xE4.
char32_t Latin1Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

// The code point starting at text[i] and its length in bytes; a byte that starts no valid UTF-8
// sequence stands for itself (length 1, value 0xDC00 + byte, which maps to nothing else).
char32_t Decode(std::string_view text, std::size_t i, std::size_t& length) {
    // Example: "é" is C3 A9. The lead byte gives extra 1 and c 0x03, and the next byte adds its
    // low six bits: (0x03 << 6) | 0x29 = 0xE9, with length 2.
    const auto b0 = static_cast<unsigned char>(text[i]);
    length = 1;
    if (b0 < 0x80) return b0;
    int extra = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) extra = 1, c = b0 & 0x1F;
    else if ((b0 & 0xF0) == 0xE0) extra = 2, c = b0 & 0x0F;
    else if ((b0 & 0xF8) == 0xF0) extra = 3, c = b0 & 0x07;
    else return 0xDC00 + b0;
    // The last continuation byte would sit at i + extra, so that index must lie inside the text.
    if (i + static_cast<std::size_t>(extra) >= text.size()) return 0xDC00 + b0;  // cut short
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // On every rejection, length stays 1, so only the lead byte is consumed and the next byte
        // is examined afresh.
        if ((b & 0xC0) != 0x80) return 0xDC00 + b0;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
    // This rejects overlong forms, values past 0x10FFFF and UTF-16 surrogates. For example, C0 80
    // would decode to 0, which is below the 0x80 a two-byte sequence must reach.
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xDC00 + b0;
    length = static_cast<std::size_t>(extra) + 1;
    return c;
}

// Writes c in the shortest UTF-8 form; for example, 0xE4 becomes 0xC3 (0xC0 | 0xE4 >> 6) followed
// by 0xA4 (0x80 | 0x24).
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string ChangeCase(std::string_view text, bool upper) {
    std::string out;
    // The reserve is only a hint: a case change can alter a character's UTF-8 length, so the
    // result may be longer or shorter than the input.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (upper && b >= 'a' && b <= 'z') out += static_cast<char>(b - 32);
            else if (!upper && b >= 'A' && b <= 'Z') out += static_cast<char>(b + 32);
            else out += static_cast<char>(b);
            ++i;
            continue;
        }
        std::size_t length = 0;
        const char32_t c = Decode(text, i, length);
        // Past the ASCII branch, length 1 means Decode rejected the byte, so the raw byte is
        // copied and the surrogate-range value never reaches Encode.
        if (length == 1) out += static_cast<char>(b);  // not UTF-8: kept as it is
        else Encode(upper ? UpperChar(c) : LowerChar(c), out);
        i += length;
    }
    return out;
}

}  // namespace

char32_t UpperChar(char32_t c) {
    // ASCII is mapped by its fixed offset, so it never depends on the locale.
    if (c < 0x80) return Latin1Upper(c);
    if (const locale_t loc = CaseLocale()) return static_cast<char32_t>(::towupper_l(static_cast<wint_t>(c), loc));
    return Latin1Upper(c);
}

char32_t LowerChar(char32_t c) {
    if (c < 0x80) return Latin1Lower(c);
    if (const locale_t loc = CaseLocale()) return static_cast<char32_t>(::towlower_l(static_cast<wint_t>(c), loc));
    return Latin1Lower(c);
}

char32_t FoldChar(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    // Mapping to upper case and then to lower case merges lower-case forms that share one upper
    // case into a single character.
    return LowerChar(UpperChar(c));
}

// Returns -1, 0 or 1 by the folded code points in order. A text that is a prefix of the other
// after folding sorts first.
int CompareNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ba = static_cast<unsigned char>(a[i]);
        const auto bb = static_cast<unsigned char>(b[j]);
        char32_t ca = 0, cb = 0;
        // When both bytes are ASCII, each side takes one byte. Otherwise both sides are decoded
        // and each advances by its own length, so characters whose UTF-8 lengths differ can still
        // match.
        if ((ba | bb) < 0x80) {
            ca = FoldChar(ba);
            cb = FoldChar(bb);
            ++i;
            ++j;
        } else {
            std::size_t la = 0, lb = 0;
            ca = FoldChar(Decode(a, i, la));
            cb = FoldChar(Decode(b, j, lb));
            i += la;
            j += lb;
        }
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (i == a.size() && j == b.size()) return 0;
    // Here exactly one text is used up, and that text sorts first; for example, "ab" against "ABC"
    // gives -1.
    return i == a.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Mostly ASCII of equal length: decided without decoding.
    if (a.size() == b.size()) {
        std::size_t k = 0;
        for (; k < a.size(); ++k) {
            const auto ba = static_cast<unsigned char>(a[k]);
            const auto bb = static_cast<unsigned char>(b[k]);
            // A non-ASCII byte sends the texts to the full comparison from the start. Texts of
            // different byte lengths always take that path, since folding can match characters
            // whose encodings differ in length.
            if ((ba | bb) >= 0x80) break;
            if (FoldChar(ba) != FoldChar(bb)) return false;
        }
        if (k == a.size()) return true;
    }
    return CompareNoCase(a, b) == 0;
}

std::size_t HashNoCase(std::string_view text) noexcept {
    // FNV-1a with the 64-bit offset basis and prime, fed one folded code point per character, so
    // that texts equal under CompareNoCase feed identical values.
    std::size_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t c = b;
        if (b < 0x80) {
            c = FoldChar(b);
            ++i;
        } else {
            std::size_t length = 0;
            c = FoldChar(Decode(text, i, length));
            i += length;
        }
        h = (h ^ static_cast<std::size_t>(c)) * 1099511628211ull;
    }
    return h;
}

std::string LTrim(std::string_view text) {
    // Only the space character counts as a blank; an empty or all-space text gives an empty
    // string.
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string UCase(std::string_view text) { return ChangeCase(text, true); }
std::string LCase(std::string_view text) { return ChangeCase(text, false); }

std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    // Examples: "a,,b" split by "," gives "a", "", "b", and "a," gives "a", "".
    if (text.empty()) return parts;
    if (delimiter.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    size_t start = 0;
    for (;;) {
        const size_t pos = text.find(delimiter, start);
        if (pos == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, pos - start));
        // The search resumes after the delimiter, so matches never overlap: "aaa" split by "aa"
        // gives "", "a".
        start = pos + delimiter.size();
    }
}

}  // namespace orv
