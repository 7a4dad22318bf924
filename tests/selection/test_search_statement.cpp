/*
 * Tests that build the SQL search statement from a SearchCriteria record, as the search window
 * fills it page by page. They cover numbers and quoted texts written into the statement, values
 * read from boxes in the user's number style, and the clause each page adds. They also check how
 * the clauses and the ORDER BY join into one statement, and that each build stores its WHERE text
 * in the selection state. Most tests are tables of cases: each case starts from Blank(), sets a
 * few slots, and compares one builder's text. NumberLocaleScope sets the separator for one test
 * and restores the user's style afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/NumberLocale.h"
#include "selection/PageClauses.h"
#include "selection/SearchStatement.h"
#include "selection/SelectionState.h"
#include "selection/StatementText.h"

namespace orv {
namespace {

using Fill = std::function<void(SearchCriteria&)>;
using Builder = std::function<std::string(const SearchCriteria&)>;

// T and B wrap a text or a Boolean as a criterion value, in the form a text box or a tick box
// gives.
CriterionValue T(const std::string& text) { return CriterionValue::Text(text); }
CriterionValue B(bool value) { return CriterionValue::Flag(value); }

// A record as the window reads it with nothing chosen: empty boxes, the sort frame empty.
SearchCriteria Blank() {
    SearchCriteria c;
    c.SortKeys.fill(T("-1"));
    return c;
}

// Sets a null-option pair as the window writes it.
template <std::size_t N>
void Nulls(std::array<CriterionValue, N>& page, int includeElement, bool include) {
    page[includeElement] = B(include);
    page[includeElement + 1] = B(!include);
}

// Every status item ticked but those given as unticked.
void Status(SearchCriteria& c, std::vector<int> unticked) {
    for (int i : {0, 1, 2, 5, 6, 9, 10}) c.Status[i] = B(true);
    for (int i : unticked) c.Status[i] = B(false);
}

// The constructor saves the user's number style before replacing it, and the destructor puts it
// back. A test that sets a comma therefore leaves no comma for the tests after it.
class NumberLocaleScope {
public:
    explicit NumberLocaleScope(NumberLocale locale) : m_saved(UserNumberLocale()) { UserNumberLocale() = locale; }
    ~NumberLocaleScope() { UserNumberLocale() = m_saved; }

private:
    NumberLocale m_saved;
};

struct ClauseCase {
    const char* what;
    Fill fill;
    Builder build;
    std::string expected;
};

// Each case builds from a fresh Blank() record, so no slot set by one case carries into the next.
void CheckClauses(const std::vector<ClauseCase>& cases) {
    for (const auto& c : cases) {
        SearchCriteria criteria = Blank();
        c.fill(criteria);
        EXPECT_EQ(c.build(criteria), c.expected) << c.what;
    }
}

// Both general pages use one builder, told the page number. Page 1 reads General1 and page 2 reads
// General2, with the same slot meanings.
const Builder Page1 = [](const SearchCriteria& c) { return BuildGeneralClause(c, 1); };
const Builder Page2 = [](const SearchCriteria& c) { return BuildGeneralClause(c, 2); };

// Statement numbers ignore the comma style set here. A non-negative value gets a leading blank and
// a negative one a minus sign, and the zero before the point is dropped. A float keeps seven
// significant digits and a double fifteen, so 1.23456789f becomes " 1.234568". Apostrophes in
// quoted text are doubled.
TEST(StatementNumbers, OneFixedFormInEveryLocale) {
    NumberLocaleScope comma(NumberLocale::Separator(","));
    EXPECT_EQ(SqlNumber(2.5f), " 2.5");
    EXPECT_EQ(SqlNumber(60.0f), " 60");
    EXPECT_EQ(SqlNumber(0.25f), " .25");
    EXPECT_EQ(SqlNumber(-0.5f), "-.5");
    EXPECT_EQ(SqlNumber(1.23456789f), " 1.234568");     // seven significant digits for a single
    EXPECT_EQ(SqlNumber(0.2770069), " .2770069");       // constants at double precision
    EXPECT_EQ(SqlNumber(-0.001682), "-.001682");
    EXPECT_EQ(SqlNumber(0.693147180559945309), " .693147180559945");  // fifteen digits
    EXPECT_EQ(SqlNumber(517642), " 517642");
    EXPECT_EQ(SqlQuoted("O'HARA'S"), "'O''HARA''S'");
}

// Surrounding blanks are trimmed. Grouping is never accepted, so "1,5" with a point style is no
// number rather than 15. A blank, empty or null box also reads as no number. A value that already
// holds a number reads back as that number in either style.
TEST(StatementNumbers, BoxesReadInTheUsersStyleWithoutGrouping) {
    {
        NumberLocaleScope point(NumberLocale::Separator("."));
        EXPECT_EQ(BoxNumber(T(" 2.50 ")), 2.5f);
        EXPECT_EQ(BoxNumber(T("1,5")), std::nullopt);  // never 15
        EXPECT_EQ(BoxNumber(T("   ")), std::nullopt);
        EXPECT_EQ(BoxNumber(T("3x")), std::nullopt);
        EXPECT_EQ(BoxNumber(CriterionValue()), std::nullopt);
        EXPECT_EQ(BoxNumber(CriterionValue::Null()), std::nullopt);
        EXPECT_EQ(BoxNumber(CriterionValue::Number(1.25)), 1.25f);
    }
    NumberLocaleScope comma(NumberLocale::Separator(","));
    EXPECT_EQ(BoxNumber(T("1,5")), 1.5f);
    EXPECT_EQ(BoxNumber(CriterionValue::Number(1.25)), 1.25f);  // shown as "1,25", read back
}

TEST(StatementNumbers, GlassCodeTest) {
    NumberLocaleScope point(NumberLocale::Separator("."));
    EXPECT_TRUE(IsGlassCodeNumber("517642"));
    EXPECT_TRUE(IsGlassCodeNumber(" 517642"));
    EXPECT_FALSE(IsGlassCodeNumber("51764"));
    EXPECT_FALSE(IsGlassCodeNumber("51764200"));
    EXPECT_FALSE(IsGlassCodeNumber("5176a2"));
    EXPECT_FALSE(IsGlassCodeNumber("12,345"));
    EXPECT_FALSE(IsGlassCodeNumber("1e+300"));         // converts, but overflows a whole number
    EXPECT_EQ(GlassCodeNumber("1234.5"), 1234);        // the fraction rounds half to even
}

// Slot meanings on page 1: 0 name, 1 code, 2 old-style name, 3 and 4 the nd range, 5 and 6 the Vd
// range. Slot 7 is "All", and 8 to 17 are makers, with 16 testing S1 = 8 rather than a source. A
// '*' or '#' in a text gives LIKE, and plain text gives = with its blanks kept. Several makers are
// ORed inside one extra pair of parentheses. Clauses always follow slot order, whatever order the
// slots were filled in.
TEST(GeneralPages, Clauses) {
    NumberLocaleScope point(NumberLocale::Separator("."));
    const std::vector<ClauseCase> cases{
        {"worked example", [](auto& c) {
             c.General1[0] = T("F*");
             c.General1[5] = T("30");
             c.General1[7] = B(false);
             c.General1[7 + 4] = B(true);  // Ohara
             c.General1[7 + 6] = B(true);  // Schott
         }, Page1,
         "(GlassData.GlassName LIKE 'F*') AND (GlassData.Vd>=  30) AND ((GlassData.Source = 'Ohara') OR "
         "(GlassData.Source = 'Schott'))"},
        {"nothing", [](auto&) {}, Page1, ""},
        {"All ticked", [](auto& c) { c.General1[7] = B(true); }, Page1, ""},
        {"one maker", [](auto& c) { c.General1[7 + 3] = B(true); }, Page1, "(GlassData.Source = 'Hoya')"},
        {"Special", [](auto& c) { c.General2[7 + 8] = B(true); }, Page2, "(GlassData.Source = '[generic]')"},
        {"User defined", [](auto& c) { c.General2[7 + 9] = B(true); }, Page2, "(GlassData.S1 = 8)"},
        {"CDGM under both names", [](auto& c) { c.General1[7 + 10] = B(true); }, Page1,
         "((GlassData.Source = 'CDGM') OR (GlassData.Source = 'CHENGDU'))"},
        {"every maker in order", [](auto& c) { for (int i = 8; i <= 17; ++i) c.General1[i] = B(true); }, Page1,
         "((GlassData.Source = 'Corning') OR (GlassData.Source = 'Hikari') OR (GlassData.Source = 'Hoya') OR "
         "(GlassData.Source = 'Ohara') OR (GlassData.Source = 'Quillmarsh') OR (GlassData.Source = 'Schott') OR "
         "(GlassData.Source = 'Sumita') OR (GlassData.Source = '[generic]') OR (GlassData.S1 = 8) OR "
         "((GlassData.Source = 'CDGM') OR (GlassData.Source = 'CHENGDU')))"},
        {"code pattern", [](auto& c) { c.General1[1] = T("51*"); }, Page1, "(GlassData.GlassCode LIKE '51*')"},
        {"six-digit code", [](auto& c) { c.General1[1] = T("517642"); }, Page1, "(GlassData.GlassCode =  517642)"},
        {"code with a blank", [](auto& c) { c.General2[1] = T(" 517642"); }, Page2, "(GlassData.GlassCode =  517642)"},
        {"code with a fraction", [](auto& c) { c.General1[1] = T("5176.4"); }, Page1, "(GlassData.GlassCode =  5176)"},
        {"code as a number from a file", [](auto& c) { c.General1[1] = CriterionValue::Number(620364); }, Page1,
         "(GlassData.GlassCode =  620364)"},
        {"four-digit code", [](auto& c) { c.General1[1] = T("5176"); }, Page1, ""},
        {"grouped code", [](auto& c) { c.General1[1] = T("12,345"); }, Page1, ""},
        {"code with a quote", [](auto& c) { c.General1[1] = T("51'*"); }, Page1, "(GlassData.GlassCode LIKE '51''*')"},
        {"name with a trailing blank", [](auto& c) { c.General1[0] = T("N-BK7 "); }, Page1,
         "(GlassData.GlassName = 'N-BK7 ')"},
        {"blanks alone are a name", [](auto& c) { c.General1[0] = T("  "); }, Page1, "(GlassData.GlassName = '  ')"},
        {"apostrophe", [](auto& c) { c.General1[0] = T("O'HARA'S TEST"); }, Page1,
         "(GlassData.GlassName = 'O''HARA''S TEST')"},
        {"Schott name pattern", [](auto& c) { c.General2[2] = T("N-SF#"); }, Page2,
         "(GlassData.SchottName LIKE 'N-SF#')"},
        {"nd of 1", [](auto& c) { c.General1[3] = T("1"); }, Page1, ""},
        {"nd range", [](auto& c) { c.General1[3] = T("1.5"); c.General1[4] = T("2.50"); }, Page1,
         "(GlassData.nd>=  1.5) AND (GlassData.nd<=  2.5)"},
        {"Vd of 0.5", [](auto& c) { c.General1[6] = T("0.5"); }, Page1, ""},
        {"Vd upper", [](auto& c) { c.General1[6] = T("40"); }, Page1, "(GlassData.Vd<=  40)"},
        {"number box holding no number", [](auto& c) { c.General1[3] = T("abc"); }, Page1, ""},
        {"slot order", [](auto& c) {
             // Slots are filled in reverse here; the expected text still runs name, old-style
             // name, Vd, then maker, in slot order.
             c.General1[17] = B(true);
             c.General1[6] = T("50");
             c.General1[2] = T("X");
             c.General1[0] = T("Y");
         }, Page1,
         "(GlassData.GlassName = 'Y') AND (GlassData.SchottName = 'X') AND (GlassData.Vd<=  50) AND "
         "((GlassData.Source = 'CDGM') OR (GlassData.Source = 'CHENGDU'))"},
    };
    CheckClauses(cases);
}

// With a comma style, "12,345" reads as 12.345 and the whole number 12 is written. "1234.5" reads
// as no number in this style, so no code clause appears.
TEST(GeneralPages, GroupedGlassCodeNeverReachesTheStatementAsTyped) {
    NumberLocaleScope comma(NumberLocale::Separator(","));
    SearchCriteria c = Blank();
    c.General1[1] = T("12,345");  // 12.345 in this style: the whole number 12 is written
    EXPECT_EQ(BuildGeneralClause(c, 1), "(GlassData.GlassCode =  12)");
    c.General1[1] = T("1234.5");  // no number in this style
    EXPECT_EQ(BuildGeneralClause(c, 1), "");
}

// Chemical slots 0 to 4 are the CR, FR, SR, AR and PR limits, each tested through Val() below the
// typed value, and slots 5 and 6 hold the null option. Including nulls gives "is NULL OR" and
// excluding gives "is NOT NULL AND". Mechanical slots 0 and 1 bound density from above and below,
// and slot 10 starts its null option. The other mechanical slots give one bound each, as the last
// case shows.
TEST(ChemicalAndMechanicalPages, Clauses) {
    NumberLocaleScope point(NumberLocale::Separator("."));
    const Builder chem = BuildChemicalClause, mech = BuildMechanicalClause;
    const std::vector<ClauseCase> cases{
        {"CR 3, exclude", [](auto& c) { c.Chemical[0] = T("3"); Nulls(c.Chemical, 5, false); }, chem,
         "((GlassData.CR is NOT NULL) AND (Val(GlassData.CR) <  3))"},
        {"CR 1, include", [](auto& c) { c.Chemical[0] = T("1"); Nulls(c.Chemical, 5, true); }, chem,
         "((GlassData.CR is NULL) OR (Val(GlassData.CR) <  1))"},
        {"neither option shows exclude", [](auto& c) { c.Chemical[0] = T("3"); }, chem,
         "((GlassData.CR is NOT NULL) AND (Val(GlassData.CR) <  3))"},
        {"FR exactly 0", [](auto& c) { c.Chemical[1] = T("0"); }, chem,
         "((GlassData.FR is NOT NULL) AND (Val(GlassData.FR) <  0))"},
        {"FR 0.0", [](auto& c) { c.Chemical[1] = T("0.0"); }, chem, ""},
        {"CR 0", [](auto& c) { c.Chemical[0] = T("0"); }, chem, ""},
        {"all five in order", [](auto& c) {
             // The chemical slots are filled from 4 down to 0, yet the clauses come out CR first,
             // in slot order.
             for (int i = 4; i >= 0; --i) c.Chemical[i] = T(std::to_string(i + 1) + ".5");
             Nulls(c.Chemical, 5, true);
         }, chem,
         "((GlassData.CR is NULL) OR (Val(GlassData.CR) <  1.5)) AND ((GlassData.FR is NULL) OR (Val(GlassData.FR) <  2.5)) "
         "AND ((GlassData.SR is NULL) OR (Val(GlassData.SR) <  3.5)) AND ((GlassData.AR is NULL) OR "
         "(Val(GlassData.AR) <  4.5)) AND ((GlassData.PR is NULL) OR (Val(GlassData.PR) <  5.5))"},
        {"density range, include", [](auto& c) {
             c.Mechanical[0] = T("2.5");
             c.Mechanical[1] = T("3.5");
             Nulls(c.Mechanical, 10, true);
         }, mech,
         "((GlassData.Density is NULL) OR (GlassData.density >  2.5)) AND ((GlassData.Density is NULL) OR "
         "(GlassData.density <  3.5))"},
        {"Poisson from 0.2", [](auto& c) { c.Mechanical[4] = T("0.2"); Nulls(c.Mechanical, 10, false); }, mech,
         "((GlassData.Poisson is NOT NULL) AND (GlassData.Poisson >  .2))"},
        {"from 0", [](auto& c) { c.Mechanical[0] = T("0"); }, mech, ""},
        {"the other properties", [](auto& c) {
             c.Mechanical[3] = T("90");
             c.Mechanical[6] = T("30");
             c.Mechanical[9] = T("700");
         }, mech,
         "((GlassData.EMod is NOT NULL) AND (GlassData.EMod <  90)) AND ((GlassData.Torsion is NOT NULL) AND "
         "(GlassData.Torsion >  30)) AND ((GlassData.Knoop is NOT NULL) AND (GlassData.Knoop <  700))"},
    };
    CheckClauses(cases);
}

// A status value that is no Boolean, such as the text "x" or a null, counts as ticked. So the
// first two cases both give no condition. On the other page, price bounds sit in slots 0 and 1,
// bubble in slot 2, and the null option at 7. Slots 3 to 6 add nothing even when ticked.
TEST(StatusAndOtherPages, Clauses) {
    NumberLocaleScope point(NumberLocale::Separator("."));
    const Builder status = BuildStatusClause, other = BuildOtherClause;
    const std::vector<ClauseCase> cases{
        {"every item ticked", [](auto& c) { Status(c, {}); }, status, ""},
        {"values that are no Boolean count as ticked", [](auto& c) {
             c.Status[0] = T("x");
             c.Status[5] = CriterionValue::Null();
         }, status, ""},
        {"no availability item", [](auto& c) { Status(c, {0, 1, 2}); }, status, "(GlassData.Status =   'Z')"},
        {"Recommended and Obsolete", [](auto& c) { Status(c, {1}); }, status, "(GlassData.Status like '[RO]')"},
        {"Obsolete alone", [](auto& c) { Status(c, {0, 1}); }, status, "(GlassData.Status =   'O')"},
        {"ECO alone", [](auto& c) { Status(c, {6}); }, status, "(GlassData.StatusECO =   -1)"},
        {"Non ECO alone", [](auto& c) { Status(c, {5}); }, status, "(GlassData.StatusECO =   0)"},
        {"neither ECO item", [](auto& c) { Status(c, {5, 6}); }, status, ""},
        {"Mouldable alone", [](auto& c) { Status(c, {10}); }, status, "(GlassData.StatusMold  =   -1)"},
        {"Non mouldable alone", [](auto& c) { Status(c, {9}); }, status, "(GlassData.StatusMold =   0)"},
        {"three conditions in order", [](auto& c) { Status(c, {2, 6, 9}); }, status,
         "(GlassData.Status like '[RA]') AND (GlassData.StatusECO =   -1) AND (GlassData.StatusMold =   0)"},
        {"price 5 to 20, include", [](auto& c) {
             c.Other[0] = T("5");
             c.Other[1] = T("20");
             Nulls(c.Other, 7, true);
         }, other,
         "((GlassData.Price is NULL) OR (GlassData.Price >  5)) AND ((GlassData.Price is NULL) OR (GlassData.Price <  20))"},
        {"bubble below 2, exclude", [](auto& c) { c.Other[2] = T("2"); Nulls(c.Other, 7, false); }, other,
         "((GlassData.Bubble is NOT NULL) AND (Val(GlassData.Bubble) <  2))"},
        {"hidden availability boxes", [](auto& c) { for (int i = 3; i <= 6; ++i) c.Other[i] = B(true); }, other, ""},
        {"negative price", [](auto& c) { c.Other[1] = T("-3"); }, other, ""},
    };
    CheckClauses(cases);
}

// Partial dispersion slots 0 and 1 bound PCs and slot 5 caps PgF, and these ranges come before the
// deviation tests. Slots 7, 8, 10 and 11 test how far PCs, PdC and PgF lie from a line in Vd.
// Thermal slots come in pairs, a lower bound at each even slot and an upper bound after it, with
// the null option at 14. Transmission slot 12 is the thickness d, and each transmittance t becomes
// d·T ≤ −ln t for "at least" or ≥ for "at most".
TEST(DispersionThermalTransmissionPages, Clauses) {
    NumberLocaleScope point(NumberLocale::Separator("."));
    const Builder pd = BuildPartialDispersionClause, thermal = BuildThermalClause, trans = BuildTransmissionClause;
    const std::vector<ClauseCase> cases{
        {"PgF deviation at least .01", [](auto& c) { c.PartialDispersion[10] = T("0.01"); }, pd,
         "(abs(GlassData.PgF -( .6438 + -.001682 * GlassData.Vd)) >=  .01)"},
        {"PCs deviation at most .02", [](auto& c) { c.PartialDispersion[7] = T(".02"); }, pd,
         "(abs(GlassData.PCs -( .4029 +  .002331 * GlassData.Vd)) <=  .02)"},
        {"PdC deviation at least .001", [](auto& c) { c.PartialDispersion[8] = T("0.001"); }, pd,
         "(abs(GlassData.PdC -( .2770069 +  .0004617302 * GlassData.Vd)) >=  .001)"},
        {"ranges before deviations", [](auto& c) {
             c.PartialDispersion[11] = T("0.003");
             c.PartialDispersion[0] = T("0.3");
             c.PartialDispersion[1] = T("0.35");
             c.PartialDispersion[5] = T("0.6");
         }, pd,
         "(GlassData.PCs >=  .3) AND (GlassData.PCs <=  .35) AND (GlassData.PgF <=  .6) AND "
         "(abs(GlassData.PgF -( .6438 + -.001682 * GlassData.Vd)) <=  .003)"},
        {"PD of 0", [](auto& c) { c.PartialDispersion[0] = T("0"); }, pd, ""},
        {"conductivity, include", [](auto& c) {
             c.Thermal[12] = T("0.5");
             c.Thermal[13] = T("1.2");
             Nulls(c.Thermal, 14, true);
         }, thermal,
         "((GlassData.lambda is NULL) OR (GlassData.lambda >  .5)) AND ((GlassData.lambda is NULL) OR "
         "(GlassData.lambda <  1.2))"},
        {"every column in order", [](auto& c) { for (int i = 0; i < 14; i += 2) c.Thermal[i] = T("1"); }, thermal,
         "((GlassData.a3070 is NOT NULL) AND (GlassData.a3070 >  1)) AND ((GlassData.a20300 is NOT NULL) AND "
         "(GlassData.a20300 >  1)) AND ((GlassData.Tg is NOT NULL) AND (GlassData.Tg >  1)) AND "
         "((GlassData.T1013 is NOT NULL) AND (GlassData.T1013 >  1)) AND ((GlassData.T1076 is NOT NULL) AND "
         "(GlassData.T1076 >  1)) AND ((GlassData.Cp is NOT NULL) AND (GlassData.Cp >  1)) AND "
         "((GlassData.lambda is NOT NULL) AND (GlassData.lambda >  1))"},
        {"transmittance at least .5", [](auto& c) { c.Transmission[12] = T("10"); c.Transmission[4] = T("0.5"); },
         trans, "( 10*GlassData.T400 <=  .693147180559945)"},
        {"transmittance at most .5", [](auto& c) { c.Transmission[12] = T("10"); c.Transmission[5] = T("0.5"); },
         trans, "( 10*GlassData.T400 >=  .693147180559945)"},
        {"single value, double logarithm", [](auto& c) {
             // A thickness of 2.5 with t = 0.9 on T300 gives −ln 0.9 = .10536054214878. The "at
             // most" slot 11 with 0.05 on T1060 gives ≥ 2.99573225865283.
             c.Transmission[12] = T("2.5");
             c.Transmission[0] = T("0.9");
             c.Transmission[11] = T("0.05");
         }, trans, "( 2.5*GlassData.T300 <=  .10536054214878) AND ( 2.5*GlassData.T1060 >=  2.99573225865283)"},
        {"limits of t", [](auto& c) {
             // Values of t at 1 and above, or at 0 and below, add nothing, so all four boxes here
             // are dropped.
             c.Transmission[12] = T("10");
             c.Transmission[0] = T("1");
             c.Transmission[1] = T("1.5");
             c.Transmission[2] = T("0");
             c.Transmission[3] = T("-0.2");
         }, trans, ""},
        {"no thickness", [](auto& c) { c.Transmission[4] = T("0.5"); c.Transmission[13] = T("34"); }, trans,
         "((GlassData.CC is NOT NULL) AND (csng(Left$(GlassData.CC, 2))  >  34))"},
        {"thickness 0", [](auto& c) { c.Transmission[12] = T("0"); c.Transmission[4] = T("0.5"); }, trans, ""},
        {"negative thickness", [](auto& c) { c.Transmission[12] = T("-5"); c.Transmission[4] = T("0.5"); }, trans, ""},
        {"colour codes in order", [](auto& c) {
             // Colour-code slots 13 to 16 take 33 to 36. Slots 13 and 14 give lower and upper
             // bounds on the first two characters of CC, and 15 and 16 on the last two. All share
             // one "CC is NOT NULL" guard.
             for (int i = 13; i <= 16; ++i) c.Transmission[i] = T(std::to_string(20 + i));
         }, trans,
         "((GlassData.CC is NOT NULL) AND (csng(Left$(GlassData.CC, 2))  >  33) AND (csng(Left$(GlassData.CC, 2))  <  34) "
         "AND (csng(right$(GlassData.CC, 2))  >  35) AND (csng(right$(GlassData.CC, 2))  <  36))"},
        {"colour-code limits", [](auto& c) {
             // The value 100 in slot 13 and 0 in slot 14 add nothing, while 99.5 in slot 15 is
             // kept.
             c.Transmission[13] = T("100");
             c.Transmission[14] = T("0");
             c.Transmission[15] = T("99.5");
         }, trans, "((GlassData.CC is NOT NULL) AND (csng(right$(GlassData.CC, 2))  >  99.5))"},
        {"both parts", [](auto& c) {
             c.Transmission[12] = T("25");
             c.Transmission[10] = T("0.99");
             c.Transmission[16] = T("33");
         }, trans,
         "( 25*GlassData.T1060 <=  .0100503262204276) AND ((GlassData.CC is NOT NULL) AND "
         "(csng(right$(GlassData.CC, 2))  <  33))"},
    };
    CheckClauses(cases);
}

struct StatementCase {
    const char* what;
    Fill fill;
    std::string sql;
};

// Sort keys map 0 to GlassID, 1 to GlassName, 2 to nd, 3 to vd, 4 to SchottName, 5 to Density, 6
// to Tg, 7 to Knoop, 8 to 11 to CR, FR, SR and AR, 12 to Price and 13 to Status. A repeated key is
// dropped, and keys after a negative one are ignored. When General2 slot 18 is ticked and 19 is
// not, page 1 is ANDed with the other pages and page 2 is ORed onto the whole. Otherwise pages 1
// and 2 are ORed together and ANDed with the rest. Pages join in the order general, dispersion,
// transmission, chemical, mechanical, status, thermal, other.
TEST(SearchStatement, WholeStatements) {
    NumberLocaleScope point(NumberLocale::Separator("."));
    const std::string m = "((GlassData.Knoop is NOT NULL) AND (GlassData.Knoop >  400))";
    const std::string p1 = "(GlassData.GlassName LIKE 'N-*')", p2 = "(GlassData.Source = 'Hoya')";
    auto pages = [](SearchCriteria& c) {
        c.General1[0] = T("N-*");
        c.General2[7 + 3] = B(true);
    };
    const std::vector<StatementCase> cases{
        {"nothing", [](auto&) {}, "SELECT ALL * From GlassData ;"},
        {"one criterion", [](auto& c) { c.General1[3] = T("1.6"); },
         "SELECT ALL * From GlassData  WHERE (GlassData.nd>=  1.6);"},
        {"nd then Vd", [](auto& c) { c.SortKeys = {T("2"), T("3"), T("-1")}; },
         "SELECT ALL * From GlassData  ORDER BY nd ASC,vd ASC;"},
        {"[Default] alone", [](auto& c) { c.SortKeys = {T("0"), T("-1"), T("-1")}; },
         "SELECT ALL * From GlassData  ORDER BY GlassID ASC;"},
        {"a record without sort keys", [](auto& c) { c.SortKeys = {}; },
         "SELECT ALL * From GlassData  ORDER BY GlassID ASC;"},
        {"three keys in ticking order", [](auto& c) { c.SortKeys = {T("13"), T("5"), T("12")}; },
         "SELECT ALL * From GlassData  ORDER BY Status ASC,Density ASC,Price ASC;"},
        {"a key given twice", [](auto& c) { c.SortKeys = {T("1"), T("1"), T("4")}; },
         "SELECT ALL * From GlassData  ORDER BY GlassName ASC,SchottName ASC;"},
        {"a negative key ends the list", [](auto& c) { c.SortKeys = {T("6"), T("-1"), T("7")}; },
         "SELECT ALL * From GlassData  ORDER BY Tg ASC;"},
        {"keys 7 to 11", [](auto& c) { c.SortKeys = {T("7"), T("8"), T("9")}; },
         "SELECT ALL * From GlassData  ORDER BY Knoop ASC,CR ASC,FR ASC;"},
        {"keys 10 and 11", [](auto& c) { c.SortKeys = {T("10"), T("11"), T("-1")}; },
         "SELECT ALL * From GlassData  ORDER BY SR ASC,AR ASC;"},
        {"criteria and sort", [](auto& c) {
             c.General1[5] = T("60");
             c.SortKeys = {T("3"), T("-1"), T("-1")};
         },
         "SELECT ALL * From GlassData  WHERE (GlassData.Vd>=  60) ORDER BY vd ASC;"},
        {"two pages, not isolated", [&](auto& c) {
             pages(c);
             c.Mechanical[8] = T("400");
         },
         "SELECT ALL * From GlassData  WHERE (" + p1 + " OR " + p2 + ") AND " + m + ";"},
        {"two pages, isolated", [&](auto& c) {
             pages(c);
             c.Mechanical[8] = T("400");
             c.General2[18] = B(true);
             c.General2[19] = B(false);
         },
         "SELECT ALL * From GlassData  WHERE (" + p1 + " AND " + m + ") OR " + p2 + ";"},
        {"isolated, nothing but page 2", [&](auto& c) {
             c.General2[7 + 3] = B(true);
             c.General2[18] = B(true);
         },
         "SELECT ALL * From GlassData  WHERE " + p2 + ";"},
        {"isolated, page 1 and page 2 only", [&](auto& c) {
             pages(c);
             c.General2[18] = B(true);
         },
         "SELECT ALL * From GlassData  WHERE (" + p1 + ") OR " + p2 + ";"},
        {"isolated with page 2 empty", [&](auto& c) {
             c.General1[0] = T("N-*");
             c.Mechanical[8] = T("400");
             c.General2[18] = B(true);
         },
         "SELECT ALL * From GlassData  WHERE " + p1 + " AND " + m + ";"},
        {"page 2 alone, not isolated", [&](auto& c) { c.General2[7 + 3] = B(true); },
         "SELECT ALL * From GlassData  WHERE " + p2 + ";"},
        {"status before thermal", [](auto& c) {
             c.Thermal[4] = T("500");
             Status(c, {0, 1});
         },
         "SELECT ALL * From GlassData  WHERE (GlassData.Status =   'O') AND ((GlassData.Tg is NOT NULL) AND "
         "(GlassData.Tg >  500));"},
        {"page order", [](auto& c) {
             c.Other[0] = T("1");
             c.Thermal[0] = T("1");
             Status(c, {0});
             c.Mechanical[0] = T("1");
             c.Chemical[0] = T("1");
             c.Transmission[13] = T("30");
             c.PartialDispersion[0] = T("0.5");
             c.General1[3] = T("1.5");
         },
         "SELECT ALL * From GlassData  WHERE (GlassData.nd>=  1.5) AND (GlassData.PCs >=  .5) AND "
         "((GlassData.CC is NOT NULL) AND (csng(Left$(GlassData.CC, 2))  >  30)) AND ((GlassData.CR is NOT NULL) AND "
         "(Val(GlassData.CR) <  1)) AND ((GlassData.Density is NOT NULL) AND (GlassData.density >  1)) AND "
         "(GlassData.Status like '[AO]') AND ((GlassData.a3070 is NOT NULL) AND (GlassData.a3070 >  1)) AND "
         "((GlassData.Price is NOT NULL) AND (GlassData.Price >  1));"},
    };
    for (const auto& c : cases) {
        SearchCriteria criteria = Blank();
        c.fill(criteria);
        // The WHERE text starts as "stale" so the checks below show it is overwritten on every
        // build. When the statement has no WHERE part, it becomes empty.
        std::string where = "stale";
        EXPECT_EQ(BuildSearchSql(criteria, where), c.sql) << c.what;
        // The WHERE text given back must equal what BuildWhereClause makes on its own, and the
        // text kept in the selection state.
        EXPECT_EQ(where, BuildWhereClause(criteria)) << c.what;
        EXPECT_EQ(TheSelectionState().lastSearchWhere, where) << c.what;
        if (c.sql.find(" WHERE ") == std::string::npos) {
            EXPECT_EQ(where, "") << c.what;
        }
    }
}

// Selection state is reset first. A later build with no criteria then clears lastSearchWhere
// again, rather than leaving the previous "(GlassData.nd>=  1.5)".
TEST(SearchStatement, EveryBuildReplacesTheLastWhereText) {
    ResetSelection();
    SearchCriteria c = Blank();
    c.General1[3] = T("1.5");
    std::string where;
    BuildSearchSql(c, where);
    EXPECT_EQ(TheSelectionState().lastSearchWhere, "(GlassData.nd>=  1.5)");
    BuildSearchSql(Blank(), where);
    EXPECT_EQ(TheSelectionState().lastSearchWhere, "");
    EXPECT_EQ(where, "");
}

// BoxText shows a number in the user's style, so 2.5 reads "2,5" with a comma. Ticked accepts
// true, the number -1 and the text "True". FlagOrTrue is false only for a Boolean false. When both
// null options are set, the exclude slot, set last, wins, and with neither set nulls are excluded.
TEST(CriteriaValues, ReadAsTheirControlsShowThem) {
    NumberLocaleScope comma(NumberLocale::Separator(","));
    EXPECT_EQ(BoxText(CriterionValue()), "");
    EXPECT_EQ(BoxText(CriterionValue::Null()), "");
    EXPECT_EQ(BoxText(T(" a ")), " a ");
    EXPECT_EQ(BoxText(CriterionValue::Number(2.5)), "2,5");
    EXPECT_EQ(BoxText(B(true)), "True");
    EXPECT_TRUE(Ticked(B(true)));
    EXPECT_TRUE(Ticked(CriterionValue::Number(-1)));
    EXPECT_TRUE(Ticked(T("True")));
    EXPECT_FALSE(Ticked(T("x")));
    EXPECT_FALSE(Ticked(CriterionValue()));
    EXPECT_FALSE(Ticked(CriterionValue::Null()));
    EXPECT_TRUE(FlagOrTrue(CriterionValue()));
    EXPECT_TRUE(FlagOrTrue(T("False")));  // a text is no Boolean
    EXPECT_FALSE(FlagOrTrue(B(false)));
    EXPECT_TRUE(IncludeNulls(B(true), B(false)));
    EXPECT_FALSE(IncludeNulls(B(true), B(true)));  // the second option, set last, wins
    EXPECT_FALSE(IncludeNulls(CriterionValue(), CriterionValue()));
}

}  // namespace
}  // namespace orv
