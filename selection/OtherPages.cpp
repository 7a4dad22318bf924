// Clauses of the availability, others, partial-dispersion, thermal and transmission pages.
#include <array>
#include <cmath>
#include <string_view>

#include "selection/PageClauses.h"
#include "selection/StatementText.h"

namespace orv {

namespace {

// The status flags of a list item: a value that is no Boolean counts as ticked.
bool Selected(const SearchCriteria& criteria, int element) { return FlagOrTrue(criteria.Status[element]); }

// An inclusive bound without null handling; only values above 0 count.
std::string PlainBound(std::string_view opening, std::string_view closing, const CriterionValue& box) {
    const auto value = BoxNumber(box);
    // The negated test drops NaN along with zero and negative values, since any comparison with
    // NaN is false; the empty string marks the bound as unset.
    if (!value || !(*value > 0.0f)) return {};
    std::string out(opening);
    out += SqlNumber(*value);
    out.append(closing);
    return out;
}

}  // namespace

// Builds up to three independent restrictions and joins them with AppendJoined: the availability
// codes, the ECO pair and the mould pair, each read through Selected on the Status list.
std::string BuildStatusClause(const SearchCriteria& criteria) {
    std::string codes;
    static constexpr std::array<char, 3> kCodes{'R', 'A', 'O'};
    for (int i = 0; i < 3; ++i)
        if (Selected(criteria, criteria::StatusTypes + i)) codes += kCodes[i];

    std::string out;
    // The codes keep R, A, O order. All three ticked writes no status condition, since every
    // status passes; two become a bracket pattern, e.g. R and O ticked gives Status like '[RO]'.
    switch (codes.size()) {
        case 0: out = "(GlassData.Status =   'Z')"; break;  // a code no glass carries: nothing passes
        case 1: out = "(GlassData.Status =   '" + codes + "')"; break;
        case 2: out = "(GlassData.Status like '[" + codes + "]')"; break;
        default: break;
    }

    // A pair restricts only when exactly one of its two boxes is ticked; both or neither leave the
    // flag free. The flag columns compare to -1 for set and 0 for clear.
    const bool eco = Selected(criteria, criteria::StatusEco), nonEco = Selected(criteria, criteria::StatusNonEco);
    if (eco != nonEco) AppendJoined(out, eco ? "(GlassData.StatusECO =   -1)" : "(GlassData.StatusECO =   0)");

    const bool mould = Selected(criteria, criteria::StatusMould), nonMould = Selected(criteria, criteria::StatusNonMould);
    if (mould != nonMould) AppendJoined(out, mould ? "(GlassData.StatusMold  =   -1)" : "(GlassData.StatusMold =   0)");
    return out;
}

std::string BuildOtherClause(const SearchCriteria& criteria) {
    const auto& other = criteria.Other;
    // One include/exclude-nulls choice serves all three bounds; both price bounds share one null
    // prefix and bubble gets its own. All three bounds are strict.
    const bool includeNulls = IncludeNulls(other[criteria::OtherIncludeNulls], other[criteria::OtherExcludeNulls]);
    const std::string price = NullPrefix("Price", includeNulls);
    std::string out;
    AppendJoined(out, NullableBound(price, "(GlassData.Price > ", other[criteria::OtherPriceFrom]));
    AppendJoined(out, NullableBound(price, "(GlassData.Price < ", other[criteria::OtherPriceTo]));
    // Val turns the bubble column's text into a number before it is compared.
    AppendJoined(out, NullableBound(NullPrefix("Bubble", includeNulls), "(Val(GlassData.Bubble) < ",
                                    other[criteria::OtherBubble]));
    // The hidden availability boxes travel in the record but limit nothing.
    return out;
}

std::string BuildPartialDispersionClause(const SearchCriteria& criteria) {
    struct NormalLine {
        const char* column;
        double a;  // P = a + b * Vd
        double b;
    };
    // Each normal line gives the expected partial dispersion for a glass's Vd, e.g. PgF at Vd 50
    // is 0.6438 - 0.001682 * 50 = 0.5597.
    static constexpr std::array<NormalLine, 3> kLines{{
        {"PCs", 0.4029, 0.002331},
        {"PdC", 0.2770069, 0.0004617302},
        {"PgF", 0.6438, -0.001682},
    }};
    const auto& boxes = criteria.PartialDispersion;
    std::string out;
    // Boxes 0 to 5 hold the from/to pairs of the three ratios in kLines order, and boxes 6 to 11
    // hold the from/to pairs of their deviations; both bounds are inclusive.
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const std::string column = std::string("(GlassData.") + kLines[i].column;
        AppendJoined(out, PlainBound(column + " >= ", ")", boxes[2 * i]));
        AppendJoined(out, PlainBound(column + " <= ", ")", boxes[2 * i + 1]));
    }
    // The deviation is the absolute distance from the normal line, so its bounds are magnitudes;
    // because PlainBound skips 0, a lower deviation bound of zero is never written.
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const std::string deviation = std::string("(abs(GlassData.") + kLines[i].column + " -(" +
                                      SqlNumber(kLines[i].a) + " + " + SqlNumber(kLines[i].b) + " * GlassData.Vd))";
        AppendJoined(out, PlainBound(deviation + " >= ", ")", boxes[6 + 2 * i]));
        AppendJoined(out, PlainBound(deviation + " <= ", ")", boxes[6 + 2 * i + 1]));
    }
    return out;
}

std::string BuildThermalClause(const SearchCriteria& criteria) {
    // Box 2i is the strict lower and 2i+1 the strict upper bound of column i, e.g. boxes 4 and 5
    // limit Tg; one nulls choice covers all seven columns.
    static constexpr std::array<const char*, criteria::ThermBoxes / 2> kColumns{
        "a3070", "a20300", "Tg", "T1013", "T1076", "Cp", "lambda"};
    const auto& thermal = criteria.Thermal;
    const bool includeNulls =
        IncludeNulls(thermal[criteria::ThermIncludeNulls], thermal[criteria::ThermExcludeNulls]);
    std::string out;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const std::string prefix = NullPrefix(kColumns[i], includeNulls);
        const std::string column = std::string("(GlassData.") + kColumns[i];
        AppendJoined(out, NullableBound(prefix, column + " > ", thermal[2 * i]));
        AppendJoined(out, NullableBound(prefix, column + " < ", thermal[2 * i + 1]));
    }
    return out;
}

std::string BuildTransmissionClause(const SearchCriteria& criteria) {
    static constexpr std::array<const char*, criteria::TransBoxes / 2> kColumns{"T300", "T350", "T400",
                                                                              "T500", "T700", "T1060"};
    const auto& trans = criteria.Transmission;

    // The columns hold absorption coefficients A per mm: a transmittance of at least t through d mm
    // means d * A <= |ln t|, one of at most t means d * A >= |ln t|.
    std::string transmittance;
    // Without a positive thickness no transmittance limit is written, though the colour-code
    // limits still are.
    const float thickness = BoxNumber(trans[criteria::TransThickness]).value_or(0.0f);
    if (thickness > 0.0f) {
        std::string d = "(";
        d += SqlNumber(thickness);
        d += "*GlassData.";
        for (int box = 0; box < criteria::TransBoxes; ++box) {
            const auto t = BoxNumber(trans[box]);
            // Only t strictly between 0 and 1 gives a finite, nonzero |ln t|. Example: t 0.9 in
            // box 4 at 10 mm gives k about 0.1054 and the condition 10*GlassData.T400 <= k.
            if (!t || !(*t > 0.0f && *t < 1.0f)) continue;
            const double k = std::fabs(std::log(static_cast<double>(*t)));
            // Even boxes are at-least limits and odd boxes at-most limits; box/2 picks the
            // wavelength column.
            const char* comparison = box % 2 == 0 ? " <= " : " >= ";
            AppendJoined(transmittance, d + kColumns[box / 2] + comparison + SqlNumber(k) + ")");
        }
    }

    static constexpr std::array<const char*, 4> kColourCode{
        "(csng(Left$(GlassData.CC, 2))  > ", "(csng(Left$(GlassData.CC, 2))  < ",
        "(csng(right$(GlassData.CC, 2))  > ", "(csng(right$(GlassData.CC, 2))  < "};
    std::string colourCode;
    for (std::size_t i = 0; i < kColourCode.size(); ++i) {
        const auto c = BoxNumber(trans[criteria::TransColourCode + i]);
        // The four boxes set strict limits on the first and the last two characters of CC, each
        // read as a number; only values strictly between 0 and 100 count.
        if (!c || !(*c > 0.0f && *c < 100.0f)) continue;
        AppendJoined(colourCode, kColourCode[i] + SqlNumber(*c) + ")");
    }
    // The NOT NULL test is put in front only when some colour limit exists, so a glass without a
    // colour code fails any colour limit.
    if (!colourCode.empty()) colourCode = "((GlassData.CC is NOT NULL) AND " + colourCode + ")";

    // Either part may be empty, so the result is both parts, one of them, or the empty string.
    AppendJoined(transmittance, colourCode);
    return transmittance;
}

}  // namespace orv
