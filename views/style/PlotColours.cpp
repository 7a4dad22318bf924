/*
 * Keeps the program's one plot colour scheme in a process-wide state that is filled with defaults
 * on first use, stores it as a fixed 120-byte little-endian record file, and answers each glass's
 * colour from it. LoadPlotColours decodes the file over a copy of the defaults, repairs
 * out-of-range fields and logs the result. SetPlotColourScheme writes the file before it swaps the
 * state. The per-glass functions dispatch on the scheme's kind to a status, maker or
 * parameter-ramp lookup, and FillGlassPlotColours feeds them only the cache columns that kind
 * reads.
 */
#include "views/style/PlotColours.h"

#include "catalogue/GlassCache.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include <QFile>
#include <QtGlobal>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRecord.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/SafeFile.h"
#include "platform/settings/AppPath.h"
#include "views/plot/ParamCatalogue.h"

namespace orv {

namespace {

// The makers' Source texts by maker index; index 8 is every user-defined glass.
constexpr const char* kMakerSources[10] = {"CORNING", "HIKARI",    "HOYA", "OHARA", "QUILLMARSH",
                                           "SCHOTT",  "SUMITA", "[GENERIC]", "",     "CDGM"};
// Display names in the same index order as kMakerSources, served by MakerDisplayName.
constexpr const char* kMakerNames[10] = {"Corning", "Hikari", "Hoya",    "Ohara",        "Quillmarsh",
                                         "Schott",  "Sumita", "Generic", "User Defined", "CDGM"};

std::string ColourFilePath() { return AppPath() + kPlotColourFile; }

// Little-endian field writer and reader over the fixed record.
class RecordWriter {
public:
    explicit RecordWriter(std::vector<std::uint8_t>& out) : m_out(out) {}
    // Low byte first, as the reader expects.
    void U16(std::uint16_t v) {
        m_out.push_back(static_cast<std::uint8_t>(v));
        m_out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void I16(short v) { U16(static_cast<std::uint16_t>(v)); }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) m_out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // The float's bit pattern is stored as it is, so NaN and infinities survive the round trip.
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

private:
    std::vector<std::uint8_t>& m_out;
};

class RecordReader {
public:
    explicit RecordReader(const std::vector<std::uint8_t>& in) : m_in(in) {}
    // Each read leaves the target alone when the field lies beyond the data.
    void I16(short& v) {
        if (!Has(2)) return;
        v = static_cast<short>(static_cast<std::uint16_t>(m_in[m_pos] | (m_in[m_pos + 1] << 8)));
        m_pos += 2;
    }
    void U32(std::uint32_t& v) {
        if (!Has(4)) return;
        std::uint32_t r = 0;
        for (int i = 0; i < 4; ++i) r |= static_cast<std::uint32_t>(m_in[m_pos + i]) << (8 * i);
        v = r;
        m_pos += 4;
    }
    void F32(float& v) {
        // Starting from the target's own bits means a missing field leaves the float unchanged.
        std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
        U32(bits);
        v = std::bit_cast<float>(bits);
    }
    void Chars(std::array<char, 20>& v) {
        // The name is copied as 20 raw bytes, with no terminator added or checked.
        if (!Has(v.size())) return;
        std::memcpy(v.data(), m_in.data() + m_pos, v.size());
        m_pos += v.size();
    }
    bool Complete() const { return m_complete; }

private:
    // On failure the position jumps to the end, so every later read fails too, even a smaller one:
    // only the leading run of whole fields is ever taken.
    bool Has(std::size_t n) {
        if (m_pos + n <= m_in.size()) return true;
        m_pos = m_in.size();
        m_complete = false;
        return false;
    }
    const std::vector<std::uint8_t>& m_in;
    std::size_t m_pos = 0;
    bool m_complete = true;
};

// Index 7 takes a system colour rather than a fixed value.
void DefaultMakerColours(PlotColourScheme& s) {
    s.MakerColours = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF0000,
                      0xFFFF00, 0xFF00FF, syscolour::ScrollBar, 0x000000, 0x8080FF};
}

// StatusColours[1] is left untouched.
void DefaultStatusColours(PlotColourScheme& s) {
    s.StatusColours[0] = 0x0000FF;
    s.StatusColours[2] = 0x000000;
    s.StatusColours[3] = 0xFF0000;
}

void DefaultParamColourRange(ParamColourRange& r) {
    r.Quantity = 6;
    r.LowerLimit = 0.28f;
    r.UpperLimit = 0.31f;
    r.Colours = {0x00FF00, 0x0000FF, 0xFF0000, 0x000000, Rgb(125, 125, 125)};
}

// Every reader of the scheme goes through here. A scheme whose Initialised is still 0, including
// one loaded from a file with that field 0, gets the defaults over it on first use.
PlotColourScheme& CurrentScheme() {
    PlotColourScheme& s = ThePlotColoursState().current;
    if (s.Initialised == 0) DefaultPlotColours(s);
    return s;
}

// Does nothing until the shell installs colourLog.
void LogScheme(const PlotColourScheme& s) {
    if (ThePlotColoursState().colourLog) ThePlotColoursState().colourLog(s);
}

// Writes the record through a temporary file that replaces the old one only when complete.
void WriteSchemeFile(const PlotColourScheme& s) {
    const std::vector<std::uint8_t> bytes = EncodePlotColourScheme(s);
    const FileWriteStatus status = WriteFileSafely(
        ColourFilePath(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // A failed write raises err::PathFileAccess with the writer's message.
    if (!status.Ok()) throw RuntimeError(err::PathFileAccess, status.Message());
}

}  // namespace

PlotColoursState& ThePlotColoursState() {
    // Created on first use and shared by every function of the module.
    static PlotColoursState state;
    return state;
}

// Also drops any installed colourLog.
void ResetPlotColours() { ThePlotColoursState() = PlotColoursState{}; }

std::vector<std::uint8_t> EncodePlotColourScheme(const PlotColourScheme& s) {
    std::vector<std::uint8_t> out;
    // The size is 20 name bytes, plus 4 for two shorts, plus 56 for 14 colours, plus 20 for the
    // range fields (2+4+4+2+2+4+2), plus 20 for 5 colours, giving 120. The field order here and in
    // DecodePlotColourScheme must match.
    out.reserve(kPlotColourRecordSize);
    out.insert(out.end(), s.Name.begin(), s.Name.end());
    RecordWriter w(out);
    w.I16(s.Initialised);
    w.I16(s.Kind);
    for (ColourValue c : s.StatusColours) w.U32(c);
    for (ColourValue c : s.MakerColours) w.U32(c);
    const ParamColourRange& r = s.Range;
    w.I16(r.Quantity);
    w.F32(r.LowerLimit);
    w.F32(r.UpperLimit);
    w.I16(r.Reserved);
    w.I16(r.TransField);
    w.F32(r.Thickness);
    w.I16(r.Relative);
    for (ColourValue c : r.Colours) w.U32(c);
    return out;
}

PlotColourScheme DecodePlotColourScheme(const std::vector<std::uint8_t>& bytes, const PlotColourScheme& fallback,
                                        bool& complete) {
    // Starting from fallback means every field the buffer lacks keeps the fallback's value.
    PlotColourScheme s = fallback;
    RecordReader r(bytes);
    r.Chars(s.Name);
    r.I16(s.Initialised);
    r.I16(s.Kind);
    for (ColourValue& c : s.StatusColours) r.U32(c);
    for (ColourValue& c : s.MakerColours) r.U32(c);
    ParamColourRange& g = s.Range;
    r.I16(g.Quantity);
    r.F32(g.LowerLimit);
    r.F32(g.UpperLimit);
    r.I16(g.Reserved);
    r.I16(g.TransField);
    r.F32(g.Thickness);
    r.I16(g.Relative);
    for (ColourValue& c : g.Colours) r.U32(c);
    complete = r.Complete();
    return s;
}

void DefaultPlotColours(PlotColourScheme& s) {
    DefaultMakerColours(s);
    DefaultStatusColours(s);
    DefaultParamColourRange(s.Range);
    s.Kind = scheme::ByStatus;
    s.Initialised = -1;
}

void LoadPlotColours() {
    PlotColoursState& state = ThePlotColoursState();
    const QString path = QString::fromStdString(ColourFilePath());
    if (!QFile::exists(path)) {
        DefaultPlotColours(state.current);
        return;
    }
    // The file is outside input: what it lacks or holds out of range takes the defaults.
    PlotColourScheme defaults = state.current;
    // Defaulting a copy of the current scheme keeps the fields DefaultPlotColours leaves alone,
    // such as the name and the transmission field, at their current values.
    DefaultPlotColours(defaults);
    std::vector<std::uint8_t> bytes;
    QStringList problems;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // At most one record is read; any bytes after it are ignored.
        const QByteArray data = file.read(static_cast<qint64>(kPlotColourRecordSize));
        bytes.assign(data.begin(), data.end());
    } else {
        // An unopened file leaves bytes empty, so the decode yields the fallback whole. The
        // short-record message is then skipped because a problem is already noted.
        problems << QStringLiteral("cannot be read (%1)").arg(file.errorString());
    }
    bool complete = true;
    PlotColourScheme s = DecodePlotColourScheme(bytes, defaults, complete);
    if (!complete && problems.isEmpty())
        problems << QStringLiteral("holds %1 of its %2 bytes").arg(bytes.size()).arg(kPlotColourRecordSize);

    ParamColourRange& r = s.Range;
    // These zeros are filled silently before the range checks, so a zero transmission field is
    // never reported as out of range.
    if (r.TransField == 0) r.TransField = 6;
    if (r.Thickness == 0.0f) r.Thickness = 10.0f;
    // Only the kind and quantity fall back to defaults; an out-of-range transmission field or a
    // non-finite thickness takes the fixed 6 or 10 mm.
    if (s.Kind < 0 || s.Kind > 2) {
        problems << QStringLiteral("kind %1").arg(s.Kind);
        s.Kind = defaults.Kind;
    }
    if (r.Quantity < 0 || r.Quantity > 20) {
        problems << QStringLiteral("quantity %1").arg(r.Quantity);
        r.Quantity = defaults.Range.Quantity;
    }
    if (r.TransField < 1 || r.TransField > 12) {
        problems << QStringLiteral("transmission field %1").arg(r.TransField);
        r.TransField = 6;
    }
    if (!std::isfinite(r.LowerLimit) || !std::isfinite(r.UpperLimit)) {
        problems << QStringLiteral("limits that are not numbers");
        r.LowerLimit = defaults.Range.LowerLimit;
        r.UpperLimit = defaults.Range.UpperLimit;
    }
    if (!std::isfinite(r.Thickness)) {
        problems << QStringLiteral("a thickness that is not a number");
        r.Thickness = 10.0f;
    }
    // One warning lists every problem. The repaired scheme is still made current and logged.
    if (!problems.isEmpty())
        qWarning("%s: %s; the default plot colours stand in for what is missing or out of range",
                 qPrintable(path), qPrintable(problems.join(QStringLiteral(", "))));
    state.current = s;
    LogScheme(state.current);
}

void SavePlotColours() { WriteSchemeFile(CurrentScheme()); }

PlotColourScheme GetPlotColourScheme() { return CurrentScheme(); }

void SetPlotColourScheme(const PlotColourScheme& s) {
    // The file is written first: if it throws, the assignment and log below never run.
    WriteSchemeFile(s);
    ThePlotColoursState().current = s;
    LogScheme(s);
}

ColourValue GlassPlotColour(int cachePosition) {
    return GlassPlotColour(TheCatalogueState().glassCache.Record(cachePosition));
}
ColourValue GlassPlotColour(const GlassRecord& glass) {
    // A kind outside the three gives 0. SetPlotColourScheme does not check the kind, so such a
    // scheme can become current.
    switch (CurrentScheme().Kind) {
        case scheme::ByStatus: return StatusColour(glass);
        case scheme::ByMaker: return MakerColour(glass);
        case scheme::ByParameter: return ParamColour(glass);
        default: return 0;
    }
}

ColourValue StatusColour(int cachePosition) {
    return StatusColour(TheCatalogueState().glassCache.Record(cachePosition));
}
ColourValue StatusColour(const GlassRecord& glass) {
    const PlotColourScheme& s = CurrentScheme();
    const std::string& status = glass.Status;
    // Exact, case-sensitive matches: "R" takes slot 0, "O" slot 3, and anything else, "A" and an
    // empty status included, slot 2.
    if (status == "R") return s.StatusColours[0];
    if (status == "O") return s.StatusColours[3];
    return s.StatusColours[2];
}

ColourValue MakerColour(int cachePosition) { return MakerColour(TheCatalogueState().glassCache.Record(cachePosition)); }
ColourValue MakerColour(const GlassRecord& glass) {
    const PlotColourScheme& s = CurrentScheme();
    // User-defined glasses are told by their kind code, not by their Source text.
    if (glass.S1 == UserGlassKind) return s.MakerColours[8];
    // The maker with blanks trimmed, compared without regard to case, without a copy of the name.
    std::string_view maker = glass.Source;
    const std::size_t first = maker.find_first_not_of(' ');
    // For example, "  schott " becomes "schott". An empty or all-blank Source gives an empty view,
    // and only spaces are trimmed, not tabs.
    maker = first == std::string_view::npos ? std::string_view() : maker.substr(first, maker.find_last_not_of(' ') - first + 1);
    auto same = [maker](std::string_view upper) {
        if (maker.size() != upper.size()) return false;
        for (std::size_t k = 0; k < upper.size(); ++k) {
            const char c = maker[k];
            // Only ASCII a to z are raised, so the table's entries must be written in upper case.
            if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[k]) return false;
        }
        return true;
    };
    // Index 8 is skipped, so an empty maker matches nothing and gives 0 rather than the user
    // colour.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        if (same(kMakerSources[i])) return s.MakerColours[static_cast<std::size_t>(i)];
    return 0;
}

ColourValue ParamColour(int cachePosition) { return ParamColour(TheCatalogueState().glassCache.Record(cachePosition)); }
ColourValue ParamColour(const GlassRecord& glass) {
    const ParamColourRange& r = CurrentScheme().Range;
    short defined = 0;
    const float v = ParamValue(r, glass, defined);
    // A glass for which ParamValue reports no value gets Colours[4] before any limit is looked at.
    if (!defined) return r.Colours[4];
    // Equal limits leave no ramp: below, above, or at the one value.
    if (r.UpperLimit == r.LowerLimit) {
        if (v < r.LowerLimit) return r.Colours[2];
        if (v > r.UpperLimit) return r.Colours[3];
        return r.Colours[0];
    }
    // For example, with limits 0.28 and 0.31, v = 0.295 gives f = 0.5, the middle of the ramp.
    const float f = (v - r.LowerLimit) / (r.UpperLimit - r.LowerLimit);
    if (f < 0.0f) return r.Colours[2];
    if (f > 1.0f) return r.Colours[3];
    return RampColour(f, r);
}

ColourValue RampColour(float f, const ParamColourRange& range) {
    const SplitRgb a = SplitColour(range.Colours[0]);
    const SplitRgb b = SplitColour(range.Colours[1]);
    // Half to even, as the default rounding mode of nearbyint does.
    auto part = [f](short c0, short c1) {
        // For example, parts 0 and 255 at f = 0.5 give 127.5, which rounds to 128; results are
        // clamped to 0 to 255.
        const float c = std::nearbyint(static_cast<float>(c0) + static_cast<float>(c1 - c0) * f);
        return static_cast<ColourValue>(c < 0.0f ? 0.0f : (c > 255.0f ? 255.0f : c));
    };
    // Red goes in the low byte, green in the next and blue above them, the inverse of SplitColour.
    return part(a.Red, b.Red) + 256 * part(a.Green, b.Green) + 65536 * part(a.Blue, b.Blue);
}

SplitRgb SplitColour(ColourValue colour) {
    return {static_cast<short>(colour & 0xFF), static_cast<short>((colour >> 8) & 0xFF),
            static_cast<short>((colour >> 16) & 0xFF)};
}

std::string MakerDisplayName(short maker) {
    // An out-of-range index gives an empty string rather than reading past the table.
    if (maker < 0 || maker > 9) return {};
    return kMakerNames[maker];
}

std::string StatusCode(short status) {
    switch (status) {
        case 0: return "R";
        case 2: return "A";
        case 3: return "O";
        default: return {};
    }
}

std::string StatusName(short status) {
    switch (status) {
        case 0: return "Recommended";
        case 2: return "Available?";
        case 3: return "Obsolete";
        default: return {};
    }
}

// Each glass's colour under the current scheme, from only the values the scheme reads: the status,
// or the kind code and the maker. A colour by parameter may read any value of the glass, and is
// taken from the whole record.
void FillGlassPlotColours(const GlassCache& cache, std::vector<ColourValue>& colours) {
    // Cache positions are 1-based, so position pos fills colours[pos - 1].
    const int n = cache.Count();
    colours.resize(static_cast<std::size_t>(n));
    // One record is reused across iterations. Each pass overwrites only the fields the scheme
    // reads, so stale values in the other fields never affect the result.
    GlassRecord glass;  // holds only what the scheme reads
    switch (GetPlotColourScheme().Kind) {
        case scheme::ByStatus: {
            std::vector<std::string> status;
            cache.ReadColumn(&GlassRecord::Status, status);
            for (int pos = 1; pos <= n; ++pos) {
                // The column's strings are moved out rather than copied, since the column is not
                // used again.
                glass.Status = std::move(status[static_cast<std::size_t>(pos - 1)]);
                colours[static_cast<std::size_t>(pos - 1)] = GlassPlotColour(glass);
            }
            return;
        }
        case scheme::ByMaker: {
            std::vector<std::int32_t> kind;
            cache.ReadColumn(&GlassRecord::S1, kind);
            for (int pos = 1; pos <= n; ++pos) {
                glass.S1 = kind[static_cast<std::size_t>(pos - 1)];
                // The maker text comes from the cache per position, not from a column read.
                glass.Source = cache.MakerAt(pos);
                colours[static_cast<std::size_t>(pos - 1)] = GlassPlotColour(glass);
            }
            return;
        }
        case scheme::ByParameter:
            // Each glass's whole record is fetched because the chosen quantity may read any field.
            for (int pos = 1; pos <= n; ++pos) colours[static_cast<std::size_t>(pos - 1)] = GlassPlotColour(cache.Record(pos));
            return;
        default:
            // Every glass gets the colour of the empty record, which GlassPlotColour gives as 0
            // for an unknown kind.
            for (ColourValue& colour : colours) colour = GlassPlotColour(glass);
            return;
    }
}

}  // namespace orv
