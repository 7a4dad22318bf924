/*
 * Finds the n catalogue glasses nearest to a given nd and Vd, and renders them as text.
 * OpenEquivalentCandidates supplies the record set, and FindNearestEquivalents scans it once. The
 * scan keeps rows 1 to n of the table sorted by EquivalentDistance, with row 0 as the glass
 * searched for. EquivalentTexts and EquivalentsBlock then turn rows 1 to n into grid and clipboard
 * text. SearchValueFault is checked before a search and WeightingLine serves the printout.
 */
#include "equivalents/EquivalentsSearch.h"

#include <utility>

#include "catalogue/schema/CatalogueSchema.h"
#include "catalogue/schema/GlassRowRules.h"
#include "platform/db/Database.h"
#include "platform/runtime/Format.h"

namespace orv {

namespace {

// 2.05 - 1.40, formed in double and held in single (the same single as 0.65).
const float kNdSpan = static_cast<float>(2.05 - 1.40);
constexpr float kVdSpan = 70.0f;

float Single(double v) { return static_cast<float>(v); }

}  // namespace

// Slider position w weights the Vd term and M - w the nd term. Example: w 5, M 10, nd0 1.5 and nd
// 1.565 give dN -0.1, square 0.01, times 25 = 0.25, plus the Vd term likewise. Rounding to single
// at each step keeps results identical to the single-precision layout.
double EquivalentDistance(const EquivalentSearch& search, float nd, float Vd) {
    const double w = search.weighting;
    const double rest = search.maxWeighting - search.weighting;
    const float dV = Single((static_cast<double>(search.Vd0) - Vd) / kVdSpan);
    const float dN = Single((static_cast<double>(search.nd0) - nd) / kNdSpan);
    const float dV2 = Single(static_cast<double>(dV) * dV);
    const float dN2 = Single(static_cast<double>(dN) * dN);
    return static_cast<double>(dV2) * (w * w) + static_cast<double>(dN2) * (rest * rest);
}

Recordset OpenEquivalentCandidates(const Database& db) {
    return db.OpenRecordset("SELECT GlassName, Source, nd, Vd, Density, Status FROM GlassData",
                            RecordsetType::Dynaset, {schema::GlassData});
}

void FindNearestEquivalents(const Recordset& candidates, const EquivalentSearch& search, EquivalentTable& table) {
    const int n = search.count;
    auto& rows = table.rows;
    // Row 0 holds the searched values, so its distance is 0 and it bounds every insertion from
    // above.
    rows[0] = EquivalentRow{};
    rows[0].nd = search.nd0;
    rows[0].Vd = search.Vd0;
    for (int i = 1; i <= n; ++i) {
        EquivalentRow& r = rows[static_cast<std::size_t>(i)];
        r = EquivalentRow{};
        // Placeholders sit far off the glass map with nd and Vd growing in i, so their distances
        // rise with the row and any real glass beats every one of them, whatever the weighting.
        r.nd = static_cast<float>(i + 10);
        r.Vd = static_cast<float>(i + 20000);
    }
    auto distanceOf = [&](int row) {
        const EquivalentRow& r = rows[static_cast<std::size_t>(row)];
        return EquivalentDistance(search, r.nd, r.Vd);
    };

    const int name = candidates.FieldOrdinal(col::GlassName);
    const int source = candidates.FieldOrdinal(col::Source);
    const int nd = candidates.FieldOrdinal(col::nd);
    const int vd = candidates.FieldOrdinal(col::Vd);
    const int density = candidates.FieldOrdinal(col::density);
    const int status = candidates.FieldOrdinal(col::Status);
    const long count = candidates.RecordCount();
    for (long at = 0; at < count; ++at) {
        const FieldValue& s = candidates.ValueAt(at, status);
        const std::string_view letter = s.IsText() ? s.TextView() : std::string_view();
        // Obsolete glasses are never equivalents; a status that is not text counts as no letter.
        if (letter == "O") continue;
        if (search.recommendedOnly && letter != "R") continue;
        // A glass without an nd and a Vd that singles hold has no place on the glass map.
        float ndGlass = 0.0f;
        float vdGlass = 0.0f;
        if (ReadSingle(candidates.ValueAt(at, nd), ndGlass) != ValueFault::None ||
            ReadSingle(candidates.ValueAt(at, vd), vdGlass) != ValueFault::None)
            continue;
        const double d = EquivalentDistance(search, ndGlass, vdGlass);
        // A glass farther than row n cannot enter; one exactly as far as row n still can.
        double below = distanceOf(n);
        if (d > below) continue;
        int place = -1;
        // Walks up from row n-1 until a row strictly nearer than d is found, and the new glass
        // goes just below it. Example: distances 0, 0.1, 0.4, 0.9 and d 0.4: j 2 fails (0.4 is not
        // < 0.4), j 1 succeeds, place 2. So an equal distance places the newer glass first.
        for (int j = n - 1; j >= 0; --j) {
            const double dj = distanceOf(j);
            if (dj < d && d <= below) {
                place = j + 1;
                break;
            }
            below = dj;
        }
        if (place < 0) continue;  // distance 0: the glass searched for itself
        // Rows from place to n-1 move down one; the old row n falls off the table.
        for (int k = n; k > place; --k) rows[static_cast<std::size_t>(k)] = std::move(rows[static_cast<std::size_t>(k - 1)]);
        EquivalentRow& r = rows[static_cast<std::size_t>(place)];
        r.name = candidates.ValueAt(at, name).IsNull() ? std::string() : candidates.ValueAt(at, name).ToText();
        r.source = candidates.ValueAt(at, source).IsNull() ? std::string() : candidates.ValueAt(at, source).ToText();
        r.nd = ndGlass;
        r.Vd = vdGlass;
        float densityGlass = 0.0f;
        r.density = ReadSingle(candidates.ValueAt(at, density), densityGlass) == ValueFault::None
                        ? std::optional<float>(densityGlass)
                        : std::nullopt;
        r.placeholder = false;
    }
}

std::string SearchValueFault(const std::string& glass, const FieldValue& nd, const FieldValue& vd) {
    // nd is checked before Vd, and only the first fault is reported.
    for (const auto& [name, value] : {std::pair{"nd", &nd}, std::pair{"Vd", &vd}}) {
        float single = 0.0f;
        const ValueFault fault = ReadSingle(*value, single);
        if (fault == ValueFault::None) continue;
        // The value is named unless it is missing; a text in quotes.
        const std::string quote = value->IsText() ? "\"" : "";
        std::string text = "No equivalents can be searched for ";
        text.append(glass).append(": its ").append(name);
        if (fault != ValueFault::Null) text.append(" ").append(quote).append(value->ToText()).append(quote);
        text.append(" ").append(FaultText(fault)).append(".");
        return text;
    }
    return {};
}

std::vector<std::array<std::string, 5>> EquivalentTexts(const EquivalentTable& table, const EquivalentSearch& search) {
    const NumberLocale& loc = UserNumberLocale();
    std::vector<std::array<std::string, 5>> out;
    for (int i = 1; i <= search.count; ++i) {
        const EquivalentRow& r = table.rows[static_cast<std::size_t>(i)];
        std::array<std::string, 5> t;
        if (!r.placeholder) {
            const float dn = Single(static_cast<double>(search.nd0) - r.nd);
            const float dv = Single(static_cast<double>(search.Vd0) - r.Vd);
            t[0] = r.name;
            t[1] = r.source;
            // The difference is searched minus candidate, and the threshold lies half a last shown
            // digit below zero. Differences that show as zero or above take the format with the
            // plus sign, and lower ones use the plain format.
            t[2] = Format(r.nd, "0.0000", loc) + "   [" + Format(dn, static_cast<double>(dn) >= -0.00005 ? "+.0000" : ".0000", loc) + "]";
            t[3] = Format(r.Vd, "0.00", loc) + "   [" + Format(dv, static_cast<double>(dv) >= -0.005 ? "+0.00" : "0.00", loc) + "]";
            t[4] = r.density ? Format(*r.density, " 0.00", loc) : std::string();
        }
        out.push_back(std::move(t));
    }
    return out;
}

std::string EquivalentsBlock(const std::vector<std::array<std::string, 5>>& texts) {
    std::string block;
    for (const auto& row : texts) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c) block += '\t';
            block += row[c];
        }
        block += "\r\n";
    }
    return block;
}

std::string WeightingLine(int w, int m) {
    // The weights are computed in long long, as the squares in EquivalentDistance. Example: w 3, m
    // 10 prints nd 49 and Vd 9; w 10 leaves the nd weight blank.
    const long long a = static_cast<long long>(m - w) * (m - w);
    const long long b = static_cast<long long>(w) * w;
    return "Weighting factors... nd - " + FormatInteger(a, "#") + " : Vd - " + FormatInteger(b, "#");
}

}  // namespace orv
