// The dispersion-formula table's content: rows per formula code, the coefficient texts, the panel
// text with its valid range and the window caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/GlassRecord.h"
#include "platform/runtime/NumberLocale.h"
#include "tables/DispersionConstants.h"

namespace orv {
namespace {

class DispersionConstantsTest : public ::testing::Test {
protected:
    // Both set the invariant locale, so texts use "." and the comma locale set in one test cannot
    // reach another.
    void SetUp() override { UserNumberLocale() = NumberLocale::Invariant(); }
    void TearDown() override { UserNumberLocale() = NumberLocale::Invariant(); }

    static GlassRecord Glass(const std::string& code) {
        GlassRecord g;
        g.GlassName = "N-BK7";
        g.PolyType = code;
        // C[0] holds 1 and C[9] holds 10, so each row's value shows which coefficient it came
        // from.
        for (int k = 0; k < 10; ++k) g.C[static_cast<std::size_t>(k)] = k + 1;  // Ck = k
        g.IndexWvMin = 300.0f;
        g.IndexWvMax = 2325.0f;
        return g;
    }
    static std::vector<std::string> Names(const DispersionConstants& t) {
        std::vector<std::string> names;
        for (const auto& r : t.rows) names.push_back(r.name);
        return names;
    }
    static std::vector<double> Values(const DispersionConstants& t) {
        std::vector<double> values;
        for (const auto& r : t.rows) values.push_back(r.value);
        return values;
    }
};

TEST_F(DispersionConstantsTest, RowsFollowTheFormula) {
    DispersionConstants t = DispersionConstantsOf(Glass("Scx"));
    ASSERT_TRUE(t.known);
    EXPECT_EQ(Names(t), (std::vector<std::string>{"A0", "A+1", "A+2", "A+3", "A+4", "A_1", "A_2", "A_3", "A_4", "A_5"}));
    // For "Scx", A0 and A+1 to A+4 read C[5] to C[9], giving 6 to 10, and A_1 to A_5 read C[4]
    // down to C[0], giving 5 to 1.
    EXPECT_EQ(Values(t), (std::vector<double>{6, 7, 8, 9, 10, 5, 4, 3, 2, 1}));
    EXPECT_EQ(t.panelCaption, "Schott Ext Polynomial:  300.0 - 2325.0nm");

    t = DispersionConstantsOf(Glass("Sel"));
    EXPECT_EQ(Names(t), (std::vector<std::string>{"B1", "B2", "B3", "C1", "C2", "C3"}));
    EXPECT_EQ(Values(t), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    // Each row is name, tab, and value with eight decimals in exponent form, with CRLF between
    // rows. The 20 characters are 2 for "B1", 1 for the tab, 14 for the value, 2 for CRLF and the
    // next row's "B".
    EXPECT_EQ(t.blockText.substr(0, 20), "B1\t1.00000000e+00\r\nB");
    EXPECT_TRUE(t.panelCaption.starts_with("Sellmeier Polynomial: "));

    t = DispersionConstantsOf(Glass("Sch"));
    EXPECT_EQ(Names(t), (std::vector<std::string>{"A0", "A1", "A2", "A3", "A4", "A5"}));
    EXPECT_TRUE(t.panelCaption.starts_with("Schott Polynomial: "));
    t = DispersionConstantsOf(Glass("Cau"));
    EXPECT_EQ(Names(t), (std::vector<std::string>{"A0", "A1", "A2"}));
    EXPECT_TRUE(t.panelCaption.starts_with("Cauchy Polynomial: "));

    // The lowercase "sel" fails like an unknown code, so code matching is case-sensitive. An empty
    // code gives no rows and no text either.
    for (const char* code : {"Xyz", "sel", ""}) {
        t = DispersionConstantsOf(Glass(code));
        EXPECT_FALSE(t.known) << code;
        EXPECT_TRUE(t.rows.empty());
        EXPECT_EQ(t.blockText, "");
    }
}

TEST_F(DispersionConstantsTest, CoefficientAndRangeTexts) {
    GlassRecord g = Glass("Cau");
    g.C[0] = 1.03961212;
    g.C[1] = -7.6472538e-6;
    g.C[2] = 0.0;
    g.IndexWvMin = 0.0f;
    g.IndexWvMax = 0.0f;
    DispersionConstants t = DispersionConstantsOf(g);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].text, "1.03961212e+00");
    EXPECT_EQ(t.rows[1].text, "-7.64725380e-06");
    EXPECT_EQ(t.rows[2].text, "0.00000000e+00");
    // A zero range prints as ".0" with no leading zero, and the panel text follows the formula
    // name after two spaces.
    EXPECT_EQ(t.panelCaption, "Cauchy Polynomial:  .0 - .0nm") << "no digit before the point";

    // The separator changes the coefficient texts and the range alike: 365.5 shows as "365,5" and
    // the zero maximum as ",0".
    UserNumberLocale() = NumberLocale::Separator(",");
    g.IndexWvMin = 365.5f;
    t = DispersionConstantsOf(g);
    EXPECT_EQ(t.rows[0].text, "1,03961212e+00");
    EXPECT_EQ(t.panelCaption, "Cauchy Polynomial:  365,5 - ,0nm");
}

TEST_F(DispersionConstantsTest, CaptionMarksALockedWindow) {
    const GlassRecord g = Glass("Sel");
    // The locked flag adds a leading "*"; the third argument comes after the glass name.
    EXPECT_EQ(DispersionConstantsCaption(g, false, "SCHOTT"), "N-BK7 SCHOTT - Dispersion Constants");
    EXPECT_EQ(DispersionConstantsCaption(g, true, "CDGM"), "*N-BK7 CDGM - Dispersion Constants");
}

}  // namespace
}  // namespace orv
