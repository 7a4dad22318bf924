#include "printing/CatalogueExport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/Dispersion.h"
#include "catalogue/Transmission.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The writer hands the file its text in pieces of about this size.
constexpr std::size_t kChunk = 1 << 16;

// The ordinals of the columns the export reads, found once per run; -1 for a column the record
// set lacks (read as Null).
struct Columns {
    int polyType, name, source, glassId, glassCode, nd, vd, pgf, a3070, a20300, density, price, knoop, bubble,
        status;
    std::array<int, 10> c{};
    std::array<int, 5> resistance{};  // CR, FR, SR, AR, PR
    // The absorption columns from T250 to T2500 in position order, with their wavelengths and
    // the wavelength's texts in µm as the lines write them, made once per run.
    std::vector<std::pair<int, float>> absorption;
    std::vector<std::string> itWave, ldWave, glcWave;
    // The IT lines' transmittances by their value in ten-thousandths, made when first needed.
    std::vector<std::string> itTransmittance = std::vector<std::string>(10001);

    explicit Columns(const Recordset& rs) {
        auto at = [&rs](std::string_view n) { return rs.FieldOrdinal(n); };
        polyType = at("PolyType");
        name = at("GlassName");
        source = at("Source");
        glassId = at("GlassID");
        glassCode = at("GlassCode");
        nd = at("nd");
        vd = at("Vd");
        pgf = at("PgF");
        a3070 = at("a3070");
        a20300 = at("a20300");
        density = at("density");
        price = at("Price");
        knoop = at("Knoop");
        bubble = at("Bubble");
        status = at("Status");
        // The name by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "C" + std::string&&.
        for (int k = 0; k < 10; ++k)
            c[static_cast<std::size_t>(k)] = at(std::string("C").append(std::to_string(k + 1)));
        const std::array<const char*, 5> chemical{"CR", "FR", "SR", "AR", "PR"};
        for (std::size_t k = 0; k < chemical.size(); ++k) resistance[k] = at(chemical[k]);
        const int first = at("T250");
        const int last = at("T2500");
        if (first < 0 || last < 0) RuntimeError::Raise(3265);
        for (int ordinal = first; ordinal <= last; ++ordinal) {
            const std::string& column = rs.FieldName(ordinal);
            float nm = 0.0f;
            if (column.size() > 1) std::from_chars(column.data() + 1, column.data() + column.size(), nm);
            absorption.emplace_back(ordinal, nm);
            itWave.push_back(Format(nm * 0.001, "0.00000E+000"));
            ldWave.push_back(Format(nm * 0.001, "0.0000E+000"));
            glcWave.push_back(Format(nm * 0.001, "0.0000"));
        }
    }
};

const FieldValue& NullValue() {
    static const FieldValue null;
    return null;
}

// One row of the record set, read through the run's column ordinals.
class Row {
public:
    Row(const Recordset& rs, Columns& columns) : m_rs(rs), m_columns(columns) {}

    const FieldValue& operator[](int ordinal) const { return ordinal < 0 ? NullValue() : m_rs.Field(ordinal); }

    // The value as a number; empty when Null or not a number.
    std::optional<double> Number(int ordinal) const {
        const FieldValue& v = (*this)[ordinal];
        if (v.IsNull()) return std::nullopt;
        if (v.IsNumeric()) return v.ToDouble();
        try {
            return v.ToDouble();
        } catch (const RuntimeError&) {
            return std::nullopt;
        }
    }
    std::optional<std::string> Text(int ordinal) const {
        const FieldValue& v = (*this)[ordinal];
        if (v.IsNull()) return std::nullopt;
        return v.ToText();
    }
    const Columns& Cols() const { return m_columns; }
    Columns& Cache() const { return m_columns; }

private:
    const Recordset& m_rs;
    Columns& m_columns;
};

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string UpperAscii(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

// A text that must stay one blank-separated field: inner blanks become "_".
std::string OneField(std::string_view text) {
    std::string field = Trimmed(text);
    for (char& ch : field)
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') ch = '_';
    return field;
}

std::string OrZero(const Row& row, int ordinal, std::string_view pattern) {
    return Format(row.Number(ordinal).value_or(0.0), pattern);
}

// The value as a single, or -1 when it is Null or no number.
std::string OrMinusOne(const Row& row, int ordinal, std::string_view pattern) {
    const std::optional<double> v = row.Number(ordinal);
    return Format(v ? static_cast<float>(*v) : -1.0f, pattern);
}

// The first character of the class rounded to a whole number; "0" when there is none.
char ResistanceDigit(const Row& row, int ordinal) {
    const std::optional<double> v = row.Number(ordinal);
    if (!v || !(std::fabs(*v) < 32767.5)) return '0';
    const long long whole = static_cast<long long>(std::nearbyint(*v));  // ties to even
    return std::to_string(whole)[0];
}

// The formula of a glass in the terms of one format: its code and its coefficients.
struct ExportFormula {
    int code = 0;
    std::vector<double> coefficients;
};

// A power series n² = Σ a_k λ^p_k of the AGF format: its code and the power of λ (µm) of each of
// its coefficients in the file's order.
struct PowerSeries {
    int code;
    std::vector<int> powers;
};

// Tried in this order; the first that holds every non-zero term of a glass takes it.
const std::array<PowerSeries, 4> kAgfSeries{{
    {1, {0, 2, -2, -4, -6, -8}},
    {10, {0, 2, -2, -4, -6, -8, -10, -12}},
    {12, {0, 2, -2, -4, -6, -8, 4, 6}},
    {13, {0, 2, 4, -2, -4, -6, -8, -10, -12}},
}};

// The powers of λ of the "Scx" formula's coefficients C1 .. C10.
constexpr std::array<int, 10> kScxPowers{-10, -8, -6, -4, -2, 0, 2, 4, 6, 8};

// The "Scx" glass written as the series, or nothing when the series lacks one of its non-zero
// terms.
std::optional<ExportFormula> ScxAs(const PowerSeries& series, const std::array<double, 10>& c) {
    ExportFormula f{series.code, std::vector<double>(series.powers.size(), 0.0)};
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (c[k] == 0.0) continue;
        const auto at = std::find(series.powers.begin(), series.powers.end(), kScxPowers[k]);
        if (at == series.powers.end()) return std::nullopt;
        f.coefficients[static_cast<std::size_t>(at - series.powers.begin())] = c[k];
    }
    return f;
}

std::optional<ExportFormula> FormulaFor(const Row& row, short format, std::string& reason) {
    const std::optional<std::string> polyType = row.Text(row.Cols().polyType);
    if (!polyType || Trimmed(*polyType).empty()) {
        reason = "it has no dispersion formula";
        return std::nullopt;
    }
    std::array<double, 10> c{};
    for (std::size_t k = 0; k < c.size(); ++k) c[k] = row.Number(row.Cols().c[k]).value_or(0.0);
    const bool agf = format == exportformat::Agf;
    switch (ParseFormulaCode(*polyType)) {
        case FormulaCode::Sch: return ExportFormula{1, {c[0], c[1], c[2], c[3], c[4], c[5]}};
        case FormulaCode::Sel:
            if (agf) return ExportFormula{2, {c[0], c[3], c[1], c[4], c[2], c[5]}};
            return ExportFormula{2, {c[0], c[1], c[2], c[3], c[4], c[5]}};
        case FormulaCode::Cau: return ExportFormula{1, {c[0], 0.0, c[1], c[2], 0.0, 0.0}};
        case FormulaCode::Scx: {
            const std::span<const PowerSeries> candidates =
                agf ? std::span<const PowerSeries>(kAgfSeries) : std::span<const PowerSeries>(kAgfSeries).first(1);
            for (const PowerSeries& series : candidates) {
                if (std::optional<ExportFormula> f = ScxAs(series, c)) return f;
            }
            reason = agf ? "no formula of the format holds all the terms of its formula"
                         : "its formula has more terms than the six coefficients of the format";
            return std::nullopt;
        }
        case FormulaCode::Unknown: break;
    }
    reason = "its dispersion formula \"" + *polyType + "\" is not known";
    return std::nullopt;
}

// The glass's transmission points: every non-Null absorption column in position order, with the
// positions of their columns in the run's list.
struct GlassPoints {
    std::vector<TransmissionPoint> points;
    std::vector<std::size_t> columns;
};

void ReadPoints(const Row& row, GlassPoints& glass) {
    glass.points.clear();
    glass.columns.clear();
    const auto& absorption = row.Cols().absorption;
    for (std::size_t i = 0; i < absorption.size(); ++i) {
        const std::optional<double> k = row.Number(absorption[i].first);
        if (!k) continue;
        glass.points.push_back({absorption[i].second, static_cast<float>(*k)});
        glass.columns.push_back(i);
    }
}

// The glass as the user knows it, for the closing message.
std::string GlassLabel(const Row& row) {
    const std::optional<std::string> name = row.Text(row.Cols().name);
    if (!name || Trimmed(*name).empty()) return "glass " + row[row.Cols().glassId].TextOr("?");
    const std::optional<std::string> source = row.Text(row.Cols().source);
    return Trimmed(*name) + (source ? " (" + Trimmed(*source) + ")" : std::string());
}

// The checks both formats share; the name field in the file's code page on success.
bool CheckCommon(const Row& row, short format, std::string& name, std::string& reason) {
    const Columns& col = row.Cols();
    const std::optional<std::string> raw = row.Text(col.name);
    if (!raw || Trimmed(*raw).empty()) {
        reason = "it has no name";
        return false;
    }
    if (!ToWindows1252(OneField(*raw), name)) {
        reason = "its name has characters the file's code page cannot hold";
        return false;
    }
    if (format == exportformat::Glc && name.size() > 10) {
        reason = "its name is longer than the 10 characters of the format's name field";
        return false;
    }
    if (!row.Number(col.nd)) {
        reason = "its nd is missing";
        return false;
    }
    if (!row.Number(col.vd)) {
        reason = "its Vd is missing";
        return false;
    }
    return true;
}

std::string Join(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += ' ';
        text += part;
    }
    return text;
}

// The AGF record of the row's glass, or false with the reason it cannot be written.
bool AgfRecord(const Row& row, const GlassPoints& glass, std::string& out, std::string& reason) {
    const Columns& col = row.Cols();
    const std::vector<TransmissionPoint>& points = glass.points;
    std::string name;
    if (!CheckCommon(row, exportformat::Agf, name, reason)) return false;
    const std::optional<double> pgf = row.Number(col.pgf);
    if (!pgf) {
        reason = "its PgF is missing";
        return false;
    }
    const std::optional<ExportFormula> formula = FormulaFor(row, exportformat::Agf, reason);
    if (!formula) return false;
    if (points.empty()) {
        reason = "it has no transmission data";
        return false;
    }
    const double nd = *row.Number(col.nd);
    const double vd = *row.Number(col.vd);

    // The glass code; without one, the usual six digits from nd and Vd.
    std::string mil;
    if (const std::optional<std::string> code = row.Text(col.glassCode); code && !Trimmed(*code).empty()) {
        mil = OneField(*code);
    } else {
        mil = Format(std::lround((nd - 1.0) * 1000.0), "000") + Format(std::lround(vd * 10.0), "000");
    }
    // Availability: 1 preferred (recommended), 2 obsolete, 0 standard.
    const std::string status = UpperAscii(Trimmed(row.Text(col.status).value_or("")));
    const char* statusCode = status == "R" ? "1" : status == "O" ? "2" : "0";

    const float deltaPgF = static_cast<float>(*pgf - (0.6438 - 0.001682 * vd));
    out += "NM " + Join({name, std::to_string(formula->code), mil, Format(nd, "0.000000"), Format(vd, "0.000000"),
                         "0", statusCode, "0"});
    out += kLineEnd;
    out += "ED " + Join({OrZero(row, col.a3070, "0.000000"), OrZero(row, col.a20300, "0.000000"),
                         OrZero(row, col.density, "0.000000"), Format(deltaPgF, "0.000000"), "0"});
    out += kLineEnd;
    out += "CD";
    for (std::size_t k = 0; k < 10; ++k) {
        out += ' ';
        out += Format(k < formula->coefficients.size() ? formula->coefficients[k] : 0.0, "0.000000000E+000");
    }
    out += kLineEnd;
    // Thermal dispersion: none given, at the reference temperature of 20 °C.
    out += "TD 0.000000E+000 0.000000E+000 0.000000E+000 0.000000E+000 0.000000E+000 0.000000E+000 ";
    out += Format(20.0, "0.000000E+000");
    out += kLineEnd;
    out += "OD " + Join({OrMinusOne(row, col.price, "0.0000"), OrMinusOne(row, col.resistance[0], "0.0000"),
                         OrMinusOne(row, col.resistance[1], "0.0000"), OrMinusOne(row, col.resistance[2], "0.0000"),
                         OrMinusOne(row, col.resistance[3], "0.0000"), OrMinusOne(row, col.resistance[4], "0.0000")});
    out += kLineEnd;
    out += "LD ";
    out += col.ldWave[glass.columns.front()];
    out += ' ';
    out += col.ldWave[glass.columns.back()];
    out += kLineEnd;
    std::vector<std::string>& known = row.Cache().itTransmittance;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The internal transmittance of 10 mm, cut to four decimals.
        const double tenThousandths = std::floor(std::exp(-10.0 * points[i].Coefficient) * 10000.0);
        const float t = static_cast<float>(tenThousandths / 10000.0);
        if (!std::isfinite(t)) {
            reason = "its transmission data hold a value out of range";
            return false;
        }
        out += "IT ";
        out += col.itWave[glass.columns[i]];
        out += ' ';
        if (tenThousandths >= 0.0 && tenThousandths <= 10000.0) {
            std::string& text = known[static_cast<std::size_t>(tenThousandths)];
            if (text.empty()) text = Format(t, "0.00000E+000");
            out += text;
        } else {
            out += Format(t, "0.00000E+000");
        }
        out += " 1.00000E+001";
        out += kLineEnd;
    }
    return true;
}

// The GLC line of the row's glass, or false with the reason it cannot be written.
bool GlcLine(const Row& row, const GlassPoints& glass, std::string& out, std::string& reason, bool& onePoint) {
    const Columns& col = row.Cols();
    const std::vector<TransmissionPoint>& points = glass.points;
    std::string name;
    if (!CheckCommon(row, exportformat::Glc, name, reason)) return false;
    const std::optional<ExportFormula> formula = FormulaFor(row, exportformat::Glc, reason);
    if (!formula) return false;
    if (points.empty()) {
        reason = "it has no transmission data";
        return false;
    }
    // The internal transmittance of 25 mm at 400 nm; a curve of one point is taken as constant.
    float t400 = 0.0f;
    onePoint = points.size() == 1;
    if (onePoint)
        t400 = static_cast<float>(std::exp(-25.0 * points.front().Coefficient));
    else
        t400 = InternalTransmittance(400.0f, 25.0f, TransmissionCurve(points)) / 100.0f;
    if (!std::isfinite(t400)) {
        reason = "its transmission data hold a value out of range";
        return false;
    }

    name.resize(std::max<std::size_t>(name.size(), 10), ' ');
    std::string bubble = row.Text(col.bubble) ? OneField(*row.Text(col.bubble)) : "?";
    if (bubble.empty()) bubble = "?";
    std::string status = "?";
    if (const std::optional<std::string> s = row.Text(col.status)) {
        const std::string letter = UpperAscii(Trimmed(*s));
        status = letter == "R" ? "V" : letter == "O" ? "A" : letter == "A" ? "S" : "?";
    }
    const std::optional<double> price = row.Number(col.price);
    const std::optional<double> a3070 = row.Number(col.a3070);

    std::string digits;
    for (int ordinal : col.resistance) digits += ResistanceDigit(row, ordinal);

    out += name + ' ';
    out += Format(*row.Number(col.nd), "0.000000") + ' ' + Format(*row.Number(col.vd), "0.00") + ' ';
    out += OrZero(row, col.density, "0.00") + " 0.0 ";
    out += Format(a3070 ? *a3070 * 10.0 : 0.0, "0") + ' ';
    out += Format(t400, "0.000") + ' ';
    out += Format(price ? *price / 10.0 : 0.0, "0.00") + ' ' + OrZero(row, col.knoop, "0") + ' ';
    out += digits + ' ' + bubble + ' ' + status + ' ';
    out += std::to_string(formula->code) + " 6 ";
    for (double c : formula->coefficients) out += Format(c, "0.00000000E+000") + ' ';
    out += "0 0 1 " + std::to_string(points.size()) + ' ';
    for (std::size_t i = 0; i < points.size(); ++i) {
        out += col.glcWave[glass.columns[i]];
        out += ' ';
        out += Format(std::exp(-5.0 * points[i].Coefficient), "0.000");
        out += ' ';
    }
    out += kLineEnd;
    return true;
}

// An export killed outright leaves its temporary file in the user's folder, where the program's
// start-up does not look: the next export into that folder removes those of ended processes, for
// AGF and GLC files and for the file it writes.
void RemoveStaleExportFiles(const std::filesystem::path& file) {
    const std::filesystem::path target = LinkTarget(file);
    const std::string name = target.filename().string();
    const auto exported = [&name](const std::string& of) {
        const std::string extension = UpperAscii(std::filesystem::path(of).extension().string());
        return of == name || extension == ".AGF" || extension == ".GLC";
    };
    RemoveStaleTemporaryFiles(target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path(),
                              {false, exported});
}

const char* FormatName(short format) { return format == exportformat::Glc ? "GLC" : "AGF"; }

}  // namespace

bool ToWindows1252(std::string_view utf8, std::string& out) {
    // The characters of 0x80 .. 0x9F, which differ from Latin-1.
    static const std::map<char32_t, unsigned char> kHigh{
        {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
        {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
        {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
        {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
        {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) return false;
        char32_t cp = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        i += static_cast<std::size_t>(length);
        if (cp >= 0xA0 && cp <= 0xFF) {
            out += static_cast<char>(cp);
        } else if (auto it = kHigh.find(cp); it != kHigh.end()) {
            out += static_cast<char>(it->second);
        } else {
            return false;
        }
    }
    return true;
}

ExportResult ExportGlasses(Recordset& rows, bool wholeSet, short format, const std::filesystem::path& file) {
    ExportResult result;
    result.format = format;
    Columns columns(rows);
    const Row row(rows, columns);
    RemoveStaleExportFiles(file);
    SafeFileWriter writer(file);
    std::string text;
    std::string record;
    std::string reason;
    GlassPoints points;

    auto writeGlass = [&] {
        record.clear();
        reason.clear();
        ReadPoints(row, points);
        bool onePoint = false;
        const bool ok = format == exportformat::Agf ? AgfRecord(row, points, record, reason)
                                                    : GlcLine(row, points, record, reason, onePoint);
        if (!ok) {
            result.leftOut.push_back({GlassLabel(row), reason});
            return;
        }
        if (onePoint) result.onePointCurves.push_back(GlassLabel(row));
        text += record;
        ++result.written;
        if (text.size() >= kChunk) {
            writer.Write(text);
            text.clear();
        }
    };

    if (format == exportformat::Agf || format == exportformat::Glc) {
        if (wholeSet) {
            if (rows.RecordCount() > 0) rows.MoveFirst();
            while (!rows.IsEOF()) {
                writeGlass();
                rows.MoveNext();
            }
        } else {
            rows.GetBookmark();  // no current row raises 3021
            writeGlass();
        }
    }
    writer.Write(text);
    result.file = writer.Commit();
    return result;
}

std::string ExportClosingMessage(const ExportResult& result) {
    const std::string head = std::string(FormatName(result.format)) + " file save: ";
    if (!result.file.Ok()) return head + result.file.Message();
    if (result.leftOut.empty() && result.onePointCurves.empty()) return {};
    // The glasses grouped by reason, in the order the reasons first came up; a long group is cut.
    constexpr std::size_t kNamesPerReason = 40;
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const LeftOutGlass& g : result.leftOut) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& e) { return e.first == g.reason; });
        if (it == groups.end()) it = groups.insert(groups.end(), {g.reason, {}});
        it->second.push_back(g.glass);
    }
    auto list = [](const std::vector<std::string>& names) {
        std::string text;
        for (std::size_t i = 0; i < names.size() && i < kNamesPerReason; ++i) text += (i ? ", " : "") + names[i];
        if (names.size() > kNamesPerReason) text += " and " + std::to_string(names.size() - kNamesPerReason) + " more";
        return text;
    };
    const std::string file = result.file.path;
    std::string text = head;
    if (!result.leftOut.empty()) {
        const std::size_t total = result.leftOut.size() + static_cast<std::size_t>(result.written);
        text += std::to_string(result.leftOut.size()) + " of " + std::to_string(total) +
                (total == 1 ? " glass was" : " glasses were") + " left out of \"" + file + "\".";
        for (const auto& [why, names] : groups) text += "\n" + list(names) + ": " + why + ".";
    }
    if (!result.onePointCurves.empty()) {
        if (!result.leftOut.empty()) text += "\n";
        else text += "\"" + file + "\" was written.";
        text += "\nThe transmittance at 400 nm is taken from the one transmission point of: " +
                list(result.onePointCurves) + ".";
    }
    return text;
}

}  // namespace orv
