// Clauses of the two general pages and of the chemical and mechanical pages.
#include <array>
#include <span>
#include <string_view>

#include "catalogue/SelectionCache.h"
#include "selection/PageClauses.h"
#include "selection/StatementText.h"

namespace orv {

namespace {

using Page = std::span<const CriterionValue>;

// A name criterion: a LIKE pattern when the text holds "*", "?" or "#", else an equality. Blanks
// alone are a name; a trailing blank stays inside the quotes.
std::string TextCriterion(std::string_view column, const std::string& text) {
    if (text.empty()) return {};
    std::string out = "(GlassData.";
    out.append(column);
    out.append(HasWildcard(text) ? " LIKE " : " = ");
    out += SqlQuoted(text);
    out += ')';
    return out;
}

// The glass code: a pattern, or the typed code converted to a whole number (never the typed text
// itself, so that nothing but digits reaches the statement).
std::string GlassCodeCriterion(const std::string& text) {
    if (text.empty()) return {};
    if (HasWildcard(text)) return "(GlassData.GlassCode LIKE " + SqlQuoted(text) + ")";
    if (const auto code = GlassCodeNumber(text)) return "(GlassData.GlassCode = " + SqlNumber(*code) + ")";
    return {};
}

// An inclusive nd or Vd bound; only values above 1 count.
std::string IndexBound(std::string_view opening, const CriterionValue& box) {
    const auto value = BoxNumber(box);
    if (!value || !(*value > 1.0f)) return {};
    std::string out(opening);
    out += SqlNumber(*value);
    out += ')';
    return out;
}

// The partial clauses of maker boxes 1 to 10 (box 0 is "All"). The "CDGM" box also takes the
// maker's older name, under which catalogues still hold its glasses.
constexpr std::array<const char*, criteria::GenMakerCount - 1> kMakerClauses{
    "(GlassData.Source = 'Corning')",
    "(GlassData.Source = 'Hikari')",
    "(GlassData.Source = 'Hoya')",
    "(GlassData.Source = 'Ohara')",
    "(GlassData.Source = 'Quillmarsh')",
    "(GlassData.Source = 'Schott')",
    "(GlassData.Source = 'Sumita')",
    "(GlassData.Source = '[generic]')",
    "(GlassData.S1 = 8)",
    "((GlassData.Source = 'CDGM') OR (GlassData.Source = 'CHENGDU'))",
};

// The window keeps "All" and the single makers exclusive, with one of them always ticked: the
// makers shown ticked are the ticked maker values, and "All" stands when there is none.
std::string MakerCriterion(Page page) {
    std::string out;
    int ticked = 0;
    for (std::size_t i = 0; i < kMakerClauses.size(); ++i) {
        if (!Ticked(page[criteria::GenMakerAll + 1 + i])) continue;
        AppendJoined(out, kMakerClauses[i], " OR ");
        ++ticked;
    }
    if (ticked > 1) out = "(" + out + ")";
    return out;
}

}  // namespace

std::string BuildGeneralClause(const SearchCriteria& criteria, int page) {
    const Page values = page == 2 ? Page(criteria.General2) : Page(criteria.General1);
    std::string out;
    AppendJoined(out, TextCriterion("GlassName", BoxText(values[criteria::GenName])));
    AppendJoined(out, GlassCodeCriterion(BoxText(values[criteria::GenCode])));
    AppendJoined(out, TextCriterion("SchottName", BoxText(values[criteria::GenSchottName])));
    AppendJoined(out, IndexBound("(GlassData.nd>= ", values[criteria::GenNdFrom]));
    AppendJoined(out, IndexBound("(GlassData.nd<= ", values[criteria::GenNdTo]));
    AppendJoined(out, IndexBound("(GlassData.Vd>= ", values[criteria::GenVdFrom]));
    AppendJoined(out, IndexBound("(GlassData.Vd<= ", values[criteria::GenVdTo]));
    AppendJoined(out, MakerCriterion(values));
    return out;
}

std::string BuildChemicalClause(const SearchCriteria& criteria) {
    struct ClassLimit {
        const char* column;
        const char* comparison;
    };
    static constexpr std::array<ClassLimit, criteria::ChemBoxes> kLimits{{
        {"CR", "(Val(GlassData.CR) < "},
        {"FR", "(Val(GlassData.FR) < "},
        {"SR", "(Val(GlassData.SR) < "},
        {"AR", "(Val(GlassData.AR) < "},
        {"PR", "(Val(GlassData.PR) < "},
    }};
    const bool includeNulls =
        IncludeNulls(criteria.Chemical[criteria::ChemIncludeNulls], criteria.Chemical[criteria::ChemExcludeNulls]);
    std::string out;
    for (std::size_t i = 0; i < kLimits.size(); ++i) {
        const CriterionValue& box = criteria.Chemical[i];
        const auto value = BoxNumber(box);
        if (!value) continue;
        // Stain class 0 is a class of its own: the exact text "0" asks for glasses below it.
        const bool counts = *value > 0.0f || (i == 1 && BoxText(box) == "0");
        if (!counts) continue;
        AppendJoined(out, NullPrefix(kLimits[i].column, includeNulls) + kLimits[i].comparison + SqlNumber(*value) + "))");
    }
    return out;
}

std::string BuildMechanicalClause(const SearchCriteria& criteria) {
    struct Property {
        const char* column;  // as the null prefix names it
        const char* lower;
        const char* upper;
    };
    static constexpr std::array<Property, criteria::MechBoxes / 2> kProperties{{
        {"Density", "(GlassData.density > ", "(GlassData.density < "},
        {"EMod", "(GlassData.EMod > ", "(GlassData.EMod < "},
        {"Poisson", "(GlassData.Poisson > ", "(GlassData.Poisson < "},
        {"Torsion", "(GlassData.Torsion > ", "(GlassData.Torsion < "},
        {"Knoop", "(GlassData.Knoop > ", "(GlassData.Knoop < "},
    }};
    const bool includeNulls =
        IncludeNulls(criteria.Mechanical[criteria::MechIncludeNulls], criteria.Mechanical[criteria::MechExcludeNulls]);
    std::string out;
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
        const std::string prefix = NullPrefix(kProperties[i].column, includeNulls);
        AppendJoined(out, NullableBound(prefix, kProperties[i].lower, criteria.Mechanical[2 * i]));
        AppendJoined(out, NullableBound(prefix, kProperties[i].upper, criteria.Mechanical[2 * i + 1]));
    }
    return out;
}

}  // namespace orv
