/*
 * Writes and reads the history file: the X-axis, Y-axis, colour-scheme and search logs, each a
 * block of head record, current position, entry count and entries, followed by an optional glass
 * log. HistoryFileText builds the whole text from the writers below, and WriteHistoryFile stores
 * it under the version-3 name. ReadHistoryFile reads the first of three versioned names it finds,
 * turns legacy-code-page text into UTF-8 and parses the blocks in writing order. Each record
 * reader must take lines in exactly the order its writer emits them. The first Malformed exception
 * stops parsing, leaving earlier blocks in the state, and Guard records the line and the cause.
 */
#include "history/HistoryFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <span>
#include <stdexcept>
#include <vector>

#include "history/LogRules.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- writing

// A text item: what the form cannot carry becomes the nearest it can.
std::string TextItem(std::string_view text) {
    // A double quote becomes a single quote and a line break a space, because Items closes a text
    // at the next quote and the file is split at line breaks: a"b is written as "a'b".
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '\'';
        else if (c == '\r' || c == '\n') out += ' ';
        else out += c;
    }
    out += '"';
    return out;
}

std::string BoolItem(bool value) { return value ? "#TRUE#" : "#FALSE#"; }

// std::to_chars without a format gives the shortest text that reads back to the same value. The
// exponent is upper-cased, so 1e-05 becomes 1E-05, which Single's from_chars still accepts. A
// failed conversion gives empty text.
template <class T>
std::string ShortestText(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// Value lists are not quoted and are split at every comma, so a comma in text becomes a semicolon.
// Element reads any piece other than the four markers back as text, numbers included.
std::string ValueElement(const CriterionValue& v) {
    if (v.IsEmpty()) return "#--#";
    if (v.IsNull()) return "#NULL#";
    if (v.IsFlag()) return BoolItem(v.AsFlag());
    if (v.IsNumber()) return ShortestText(v.AsNumber());
    std::string out;
    for (char c : v.AsText()) {
        if (c == ',') out += ';';
        else if (c == '\r' || c == '\n') out += ' ';
        else out += c;
    }
    return out;
}

template <std::size_t N>
std::string ValueLine(const std::array<CriterionValue, N>& list) {
    std::string line;
    for (std::size_t i = 0; i < N; ++i) {
        if (i) line += ',';
        line += ValueElement(list[i]);
    }
    return line + "\r\n";
}

std::string Line(std::initializer_list<std::string> items) {
    std::string line;
    bool first = true;
    for (const std::string& item : items) {
        if (!first) line += ',';
        line += item;
        first = false;
    }
    return line + "\r\n";
}

// Two lines: the label, then the flag, quantity, column and thickness, in the order ReadAxisRecord
// expects.
std::string AxisRecord(const std::string& label, const PlotAxisSpec& a) {
    return Line({TextItem(label)}) + Line({BoolItem(a.bRelDisp), std::to_string(a.nAxisType),
                                          std::to_string(a.nTransField), ShortestText(a.sTransWidth)});
}

// Writes the first min(count, N) colours as signed 32-bit numbers, the range Colour accepts on
// reading.
template <std::size_t N>
std::string ColourLine(const std::array<ColourValue, N>& colours, std::size_t count) {
    std::string line;
    for (std::size_t i = 0; i < count && i < N; ++i) {
        if (i) line += ',';
        line += std::to_string(static_cast<std::int32_t>(colours[i]));
    }
    return line + "\r\n";
}

// NUL padding in the fixed-size name becomes spaces, and the reader pads with spaces too. The ten
// lines follow ReadColourRecord's order and always carry ten maker colours.
std::string ColourRecord(const std::string& label, const PlotColourScheme& s) {
    std::string name;
    for (char c : s.Name) name += c == '\0' ? ' ' : c;
    const ParamColourRange& r = s.Range;
    return Line({TextItem(label)}) + Line({BoolItem(s.Initialised != 0)}) + ColourLine(s.MakerColours, 10) +
           ColourLine(s.StatusColours, 4) + Line({std::to_string(s.Kind)}) + Line({TextItem(name)}) +
           Line({BoolItem(r.Relative != 0), BoolItem(r.Reserved != 0)}) + ColourLine(r.Colours, 4) +
           Line({std::to_string(r.Quantity)}) +
           Line({ShortestText(r.UpperLimit), ShortestText(r.LowerLimit), std::to_string(r.TransField),
                 ShortestText(r.Thickness)});
}

// The label and three quoted texts come first, then ten value lists in the order ReadSearchRecord
// reads them. Only the version-3 reader expects the Status list among them.
std::string SearchRecord(const std::string& label, const SearchCriteria& c) {
    return Line({TextItem(label)}) + Line({TextItem(c.Name)}) + Line({TextItem(c.Sql)}) + Line({TextItem(c.Where)}) +
           ValueLine(c.General1) + ValueLine(c.General2) + ValueLine(c.Chemical) + ValueLine(c.Mechanical) +
           ValueLine(c.Status) + ValueLine(c.Other) + ValueLine(c.PartialDispersion) + ValueLine(c.SortKeys) +
           ValueLine(c.Thermal) + ValueLine(c.Transmission);
}

// The head record goes under the block's name and each entry under name + "Log" + its position
// from 0. The reader checks only the item count of a label line, not its text.
template <class Entry, class Writer>
std::string Block(const std::string& name, const PlotLog<Entry>& log, Writer record) {
    std::string text = record(name, log.head);
    text += Line({std::to_string(log.current)});
    text += Line({std::to_string(log.entries.size())});
    for (std::size_t p = 0; p < log.entries.size(); ++p) text += record(name + "Log" + std::to_string(p), log.entries[p]);
    return text;
}

// ---------------------------------------------------------------- reading

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file's lines and the reader's place in them.
class Lines {
public:
    // Holds views into text, which must outlive the Lines object. It splits at \n and drops one
    // trailing \r, so "a\r\nb\r\n" gives two lines, and a final line break adds no empty line.
    explicit Lines(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            m_lines.push_back(line);
            start = end + 1;
        }
    }
    bool AtEnd() const { return m_next >= m_lines.size(); }
    // Equals the number of lines handed out, 0 before any, so a failure reports the line whose
    // reading threw.
    int LineNumber() const { return static_cast<int>(m_next); }  // of the line read last, from 1
    std::string_view Next() {
        if (AtEnd()) throw Malformed("the file ends inside a block");
        return m_lines[m_next++];
    }

private:
    std::vector<std::string_view> m_lines;
    std::size_t m_next = 0;
};

struct Item {
    std::string_view text;
    bool quoted = false;
};

// The items of a line; exactly `count` of them or the line is malformed.
std::vector<Item> Items(std::string_view line, std::size_t count) {
    std::vector<Item> items;
    std::size_t i = 0;
    for (;;) {
        if (items.size() == count) throw Malformed("a line holds more items than its place takes");
        Item item;
        if (i < line.size() && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) throw Malformed("a text has no closing quote");
            item = {line.substr(i + 1, close - i - 1), true};
            i = close + 1;
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            item = {line.substr(i, end - i), false};
            i = end;
        }
        items.push_back(item);
        if (i >= line.size()) break;
        if (line[i] != ',') throw Malformed("an item runs on after its closing quote");
        ++i;
    }
    if (items.size() != count) throw Malformed("a line holds fewer items than its place takes");
    return items;
}

std::string Text(const Item& item) {
    if (!item.quoted) throw Malformed("a text is not in quotes");
    return std::string(item.text);
}

// The whole item must be the number, and from_chars takes no leading plus or space, so "+5" or "
// 5" is malformed. The range is checked afterwards.
long long Whole(const Item& item, long long low, long long high) {
    if (item.quoted) throw Malformed("a number is in quotes");
    std::string_view t = item.text;
    long long value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size() || t.empty()) throw Malformed("a whole number is no number");
    if (value < low || value > high) throw Malformed("a number is out of its range");
    return value;
}

short Short(const Item& item) {
    return static_cast<short>(Whole(item, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

// Accepts the signed 32-bit range ColourLine writes, then converts to ColourValue.
ColourValue Colour(const Item& item) {
    return static_cast<ColourValue>(static_cast<std::int32_t>(
        Whole(item, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

// from_chars reads the whole item in general format with either exponent case, so ShortestText's
// output reads back to the same value.
float Single(const Item& item) {
    if (item.quoted || item.text.empty()) throw Malformed("a number is no number");
    std::string_view t = item.text;
    float value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size()) throw Malformed("a number is no number");
    return value;
}

// Only the unquoted markers that BoolItem writes count.
bool Bool(const Item& item) {
    if (!item.quoted && item.text == "#TRUE#") return true;
    if (!item.quoted && item.text == "#FALSE#") return false;
    throw Malformed("a Boolean is neither #TRUE# nor #FALSE#");
}

CriterionValue Element(std::string_view piece) {
    if (piece == "#--#") return {};
    if (piece == "#NULL#") return CriterionValue::Null();
    if (piece == "#TRUE#") return CriterionValue::Flag(true);
    if (piece == "#FALSE#") return CriterionValue::Flag(false);
    return CriterionValue::Text(std::string(piece));
}

// A value-list line of exactly `count` elements into the first `count` places of `list`.
void ReadValueLine(Lines& in, std::span<CriterionValue> list, std::size_t count) {
    const std::string_view line = in.Next();
    std::size_t start = 0;
    std::size_t n = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
        if (n == count) throw Malformed("a value list holds more elements than its place takes");
        list[n++] = Element(line.substr(start, end - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (n != count) throw Malformed("a value list holds fewer elements than its place takes");
}

template <std::size_t N>
void ReadValueLine(Lines& in, std::array<CriterionValue, N>& list, std::size_t count = N) {
    ReadValueLine(in, std::span<CriterionValue>(list), count);
}

// The label line must hold one item, whatever its text. The axis is built aside and assigned only
// when all four items convert.
void ReadAxisRecord(Lines& in, PlotAxisSpec& a) {
    Items(in.Next(), 1);
    const std::vector<Item> v = Items(in.Next(), 4);
    PlotAxisSpec read;
    read.bRelDisp = Bool(v[0]);
    read.nAxisType = Short(v[1]);
    read.nTransField = Short(v[2]);
    read.sTransWidth = Single(v[3]);
    a = read;
}

// The line must hold exactly count items, and at most N of them are stored.
template <std::size_t N>
void ReadColours(Lines& in, std::array<ColourValue, N>& colours, std::size_t count) {
    const std::vector<Item> v = Items(in.Next(), count);
    for (std::size_t i = 0; i < count && i < N; ++i) colours[i] = Colour(v[i]);
}

// Starts from a copy of the target, so with version 1's nine maker colours the tenth keeps the
// target's value: the default scheme's or an existing entry's. Booleans are stored as -1 and 0,
// and the name is padded with spaces or cut to the fixed size.
void ReadColourRecord(Lines& in, int version, PlotColourScheme& target) {
    PlotColourScheme s = target;
    Items(in.Next(), 1);
    s.Initialised = Bool(Items(in.Next(), 1)[0]) ? -1 : 0;
    ReadColours(in, s.MakerColours, version == 1 ? 9 : 10);
    ReadColours(in, s.StatusColours, 4);
    s.Kind = Short(Items(in.Next(), 1)[0]);
    const std::string name = Text(Items(in.Next(), 1)[0]);
    s.Name.fill(' ');
    for (std::size_t i = 0; i < s.Name.size() && i < name.size(); ++i) s.Name[i] = name[i];
    const std::vector<Item> flags = Items(in.Next(), 2);
    s.Range.Relative = Bool(flags[0]) ? -1 : 0;
    s.Range.Reserved = Bool(flags[1]) ? -1 : 0;
    ReadColours(in, s.Range.Colours, 4);
    s.Range.Quantity = Short(Items(in.Next(), 1)[0]);
    const std::vector<Item> range = Items(in.Next(), 4);
    s.Range.UpperLimit = Single(range[0]);
    s.Range.LowerLimit = Single(range[1]);
    s.Range.TransField = Short(range[2]);
    s.Range.Thickness = Single(range[3]);
    target = s;
}

void ReadSearchTexts(Lines& in, SearchCriteria& c) {
    Items(in.Next(), 1);
    c.Name = Text(Items(in.Next(), 1)[0]);
    c.Sql = Text(Items(in.Next(), 1)[0]);
    c.Where = Text(Items(in.Next(), 1)[0]);
}

// Unlike the colour record, this starts from a fresh SearchCriteria, so nothing of the target's
// earlier value survives.
void ReadSearchRecord(Lines& in, SearchCriteria& target) {
    SearchCriteria c;
    ReadSearchTexts(in, c);
    ReadValueLine(in, c.General1);
    ReadValueLine(in, c.General2);
    ReadValueLine(in, c.Chemical);
    ReadValueLine(in, c.Mechanical);
    ReadValueLine(in, c.Status);
    ReadValueLine(in, c.Other);
    ReadValueLine(in, c.PartialDispersion);
    ReadValueLine(in, c.SortKeys);
    ReadValueLine(in, c.Thermal);
    ReadValueLine(in, c.Transmission);
    target = std::move(c);
}

// The status lists of an older record, from its other list's availability items.
void ConvertOldStatusFlags(SearchCriteria& c) {
    for (int i : {0, 1, 2, 5, 6, 9, 10}) c.Status[static_cast<std::size_t>(i)] = CriterionValue::Flag(true);
    constexpr int kMoves[4][2] = {{3, 0}, {4, 5}, {5, 1}, {6, 2}};
    for (const auto& move : kMoves)
        if (c.Other[static_cast<std::size_t>(move[0])].IsFlag())
            c.Status[static_cast<std::size_t>(move[1])] = c.Other[static_cast<std::size_t>(move[0])];
    NormaliseSearchFlags(c.Status);
}

// Older files carry no Status list, so nine lists are read instead of ten. General1 has 17 or 18
// elements and General2 19 or 20, for version 1 or 2, and Status is then rebuilt from Other.
void ReadOldSearchRecord(Lines& in, int version, SearchCriteria& target) {
    SearchCriteria c;
    ReadSearchTexts(in, c);
    // The older lists are shorter: each fills the new list of its meaning from element 0.
    ReadValueLine(in, c.General1, version == 1 ? 17 : 18);
    ReadValueLine(in, c.General2, version == 1 ? 19 : 20);
    ReadValueLine(in, c.Chemical);
    ReadValueLine(in, c.Mechanical);
    ReadValueLine(in, c.Other);
    ReadValueLine(in, c.PartialDispersion);
    ReadValueLine(in, c.SortKeys);
    ReadValueLine(in, c.Thermal);
    ReadValueLine(in, c.Transmission);
    ConvertOldStatusFlags(c);
    target = std::move(c);
}

// One block: head record, current position, count, records. Read aside; the log takes it only
// once the block is whole. `fresh(p)` is what a position the log did not have starts from.
template <class Entry, class Reader, class Fresh>
void ReadBlock(Lines& in, PlotLog<Entry>& log, Reader readRecord, Fresh fresh) {
    // An absent block, where the file ends before it, leaves the log alone. The head starts from
    // the log's head, so fields a record lacks keep their value.
    if (in.AtEnd()) return;
    PlotLog<Entry> read;
    read.head = log.head;
    readRecord(in, read.head);
    const long long current = Whole(Items(in.Next(), 1)[0], 0, std::numeric_limits<short>::max());
    const long long count = Whole(Items(in.Next(), 1)[0], 0, std::numeric_limits<short>::max());
    // A block with no entries changes only the head and, if it lies inside the present entries,
    // the current position. An empty log keeps its current position.
    if (count == 0) {
        log.head = std::move(read.head);
        if (current < static_cast<long long>(log.entries.size())) log.current = static_cast<int>(current);
        else if (!log.entries.empty()) throw Malformed("the current position lies outside the log");
        return;
    }
    // With entries, current must name one of them: a count of 2 allows current 0 or 1.
    if (current >= count) throw Malformed("the current position lies outside the log");
    // Records are read one by one; the count sizes nothing.
    for (long long p = 0; p < count; ++p) {
        const std::size_t position = static_cast<std::size_t>(p);
        // Each position starts from the log's entry at that place, else from fresh(), so a record
        // that lacks fields, such as an older colour record, inherits them.
        Entry entry = position < log.entries.size() ? log.entries[position] : fresh();
        readRecord(in, entry);
        read.entries.push_back(std::move(entry));
    }
    read.current = static_cast<int>(current);
    // The log is replaced whole, so a log of three entries read from a block of two becomes two
    // entries.
    log = std::move(read);
}

// The head line is a quoted label and a count. IDs already in the log count as seen, so a glass
// repeated within the file, or one already logged, is malformed. Glasses are appended as they are
// read, so those before a malformed line stay.
void ReadGlasses(Lines& in, HistoryState& state) {
    if (in.AtEnd()) return;
    const std::vector<Item> head = Items(in.Next(), 2);
    Text(head[0]);
    const long long count = Whole(head[1], 0, std::numeric_limits<short>::max());
    std::set<std::int32_t> seen;
    for (const LoggedGlass& g : state.glassLog) seen.insert(g.GlassID);
    for (long long i = 0; i < count; ++i) {
        const std::vector<Item> v = Items(in.Next(), 4);
        Text(v[0]);
        LoggedGlass glass;
        // IDs start at 1, so 0 or a negative ID is malformed.
        glass.GlassID = static_cast<std::int32_t>(Whole(v[1], 1, std::numeric_limits<std::int32_t>::max()));
        glass.GlassName = Text(v[2]);
        glass.Source = Text(v[3]);
        if (!seen.insert(glass.GlassID).second) throw Malformed("a glass is logged twice");
        AppendGlassLogEntry(state.glassLog, std::move(glass));
    }
}

PlotColourScheme DefaultScheme() {
    PlotColourScheme s;
    DefaultPlotColours(s);
    return s;
}

// Only Malformed is caught. The result keeps found and version and gains the line reached and the
// cause.
template <class Body>
HistoryRead Guard(Lines& in, HistoryRead result, Body body) {
    try {
        body();
    } catch (const Malformed& e) {
        result.complete = false;
        result.line = in.LineNumber();
        result.cause = e.what();
    }
    return result;
}

// Lead bytes 0xC2–0xDF, 0xE0–0xEF and 0xF0–0xF4 take one, two and three continuation bytes of the
// form 10xxxxxx. 0xC0, 0xC1, bytes above 0xF4 and a stray continuation byte fail.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (c < 0x80) extra = 0;
        else if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if (c >= 0xE0 && c <= 0xEF) extra = 2;
        else if (c >= 0xF0 && c <= 0xF4) extra = 3;
        else return false;
        // A sequence cut off by the end fails: a lone 0xC3 as the last byte gives false.
        if (extra > 0 && i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Writes one to three bytes, enough for code points below 0x10000, which covers every value
// FromLegacyCodePage passes.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The whole file, when it can be read and is no larger than a history file can be; otherwise why
// not.
bool ReadWholeFile(const fs::path& path, std::string& text, std::string& cause) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        cause = "the file cannot be opened";
        return false;
    }
    // Asks for one byte more than the limit, so a larger file is recognised without reading it
    // all. A short read sets eof and fail but not bad.
    text.assign(kHistoryFileSizeLimit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        cause = "the file cannot be read";
        return false;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kHistoryFileSizeLimit) {
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(path, ec);
        cause = "the file is too large to be a history file";
        // The size is rounded up to whole kB, so 1025 bytes give 2 kB. It is left out when the
        // size cannot be read.
        if (!ec) cause += ": " + std::to_string((size + 1023) / 1024) + " kB";
        text.clear();
        return false;
    }
    return true;
}

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec1, ec2;
    // Files of different size, or whose size cannot be read, count as different without reading
    // either.
    if (fs::file_size(a, ec1) != fs::file_size(b, ec2) || ec1 || ec2) return false;
    std::ifstream ia(a, std::ios::binary), ib(b, std::ios::binary);
    if (!ia || !ib) return false;
    std::vector<char> ba(1 << 16), bb(1 << 16);
    for (;;) {
        ia.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        ib.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (ia.gcount() != ib.gcount() || ia.bad() || ib.bad()) return false;
        if (!std::equal(ba.begin(), ba.begin() + ia.gcount(), bb.begin())) return false;
        // Equal sizes make both streams end on the same chunk, so a short or empty read ends the
        // loop with all bytes matched.
        if (ia.gcount() == 0 || !ia) return true;
    }
}

}  // namespace

// Text that is valid UTF-8 is kept as it is. Otherwise every byte is decoded as one character, so
// a lone 0xE9 becomes U+00E9, written as two bytes.
std::string FromLegacyCodePage(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    // Windows-1252: 0x80 to 0x9F as the code page has them, the rest as Latin-1.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        AppendUtf8(out, c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : c);
    }
    return out;
}

// Blocks go out in the order ParseHistoryText reads them. The glass line and its entries are left
// out when the glass log is empty, since the reader stops without complaint at the end of the
// file. Glass labels count from 1.
std::string HistoryFileText(const HistoryState& state) {
    std::string text;
    text += Block("X Axis", state.axisX, AxisRecord);
    text += Block("Y Axis", state.axisY, AxisRecord);
    text += Block("ColourCode", state.colour, ColourRecord);
    text += Block("Search", state.search, SearchRecord);
    if (!state.glassLog.empty()) {
        text += Line({TextItem("Glasses"), std::to_string(state.glassLog.size())});
        for (std::size_t i = 0; i < state.glassLog.size(); ++i) {
            const LoggedGlass& g = state.glassLog[i];
            text += Line({TextItem("GlassLog " + std::to_string(i + 1)), std::to_string(g.GlassID),
                          TextItem(g.GlassName), TextItem(g.Source)});
        }
    }
    return text;
}

HistoryRead ParseHistoryText(std::string_view text, int version, HistoryState& state) {
    // The converted text must outlive in, whose lines are views into it.
    const std::string utf8 = FromLegacyCodePage(text);
    Lines in(utf8);
    HistoryRead result;
    result.found = true;
    result.version = version;
    const PlotColourScheme defaults = DefaultScheme();
    // Blocks are read in file order. A Malformed exception stops at its block, and anything set
    // before it, including the colour head default, stays in state.
    return Guard(in, result, [&] {
        auto freshAxis = [] { return PlotAxisSpec{}; };
        ReadBlock(in, state.axisX, ReadAxisRecord, freshAxis);
        ReadBlock(in, state.axisY, ReadAxisRecord, freshAxis);
        // A colour log that holds nothing yet takes the default scheme's fields the file lacks.
        if (state.colour.entries.empty() && state.colour.head.Initialised == 0) state.colour.head = defaults;
        ReadBlock(
            in, state.colour, [version](Lines& l, PlotColourScheme& s) { ReadColourRecord(l, version, s); },
            [&defaults] { return defaults; });
        // Version 3 has its own search record; versions 1 and 2 take the older form, which has no
        // Status list.
        if (version == 3)
            ReadBlock(in, state.search, ReadSearchRecord, [] { return SearchCriteria{}; });
        else
            ReadBlock(
                in, state.search, [version](Lines& l, SearchCriteria& c) { ReadOldSearchRecord(l, version, c); },
                [] { return SearchCriteria{}; });
        ReadGlasses(in, state);
    });
}

// Tries the version-3 name, then 2, then 1, and reads only the first regular file found. A file
// that cannot be read or is too large still counts as found, marked incomplete with its cause.
HistoryRead ReadHistoryFile(const fs::path& folder, HistoryState& state) {
    constexpr std::pair<const char*, int> kVersions[] = {{kHistoryFileV3, 3}, {kHistoryFileV2, 2}, {kHistoryFileV1, 1}};
    std::error_code ec;
    for (const auto& [name, version] : kVersions) {
        const fs::path path = folder / name;
        if (!fs::is_regular_file(path, ec)) continue;
        std::string text, cause;
        HistoryRead result;
        if (ReadWholeFile(path, text, cause)) {
            result = ParseHistoryText(text, version, state);
        } else {
            result.found = true;
            result.version = version;
            result.complete = false;
            result.cause = cause;
        }
        result.path = path;
        return result;
    }
    return {};
}

// The folder is created owner-only when it is missing; errors from creating it or setting its mode
// are not returned. The file always goes under the version-3 name, so an older file is never
// rewritten.
FileWriteStatus WriteHistoryFile(const fs::path& folder, const HistoryState& state) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (!ec) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    const fs::path path = folder / kHistoryFileV3;
    FileWriteOptions options;
    options.newFileMode = S_IRUSR | S_IWUSR;
    FileWriteStatus status = WriteFileSafely(path, HistoryFileText(state), options);
    if (status.Ok()) {
        // A file left readable by others by an older program becomes the user's alone.
        fs::permissions(LinkTarget(path), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                        ec);
    }
    return status;
}

// Tries name.damaged, then name.damaged-2 up to -100. An existing regular file with the same bytes
// is taken as the copy already kept, so a repeated failure adds no new copy, while any other
// existing name is passed over.
KeptHistoryCopy KeepUnreadHistoryFile(const fs::path& file) {
    constexpr int kNames = 100;
    KeptHistoryCopy result;
    FileWriteOptions options;
    options.newFileMode = S_IRUSR | S_IWUSR;
    // The copy must not replace an existing file, so a name taken after the check comes back as
    // EEXIST.
    options.keepExisting = true;
    for (int n = 1; n <= kNames; ++n) {
        fs::path copy = file;
        copy += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (fs::symlink_status(copy, ec).type() != fs::file_type::not_found) {
            if (fs::is_regular_file(copy, ec) && SameBytes(file, copy)) {
                result.kept = true;
                result.copy = copy;
                return result;
            }
            continue;
        }
        const FileWriteStatus status = CopyFileSafely(file, copy, options);
        if (status.errorNumber == EEXIST) continue;  // another copy appeared under the name meanwhile
        if (!status.Ok()) {
            result.failure = status.readOnly ? "a file of that name is read-only" : std::strerror(status.errorNumber);
            return result;
        }
        result.kept = true;
        result.copy = copy;
        return result;
    }
    result.failure = "every name for a copy, up to \"" + file.filename().string() + ".damaged-" +
                     std::to_string(kNames) + "\", is taken";
    return result;
}

std::string UnreadHistoryMessage(const HistoryRead& read, const KeptHistoryCopy& kept) {
    const std::string file = "\"" + read.path.string() + "\"";
    std::string text = "The history file " + file;
    // A positive line means parsing stopped there after reading the earlier blocks; otherwise the
    // file could not be read at all.
    if (read.line > 0)
        text += " is damaged at line " + std::to_string(read.line) + " (" + read.cause +
                "). Orvane goes on with the logs it could read before that line.";
    else
        text += " could not be read (" + read.cause + "). Orvane goes on without the logs it holds.";
    // An older-version file is never written, so the message only points to the version-3 name.
    // For a version-3 file, the message depends on whether a copy was kept.
    if (read.version != 3) {
        text += "\r\nThe file is left as it is; from now on the history is kept in \"" +
                (read.path.parent_path() / kHistoryFileV3).string() + "\".";
    } else if (kept.kept) {
        text += "\r\nThe file as it was is kept as \"" + kept.copy.string() +
                "\". The history file is written anew when Orvane ends.";
    } else {
        text += "\r\nNo copy of the file could be kept (" + kept.failure +
                "), so the history file is left as it is: the history of this session is not saved in it.";
    }
    return text;
}

}  // namespace orv
