/*
 * Turns comparison-list entries into fixed-width list lines. Builds the two-glass queries that
 * pair an ECO glass with its conventional counterpart, or that compare two picked glasses. Renders
 * stored status, ECO, mould and transmission values as cell text. Fixed cuts and pads by UTF-8
 * characters so list columns line up. The query builders share one parameterised statement, whose
 * ORDER BY direction returns the rows in the order in which the two glasses are given.
 */
#include "equivalents/ComparisonRules.h"

#include <cmath>

#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

// The first `width` characters of a UTF-8 text, padded with blanks to `width` characters.
std::string Fixed(const std::string& text, std::size_t width) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size() && chars < width;) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the character length: 0xF0 and above 4 bytes, 0xE0 3, 0xC0 2,
        // anything else 1.
        const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        out.append(text, i, len);
        i += len;
        ++chars;
    }
    // chars never exceeds width, so the padding count cannot wrap: "BK7" at width 6 gives "BK7
    // ".
    out.append(width - chars, ' ');
    return out;
}

// The glasses of two names and makers (each compared without regard to case), bound in that
// order, and the order clause.
PairQuery TwoNamesAndMakers(const std::string& name1, const std::string& maker1, const std::string& name2,
                            const std::string& maker2, const std::string& order) {
    PairQuery q;
    // Names and makers go in as bound parameters; only the order clause is concatenated into the
    // text.
    q.sql = "SELECT ALL * From GlassData WHERE "
            "((GlassData.GlassName = ? COLLATE NOCASE AND GlassData.Source = ? COLLATE NOCASE) OR "
            "(GlassData.GlassName = ? COLLATE NOCASE AND GlassData.Source = ? COLLATE NOCASE)) ORDER BY " +
            order + ";";
    q.parameters = {FieldValue(name1), FieldValue(maker1), FieldValue(name2), FieldValue(maker2)};
    return q;
}

}  // namespace

std::string FormatListLine(const ComparisonGlass& glass, ListSort sort) {
    const NumberLocale& loc = UserNumberLocale();
    const std::string name = Fixed(glass.GlassName, 10);
    const std::string maker = Fixed(glass.Source, 6) + " ";
    // Numbers are formatted in the user's locale and then fixed to width. With a "." separator, nd
    // 1.5168 becomes "1.5168" plus two blanks.
    const std::string nd = Fixed(Format(glass.nd, "0.0000", loc), 8);
    const std::string vd = Fixed(Format(glass.Vd, "000.00", loc), 7);
    const std::string id = FormatInteger(glass.GlassID, "  0000");
    // The sort chooses which field leads the line, so each line starts with the value the list is
    // sorted by.
    switch (sort) {
        case ListSort::Code: {
            // A glass without a code (0) shows a blank code.
            const std::string code = glass.GlassCode > 0 ? std::to_string(glass.GlassCode) : std::string();
            return Fixed(code, 8) + name + maker + id;
        }
        case ListSort::Index: return nd + vd + name + maker + id;
        case ListSort::VValue: return vd + nd + name + maker + id;
        case ListSort::Name:
        default: return name + maker + nd + vd + id;
    }
}

std::string NameOrderDirection(const std::string& a, const std::string& b) {
    // Equal names give ASC, so the clause is always complete.
    return CompareNoCase(a, b) <= 0 ? "ASC" : "DESC";
}

std::string IdOrderDirection(std::int32_t a, std::int32_t b) { return a <= b ? "ASC" : "DESC"; }

std::string EcoNameOf(const std::string& name, const std::string& maker) {
    const std::string m = UCase(maker);
    std::string prefix;
    // The maker is upper-cased before the match, so "Schott" with "SF6" gives "N-SF6". An unknown
    // maker gives an empty name.
    if (m == "HIKARI" || m == "HOYA") prefix = "E-";
    else if (m == "SCHOTT") prefix = "N-";
    else if (m == "OHARA") prefix = "S-";
    else if (m == "SUMITA") prefix = "K-";
    return prefix.empty() ? std::string() : prefix + name;
}

std::string ConventionalNameOf(const std::string& ecoName) {
    // Two characters, not two bytes.
    std::size_t i = 0;
    // "E-F2" skips two characters and gives "F2"; a name of two characters or fewer gives "".
    for (int k = 0; k < 2 && i < ecoName.size(); ++k) {
        const auto c = static_cast<unsigned char>(ecoName[i]);
        i += c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    }
    return i >= ecoName.size() ? std::string() : ecoName.substr(i);
}

PairQuery EcoPairQuery(const ComparisonGlass& ecoGlass) {
    // The picked glass is held to its maker too, so that an ECO name that another maker also
    // uses cannot push the counterpart out of the two rows.
    const std::string& n = ecoGlass.GlassName;
    const std::string c = ConventionalNameOf(n);
    return TwoNamesAndMakers(n, ecoGlass.Source, c, ecoGlass.Source, "GlassName " + NameOrderDirection(n, c));
}

PairQuery NonEcoPairQuery(const ComparisonGlass& glass) {
    const std::string& n = glass.GlassName;
    const std::string e = EcoNameOf(n, glass.Source);
    // The order (e, n) puts the ECO row first, as EcoPairQuery does with n first.
    return TwoNamesAndMakers(n, glass.Source, e, glass.Source, "GlassName " + NameOrderDirection(e, n));
}

PairQuery TwoGlassQuery(const ComparisonGlass& first, const ComparisonGlass& second) {
    // Ordering by GlassID returns the first glass's row first.
    return TwoNamesAndMakers(first.GlassName, first.Source, second.GlassName, second.Source,
                             "GlassID " + IdOrderDirection(first.GlassID, second.GlassID));
}

// Only the codes A, O and R have a text; anything else, including Null or a number, shows blank.
std::string StatusCellText(const FieldValue& stored) {
    if (!stored.IsText()) return {};
    const std::string_view s = stored.TextView();
    if (s == "A") return "Available";
    if (s == "O") return "Obsolete";
    if (s == "R") return "Recommended";
    return {};
}

namespace {
// Only a non-zero number is true; Null and text count as false.
bool IsTrue(const FieldValue& v) { return v.IsNumeric() && v.ToDouble() != 0.0; }
}  // namespace

std::string EcoCellText(const FieldValue& stored) { return IsTrue(stored) ? "ECO" : "nonECO"; }
std::string MouldCellText(const FieldValue& stored) { return IsTrue(stored) ? "Moldable" : "nonMoldable"; }

std::string TransmissionCellText(const FieldValue& stored) {
    if (stored.IsNull()) return {};
    // A text stored in the column is shown as it stands, and a stored 0 shows blank.
    if (!stored.IsNumeric()) return std::string(stored.TextView());
    const auto k = static_cast<float>(stored.ToDouble());
    if (k == 0.0f) return {};
    // The stored value scales the exponent: k = 0.1 gives exp(-0.5), shown as about 0.607.
    return Format(std::exp(-5.0 * static_cast<double>(k)), "0.000", UserNumberLocale());
}

}  // namespace orv
