/*
 * Reads and edits a section/key text file with no cached state. Each call reads the whole file,
 * splits it into lines that are views into that content, and scans for the first section header
 * that matches. ReadValue underlies ReadString and ReadInt. WriteString uses the same scan to find
 * where to replace or insert, then rebuilds the text from the untouched line views plus one new
 * line. Names compare without case for ASCII only, so non-ASCII bytes must match exactly.
 */
#include "platform/settings/ProfileFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/runtime/SafeFile.h"

namespace orv {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// One line of the file: its text without the line end, and the line end as it stands.
struct Line {
    // Both views point into the content string the caller read, so that string must outlive the
    // lines.
    std::string_view text;
    std::string_view end;
};

// Kept line ends are LF, CR LF, or a lone CR on the last line. A trailing LF adds no empty line,
// and empty content gives no lines. Example: "a\r\nb" gives {"a", "\r\n"} and {"b", ""}.
std::vector<Line> SplitLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t nl = content.find('\n', pos);
        if (nl == std::string_view::npos) {
            std::string_view text = content.substr(pos);
            std::string_view end;
            if (!text.empty() && text.back() == '\r') {
                end = text.substr(text.size() - 1);
                text.remove_suffix(1);
            }
            lines.push_back({text, end});
            break;
        }
        std::string_view text = content.substr(pos, nl - pos);
        std::size_t endStart = nl;
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            --endStart;
        }
        lines.push_back({text, content.substr(endStart, nl + 1 - endStart)});
        pos = nl + 1;
    }
    return lines;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    std::string_view t = Trim(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    t.remove_prefix(1);
    std::size_t close = t.find(']');
    // A missing ']' takes the rest of the line, so "[Main" names Main, and any text after ']' is
    // ignored.
    if (close != std::string_view::npos) t = t.substr(0, close);
    return Trim(t);
}

// The key of a "key=value" line (and the value through valueOut), or nothing.
std::optional<std::string_view> KeyOf(std::string_view line, std::string_view* valueOut) {
    // The split is at the first "=", so "a=b=c" gives key a and value b=c. Headers are tested
    // before this, so "[a=b]" stays a section.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    if (valueOut) *valueOut = Trim(line.substr(eq + 1));
    return Trim(line.substr(0, eq));
}

bool ReadAll(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    // Returns false only when the file cannot be opened; binary mode keeps every CR for
    // SplitLines.
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// Cuts text to at most maxBytes bytes without splitting a UTF-8 sequence.
std::string CutTo(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

}  // namespace

std::optional<std::string> ProfileFile::ReadValue(std::string_view section, std::string_view key) const {
    std::string content;
    if (!ReadAll(m_path, content)) return std::nullopt;
    bool inSection = false;
    for (const Line& line : SplitLines(content)) {
        if (auto name = SectionName(line.text)) {
            // The next header after a matching section ends the search, so a key in a later
            // section of the same name is never read.
            if (inSection) return std::nullopt;  // only the first matching section counts
            inSection = EqualsNoCase(*name, Trim(section));
            continue;
        }
        // Lines before the first header, and lines in other sections, are skipped.
        if (!inSection) continue;
        std::string_view value;
        if (auto k = KeyOf(line.text, &value); k && EqualsNoCase(*k, Trim(key))) return std::string(value);
    }
    return std::nullopt;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::size_t bufferChars) const {
    // Zero leaves no room even for the terminating character, so even the default is dropped.
    if (bufferChars == 0) return {};
    std::optional<std::string> value = ReadValue(section, key);
    if (!value) {
        std::string_view d = defaultValue;
        while (!d.empty() && d.back() == ' ') d.remove_suffix(1);
        // Only trailing spaces are stripped from the default, not tabs; a value from the file is
        // already trimmed. With bufferChars 4, at most 3 bytes are kept.
        return CutTo(d, bufferChars - 1);
    }
    return CutTo(*value, bufferChars - 1);
}

int LeadingProfileInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The accumulator is held at INT_MAX + 1, so long long never overflows and "-2147483648"
        // still negates to exactly INT_MIN, while "99999999999" ends as INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int ProfileFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
    std::optional<std::string> value = ReadValue(section, key);
    // Only a missing or empty value gives the default; a value such as "abc" gives 0.
    if (!value || value->empty()) return defaultValue;
    return LeadingProfileInt(*value);
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key, std::string_view value) const {
    std::string content;
    std::error_code existsError;
    // A missing file, or one whose existence cannot be checked, starts from empty content. An
    // existing file that cannot be read gives false, with no write and no report.
    if (std::filesystem::exists(m_path, existsError) && !ReadAll(m_path, content))
        return false;  // never replace a file that could not be read
    // The key is trimmed but the value is written as given, so a value with outer blanks reads
    // back trimmed.
    const std::string newLine = std::string(Trim(key)) + "=" + std::string(value);
    const std::vector<Line> lines = SplitLines(content);

    // Locate the first matching section, the key inside it, and the last non-blank line of it.
    std::ptrdiff_t header = -1, keyLine = -1, lastFilled = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionName(lines[i].text)) {
            if (header >= 0) break;
            // lastFilled starts at the header, so a section with no filled lines gets the new key
            // right after its header.
            if (EqualsNoCase(*name, Trim(section))) header = lastFilled = static_cast<std::ptrdiff_t>(i);
            continue;
        }
        if (header < 0) continue;
        // Blank lines are not counted, so blank separator lines stay below an added key. For
        // example, "[A]\r\nx=1\r\n\r\n[B]\r\n" with A/y=2 becomes
        // "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\n".
        if (!Trim(lines[i].text).empty()) lastFilled = static_cast<std::ptrdiff_t>(i);
        if (auto k = KeyOf(lines[i].text, nullptr); k && EqualsNoCase(*k, Trim(key))) {
            keyLine = static_cast<std::ptrdiff_t>(i);
            break;
        }
    }

    std::string out;
    out.reserve(content.size() + newLine.size() + section.size() + 8);
    auto appendLine = [&out](const Line& l) {
        out.append(l.text);
        out.append(l.end);
    };
    if (header < 0) {
        out = content;
        // Content that does not end in LF, including content ending in a lone CR, gets a CR LF
        // first so the new header starts its own line. Empty content becomes "[S]\r\nk=v\r\n".
        if (!out.empty() && out.back() != '\n') out += "\r\n";
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "[" + std::string&&.
        out += '[';
        out += Trim(section);
        out += "]\r\n";
        out += newLine;
        out += "\r\n";
    } else {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto idx = static_cast<std::ptrdiff_t>(i);
            if (idx == keyLine) {
                out += newLine;
                // A replaced line keeps its own line end, or gets CR LF when it was the last line
                // and had none.
                out.append(lines[i].end.empty() ? std::string_view("\r\n") : lines[i].end);
                continue;
            }
            appendLine(lines[i]);
            if (keyLine < 0 && idx == lastFilled) {
                // The last filled line may be the file's final line with no line end; it gets CR
                // LF first so the new key stays on its own line.
                if (lines[i].end.empty()) out += "\r\n";
                out += newLine + "\r\n";
            }
        }
    }

    // Replaced whole or not at all; a failure is told once per file in a run.
    const FileWriteStatus status = WriteFileSafely(m_path, out);
    // The failure is reported here, once per file, so callers only need the returned bool.
    ReportWriteFailureOnce(status);
    return status.Ok();
}

}  // namespace orv
