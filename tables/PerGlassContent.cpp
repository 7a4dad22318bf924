/*
 * Builds the tab-separated, CR LF-ended texts of the per-glass tables: refractive indices,
 * waveband data, partial dispersions, internal transmission, temperature coefficients and other
 * properties. Most tables come as a heading text and a values text built by separate functions,
 * and the values are computed from the glass record with RefractiveIndex at positions of the line
 * table. A glass whose formula code is unknown shows kNoValue wherever a calculated number would
 * stand. FitBlockText and EmptyBlockText shape any text into a fixed grid of cells. The
 * other-properties table pairs two index-aligned arrays, fixed labels and value specs, and reads
 * each value through a caller-supplied column reader.
 */
#include "tables/PerGlassContent.h"

#include <cmath>
#include <optional>

#include "catalogue/DerivedValues.h"
#include "catalogue/Dispersion.h"
#include "catalogue/GlassRecord.h"
#include "catalogue/Transmission.h"
#include "catalogue/WaveNames.h"
#include "platform/db/FieldValue.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"
#include "views/plot/AxisLabels.h"

namespace orv {

namespace {

constexpr const char* kTab = "\t";
constexpr const char* kEol = "\r\n";

std::string Fmt(double value, std::string_view pattern) { return Format(value, pattern, UserNumberLocale()); }
std::string Fmt(float value, std::string_view pattern) { return Format(value, pattern, UserNumberLocale()); }

// Inside the data range, both ends included, compared in single precision; a comparison that
// cannot be decided (NaN) counts as outside.
bool WithinRange(float w, const GlassRecord& glass) { return w >= glass.IndexWvMin && w <= glass.IndexWvMax; }

// Joins the cells with TAB and ends the row with CR LF, so {"a", "", "b"} gives "a\t\tb\r\n" and
// an empty list gives only CR LF.
void AppendRow(std::string& out, std::initializer_list<std::string_view> cells) {
    bool first = true;
    for (std::string_view cell : cells) {
        if (!first) out += kTab;
        out += cell;
        first = false;
    }
    out += kEol;
}

}  // namespace

// A locked glass gets a leading "*". The suffix is appended with no separator, so name G1, maker M
// and suffix " x" give "*G1 M x".
std::string PerGlassCaption(const GlassRecord& glass, bool locked, const std::string& makerDisplayName,
                            std::string_view suffix) {
    std::string caption = locked ? "*" : "";
    caption += glass.GlassName;
    caption += ' ';
    caption += makerDisplayName;
    caption += suffix;
    return caption;
}

// Every table below computes indices only when this holds and otherwise prints kNoValue in the
// calculated cells.
bool HasKnownFormula(const GlassRecord& glass) { return ParseFormulaCode(glass.PolyType) != FormulaCode::Unknown; }

// In the index and waveband tables, a row whose wavelength is not above the limit passed as
// uvLimit prints blank.
float ShownUvLimit(const GlassRecord& glass) { return CurrentRowUvLimitOf(glass.CC); }

// Each row is cols - 1 TABs and CR LF, so cols 3 and rows 2 give "\t\t\r\n\t\t\r\n". A cols below
// 1 gives bare CR LF rows, and rows of 0 or less give an empty text.
std::string EmptyBlockText(int cols, int rows) {
    std::string line(static_cast<std::size_t>(std::max(0, cols - 1)), '\t');
    line += kEol;
    std::string out;
    out.reserve(line.size() * static_cast<std::size_t>(std::max(0, rows)));
    for (int r = 0; r < rows; ++r) out += line;
    return out;
}

// Always yields exactly rows lines of exactly cols cells. Surplus lines and cells are dropped, and
// missing ones are left empty. Lines split on CR LF, and a last line without CR LF still counts.
std::string FitBlockText(std::string_view text, int cols, int rows) {
    std::string out;
    std::size_t pos = 0;
    for (int r = 0; r < rows; ++r) {
        std::string_view line;
        if (pos < text.size()) {
            std::size_t end = text.find("\r\n", pos);
            if (end == std::string_view::npos) end = text.size();
            line = text.substr(pos, end - pos);
            // Skips the CR LF. When no CR LF was found, pos passes the end, so every later row is
            // taken as an empty line.
            pos = end + 2;
        }
        std::size_t start = 0;
        for (int c = 0; c < cols; ++c) {
            if (c > 0) out += kTab;
            // Once the line's cells are used up, a column gets only its TAB. For example "a\tb"
            // with cols 3 becomes "a\tb\t", which still has cols - 1 TABs.
            if (start == std::string_view::npos || start > line.size()) continue;
            const std::size_t tab = line.find('\t', start);
            out += line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
            start = tab == std::string_view::npos ? std::string_view::npos : tab + 1;
        }
        out += kEol;
    }
    return out;
}

// --- Refractive index table ---------------------------------------------------------------

std::string RefIndexHeadingText(const LineTable& lines) {
    // One heading line, then one row per line-table entry from 1 to Upper, with "n" before the
    // line name and the wavelength.
    std::string out = " \tWaveLen (nm)\tIndex-calc\tIndex-real\terror\r\n";
    for (int i = 1; i <= lines.Upper(); ++i) {
        out += "n" + lines[i].Name;
        out += kTab;
        out += Fmt(lines[i].Wave, "0.0###");
        out += kEol;
    }
    return out;
}

std::string RefIndexValuesText(const GlassRecord& glass, float uvLimit, const LineTable& lines,
                               const NamedLineIndex& named) {
    const bool known = HasKnownFormula(glass);
    std::string out;
    out.reserve(static_cast<std::size_t>(lines.Upper()) * 32);
    for (int i = 1; i <= lines.Upper(); ++i) {
        const float w = static_cast<float>(lines[i].Wave);
        // Written as a negation so that a NaN comparison also gives the blank row. The blank row
        // keeps three cells, so rows stay aligned with the heading text's lines.
        if (!(w > uvLimit)) {
            out += "\t\t\r\n";
            continue;
        }
        std::string calc = kNoValue;
        float n = 0.0f;
        if (known) {
            n = static_cast<float>(RefractiveIndex(lines[i], glass));
            calc = Fmt(n, "#.000000");
        }
        std::string real;
        std::string error;
        // The catalogue's index at d and e beside the calculated one; a glass without a catalogue
        // ne shows neither it nor the error.
        const float catalogue = i == named.d ? glass.nd : i == named.e ? glass.ne : 0.0f;
        if ((i == named.d || i == named.e) && HasValue(catalogue)) {
            real = Fmt(catalogue, "#.000000");
            error = known ? Fmt(static_cast<float>(n - catalogue), "0.000000") : kNoValue;
        }
        // Outside the data range, "Extrapolated" replaces the catalogue value even at d or e,
        // while the error cell keeps its number.
        if (!WithinRange(w, glass)) real = "Extrapolated";
        AppendRow(out, {calc, real, error});
    }
    return out;
}

// --- Waveband data table ------------------------------------------------------------------

std::string IndexDataHeadingText() { return "Data Type\tCalculated Value\tNote\r\n"; }

// Order of the result: the Abbe numbers of k7 and f2, then the four P values of k7, then those of
// f2.
ReferenceValues ReferenceValuesOf(const GlassRecord& k7, const GlassRecord& f2) {
    return {k7.VAnalysis, f2.VAnalysis, {k7.P0, k7.P1, k7.P2, k7.P3}, {f2.P0, f2.P1, f2.P2, f2.P3}};
}

std::string IndexDataValuesText(const GlassRecord& glass, float uvLimit, const AnalysisWavelengths& analysis,
                                const ReferenceValues& refs) {
    // k runs VLong (0), Long (1), Mid (2), Short (3), VShort (4), and every difference below uses
    // these positions.
    const std::array<const SpectralLine*, 5> lines{&analysis.VLong, &analysis.Long, &analysis.Mid, &analysis.Short,
                                                   &analysis.VShort};
    const bool known = HasKnownFormula(glass);
    std::array<double, 5> n{};
    std::array<float, 5> w{};
    std::array<std::string, 5> label;
    for (std::size_t k = 0; k < 5; ++k) {
        w[k] = static_cast<float>(lines[k]->Wave);
        // With no known formula, n stays 0 and value() prints kNoValue instead.
        if (known) n[k] = RefractiveIndex(*lines[k], glass);
        label[k] = " n" + ShortWavelengthLabel(w[k]);
    }
    const auto value = [known](double v, std::string_view pattern) {
        return known ? Fmt(v, pattern) : std::string(kNoValue);
    };

    std::string out;
    out.reserve(1024);
    for (std::size_t k = 0; k < 5; ++k) {
        if (!(w[k] > uvLimit)) {
            out += "\t\t\r\n";
            continue;
        }
        AppendRow(out, {label[k], value(n[k], "0.0000####"), WithinRange(w[k], glass) ? " " : "Extrapolated"});
    }
    out += kEol;
    // Each row is a neighbour difference n[k] - n[k-1], so the first row is Long minus VLong.
    for (std::size_t k = 1; k < 5; ++k)
        AppendRow(out, {label[k] + " - " + label[k - 1], value(n[k] - n[k - 1], "0.0000####"), ""});
    out += kEol;
    // Short minus Long, the denominator of V and of every P. For example nLong 1.51, nMid 1.52 and
    // nShort 1.53 give D 0.02 and V (1.52 - 1) / 0.02 = 26.
    const double d = n[3] - n[1];
    AppendRow(out, {label[3] + " - " + label[1], value(d, "0.0000####"), ""});

    // No division with a zero divisor: D = 0 or equal reference Abbe numbers show "---".
    const bool haveV = known && d != 0.0;
    const double v = haveV ? (n[2] - 1.0) / d : 0.0;
    std::array<double, 4> p{};
    if (haveV)
        for (std::size_t j = 0; j < 4; ++j) p[j] = (n[j + 1] - n[j]) / d;
    // The normal line's slope divides by the difference of the reference Abbe numbers, so equal
    // numbers leave every dP as kNoValue.
    const bool haveDp = haveV && refs.vK7 != refs.vF2;

    AppendRow(out, {" " + AbbeLabel(false), haveV ? Fmt(v, "0.0000##") : kNoValue, ""});
    out += kEol;
    for (int j = 0; j < 4; ++j)
        // The label by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + std::string&&.
        AppendRow(out, {std::string(" ").append(PartialDispersionLabel(j + 5, false)),
                        haveV ? Fmt(p[static_cast<std::size_t>(j)], "0.0000###") : kNoValue, ""});
    out += kEol;
    for (std::size_t j = 0; j < 4; ++j) {
        std::string dp = kNoValue;
        if (haveDp) {
            // The normal line runs through (vK7, pK7) and (vF2, pF2), and dP is p minus the line
            // at this glass's V. For example pK7 0.5, pF2 0.6, vK7 60 and vF2 40 give slope -0.005
            // and intercept 0.8. At V 50 the line is 0.55, so p 0.56 gives dP 0.01.
            const double slope = (refs.pK7[j] - refs.pF2[j]) / (static_cast<double>(refs.vK7) - refs.vF2);
            const double intercept = refs.pK7[j] - refs.vK7 * slope;
            dp = Fmt(p[j] - (slope * v + intercept), "0.0000##");
        }
        AppendRow(out, {" d" + PartialDispersionLabel(static_cast<int>(j) + 5, false), dp, ""});
    }
    return out;
}

// --- Partial dispersion table -------------------------------------------------------------

namespace {

// The line pairs (x, y) of columns 2 to 12, x the shorter wavelength.
using LinePick = int NamedLineIndex::*;
struct PairSpec {
    LinePick x;
    LinePick y;
};
// Entry c is column c + 2 of PartDispDHeadingText, in the same order from s,t to i,h.
constexpr std::array<PairSpec, 11> kDPairs{{{&NamedLineIndex::s, &NamedLineIndex::t},
                                            {&NamedLineIndex::C, &NamedLineIndex::s},
                                            {&NamedLineIndex::C, &NamedLineIndex::APrime},
                                            {&NamedLineIndex::d, &NamedLineIndex::APrime},
                                            {&NamedLineIndex::d, &NamedLineIndex::C},
                                            {&NamedLineIndex::e, &NamedLineIndex::d},
                                            {&NamedLineIndex::F, &NamedLineIndex::d},
                                            {&NamedLineIndex::g, &NamedLineIndex::d},
                                            {&NamedLineIndex::g, &NamedLineIndex::F},
                                            {&NamedLineIndex::h, &NamedLineIndex::g},
                                            {&NamedLineIndex::i, &NamedLineIndex::h}}};
// The same eleven columns on the e basis, in the order of PartDispEHeadingText.
constexpr std::array<PairSpec, 11> kEPairs{{{&NamedLineIndex::s, &NamedLineIndex::t},
                                            {&NamedLineIndex::CPrime, &NamedLineIndex::s},
                                            {&NamedLineIndex::CPrime, &NamedLineIndex::APrime},
                                            {&NamedLineIndex::e, &NamedLineIndex::APrime},
                                            {&NamedLineIndex::d, &NamedLineIndex::CPrime},
                                            {&NamedLineIndex::e, &NamedLineIndex::d},
                                            {&NamedLineIndex::FPrime, &NamedLineIndex::e},
                                            {&NamedLineIndex::g, &NamedLineIndex::e},
                                            {&NamedLineIndex::g, &NamedLineIndex::FPrime},
                                            {&NamedLineIndex::h, &NamedLineIndex::g},
                                            {&NamedLineIndex::i, &NamedLineIndex::h}}};

// The three value rows of one basis: differences, P and its deviation from the normal line.
std::string PartDispBasis(const GlassRecord& glass, const NamedLineIndex& named, const LineTable& lines,
                          const std::array<PairSpec, 11>& pairs, LinePick longLine, LinePick midLine,
                          LinePick shortLine, std::string_view pFormat) {
    const bool known = HasKnownFormula(glass);
    const auto index = [&](LinePick pick) { return RefractiveIndex(lines[named.*pick], glass); };
    std::array<std::string, 3> rows;
    double denominator = 0.0;
    double v = 0.0;
    if (known) {
        // The basis denominator is n(short) - n(long). When it is zero, only the difference row
        // gets numbers, and P and dP stay kNoValue.
        denominator = index(shortLine) - index(longLine);
        if (denominator != 0.0) v = (index(midLine) - 1.0) / denominator;
    }
    for (std::size_t c = 0; c < pairs.size(); ++c) {
        std::string diffText = kNoValue;
        std::string pText = kNoValue;
        std::string dpText = kNoValue;
        if (known) {
            const double diff = index(pairs[c].x) - index(pairs[c].y);
            diffText = Fmt(diff, "0.000000");
            if (denominator != 0.0) {
                const double p = diff / denominator;
                pText = Fmt(p, pFormat);
                try {
                    // The line positions go in as long, mid, short, then the pair's y before its
                    // x.
                    dpText = Fmt(PartialDispersionDeviation(p, v, named.*longLine, named.*midLine, named.*shortLine,
                                                            named.*(pairs[c].y), named.*(pairs[c].x)),
                                 "0.000000");
                } catch (const RuntimeError&) {
                    // A reference glass with a zero denominator, or equal reference Abbe numbers.
                }
            }
        }
        // The last of the eleven cells ends with CR LF instead of TAB, so each of the three
        // strings is one complete row.
        const char* sep = c + 1 < pairs.size() ? kTab : kEol;
        rows[0] += diffText + sep;
        rows[1] += pText + sep;
        rows[2] += dpText + sep;
    }
    // The rows come in a fixed order: differences, then P, then the deviation, matching the three
    // lines of the labels text.
    return rows[0] + rows[1] + rows[2];
}

}  // namespace

std::string PartDispDHeadingText() { return " \ts,t\tC,s\tC,A'\td,A'\td,C\te,d\tF,d\tg,d\tg,F\th,g\ti,h\r\n"; }
std::string PartDispEHeadingText() { return "\ts,t\tC',s\tC',A'\te,A'\td,C'\te,d\tF',e\tg,e\tg,F'\th,g\ti,h\r\n"; }
std::string PartDispDLabelsText() { return "nx - ny\r\nPx,y\r\ndPx,y\r\n"; }
std::string PartDispELabelsText() { return "nx - ny\r\nP'x,y\r\ndP'x,y\r\n"; }

PartDispValues PartDispValuesText(const GlassRecord& glass, const NamedLineIndex& named, const LineTable& lines) {
    // The d basis uses C, d and F, and the e basis uses C', e and F', each with its own P format.
    return {PartDispBasis(glass, named, lines, kDPairs, &NamedLineIndex::C, &NamedLineIndex::d, &NamedLineIndex::F,
                          "0.00000#"),
            PartDispBasis(glass, named, lines, kEPairs, &NamedLineIndex::CPrime, &NamedLineIndex::e,
                          &NamedLineIndex::FPrime, "0.000###")};
}

// --- Transmission data table --------------------------------------------------------------

std::string IntTransHeadingLine() { return "WaveLen (nm)\tt[5mm]\tt[25mm]\tabs.coeff\r\n"; }

std::string IntTransPointLine(float wavelength, float coefficient) {
    // A negative coefficient marks a point without data: dashes in both transmission cells and a
    // blank wavelength cell.
    if (coefficient < 0.0f) return "\t-----\t-----\t \r\n";
    // Internal transmission is exp(-k * thickness in mm). For k 0.01, 5 mm gives exp(-0.05), shown
    // as 0.951, and 25 mm gives exp(-0.25), shown as 0.779. A coefficient of exactly 0 leaves the
    // last cell blank.
    const double k = coefficient;
    std::string out = Fmt(wavelength, "#.0");
    out += kTab;
    out += Fmt(std::exp(-5.0 * k), "0.00#");
    out += kTab;
    out += Fmt(std::exp(-25.0 * k), "0.00#");
    out += kTab;
    out += coefficient > 0.0f ? Fmt(coefficient, "0.00000") : std::string(" ");
    out += kEol;
    return out;
}

std::string IntTransValuesText(const TransmissionCurve& curve) {
    std::string out;
    out.reserve(static_cast<std::size_t>(curve.Count()) * 32);
    // Walks from the last point down to the first, so the rows come out in the reverse of the
    // curve's order.
    for (int i = curve.Count(); i >= 1; --i) out += IntTransPointLine(curve[i].Wavelength, curve[i].Coefficient);
    return out;
}

// --- Temperature coefficient table --------------------------------------------------------

TempLayout TempLayoutFor(const std::string& source, int kind) {
    // Any kind other than 0 gets the one-cell layout whatever the maker is. Makers are compared in
    // upper case, so letter case never matters, and an unlisted maker gets a single "No Data"
    // column.
    static const std::vector<std::string> sixRanges{"-40/-20", "-20/-0", "0/+20", "+20/+40", "+40/+60", "+60/+80"};
    const std::string corner = "    [C]";
    if (kind != 0) return {1, 1, {"e"}, "", {"20"}};
    const std::string maker = UCase(source);
    if (maker == "SCHOTT")
        return {3, 6, {"1060.0 rel", "e rel", "g rel", "1060.0 abs", "e abs", "g abs"}, corner,
                {"-40/-20", "+20/+40", "+60/+80"}};
    if (maker == "HOYA") return {6, 2, {"632.8rel", "632.8abs"}, corner, sixRanges};
    if (maker == "OHARA")
        return {6, 7, {"t rel", "C' rel", "He-Ne rel", "D rel", "e rel", "F' rel", "g rel"}, corner, sixRanges};
    if (maker == "CORNING") return {2, 4, {"C'", "e", "F'", "g"}, corner, {"-40", "+100"}};
    if (maker == "QUILLMARSH" || maker == "HIKARI") return {1, 1, {"unspecified"}, "", {}};
    if (maker == "SUMITA")
        return {4, 6, {"1548.1 rel", "d rel", "g rel", "1548.1 abs", "d abs", "g abs"}, corner,
                {"-40/-20", "0/+20", "+20/+40", "+40/+60"}};
    if (maker == "CDGM" || maker == "CHENGDU")
        return {6, 6, {"t rel", "C' rel", "D rel", "e rel", "F' rel", "g rel"}, corner, sixRanges};
    return {1, 1, {"No Data"}, "", {}};
}

std::string TempColumnHeadingText(const TempLayout& layout) {
    std::string out;
    // Every heading is preceded by a TAB, which leaves the first cell empty above the row
    // headings.
    for (const std::string& heading : layout.colHeadings) out += kTab + heading;
    return out + kEol;
}

std::string TempRowHeadingText(const TempLayout& layout) {
    // The corner text fills the first line, and each row heading follows on its own line.
    std::string out = layout.corner + kEol;
    for (const std::string& heading : layout.rowHeadings) out += heading + kEol;
    return out;
}

namespace {

// Whether a trimmed text begins with a number: an optional sign, then a digit or a point and a
// digit.
bool StartsWithNumber(std::string_view text) {
    // For example "-.5" and "1e" count as numbers, while "+" and ".x" do not.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const auto digit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    return digit(i) || (i < text.size() && text[i] == '.' && digit(i + 1));
}

}  // namespace

std::string TempCoeffRow(const std::string& text) {
    // A blank text is returned as it stands, untrimmed.
    if (Trim(text).empty()) return text;
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        const std::string part = Trim(std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
        // A TAB goes before every part but the first, so n parts make n cells. For example
        // "3.14;-;n/a" becomes "3.1\t-\tn/a".
        if (start > 0) out += kTab;
        // A text that is no number shows as it stands (trimmed), not as a zero coefficient.
        if (part.empty() || part == "-" || !StartsWithNumber(part))
            out += part;
        else
            out += Fmt(Val(part), "0.0");
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

std::string TempValuesText(const GlassRecord& glass) {
    std::string out;
    for (int i = 1; i <= 6; ++i) {
        const std::string& tt = glass.TT[static_cast<std::size_t>(i)];
        // Rows 1 to 6 of TT are read, and a blank row shows seven dash cells.
        out += Trim(tt).empty() ? std::string("-\t-\t-\t-\t-\t-\t-") : TempCoeffRow(tt);
        out += kEol;
    }
    return out;
}

// --- Other properties table ---------------------------------------------------------------

const std::array<std::array<const char*, 2>, kOtherRows>& OtherFixedRows() {
    static const std::array<std::array<const char*, 2>, kOtherRows> rows{{
        {"A -30/+70 [10^-6/K]", "Thermal Expansion Coefficient"},
        {"A +20/+300 [10^-6/K]", "Thermal Expansion Coefficient"},
        {"Tg [C]", "Transformation Temperature"},
        {"T10^13.0 [C]", "Upper Annealing Point"},
        {"T10^7.6 [C]", "Softening Point"},
        {"Cp [J/(g.K)]", "Specific Heat Capacity"},
        {"l [W/(m.K)]", "Thermal Conductivity"},
        {"", ""},
        {"p [g/cm\xC2\xB3] ", "density"},
        {"E [10^3 N/mm^2]", "Youngs Modulus"},
        {"u ", "Poissons Ratio"},
        {"G [10^3 N/mm^2]", "Torsion modulus"},
        {"HK ", "Knoop Hardness"},
        {"", ""},
        {"CR ", "Climate resistance"},
        {"FR ", "Stain resistance"},
        {"SR ", "Acid resistance"},
        {"AR ", "Alkaline resistance"},
        {"PR ", "Phosphate resistance"},
        {"", ""},
        {"Remark ", ""},
        {"CC ", "Colour Code"},
        {"B ", "Bubble Class"},
        {"Status: Production ", "Recommended, Available? or Obsolete"},
        {"Status: ECO friendly", ""},
        {"Status: Moldability ", ""},
        {"Price ", "Price [Volume]"},
        {"", ""},
    }};
    return rows;
}

std::string OtherFixedText() {
    std::string out;
    const auto& rows = OtherFixedRows();
    // Stops one short of the last row, so this text has one line fewer than OtherValuesText, whose
    // last line is the melt flag.
    for (int r = 0; r < kOtherRows - 1; ++r) {
        out += rows[static_cast<std::size_t>(r)][0];
        out += "\t\t";
        out += rows[static_cast<std::size_t>(r)][1];
        out += kEol;
    }
    return out;
}

std::string OtherStatusText(const std::string& status) {
    const std::string code = Trim(status);
    // A code other than A, R or O is shown trimmed, as it stands.
    if (code == "A") return "Available?";
    if (code == "R") return "Recommended";
    if (code == "O") return "Obsolete";
    return code;
}

namespace {

// How column 2 shows one catalogue column.
enum class Show { Number, NumberZeroBlank, TrimmedText, Text, Status, Flag, None };
// One spec per fixed row. column names the catalogue column given to the reader.
struct OtherValueSpec {
    const char* column;
    Show show;
    const char* format;  // number format; for flags the text when true
    const char* otherwise = "";  // flags: the text when false or missing
};

const std::array<OtherValueSpec, kOtherRows>& OtherValueSpecs() {
    // Entry r matches row r of OtherFixedRows, so every value lands beside its label. None entries
    // fill the blank spacer rows.
    static const std::array<OtherValueSpec, kOtherRows> specs{{
        {"a3070", Show::NumberZeroBlank, "0.0"},
        {"a20300", Show::NumberZeroBlank, "0.0"},
        {"Tg", Show::Number, "0"},
        {"T1013", Show::Number, "0"},
        {"T1076", Show::NumberZeroBlank, "0.0"},
        {"Cp", Show::Number, "0.000"},
        {"lambda", Show::Number, "0.000"},
        {"", Show::None, ""},
        {"density", Show::Number, "0.00"},
        {"EMod", Show::Number, "0"},
        {"Poisson", Show::Number, "0.000"},
        {"Torsion", Show::Number, "0.00"},
        {"Knoop", Show::Number, "0"},
        {"", Show::None, ""},
        {"CR", Show::Number, "0"},
        {"FR", Show::Number, "0"},
        {"sr", Show::Number, "0.0"},
        {"AR", Show::Number, "0.0"},
        {"PR", Show::Number, "0.0"},
        {"", Show::None, ""},
        {"Remark", Show::TrimmedText, ""},
        {"CC", Show::Text, ""},
        {"Bubble", Show::Text, ""},
        {"Status", Show::Status, ""},
        {"StatusECO", Show::Flag, "ECO", "Non ECO"},
        {"StatusMold", Show::Flag, "Moldable", "Non Moldable"},
        {"Price", Show::Number, "0.0"},
        {"StatusMelt", Show::Flag, "** MELT GLASS **", ""},
    }};
    return specs;
}

// A number column's value; a text that is no number shows trimmed.
std::string NumberCell(const FieldValue& value, const char* format, bool zeroBlank) {
    // A numeric field uses its number directly. A text field counts only when IsNumeric accepts
    // its trimmed text, and any other text is shown trimmed.
    double number = 0.0;
    if (value.IsNumeric()) {
        number = value.ToDouble();
    } else {
        const std::string text = Trim(value.ToText());
        if (!IsNumeric(text)) return text;
        number = CDbl(text);
    }
    // In a zero-blank column, a value of exactly 0 prints nothing.
    if (zeroBlank && number == 0.0) return {};
    return Fmt(number, format);
}

bool FlagSet(const FieldValue& value) {
    // A null field is false. A number is set when non-zero, and a text is set when it reads as a
    // non-zero number or equals "TRUE" in any letter case.
    if (value.IsNull()) return false;
    if (value.IsNumeric()) return value.ToDouble() != 0.0;
    const std::string text = Trim(value.ToText());
    return IsNumeric(text) ? CDbl(text) != 0.0 : UCase(text) == "TRUE";
}

}  // namespace

std::string OtherValuesText(const OtherColumnReader& column) {
    std::string out;
    for (const OtherValueSpec& spec : OtherValueSpecs()) {
        // Every spec yields exactly one line, even with no reader or a None spec, so the line
        // count stays in step with the fixed rows.
        if (spec.show != Show::None && column) {
            const FieldValue value = column(spec.column);
            if (spec.show == Show::Flag) {
                // A flag always prints one of its two texts, so a missing or null value shows the
                // text for false.
                out += FlagSet(value) ? spec.format : spec.otherwise;
            } else if (!value.IsNull()) {
                switch (spec.show) {
                    case Show::Number: out += NumberCell(value, spec.format, false); break;
                    case Show::NumberZeroBlank: out += NumberCell(value, spec.format, true); break;
                    case Show::TrimmedText: out += Trim(value.ToText()); break;
                    case Show::Text: out += value.ToText(); break;
                    case Show::Status: out += OtherStatusText(value.ToText()); break;
                    default: break;
                }
            }
        }
        out += kEol;
    }
    return out;
}

}  // namespace orv
