// The quick finder's matching over glasses held in memory: the comparisons as plain text, the
// separators of alternatives, the gates, the columns and the header, the property lists, and the
// values at the analysis wavelengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "catalogue/DerivedValues.h"
#include "catalogue/Dispersion.h"
#include "catalogue/SpectralLines.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/Format.h"
#include "selection/FinderNumbers.h"
#include "selection/QuickFinder.h"
#include "tests/catalogue/CatalogueFixture.h"

namespace orv {
namespace {

using Names = std::set<std::string>;

struct GlassSpec {
    const char* name;
    float nd;
    float knoop;
    const char* status = "R";
};

// nd and Knoop hardness chosen around the edges of the comparisons below.
const std::vector<GlassSpec> kGlasses{
    {"N-SF5", 1.673f, 1200.0f}, {"N-SF11", 1.785f, 450.0f}, {"N-BK7", 1.517f, 450.0f},
    {"N-PSK3", 1.55f, 450.0f},  {"FK5", 1.487f, -1.0f},     {"SF1", 1.6f, 450.0f},
    {"F5", 1.62f, 450.0f},      {"LAK1", 1.603f, 450.0f},   {"LAF2", 1.7f, 520.0f},
    {"N-K5", 1.5224f, 450.0f},
};

class QuickFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        BuildLineTables();
        ResetFinder();
        ResetFinderEcoFilter();
        ResetFinderMouldFilter();
        DefaultFinderRowProperties();
        EnsureFinderTypeSelected();
        UserNumberLocale() = NumberLocale::Invariant();
        std::vector<GlassRecord> glasses;
        for (const GlassSpec& s : kGlasses) {
            GlassRecord g = test::NBK7();
            g.GlassName = s.name;
            g.nd = s.nd;
            g.Knoop = s.knoop;
            g.Status = s.status;
            glasses.push_back(g);
        }
        Install(glasses);
    }
    void TearDown() override {
        ResetFinder();
        ResetCatalogue();
    }

    static void Install(std::vector<GlassRecord> glasses) {
        GlassCache& cache = TheCatalogueState().glassCache;
        cache.Reset(static_cast<int>(glasses.size()));
        for (int i = 1; i <= cache.Count(); ++i) {
            cache[i] = glasses[static_cast<std::size_t>(i - 1)];
            cache[i].GlassID = i;
            cache[i].CachePos = i;
        }
    }
    static void AddGlass(GlassRecord g) {
        std::vector<GlassRecord> all(TheCatalogueState().glassCache.begin(), TheCatalogueState().glassCache.end());
        all.push_back(std::move(g));
        Install(all);
    }
    static void SetRow(int row, int property, int comparison, const std::string& text) {
        SetFinderRowProperty(row, property);
        SetFinderRowComparison(row, comparison);
        SetFinderRowText(row, text);
    }
    // The names of the glasses matched.
    static Names Matched(bool oldStyle = false) {
        Names names;
        for (const FinderMatch& m : MatchGlasses(oldStyle).matches)
            names.insert(TheCatalogueState().glassCache[GlassIdIndexOf(m.glassId)].GlassName);
        return names;
    }
    static int GlassIdIndexOf(std::int32_t glassId) {
        for (const GlassRecord& g : TheCatalogueState().glassCache)
            if (g.GlassID == glassId) return g.CachePos;
        ADD_FAILURE() << "no glass " << glassId;
        return 1;
    }
};

struct MatchCase {
    const char* label;
    int property;
    int comparison;
    const char* text;
    Names expected;
};

TEST_F(QuickFinderTest, ComparisonsAreTextComparisonsAtTheTypedPrecision) {
    using namespace finder;
    const Names aboveKnoop500 = {"N-SF5", "N-SF11", "N-BK7", "N-PSK3", "FK5", "SF1", "F5", "LAK1", "N-K5"};
    const std::vector<MatchCase> cases{
        {"name prefix", GlassName, Equal, "N-SF", {"N-SF5", "N-SF11"}},
        {"name prefix in lower case", GlassName, Equal, "n-sf", {"N-SF5", "N-SF11"}},
        {"= 1.5 is a prefix test", Nd, Equal, "1.5", {"N-BK7", "N-PSK3", "N-K5"}},
        {"= 1.52 misses 1.517", Nd, Equal, "1.52", {"N-K5"}},
        {"> 1.6 misses 1.6 itself", Nd, Greater, "1.6", {"F5", "LAK1", "N-SF5", "N-SF11", "LAF2"}},
        {">= 1.6 at the typed length", Nd, GreaterOrEqual, "1.6", {"SF1", "F5", "LAK1", "N-SF5", "N-SF11", "LAF2"}},
        {"<= 1.5 takes 1.517 too", Nd, LessOrEqual, "1.5", {"FK5", "N-BK7", "N-PSK3", "N-K5"}},
        {"> 500 misses 1200", Knoop, Greater, "500", {"LAF2"}},
        {"< 500 takes 1200 and the missing -1", Knoop, Less, "500", aboveKnoop500},
        {"between 1.6 and 1.7, both strict", Nd, Between, "1.6:1.7", {"F5", "LAK1", "N-SF5"}},
        {"between with one value", Nd, Between, "1.6", {}},
        {"between with three values", Nd, Between, "1.6:1.65:1.7", {}},
        {"alternatives by ;", GlassName, Equal, "N-SF;FK", {"N-SF5", "N-SF11", "FK5"}},
        {"alternatives by blank-colon-blank", GlassName, Equal, "N-SF : FK", {"N-SF5", "N-SF11", "FK5"}},
        {"a lone : adds nothing", GlassName, Equal, "N-SF:", {"N-SF5", "N-SF11"}},
        {"between on spaced alternatives", Nd, Between, "1.6 ; 1.7", {"F5", "LAK1", "N-SF5"}},
    };
    for (const MatchCase& c : cases) {
        SetRow(0, c.property, c.comparison, c.text);
        EXPECT_EQ(Matched(), c.expected) << c.label;
    }
}

TEST_F(QuickFinderTest, SeparatorsAreNormalisedBeforeTheSplit) {
    FinderRow row;
    ParseFinderText("A ; B  :  C", row);
    EXPECT_EQ(row.normalisedText, "A:B:C");
    EXPECT_EQ(row.alternatives, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(row.lastAlternative, 2);
    ParseFinderText("N-SF:", row);
    EXPECT_EQ(row.alternatives, (std::vector<std::string>{"N-SF", ""}));
    EXPECT_EQ(row.lastAlternative, 1);
    ParseFinderText("", row);
    EXPECT_TRUE(row.alternatives.empty());
    EXPECT_EQ(row.lastAlternative, 0);
}

TEST_F(QuickFinderTest, RowsMustAllHoldAndEmptyRowsAreSkipped) {
    SetRow(0, finder::GlassName, finder::Equal, "N-");
    SetRow(2, finder::Nd, finder::Greater, "1.6");
    EXPECT_EQ(Matched(), (Names{"N-SF5", "N-SF11"}));
}

TEST_F(QuickFinderTest, CountTextsAndHeader) {
    FinderResult r = MatchGlasses(false);
    EXPECT_TRUE(r.noCondition);
    EXPECT_EQ(r.countText, "matching glasses:");

    SetRow(0, finder::GlassName, finder::Equal, "ZZ");
    r = MatchGlasses(false);
    EXPECT_FALSE(r.noCondition);
    EXPECT_TRUE(r.matches.empty());
    EXPECT_EQ(r.countText, "no glasses matching");
    EXPECT_EQ(r.header, "");

    SetFinderRowText(0, "N-SF");
    r = MatchGlasses(false);
    EXPECT_EQ(r.countText, "2 glasses matching");
    ASSERT_EQ(r.matches.size(), 2u);
    EXPECT_LT(r.matches[0].line, r.matches[1].line) << "sorted by their text";
    EXPECT_EQ(r.matches[0].glassId, 2) << "N-SF11 sorts before N-SF5";

    SetFinderRowText(0, "N-BK7");
    r = MatchGlasses(false);
    EXPECT_EQ(r.countText, "1 glass matching");
}

TEST_F(QuickFinderTest, TheLineOfTheHeaderExample) {
    GlassRecord& bk7 = TheCatalogueState().glassCache[3];
    bk7.Source = "SCHOTT ";
    bk7.nd = 1.5168f;
    bk7.Vd = 64.17f;
    bk7.PdC = 0.30746;
    SetRow(0, finder::GlassName, finder::Equal, "N-BK7");
    const FinderResult r = MatchGlasses(false);
    EXPECT_EQ(r.header, "Glass  Maker   Nd   Vd   PdC   Status/Type");
    ASSERT_EQ(r.matches.size(), 1u);
    EXPECT_EQ(r.matches[0].line, "N-BK7  SCHOTT  1.5168  64.17  0.3075  Recommended");
    EXPECT_EQ(r.matches[0].glassId, 3);
    // The same line in its columns, under their headings, for the dialog's column list.
    EXPECT_EQ(r.matches[0].cells,
              (std::vector<std::string>{"N-BK7", "SCHOTT", "1.5168", "64.17", "0.3075", "Recommended"}));
    EXPECT_EQ(r.headings, (std::vector<std::string>{"Glass", "Maker", "Nd", "Vd", "PdC", "Status/Type"}));
    EXPECT_EQ(r.numeric, (std::vector<bool>{false, false, true, true, true, false}));
}

TEST_F(QuickFinderTest, ColumnsPairOnlyAmongTheFillIns) {
    SetRow(0, finder::GlassName, finder::Equal, "N");
    SetRow(1, finder::GlassName, finder::Equal, "N-");
    EXPECT_EQ(FinderHeaderText(), "Glass  Maker   Nd   Vd   PdC   Status/Type") << "one name column";

    SetRow(0, finder::Nd, finder::Equal, "1");
    SetRow(1, finder::IndexAtMid, finder::Equal, "1");
    EXPECT_EQ(FinderHeaderText(), "Nd  N   Glass   Maker   Vd   Status/Type");

    SetRow(0, finder::Knoop, finder::Equal, "1");
    SetRow(1, finder::Density, finder::Equal, "1");
    SetRow(2, finder::ColourCode, finder::Equal, "1");
    EXPECT_EQ(FinderHeaderText(), "Knoop Hardness  Density  Colour Code  Glass   Maker   Status/Type")
        << "five columns at most";
    GlassRecord g = TheCatalogueState().glassCache[1];
    g.Knoop = 1200.0f;
    g.density = 3.5f;
    g.CC = "33/30";
    g.Source = "SCHOTT";
    EXPECT_EQ(FinderLineText(g, false), "1200.00  3.50  33/30  N-SF5  SCHOTT  ");
    // A glass without a density or P(d,C) shows none, and no text typed for them finds it.
    SetRow(1, finder::Density, finder::Equal, "-");
    SetRow(2, finder::PdC, finder::Equal, "-");
    g.density = missing::Value;
    g.PdC = missing::Value;
    EXPECT_EQ(FinderLineText(g, false), "1200.00      N-SF5  SCHOTT  ");
    TheCatalogueState().glassCache[1].density = missing::Value;
    TheCatalogueState().glassCache[1].PdC = missing::Value;
    EXPECT_TRUE(MatchGlasses(false).matches.empty());
}

TEST_F(QuickFinderTest, GatesComeBeforeTheRows) {
    GlassRecord user = TheCatalogueState().glassCache[1];
    user.GlassName = "MYGLASS";
    user.S1 = UserGlassKind;
    user.Status = "";
    AddGlass(user);
    user.GlassName = "MELT1";
    user.StatusMelt = FlagTrue;
    AddGlass(user);
    GlassRecord odd = TheCatalogueState().glassCache[1];
    odd.GlassName = "ODD1";
    odd.Status = "X";
    AddGlass(odd);
    odd.GlassName = "OLD1";
    odd.Status = "o";
    AddGlass(odd);
    odd.GlassName = "AV1";
    odd.Status = "A";
    odd.StatusECO = FlagTrue;
    odd.StatusMold = FlagTrue;
    AddGlass(odd);

    SetRow(0, finder::Nd, finder::Greater, "0");
    const Names all = Matched();
    EXPECT_EQ(all.size(), kGlasses.size()) << "only Recommended is ticked";

    SetFinderGlassType(finder::TypeUserDefined, true);
    SetFinderGlassType(finder::TypeRecommended, false);
    FinderResult r = MatchGlasses(false);
    ASSERT_EQ(r.matches.size(), 2u);
    EXPECT_TRUE(r.matches[0].line.starts_with("1.6730  MELT1") && r.matches[0].line.ends_with("  Melt glass"));
    EXPECT_TRUE(r.matches[1].line.starts_with("1.6730  MYGLASS") && r.matches[1].line.ends_with("  User defined"));

    SetFinderGlassType(finder::TypeUserDefined, false);
    SetFinderGlassType(finder::TypeObsolete, true);
    SetFinderGlassType(finder::TypeAvailable, true);
    EXPECT_EQ(Matched(), (Names{"OLD1", "AV1"})) << "status X is never listed";

    SetFinderEco(1, false);
    EXPECT_EQ(Matched(), (Names{"AV1"}));
    SetFinderMould(0, false);
    EXPECT_TRUE(Matched().empty());
    ResetFinderMouldFilter();
    SetFinderEco(0, false);
    EXPECT_TRUE(Matched().empty()) << "both ECO entries cleared";
    ResetFinderEcoFilter();
    SetFinderMould(0, false);
    SetFinderMould(1, false);
    EXPECT_TRUE(Matched().empty()) << "both mould entries cleared";
    ResetFinderMouldFilter();
    for (int t : {0, 2, 3, 4}) SetFinderGlassType(t, false);
    EXPECT_EQ(MatchGlasses(false).countText, "no glasses matching");
    EnsureFinderTypeSelected();
    EXPECT_TRUE(FinderGlassType(finder::TypeRecommended));
}

TEST_F(QuickFinderTest, OldStyleNamesCompareTheEquivalentName) {
    TheCatalogueState().glassCache[1].SchottName = "SF5";
    TheCatalogueState().glassCache[3].SchottName = "BK7";
    SetRow(0, finder::GlassName, finder::Equal, "SF");
    EXPECT_EQ(Matched(true), (Names{"N-SF5"}));
    EXPECT_EQ(Matched(false), (Names{"SF1"}));

    SetRow(0, finder::GlassName, finder::LessOrEqual, "BK");
    const FinderResult r = MatchGlasses(true);
    Names shown;
    for (const FinderMatch& m : r.matches) shown.insert(m.line.substr(0, m.line.find("  ")));
    EXPECT_EQ(shown, (Names{"BK7", "[n-sf11]", "[n-psk3]", "[fk5]", "[sf1]", "[f5]", "[lak1]", "[laf2]", "[n-k5]"}))
        << "an empty old-style name passes <=, shown as the modern name in brackets";
    SetRow(0, finder::GlassName, finder::Greater, "A");
    EXPECT_EQ(Matched(true), (Names{"N-SF5", "N-BK7"})) << "an empty name fails >";
}

TEST_F(QuickFinderTest, PropertyListsLeaveOutTheAnalysisValuesAtTheDLine) {
    SetFinderRowProperty(0, finder::PartialAtAnalysis);
    FinderListEntries e = FinderPropertyEntries(0);
    EXPECT_EQ(e.codes, (std::vector<std::int32_t>{1, 2, 3, 5, 7, 9, 10, 11, 12, 13}));
    EXPECT_EQ(e.selected, 0);
    EXPECT_EQ(FinderRowProperty(0), finder::PartialAtAnalysis) << "the row keeps its property";

    AnalysisWavelengths& a = TheCatalogueState().analysis;
    MakeSpectralLine(546.074f, a.Mid);
    a.Mid.Name = "e";
    e = FinderPropertyEntries(0);
    ASSERT_EQ(e.codes.size(), 13u);
    EXPECT_EQ(e.selected, 7);
    EXPECT_EQ(e.texts[3], "Ref Index ne");

    SetFinderRowComparison(1, finder::Between);
    const FinderListEntries c = FinderComparisonEntries(1);
    EXPECT_EQ(c.texts, (std::vector<std::string>{"=", ">", ">=", "<", "<=", "><"}));
    EXPECT_EQ(c.selected, 5);
}

TEST_F(QuickFinderTest, AnalysisValuesAreTheEvaluatorsNumbers) {
    // Analysis wavelengths off the standard lines, so that nothing falls back on catalogue values.
    AnalysisWavelengths& a = TheCatalogueState().analysis;
    MakeSpectralLine(480.0f, a.Short);
    MakeSpectralLine(546.074f, a.Mid);
    MakeSpectralLine(643.8f, a.Long);
    TheCatalogueState().referenceGlasses = {test::K7(), test::F2()};
    for (GlassRecord& ref : TheCatalogueState().referenceGlasses) ComputeDispersionProperties(ref, true);
    std::vector<GlassRecord> glasses{test::NBK7(), test::K7(), test::F2()};
    Install(glasses);
    for (int pos = 1; pos <= TheCatalogueState().glassCache.Count(); ++pos)
        ComputeDispersionProperties(TheCatalogueState().glassCache[pos], false);

    for (const GlassRecord& g : TheCatalogueState().glassCache) {
        const double p = RelativePartialDispersion(g, a.Mid, a.Long, a.Short, a.Long);
        EXPECT_EQ(g.P1, p) << g.GlassName << ": the cache holds the same number";
        EXPECT_EQ(FinderValueText(g, finder::PartialAtAnalysis, false), CStr(p));
        EXPECT_EQ(FinderValueText(g, finder::IndexAtMid, false), CStr(RefractiveIndex(a.Mid, g)));
        EXPECT_NE(FinderValueText(g, finder::IndexAtMid, false), CStr(g.nMid)) << "not the single the cache holds";
        EXPECT_EQ(FinderValueText(g, finder::AbbeAtAnalysis, false), CStr(AbbeNumberAtAnalysis(g)));
    }
    // 15 digits in the user's number style.
    UserNumberLocale() = NumberLocale::Separator(",");
    const GlassRecord& bk7 = TheCatalogueState().glassCache[1];
    const std::string text = FinderValueText(bk7, finder::IndexAtMid, false);
    EXPECT_EQ(text.substr(0, 2), "1,");
    EXPECT_GT(text.size(), 12u) << text << ": more digits than a single holds";
    EXPECT_EQ(FinderColumnText(bk7, finder::Nd, false).substr(0, 2), "0,") << "nd of the record is 0 here";
}

// The finder's own number writers give the texts of CStr and Format for every value.
TEST(FinderNumbers, SameTextsAsTheGeneralRoutines) {
    std::vector<double> values{0.0, -0.0, 1.0, -1.0, 2.675, 9.99995, 0.99995, 0.00005, -0.00003, 1e-5, 0.000123456,
                               1200.0, 1.6, 1.603, 64.17, 0.30746, 123456789.0, 1e16, 999999.95, -12.345, 0.5, 0.05};
    std::uint64_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(seed >> 11) / 9007199254740992.0;
        const double magnitude = std::pow(10.0, static_cast<int>(seed % 13) - 6);
        values.push_back((seed & 1 ? -1.0 : 1.0) * unit * magnitude);
    }
    for (const std::string sep : {".", ","}) {
        const NumberLocale loc = NumberLocale::Separator(sep);
        for (double v : values) {
            const float f = static_cast<float>(v);
            std::string g15, g7, f4, f2, f0;
            AppendGeneralText(g15, v, 15, sep);
            AppendGeneralText(g7, f, 7, sep);
            AppendFixedText(f4, v, 15, 4, sep);
            AppendFixedText(f2, f, 7, 2, sep);
            AppendFixedText(f0, f, 7, 0, sep);
            ASSERT_EQ(g15, CStr(v, loc)) << v;
            ASSERT_EQ(g7, CStr(f, loc)) << v;
            ASSERT_EQ(f4, Format(v, "0.0000", loc)) << v;
            ASSERT_EQ(f2, Format(f, "0.00", loc)) << v;
            ASSERT_EQ(f0, Format(f, "0", loc)) << v;
        }
    }
}

}  // namespace
}  // namespace orv
