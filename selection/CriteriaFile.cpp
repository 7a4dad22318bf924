/*
 * Turns a search-criteria record into the text of a criteria file, and turns such text back into a
 * record after checking each value against the control it feeds. Writing walks the block table in
 * Version 3 order and puts each array value, the sort-key count and the sort keys on lines of
 * their own. Reading first refuses empty, oversized or binary text. ValueReader then splits the
 * rest at commas and line ends, and the first value picks the block table. Each block value and
 * sort key goes through Fit for the Slot its block gives it. ReadCriteriaFile puts file-system
 * checks and a bounded read in front of ParseCriteriaFile.
 */
#include "selection/CriteriaFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <vector>

namespace orv {

namespace {

// What kind of control an element feeds, and so which values a file may give it.
enum class Slot { Box, Tick, Status, SortKey, Reserved };

// One block of the file: its array in the record, the page it belongs to, and the kind of each
// element.
struct Block {
    // Page name as the selector shows it; used in every refusal and double-quote message that
    // names a control.
    const char* page;
    // Returns a span over this block's array in the given record, so the same table serves
    // writing, checking and filling a record.
    std::span<CriterionValue> (*values)(SearchCriteria&);
    // Maps an element index of the array to its Slot, which decides in Fit which file values that
    // element takes.
    Slot (*slot)(int element);
    const char* const* boxNames;  // names of the text boxes, by element
    // Number of leading elements that have a name in boxNames; elements at or past it are named
    // only by index in messages.
    int boxCount;
};

constexpr const char* kGeneralBoxes[] = {"Glass Name", "Glass Code", "Schott Name", "nd From",
                                         "nd To",      "Vd From",    "Vd To"};
constexpr const char* kPdBoxes[] = {"PC,s From",   "PC,s To",     "Pd,C From",   "Pd,C To",
                                    "Pg,F From",   "Pg,F To",     "| dPC,s | >", "| dPC,s | <",
                                    "| dPd,C | >", "| dPd,C | <", "| dPg,F | >", "| dPg,F | <"};
constexpr const char* kTransBoxes[] = {"300nm >",  "300nm <",  "350nm >",  "350nm <",   "400nm >",   "400nm <",
                                       "500nm >",  "500nm <",  "700nm >",  "700nm <",   "1060nm >",  "1060nm <",
                                       "Thickness", ".80 at >", ".80 at <", ".05 at >", ".05 at <"};
constexpr const char* kChemBoxes[] = {"CR climate", "FR stain", "SR acid", "AR alkali", "PR phosphate"};
constexpr const char* kMechBoxes[] = {"Density From",        "Density To",        "Youngs Mod From",
                                      "Youngs Mod To",       "Poissons Ratio From", "Poissons Ratio To",
                                      "Torsion From",        "Torsion To",        "Knoop Hardness From",
                                      "Knoop Hardness To"};
constexpr const char* kThermBoxes[] = {"a -30/+70 From",      "a -30/+70 To",      "a 20/300 From",
                                       "a 20/300 To",         "Tg From",           "Tg To",
                                       "Annealing Point >",   "Annealing Point <", "Softening Point >",
                                       "Softening Point <",   "Heat Capacity >",   "Heat Capacity <",
                                       "Conductivity >",      "Conductivity <"};
constexpr const char* kOtherBoxes[] = {"Price/vol >", "Price/vol <", "Bubble class <"};

using namespace criteria;

// Elements below GenMakerAll are text boxes, the next GenMakerCount are check boxes, and the rest
// are reserved, which Fit accepts with any readable value.
Slot General1Slot(int e) {
    if (e < GenMakerAll) return Slot::Box;
    return e < GenMakerAll + GenMakerCount ? Slot::Tick : Slot::Reserved;
}
// As General1Slot, except that element GenIsolate is also a check box.
Slot General2Slot(int e) {
    if (e < GenMakerAll) return Slot::Box;
    if (e < GenMakerAll + GenMakerCount || e == GenIsolate) return Slot::Tick;
    return Slot::Reserved;  // 19 is written, never read back; 20 to 24 are not used
}
Slot PdSlot(int) { return Slot::Box; }
Slot TransSlot(int) { return Slot::Box; }
// The first ChemBoxes elements are text boxes and every later one a check box; MechSlot, ThermSlot
// and OtherSlot split their arrays the same way at their own bounds.
Slot ChemSlot(int e) { return e < ChemBoxes ? Slot::Box : Slot::Tick; }
Slot MechSlot(int e) { return e < MechBoxes ? Slot::Box : Slot::Tick; }
// Only the three type items from StatusTypes and the four eco and mould items are list items;
// every other status element is reserved.
Slot StatusSlot(int e) {
    switch (e) {
        case StatusTypes: case StatusTypes + 1: case StatusTypes + 2:
        case StatusEco: case StatusNonEco: case StatusMould: case StatusNonMould: return Slot::Status;
        default: return Slot::Reserved;
    }
}
Slot ThermSlot(int e) { return e < ThermBoxes ? Slot::Box : Slot::Tick; }
Slot OtherSlot(int e) { return e < OtherAvail ? Slot::Box : Slot::Tick; }

// Turns a pointer to one of the record's fixed arrays into a function that views that array in any
// record, so each Block can hold a plain function pointer; N must match the array's size or the
// member pointer does not fit.
template <std::size_t N, std::array<CriterionValue, N> SearchCriteria::*Member>
std::span<CriterionValue> Values(SearchCriteria& c) {
    return c.*Member;
}

// Each box count equals the length of its name array, so boxNames[e] is valid for every e below
// boxCount; the status block has neither.
const Block kGeneral1{"General - 1", &Values<24, &SearchCriteria::General1>, &General1Slot, kGeneralBoxes, 7};
const Block kGeneral2{"General - 2", &Values<25, &SearchCriteria::General2>, &General2Slot, kGeneralBoxes, 7};
const Block kPd{"Partial Dispersion", &Values<12, &SearchCriteria::PartialDispersion>, &PdSlot, kPdBoxes, 12};
const Block kTrans{"Transmission", &Values<17, &SearchCriteria::Transmission>, &TransSlot, kTransBoxes, 17};
const Block kChem{"Chemical", &Values<7, &SearchCriteria::Chemical>, &ChemSlot, kChemBoxes, 5};
const Block kMech{"Mechanical", &Values<12, &SearchCriteria::Mechanical>, &MechSlot, kMechBoxes, 10};
const Block kStatus{"Availability & Types", &Values<16, &SearchCriteria::Status>, &StatusSlot, nullptr, 0};
const Block kTherm{"Thermal", &Values<16, &SearchCriteria::Thermal>, &ThermSlot, kThermBoxes, 14};
const Block kOther{"Others", &Values<9, &SearchCriteria::Other>, &OtherSlot, kOtherBoxes, 3};

// The blocks in file order, "Version 3" and older layout.
const Block* const kVersion3Blocks[] = {&kGeneral1, &kGeneral2, &kPd, &kTrans, &kChem, &kMech, &kStatus, &kTherm, &kOther};
// The same order without the status block, so in an older file the thermal values directly follow
// the mechanical ones and the record's status array keeps its default values.
const Block* const kOlderBlocks[] = {&kGeneral1, &kGeneral2, &kPd, &kTrans, &kChem, &kMech, &kTherm, &kOther};

// ---- writing ----

std::string NumberForm(double value) {
    // Whole numbers below 1e15 in magnitude are written without a fraction, for example 12.0 as
    // 12; others take to_chars' shortest form that reads back to the same double, such as 1.5.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// A text goes between quotes as it stands, Booleans and Null as #TRUE#, #FALSE# and #NULL#,
// numbers bare; any other value writes an empty line, which reads back as an Empty token.
std::string WrittenForm(const CriterionValue& value) {
    if (value.IsText()) return '"' + value.AsText() + '"';
    if (value.IsFlag()) return value.AsFlag() ? "#TRUE#" : "#FALSE#";
    if (value.IsNull()) return "#NULL#";
    if (value.IsNumber()) return NumberForm(value.AsNumber());
    return {};
}

// ---- reading ----

enum class Token { Empty, Text, Number, Flag, Null, Date, Other };
// One value as the reader found it: kind says which of text, number or flag holds its content, and
// a Date keeps its yyyy-mm-dd text in text. raw points into the parsed text and is valid only
// while that text lives.
struct Value {
    Token kind = Token::Empty;
    std::string text;
    double number = 0.0;
    bool flag = false;
    std::string_view raw;     // as the file has it, quotes included
    int line = 0;             // where it starts, from 1
    bool terminated = false;  // a comma or a line end follows it
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Accepts only a whole text that from_chars reads as a finite double, after dropping one leading
// '+' that from_chars does not take; so 12abc and inf are not numbers and end up read as texts.
std::optional<double> ReadNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    if (digits.front() == '+') digits.remove_prefix(1);
    double value = 0.0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// True for ten characters shaped dddd-dd-dd; the digits are not checked as a calendar date.
bool IsIsoDate(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// Takes the values one after the other; a comma and a line end both end a value.
class ValueReader {
public:
    explicit ValueReader(std::string_view text) : m_text(text) {}

    std::optional<Value> Next() {
        // Nothing once the text is used up: a final line end produces no further value, so 1
        // followed by CR LF gives one value, not two.
        if (m_pos >= m_text.size()) return std::nullopt;
        while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) ++m_pos;
        Value value;
        value.line = m_line;
        if (m_pos < m_text.size() && m_text[m_pos] == '"') {
            // A quote cannot be escaped: the next quote always closes the text, which is why
            // BoxWithDoubleQuote looks for texts holding one.
            const std::size_t close = m_text.find('"', m_pos + 1);
            if (close == std::string_view::npos) return std::nullopt;  // the file ends inside a text
            value.kind = Token::Text;
            value.text = std::string(m_text.substr(m_pos + 1, close - m_pos - 1));
            const std::size_t start = m_pos;
            m_pos = close + 1;
            while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) ++m_pos;
            if (m_pos < m_text.size() && !AtSeparator()) value.kind = Token::Other;  // text after the quote
            // Stops on the separator without consuming it, so raw spans the quoted text and
            // anything up to the separator.
            SkipToSeparator(false);
            value.raw = m_text.substr(start, m_pos - start);
            // False only when the text ends right after the value, which the parser treats as a
            // cut file rather than a damaged value.
            value.terminated = SkipSeparator();
            return value;
        }
        const std::size_t start = m_pos;
        SkipToSeparator(false);
        std::string_view raw = m_text.substr(start, m_pos - start);
        while (!raw.empty() && IsBlank(raw.back())) raw.remove_suffix(1);
        value.raw = raw;
        value.terminated = SkipSeparator();
        // An empty line, or nothing between two commas, gives an Empty value.
        if (raw.empty()) return value;
        // A #...# value is a Boolean, Null, an ISO date, or Other for anything else, such as
        // #ABC#.
        if (raw.size() >= 2 && raw.front() == '#' && raw.back() == '#') {
            const std::string_view inner = raw.substr(1, raw.size() - 2);
            if (inner == "TRUE" || inner == "FALSE") {
                value.kind = Token::Flag;
                value.flag = inner == "TRUE";
            } else if (inner == "NULL") {
                value.kind = Token::Null;
            } else if (IsIsoDate(inner)) {
                value.kind = Token::Date;
                value.text = std::string(inner);
            } else {
                value.kind = Token::Other;
            }
            return value;
        }
        if (auto number = ReadNumber(raw)) {
            value.kind = Token::Number;
            value.number = *number;
            return value;
        }
        value.kind = Token::Text;
        value.text = std::string(raw);
        return value;
    }

private:
    bool AtSeparator() const {
        const char c = m_text[m_pos];
        return c == ',' || c == '\r' || c == '\n';
    }
    // Both callers pass false, leaving m_pos on the separator so that SkipSeparator can report
    // whether one was there.
    void SkipToSeparator(bool consume = true) {
        while (m_pos < m_text.size() && !AtSeparator()) ++m_pos;
        if (consume) SkipSeparator();
    }
    // False at the end of the text, where no separator is left.
    bool SkipSeparator() {
        if (m_pos >= m_text.size()) return false;
        const char c = m_text[m_pos++];
        // CR LF counts as one separator and one line; a lone CR or LF also ends a line, while a
        // comma keeps the line number.
        if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
        if (c != ',') ++m_line;
        return true;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
};

// The criterion value a file value gives in a slot, or nothing when it does not fit the control.
std::optional<CriterionValue> Fit(const Value& v, Slot slot) {
    // Other fits no slot, and a text or date over kCriteriaTextLimit characters fits none either,
    // reserved ones included.
    if (v.kind == Token::Other) return std::nullopt;
    if ((v.kind == Token::Text || v.kind == Token::Date) && v.text.size() > kCriteriaTextLimit) return std::nullopt;
    CriterionValue value;
    switch (v.kind) {
        case Token::Empty: break;
        case Token::Text: value = CriterionValue::Text(v.text); break;
        case Token::Date: value = CriterionValue::Text(v.text); break;
        case Token::Number: value = CriterionValue::Number(v.number); break;
        case Token::Flag: value = CriterionValue::Flag(v.flag); break;
        case Token::Null: value = CriterionValue::Null(); break;
        case Token::Other: return std::nullopt;
    }
    // An Empty token leaves value default-constructed; each slot then decides whether the
    // converted value is kept.
    switch (slot) {
        // Reserved elements take any value that passed the checks above, so they are read but
        // never refused for their kind.
        case Slot::Reserved: return value;
        case Slot::Box:  // a text box shows texts, numbers and Booleans; Null and empty clear it
            return v.kind == Token::Date ? std::nullopt : std::optional(value);
        case Slot::Tick:  // a check box or option takes a Boolean, or 0 / 1 / -1
            if (v.kind == Token::Empty || v.kind == Token::Flag) return value;
            if (v.kind == Token::Number && (v.number == 0 || v.number == 1 || v.number == -1)) return value;
            return std::nullopt;
        case Slot::Status:  // a list item takes a Boolean; anything else selects it
            // Numbers, Booleans, Null and empty are all taken for a list item; only texts and
            // dates are refused.
            return v.kind == Token::Text || v.kind == Token::Date ? std::nullopt : std::optional(value);
        case Slot::SortKey: {
            // the index of a sort box as text or number; below 0 ends the keys, empty means 0
            if (v.kind == Token::Empty) return value;
            std::optional<double> n;
            if (v.kind == Token::Number) n = v.number;
            else if (v.kind == Token::Text) n = ReadNumber(v.text);
            // For example 5, the text "5" and -1 fit, while 2.5, 14 and -40000 are refused. The
            // value keeps the kind the file gave it, so a text stays a text.
            if (!n || *n != std::trunc(*n) || *n > 13 || *n < -32768) return std::nullopt;
            return value;
        }
    }
    return std::nullopt;
}

// ---- causes ----

constexpr int kVersion3Lines = 143;
// Line counts of whole files: 1 header line, 138 block values (24+25+12+17+7+12+16+16+9), the
// count line and 3 sort keys make 143; the older layout lacks the 16 status values, making 127.
// Both are used only in early-end messages.
constexpr int kOlderLines = 127;
constexpr const char* kTooLarge = "not a criteria file: it is larger than any criteria file";
// Longest part of a raw value quoted in a refusal; a longer one is cut and followed by "...".
constexpr std::size_t kShownValueLength = 40;

CriteriaFileRead Refused(std::string cause) { return {std::nullopt, std::move(cause)}; }

// Control characters other than the tab and the line ends do not occur in a text file.
bool IsBinaryByte(char c) {
    // Bytes from 0x80 up pass, so texts in an 8-bit or UTF-8 encoding are not taken for binary
    // data.
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\t' && c != '\r' && c != '\n') || b == 0x7F;
}

// The lines of a text that is not empty, a last one without a line end counted too.
int LinesOf(std::string_view text) {
    // Counts each LF and each CR not followed by LF, so CR LF counts once; for example "a", CR LF,
    // "b" has one line end plus the unended last line, giving 2. The text must not be empty, since
    // back() is read.
    int lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
    }
    const char last = text.back();
    return last == '\n' || last == '\r' ? lines : lines + 1;
}

// The number of a first value "Version N" above the version written, which a later program wrote
// in a layout this one does not know; nothing for any other first value.
std::optional<std::string> LaterVersion(const Value& first) {
    // For example "Version 4" gives "4", and a number too large for unsigned long long gives its
    // digits; "Version 3", "Version 2", "Version 03", "Version x" and "Version " give nothing, so
    // those files are read in a known layout.
    constexpr std::string_view prefix = "Version ";
    if (first.kind != Token::Text || !first.text.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = std::string_view(first.text).substr(prefix.size());
    unsigned long long version = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
    if (end != digits.data() + digits.size()) return std::nullopt;
    if (ec == std::errc() && version <= 3) return std::nullopt;
    if (ec != std::errc() && ec != std::errc::result_out_of_range) return std::nullopt;
    return std::string(digits);
}

// The control a value feeds, as the selector's pages show it.
std::string ControlName(const Block& block, int element, Slot slot) {
    // For example element 0 of General - 1 gives "the box Glass Name on page General - 1";
    // reserved element 19 of General - 2 gives "value 19 on page General - 2".
    const std::string page = std::string(" on page ") + block.page;
    switch (slot) {
        case Slot::Box:
            if (element < block.boxCount) return "the box " + std::string(block.boxNames[element]) + page;
            return "a box" + page;
        case Slot::Tick: return "a check box or option" + page;
        case Slot::Status: return "a list item" + page;
        case Slot::SortKey: return "a sort key";
        case Slot::Reserved: break;
    }
    return "value " + std::to_string(element) + page;
}

std::string NotFitting(const Value& v, const std::string& control) {
    const std::string where = "line " + std::to_string(v.line) + ": ";
    if ((v.kind == Token::Text || v.kind == Token::Date) && v.text.size() > kCriteriaTextLimit)
        return where + "a text of " + std::to_string(v.text.size()) + " characters is longer than the " +
               std::to_string(kCriteriaTextLimit) + " that " + control + " takes";
    std::string shown(v.raw.substr(0, kShownValueLength));
    if (v.raw.size() > kShownValueLength) shown += "...";
    return where + shown + " does not fit " + control;
}

// The cause of a failed open, in the words of the file chooser's user.
std::string SystemCause(int error) {
    std::string text = std::strerror(error);
    // The first letter is lowered only when the second character is not below 'a', so "Permission
    // denied" becomes "permission denied" while "I/O error" keeps its capital.
    if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z' && (text.size() < 2 || text[1] >= 'a'))
        text.front() = static_cast<char>(text.front() - 'A' + 'a');
    return text;
}

std::string OpenFailure(const std::string& path, int error) {
    // A missing path whose parent is not a folder is reported as a vanished folder; is_directory
    // with an error code gives false on failure instead of throwing. ENOTDIR with an existing
    // folder falls through to the system's wording.
    if (error == ENOENT || error == ENOTDIR) {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) return "its folder no longer exists";
        if (error == ENOENT) return "the file no longer exists";
    }
    return SystemCause(error);
}

}  // namespace

// The header line is the version, the date between hashes and an empty text, as in "Version
// 3",#yyyy-mm-dd#,""; isoDate is inserted unchecked.
std::string CriteriaFileText(const SearchCriteria& criteria, int sortKeyCount, std::string_view isoDate) {
    std::string text;
    text.reserve(2048);
    text += '"';
    text += kCriteriaFileVersion;
    text += "\",#";
    text += isoDate;
    text += "#,\"\"\r\n";
    SearchCriteria& record = const_cast<SearchCriteria&>(criteria);  // the spans are only read here
    // Always in the Version 3 block order, status block included, so every file written is read
    // back in that layout.
    for (const Block* block : kVersion3Blocks)
        for (const CriterionValue& value : block->values(record)) {
            text += WrittenForm(value);
            text += "\r\n";
        }
    // sortKeyCount is written as given; the reader drops it, and every sort key is written
    // whatever its value.
    text += std::to_string(sortKeyCount);
    text += "\r\n";
    for (const CriterionValue& value : criteria.SortKeys) {
        text += WrittenForm(value);
        text += "\r\n";
    }
    return text;
}

// Walks the arrays in file order, so the value named is the first one in the written file that
// holds a quote; an element without a box name is named by index.
std::optional<std::string> BoxWithDoubleQuote(const SearchCriteria& criteria) {
    SearchCriteria& record = const_cast<SearchCriteria&>(criteria);  // the spans are only read here
    for (const Block* block : kVersion3Blocks) {
        const std::span<CriterionValue> values = block->values(record);
        for (std::size_t e = 0; e < values.size(); ++e) {
            if (!values[e].IsText() || values[e].AsText().find('"') == std::string::npos) continue;
            if (static_cast<int>(e) < block->boxCount)
                return std::string(block->boxNames[e]) + " on page " + block->page;
            return "value " + std::to_string(e) + " of page " + block->page;
        }
    }
    for (const CriterionValue& key : criteria.SortKeys)
        if (key.IsText() && key.AsText().find('"') != std::string::npos) return std::string("the sort keys");
    return std::nullopt;
}

CriteriaFileRead ParseCriteriaFile(std::string_view text) {
    // Must come first: endsEarly and LinesOf read the last character.
    if (text.empty()) return Refused("the file is empty");
    if (text.size() > kCriteriaFileSizeLimit) return Refused(kTooLarge);
    // Every byte is scanned before any value is read, so a binary file gets this cause rather than
    // a complaint about some misplaced value.
    for (const char c : text)
        if (IsBinaryByte(c)) return Refused("not a criteria file: it holds binary data");

    ValueReader reader(text);
    const auto endsEarly = [&](int expectedLines) {
        const char last = text.back();
        const bool endsALine = last == '\n' || last == '\r';
        return Refused(std::string("file ends early, ") + (endsALine ? "after" : "in") + " line " +
                       std::to_string(LinesOf(text)) + " of " + std::to_string(expectedLines));
    };
    const std::optional<Value> first = reader.Next();
    if (!first) return endsEarly(kVersion3Lines);  // cut inside the first quoted text
    if (const std::optional<std::string> version = LaterVersion(*first))
        return Refused("version " + *version + " is not known");
    // Only an exact "Version 3" first text selects the layout with the status block; any other
    // first value, text or not, selects the older one.
    const bool version3 = first->kind == Token::Text && first->text == kCriteriaFileVersion;
    const std::span<const Block* const> blocks =
        version3 ? std::span<const Block* const>(kVersion3Blocks) : std::span<const Block* const>(kOlderBlocks);
    const int expectedLines = version3 ? kVersion3Lines : kOlderLines;
    // Only their presence is required; their kinds and contents are not checked.
    for (int i = 1; i < 3; ++i)  // the date and the empty text
        if (!reader.Next()) return endsEarly(expectedLines);

    // A value that does not fit: a damaged value, or the last one of a file cut in its line.
    const auto refuse = [&](const Value& v, const std::string& control) {
        // A last value with no separator after it may have been cut inside its line, so it counts
        // as an early end rather than a bad value.
        if (!v.terminated) return endsEarly(expectedLines);
        return Refused(NotFitting(v, control));
    };
    // Filled in place through the block spans; it reaches the caller only if every loop below
    // finishes.
    SearchCriteria record;
    for (const Block* block : blocks) {
        const std::span<CriterionValue> values = block->values(record);
        for (std::size_t e = 0; e < values.size(); ++e) {
            const std::optional<Value> v = reader.Next();
            if (!v) return endsEarly(expectedLines);
            const Slot slot = block->slot(static_cast<int>(e));
            std::optional<CriterionValue> fitted = Fit(*v, slot);
            // The first value that does not fit stops the read, and the values after it are not
            // examined.
            if (!fitted) return refuse(*v, ControlName(*block, static_cast<int>(e), slot));
            values[e] = std::move(*fitted);
        }
    }
    const std::optional<Value> count = reader.Next();  // read and dropped
    if (!count) return endsEarly(expectedLines);
    // As many sort keys as the record holds, three by the line counts above; each must pass the
    // SortKey check.
    for (CriterionValue& key : record.SortKeys) {
        const std::optional<Value> v = reader.Next();
        if (!v) return endsEarly(expectedLines);
        std::optional<CriterionValue> fitted = Fit(*v, Slot::SortKey);
        if (!fitted) return refuse(*v, "a sort key");
        key = std::move(*fitted);
    }
    // Text after the last sort key is not read and does not change the result.
    return {std::move(record), {}};
}

CriteriaFileRead ReadCriteriaFile(const std::string& path) {
    // Non-blocking, so that a named pipe or a device chosen as the file cannot stall the window.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // errno is passed on at once, before another call can change it.
    if (fd < 0) return Refused(OpenFailure(path, errno));
    // Closes the descriptor on every return below, refusals included.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Refused(SystemCause(errno));
    if (S_ISDIR(info.st_mode)) return Refused("it is a folder, not a file");
    // Pipes, devices and sockets are refused here, after the non-blocking open and before any
    // read.
    if (!S_ISREG(info.st_mode)) return Refused("not a criteria file: it is no ordinary file");
    if (static_cast<std::uintmax_t>(info.st_size) > kCriteriaFileSizeLimit) return Refused(kTooLarge);
    // Never more than one byte beyond the limit, whatever the file has grown to meanwhile.
    std::string text(kCriteriaFileSizeLimit + 1, '\0');
    std::size_t size = 0;
    // Reads until the buffer is full or read reports the end; a file that has grown past the limit
    // fills all kCriteriaFileSizeLimit + 1 bytes and ParseCriteriaFile refuses it as too large.
    while (size < text.size()) {
        const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Refused(SystemCause(errno));
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    text.resize(size);
    return ParseCriteriaFile(text);
}

// Only '/' counts as a separator: "/data/a.SEA" gives "/data/", and a bare "a.SEA" gives an empty
// folder.
std::string FolderOfPath(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace orv
