/*
 * Turns Jet-style query text into the engine's dialect and prepares it under restrictions, and
 * supplies the Jet functions and the LIKE that the translated text calls. TranslateJetSql renames
 * known function calls to jet_* names and rewrites double-quoted text and Jet constants.
 * RegisterJetFunctions installs those functions, a LIKE override and a NOCASE collation on a
 * connection, passing the connection as each function's user data. PrepareTranslated sets an
 * authorizer for one prepare only, which admits SELECT, reads of the listed tables and allowed
 * functions; it then checks the result is one read-only statement with the expected parameter
 * count. A failing function records its error on the connection through Fail, so a run can raise
 * that error.
 */
#include "platform/db/QueryBridge.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/db/DbInternal.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"

namespace orv {

using dbdetail::Connection;
using dbdetail::FoldCase;

// ---- LIKE ----

namespace {

// Decodes one UTF-8 character at s[i], advancing i; malformed bytes read as themselves.
char32_t NextChar(std::string_view s, std::size_t& i) {
    // A lead byte from 0xC0 up announces one to three continuation bytes; a plain byte or a stray
    // continuation byte has extra 0 and reads as itself.
    unsigned char c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? (c & 0x07) : extra == 2 ? (c & 0x0F) : extra == 1 ? (c & 0x1F) : c;
    for (int k = 0; k < extra; ++k) {
        // A missing or non-continuation byte stops decoding and returns the lead byte alone, with
        // i left after the bytes already taken.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return c;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

// The pattern's letters match without regard to case, Unicode-aware.
char32_t Lower(char32_t c) { return LowerChar(c); }
char32_t Upper(char32_t c) { return UpperChar(c); }

// One step of a parsed LIKE pattern: Any is "*", One "?", Digit "#", Set a bracket list, Literal
// one character, and Empty "[]". ranges holds inclusive bounds, with a lone character stored as
// equal bounds.
struct PatternItem {
    enum Kind { Any, One, Digit, Set, Literal, Empty } kind;
    char32_t ch = 0;
    bool negate = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;

    bool Matches(char32_t c) const {
        switch (kind) {
            case One: return true;
            case Digit: return c >= '0' && c <= '9';
            // Both sides are folded, so pattern "a" matches "A".
            case Literal: return FoldChar(c) == FoldChar(ch);
            case Set: {
                bool in = false;
                for (auto [lo, hi] : ranges) {
                    // The character, its lower form and its upper form are each tried, so "[a-z]"
                    // matches "Q" through its lower form. negate then flips the result, so
                    // "[!0-9]" matches any non-digit.
                    if ((c >= lo && c <= hi) || (Lower(c) >= lo && Lower(c) <= hi) || (Upper(c) >= lo && Upper(c) <= hi)) {
                        in = true;
                        break;
                    }
                }
                return in != negate;
            }
            // Any never reaches here, because MatchItems handles it before calling Matches, and
            // Empty items are never stored.
            default: return false;
        }
    }
};

std::vector<PatternItem> ParsePattern(std::string_view p) {
    std::vector<PatternItem> items;
    std::size_t i = 0;
    while (i < p.size()) {
        char32_t c = NextChar(p, i);
        PatternItem item{PatternItem::Literal, 0, false, {}};
        if (c == '*') {
            // A run of "*" collapses to one Any, since consecutive ones match the same texts and
            // would only add backtracking.
            if (!items.empty() && items.back().kind == PatternItem::Any) continue;
            item.kind = PatternItem::Any;
        } else if (c == '?') {
            item.kind = PatternItem::One;
        } else if (c == '#') {
            item.kind = PatternItem::Digit;
        } else if (c == '[') {
            // Inside brackets every character up to the first "]" is taken as it is, so "*", "?"
            // and "#" there are plain.
            std::vector<char32_t> chars;
            bool closed = false;
            while (i < p.size()) {
                char32_t d = NextChar(p, i);
                if (d == ']') {
                    closed = true;
                    break;
                }
                chars.push_back(d);
            }
            if (!closed) throw DbError(dberr::InvalidPattern, "Invalid pattern string in LIKE: an unclosed \"[\".");
            if (chars.empty()) {
                item.kind = PatternItem::Empty;  // "[]" stands for no character at all
            } else {
                item.kind = PatternItem::Set;
                std::size_t k = 0;
                if (chars[0] == '!') {
                    item.negate = true;
                    k = 1;
                }
                for (; k < chars.size(); ++k) {
                    // A range needs a character on both sides of "-": "[a-c]" gives a..c, while
                    // "[a-]" gives "a" and "-" as two single characters.
                    if (k + 2 < chars.size() && chars[k + 1] == '-') {
                        item.ranges.emplace_back(chars[k], chars[k + 2]);
                        k += 2;
                    } else {
                        item.ranges.emplace_back(chars[k], chars[k]);
                    }
                }
            }
        } else {
            item.ch = c;
        }
        // Empty adds nothing, so "a[]b" matches exactly "ab".
        if (item.kind != PatternItem::Empty) items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

namespace {

// Greedy match with a return to the last "*" on a mismatch; the text is decoded as it is walked.
bool MatchItems(const std::vector<PatternItem>& items, std::string_view text) {
    std::size_t pi = 0, ti = 0;  // pattern item, byte offset in the text
    // starItem is the last Any seen (SIZE_MAX for none), and starText is the text offset where its
    // match began. On a mismatch that Any takes one more character and matching restarts after it.
    // Example: "a*c" on "abc": "a" matches, Any records offset 1, "b" fails against "c", the Any
    // absorbs "b", and "c" matches at offset 2.
    std::size_t starItem = SIZE_MAX, starText = 0;
    while (ti < text.size()) {
        if (pi < items.size() && items[pi].kind == PatternItem::Any) {
            starItem = pi++;
            starText = ti;
            continue;
        }
        std::size_t next = ti;
        const char32_t c = NextChar(text, next);
        if (pi < items.size() && items[pi].Matches(c)) {
            ++pi;
            ti = next;
        } else if (starItem != SIZE_MAX) {
            pi = starItem + 1;
            NextChar(text, starText);
            ti = starText;
        } else {
            return false;
        }
    }
    while (pi < items.size() && items[pi].kind == PatternItem::Any) ++pi;
    // An empty pattern matches only the empty text.
    return pi == items.size();
}

}  // namespace

bool LikeMatch(std::string_view pattern, std::string_view text) { return MatchItems(ParsePattern(pattern), text); }

// ---- Translation ----

namespace {

// Maps lower-cased Jet function names to the names the translated text calls; trim, ltrim and
// rtrim keep the engine's own functions.
const std::unordered_map<std::string, std::string>& JetFunctionNames() {
    static const std::unordered_map<std::string, std::string> names{
        {"val", "jet_val"},     {"csng", "jet_csng"},   {"cdbl", "jet_cdbl"},   {"cint", "jet_cint"},
        {"clng", "jet_clng"},   {"int", "jet_int"},     {"fix", "jet_fix"},     {"left", "jet_left"},
        {"right", "jet_right"}, {"mid", "jet_mid"},     {"len", "jet_len"},     {"ucase", "jet_ucase"},
        {"lcase", "jet_lcase"}, {"trim", "trim"},       {"ltrim", "ltrim"},     {"rtrim", "rtrim"},
    };
    return names;
}

std::string Lowered(std::string_view s) {
    std::string out(s);
    // FoldCase is applied to each byte, giving the key that is looked up in JetFunctionNames.
    for (auto& c : out) c = FoldCase(c);
    return out;
}

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::string TranslateJetSql(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 16);
    std::size_t i = 0, n = sql.size();
    char previous = 0;  // last significant character written, to spot qualified names
    while (i < n) {
        char c = sql[i];
        if (c == '\'') {  // string literal, '' inside
            std::size_t j = i + 1;
            while (j < n) {
                if (sql[j] == '\'') {
                    // A doubled quote stays inside the literal, and an unclosed literal runs to
                    // the end of the text; either way the bytes are copied unchanged.
                    if (j + 1 < n && sql[j + 1] == '\'') {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            out.append(sql.substr(i, j - i));
            i = j;
            previous = '\'';
        } else if (c == '"') {  // Jet text in double quotes: "" inside stands for "
            std::string text;
            std::size_t j = i + 1;
            while (j < n) {
                if (sql[j] == '"') {
                    if (j + 1 < n && sql[j + 1] == '"') {
                        text += '"';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                text += sql[j++];
            }
            // Re-emitted as a single-quoted literal with each ' doubled, so "it's" becomes 'it''s'
            // and "a""b" becomes 'a"b'.
            out += '\'';
            for (char t : text) {
                if (t == '\'') out += '\'';
                out += t;
            }
            out += '\'';
            i = j;
            previous = '\'';
        } else if (c == '[' || c == '`') {  // bracketed or quoted name
            char close = c == '[' ? ']' : '`';
            // An unclosed bracket or backquote copies the rest of the text as the name.
            std::size_t j = sql.find(close, i + 1);
            j = j == std::string_view::npos ? n : j + 1;
            out.append(sql.substr(i, j - i));
            i = j;
            previous = close;
        } else if (IsIdentStart(c)) {
            std::size_t j = i;
            while (j < n && IsIdentChar(sql[j])) ++j;
            std::string_view word = sql.substr(i, j - i);
            // A trailing "$" belongs to the word, as in Left$. It is dropped when the word is
            // called, so Left$(Name, 2) becomes jet_left(Name, 2).
            bool dollar = j < n && sql[j] == '$';
            std::size_t after = dollar ? j + 1 : j;
            std::size_t k = after;
            while (k < n && std::isspace(static_cast<unsigned char>(sql[k]))) ++k;
            bool call = k < n && sql[k] == '(';
            // A word right after "." is a qualified name and is never renamed or replaced.
            bool qualified = previous == '.';
            std::string lower = Lowered(word);
            const auto& functions = JetFunctionNames();
            auto fn = functions.find(lower);
            // Renaming needs both a call and a known name. DISTINCTROW becomes ALL, True and Yes
            // become -1, and False and No become 0, only when the word is not called.
            if (call && !qualified && fn != functions.end()) {
                out += fn->second;
            } else if (!qualified && !call && lower == "distinctrow") {
                out += "ALL";
            } else if (!qualified && !call && (lower == "true" || lower == "yes")) {
                out += "-1";
            } else if (!qualified && !call && (lower == "false" || lower == "no")) {
                out += "0";
            } else {
                out.append(word);
                if (dollar && !call) out += '$';
            }
            i = after;
            previous = 'a';
        } else if (std::isdigit(static_cast<unsigned char>(c))) {  // a number, so "1e5" stays whole
            std::size_t j = i;
            while (j < n && (IsIdentChar(sql[j]) || sql[j] == '.')) ++j;
            out.append(sql.substr(i, j - i));
            i = j;
            previous = '0';
        } else {
            out += c;
            // Blanks leave previous as it was, so "t . Left(" still counts as qualified.
            if (!std::isspace(static_cast<unsigned char>(c))) previous = c;
            ++i;
        }
    }
    return out;
}

// ---- The Jet functions ----

namespace {

// Registration passes the Connection as user data, so every function reaches its connection's
// error fields.
Connection& ConnOf(sqlite3_context* ctx) { return *static_cast<Connection*>(sqlite3_user_data(ctx)); }

void Fail(sqlite3_context* ctx, int number, const std::string& message) {
    Connection& conn = ConnOf(ctx);
    // Only the first failure is kept; Bind clears functionError before the next run.
    if (conn.functionError == 0) {
        conn.functionError = number;
        conn.functionMessage = message;
    }
    sqlite3_result_error(ctx, message.c_str(), -1);
}

// Integers and doubles are rendered as text, doubles through CStr; other types come from the
// engine's text form, with an absent pointer read as empty.
std::string TextOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return std::to_string(sqlite3_value_int64(v));
        case SQLITE_FLOAT: return CStr(sqlite3_value_double(v));
        default: {
            const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            return std::string(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
        }
    }
}

// The text of a value without a copy where the engine holds it as text already.
std::string_view TextView(sqlite3_value* v, std::string& buffer) {
    // The view points either into the engine's value or into buffer, so buffer must outlive it.
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return {p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v))};
    }
    buffer = TextOf(v);
    return buffer;
}

// Runs a conversion of the run-time library; its error (type mismatch, overflow) fails the query.
template <typename F>
bool Guarded(sqlite3_context* ctx, const char* fn, F&& convert) {
    try {
        convert();
        return true;
    } catch (const RuntimeError& e) {
        // The message names the Jet function, ending for example in " in CLng.".
        Fail(ctx, e.Number(), e.Description() + " in " + fn + ".");
        return false;
    }
}

// A numeric argument: Null gives false (the result is Null); a text must be a number as CDbl
// reads it, else the query fails (failed is then true).
bool NumberArg(sqlite3_context* ctx, sqlite3_value* v, const char* fn, double& out, bool& failed) {
    failed = false;
    switch (sqlite3_value_type(v)) {
        // Returning false with failed still false tells the caller to give Null.
        case SQLITE_NULL: return false;
        case SQLITE_INTEGER: out = static_cast<double>(sqlite3_value_int64(v)); return true;
        case SQLITE_FLOAT: out = sqlite3_value_double(v); return true;
        default:
            failed = !Guarded(ctx, fn, [&] { out = CDbl(TextOf(v)); });
            return !failed;
    }
}

// A length or position argument: a whole number, never Null.
bool CountArg(sqlite3_context* ctx, sqlite3_value* v, const char* fn, long long minimum, long long& out) {
    // Null fails with dberr::InvalidUseOfNull rather than giving Null. A non-integer goes through
    // CDbl and then CLng, and a value under minimum fails with err::InvalidCall.
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        Fail(ctx, dberr::InvalidUseOfNull, std::string("Invalid use of Null in ") + fn + ".");
        return false;
    }
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        out = sqlite3_value_int64(v);
    } else {
        double d;
        bool failed;
        if (!NumberArg(ctx, v, fn, d, failed)) return false;
        if (!Guarded(ctx, fn, [&] { out = CLng(d); })) return false;
    }
    if (out < minimum) {
        Fail(ctx, err::InvalidCall, std::string("Invalid procedure call or argument in ") + fn + ".");
        return false;
    }
    return true;
}

// Byte offset of the character at index `chars` in UTF-8 text (the text's size when beyond).
std::size_t ByteOffset(std::string_view s, long long chars) {
    std::size_t i = 0;
    // Stops at the text's end, so a count beyond it gives s.size().
    for (long long k = 0; k < chars && i < s.size(); ++k) NextChar(s, i);
    return i;
}

long long CharCount(std::string_view s) {
    long long count = 0;
    for (std::size_t i = 0; i < s.size(); ++count) NextChar(s, i);
    return count;
}

void ResultText(sqlite3_context* ctx, std::string_view s) {
    // SQLITE_TRANSIENT makes the engine copy the bytes, which is needed because s may point into a
    // local buffer.
    sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// Whether Val finds a number at the start of the text: after blanks and a sign, at least one digit
// among the digits, blanks and the one point that Val reads.
bool BeginsWithNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    std::size_t i = 0;
    while (i < text.size() && blank(text[i])) ++i;
    // Example: " -.5" passes through a blank, sign, point and digit; "-." and "x1" do not.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') return true;
        if (c == '.' && !point) {
            point = true;
        } else if (!blank(c)) {
            return false;
        }
    }
    return false;
}

// Val of a text that begins with no number (the empty text included) is Null rather than 0, so
// that a class limit never takes a glass whose class is no number.
void FnVal(sqlite3_context* ctx, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_NULL: sqlite3_result_null(ctx); return;
        case SQLITE_INTEGER: sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0])); return;
        case SQLITE_FLOAT: sqlite3_result_double(ctx, sqlite3_value_double(argv[0])); return;
        default: {
            std::string buffer;
            const std::string_view text = TextView(argv[0], buffer);
            // No number at the start, as in "abc" or "", gives Null; "12abc" reaches Val.
            if (!BeginsWithNumber(text)) return sqlite3_result_null(ctx);
            sqlite3_result_double(ctx, Val(text));
        }
    }
}

// CSng of a text that is no number (the empty text included) is Null, so that a stored colour code
// such as "" or "3x/33" leaves its row out instead of failing the whole statement. CDbl keeps the
// type-mismatch error.
template <bool Single>
void FnToReal(sqlite3_context* ctx, int, sqlite3_value** argv) {
    double d;
    bool failed;
    const char* fn = Single ? "CSng" : "CDbl";
    // Only CSng of text turns a type mismatch into Null. Its other conversion errors still fail
    // the query, and so does CDbl of text, which goes through NumberArg.
    if (Single && sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        std::string buffer;
        try {
            d = CDbl(TextView(argv[0], buffer));
        } catch (const RuntimeError& e) {
            if (e.Number() == err::TypeMismatch) return sqlite3_result_null(ctx);
            return Fail(ctx, e.Number(), e.Description() + " in " + fn + ".");
        }
        if (!Guarded(ctx, fn, [&] { d = static_cast<double>(CSng(d)); })) return;
        return sqlite3_result_double(ctx, d);
    }
    if (!NumberArg(ctx, argv[0], fn, d, failed)) {
        if (!failed) sqlite3_result_null(ctx);
        return;
    }
    // CSng also applies to numeric arguments, so a value out of Single's range fails the query.
    if (Single && !Guarded(ctx, fn, [&] { d = static_cast<double>(CSng(d)); })) return;
    sqlite3_result_double(ctx, d);
}

template <bool Long>
void FnToWhole(sqlite3_context* ctx, int, sqlite3_value** argv) {
    double d;
    bool failed;
    const char* fn = Long ? "CLng" : "CInt";
    if (!NumberArg(ctx, argv[0], fn, d, failed)) {
        if (!failed) sqlite3_result_null(ctx);
        return;
    }
    long long whole = 0;
    // The run-time CInt or CLng conversion raises on a value it refuses, and Guarded turns that
    // into a query failure.
    if (!Guarded(ctx, fn, [&] { whole = Long ? static_cast<long long>(CLng(d)) : static_cast<long long>(CInt(d)); }))
        return;
    sqlite3_result_int64(ctx, whole);
}

template <bool Floor>
void FnIntFix(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // An integer passes unchanged for both Int and Fix; other values go through NumberArg first.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    double d;
    bool failed;
    if (!NumberArg(ctx, argv[0], Floor ? "Int" : "Fix", d, failed)) {
        if (!failed) sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_double(ctx, Floor ? Int(d) : Fix(d));
}

void FnLeft(sqlite3_context* ctx, int, sqlite3_value** argv) {
    long long count;
    // The count is checked before the text, so Left(Null, Null) fails while Left(Null, 2) gives
    // Null.
    if (!CountArg(ctx, argv[1], "Left", 0, count)) return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::string buffer;
    const std::string_view s = TextView(argv[0], buffer);
    ResultText(ctx, s.substr(0, ByteOffset(s, count)));
}

void FnRight(sqlite3_context* ctx, int, sqlite3_value** argv) {
    long long count;
    if (!CountArg(ctx, argv[1], "Right", 0, count)) return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::string buffer;
    const std::string_view s = TextView(argv[0], buffer);
    long long total = CharCount(s);
    // Counts from the end: "abcde" with count 2 has 5 characters, so output starts at character
    // index 3, giving "de". A count at or over the length gives the whole text.
    ResultText(ctx, s.substr(ByteOffset(s, total > count ? total - count : 0)));
}

void FnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // count stays -1 without a third argument, meaning up to the end.
    long long start, count = -1;
    if (!CountArg(ctx, argv[1], "Mid", 1, start)) return;
    if (argc == 3 && !CountArg(ctx, argv[2], "Mid", 0, count)) return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::string buffer;
    const std::string_view s = TextView(argv[0], buffer);
    std::size_t from = ByteOffset(s, start - 1);
    // Example: Mid("abcde", 2, 3) gives from as byte 1, measures 3 characters in "bcde" so to is
    // 4, and returns "bcd"; a start past the end gives "".
    std::size_t to = count < 0 ? s.size() : from + ByteOffset(s.substr(from), count);
    ResultText(ctx, s.substr(from, to - from));
}

void FnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::string buffer;
    // Counts characters, not bytes.
    sqlite3_result_int64(ctx, CharCount(TextView(argv[0], buffer)));
}

template <bool ToUpper>
void FnCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const std::string s = TextOf(argv[0]);
    ResultText(ctx, ToUpper ? UCase(s) : LCase(s));
}

// "x LIKE y" calls like(y, x). A constant pattern is parsed once per statement and kept with it.
void FnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // The engine calls like with three arguments for LIKE ... ESCAPE, which this override refuses
    // with dberr::QueryError.
    if (argc != 2) return Fail(ctx, dberr::QueryError, "LIKE ... ESCAPE is not supported.");
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    try {
        // Slot 0 holds the parsed pattern of argument 0, which the engine keeps across rows while
        // that argument stays constant.
        auto* items = static_cast<std::vector<PatternItem>*>(sqlite3_get_auxdata(ctx, 0));
        if (items == nullptr) {
            std::string buffer;
            auto parsed = std::make_unique<std::vector<PatternItem>>(ParsePattern(TextView(argv[0], buffer)));
            sqlite3_set_auxdata(ctx, 0, parsed.release(),
                                [](void* p) { delete static_cast<std::vector<PatternItem>*>(p); });
            // The engine may drop the data at once (a pattern that is no constant): ask again.
            items = static_cast<std::vector<PatternItem>*>(sqlite3_get_auxdata(ctx, 0));
            if (items == nullptr) {
                std::string patternBuffer, textBuffer;
                sqlite3_result_int(ctx, LikeMatch(TextView(argv[0], patternBuffer), TextView(argv[1], textBuffer)));
                return;
            }
        }
        std::string buffer;
        sqlite3_result_int(ctx, MatchItems(*items, TextView(argv[1], buffer)) ? 1 : 0);
    } catch (const DbError& e) {
        // ParsePattern's dberr::InvalidPattern for an unclosed "[" is turned into a query failure.
        Fail(ctx, e.Number(), e.Description());
    }
}

using ScalarFn = void (*)(sqlite3_context*, int, sqlite3_value**);

struct FunctionDef {
    const char* name;
    int args;
    ScalarFn fn;
};

// Entries are registered by name and argument count, so jet_mid and like each appear twice;
// registering like replaces the engine's LIKE with these wildcards.
const FunctionDef kFunctions[] = {
    {"jet_val", 1, FnVal},
    {"jet_csng", 1, FnToReal<true>},
    {"jet_cdbl", 1, FnToReal<false>},
    {"jet_cint", 1, FnToWhole<false>},
    {"jet_clng", 1, FnToWhole<true>},
    {"jet_int", 1, FnIntFix<true>},
    {"jet_fix", 1, FnIntFix<false>},
    {"jet_left", 2, FnLeft},
    {"jet_right", 2, FnRight},
    {"jet_mid", 2, FnMid},
    {"jet_mid", 3, FnMid},
    {"jet_len", 1, FnLen},
    {"jet_ucase", 1, FnCase<true>},
    {"jet_lcase", 1, FnCase<false>},
    {"like", 2, FnLike},
    {"like", 3, FnLike},
};

// Functions a selection may call besides the bridge's own.
bool FunctionAllowed(std::string_view name) {
    // Engine functions that a selection may also call; names compare without case.
    static const char* const kEngine[] = {"like",  "abs",    "upper", "lower", "length",  "substr", "trim",
                                          "ltrim", "rtrim",  "round", "coalesce", "ifnull", "nullif", "min",
                                          "max",   "count",  "sum",   "avg",   "total",   "instr",  "replace",
                                          "typeof"};
    for (const auto& f : kFunctions)
        if (dbdetail::EqualsNoCase(name, f.name)) return true;
    for (const char* f : kEngine)
        if (dbdetail::EqualsNoCase(name, f)) return true;
    return false;
}

// readable lists the tables a query may read, and refusal keeps the description of the first
// denied action.
struct AuthContext {
    const std::vector<std::string>* readable;
    std::string refusal;
};

std::string Describe(int action, const char* a1, const char* a2) {
    auto s = [](const char* p) { return std::string(p ? p : "?"); };
    switch (action) {
        case SQLITE_READ: return "read table " + s(a1);
        case SQLITE_FUNCTION: return "call the function " + s(a2);
        case SQLITE_INSERT: return "add rows to " + s(a1);
        case SQLITE_UPDATE: return "change rows of " + s(a1);
        case SQLITE_DELETE: return "delete rows of " + s(a1);
        case SQLITE_PRAGMA: return "run PRAGMA " + s(a1);
        case SQLITE_ATTACH: return "attach another database";
        case SQLITE_DETACH: return "detach a database";
        case SQLITE_TRANSACTION:
        case SQLITE_SAVEPOINT: return "control a transaction";
        case SQLITE_RECURSIVE: return "run a recursive query";
        default: return "change the database";
    }
}

// Admits SELECT, reads from a readable table and allowed functions. Every other action is denied,
// and the first denied one is described for the error.
int Authorize(void* user, int action, const char* a1, const char* a2, const char*, const char*) {
    auto* ctx = static_cast<AuthContext*>(user);
    bool ok = false;
    switch (action) {
        case SQLITE_SELECT: ok = true; break;
        case SQLITE_READ:
            for (const auto& t : *ctx->readable)
                if (a1 && dbdetail::EqualsNoCase(a1, t)) ok = true;
            break;
        case SQLITE_FUNCTION: ok = a2 && FunctionAllowed(a2); break;
        default: break;
    }
    if (!ok && ctx->refusal.empty()) ctx->refusal = Describe(action, a1, a2);
    return ok ? SQLITE_OK : SQLITE_DENY;
}

std::string TableList(const std::vector<std::string>& tables) {
    std::string out;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // Example: {a, b, c} gives "a, b and c", and a single table gives its name alone.
        if (i) out += i + 1 == tables.size() ? " and " : ", ";
        out += tables[i];
    }
    return out;
}

int NoCaseCollation(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return CompareNoCase(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
                         std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

// What the caller lets the query read, as the refusal states it.
std::string MayRead(const std::vector<std::string>& tables) {
    return tables.empty() ? std::string("it may read no table") : "it may only read " + TableList(tables);
}

}  // namespace

namespace dbdetail {

void RegisterJetFunctions(Connection& conn) {
    // Each function is deterministic and gets the connection as its user data.
    for (const auto& f : kFunctions) {
        int rc = sqlite3_create_function_v2(conn.Handle(), f.name, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, &conn,
                                            f.fn, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) RaiseEngineError(conn, rc, "The query functions cannot be registered");
    }
    // The text columns are declared COLLATE NOCASE; the engine's own NOCASE folds ASCII only, so
    // "Glasä" would not equal "GLASÄ". Ours folds every letter. (No index of a catalogue is on a
    // text column, so no stored order depends on the collation.)
    const int rc = sqlite3_create_collation_v2(conn.Handle(), "NOCASE", SQLITE_UTF8, nullptr, NoCaseCollation, nullptr);
    if (rc != SQLITE_OK) RaiseEngineError(conn, rc, "The query functions cannot be registered");
}

namespace {

// Prepares a statement already in the engine's dialect under the bridge's rules.
void PrepareTranslated(Connection& conn, const std::string& sql, const std::vector<std::string>& readableTables,
                       Statement& out, int parameterCount) {
    // auth lives on this frame, so the authorizer is removed right after the prepare, before auth
    // goes out of scope; later prepares on the connection are not checked by it.
    AuthContext auth{&readableTables, {}};
    sqlite3* db = conn.Handle();
    const char* tail = nullptr;
    sqlite3_set_authorizer(db, Authorize, &auth);
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), out.out(), &tail);
    sqlite3_set_authorizer(db, nullptr, nullptr);

    // A denial is reported before any other error, naming the denied action; the low byte also
    // catches an extended authorization code.
    if (!auth.refusal.empty() || (rc & 0xff) == SQLITE_AUTH)
        throw DbError(dberr::QueryRefused, "The query is refused: " + MayRead(readableTables) +
                                               ", but it tries to " +
                                               (auth.refusal.empty() ? std::string("do more") : auth.refusal) + ".");
    if (rc != SQLITE_OK)
        throw DbError(dberr::QueryError, std::string("There is an error in the query: ") + sqlite3_errmsg(db) + ".");
    if (!out.get()) throw DbError(dberr::QueryError, "The query is empty.");
    // As in a single prepared statement, only blanks and semicolons may follow the first
    // statement.
    for (const char* t = tail; t && *t; ++t)
        if (!std::isspace(static_cast<unsigned char>(*t)) && *t != ';')
            throw DbError(dberr::ExtraStatement, "The query is refused: it holds more than one statement.");
    // Even when every action was admitted, a statement that would write is refused.
    if (!sqlite3_stmt_readonly(out.get()))
        throw DbError(dberr::QueryRefused, "The query is refused: " + MayRead(readableTables) + ".");
    // A parameterCount of 0 means the query may hold no parameter at all.
    if (sqlite3_bind_parameter_count(out.get()) != parameterCount)
        throw DbError(dberr::QueryError, parameterCount == 0
                                             ? "There is an error in the query: it holds a parameter."
                                             : "There is an error in the query: its parameters do not match the values given.");
}

}  // namespace

void PrepareBridgeQuery(Connection& conn, std::string_view jetSql, const std::vector<std::string>& readableTables,
                        Statement& out, std::vector<MemoryOrderTerm>* order, int parameterCount) {
    // Translation comes first, so the order split and every check see the engine's dialect.
    const std::string sql = TranslateJetSql(jetSql);
    if (order != nullptr) {
        order->clear();
        std::string head;
        std::vector<OrderName> names;
        if (SplitTrailingOrderBy(sql, head, names)) {
            // The statement without its order passes every check by itself; when its names are
            // not all result columns, the whole statement is prepared instead (and any error in
            // it is the engine's).
            PrepareTranslated(conn, head, readableTables, out, parameterCount);
            // On success order holds the terms to sort by in memory, and out holds the statement
            // without its ORDER BY.
            if (ResolveMemoryOrder(conn.Handle(), out.get(), names, *order)) return;
            order->clear();
            // The head statement is dropped so the full text can be prepared into out.
            out.Reset();
        }
    }
    PrepareTranslated(conn, sql, readableTables, out, parameterCount);
}

bool PrepareWholeTableQuery(Connection& conn, std::string_view jetSql, const std::vector<std::string>& readableTables,
                            std::string& table, Statement& rows, Statement& keys, std::vector<MemoryOrderTerm>& order) {
    const std::string sql = TranslateJetSql(jetSql);
    std::string head;
    std::vector<OrderName> names;
    // Without a trailing ORDER BY the whole text is the head.
    if (!SplitTrailingOrderBy(sql, head, names)) head = sql;
    std::size_t starAt = 0;
    // Text that FindWholeTableSelect does not accept gives false with nothing prepared.
    if (!FindWholeTableSelect(head, table, starAt)) return false;
    PrepareTranslated(conn, head, readableTables, rows, 0);
    order.clear();
    // Order names that do not resolve release rows and give false.
    if (!names.empty() && !ResolveMemoryOrder(conn.Handle(), rows.get(), names, order)) {
        rows.Reset();
        return false;
    }
    std::string keySql = head;
    // The one character at starAt becomes rowid, so keys selects the rows' keys from the same
    // head.
    keySql.replace(starAt, 1, "rowid");
    PrepareTranslated(conn, keySql, readableTables, keys, 0);
    return true;
}

}  // namespace dbdetail

}  // namespace orv
