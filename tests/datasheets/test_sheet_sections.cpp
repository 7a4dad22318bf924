// The shared sheet sections against values worked out here from N-BK7's published Sellmeier
// coefficients (and those of K7 and F2 for the normal line), not through the catalogue's engine;
// the index and colour-code cells; the blanks and the single warning of a formula that cannot give
// partial dispersions.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "datasheets/core/SheetSections.h"
#include "platform/runtime/NumberLocale.h"

namespace orv::test {
namespace {

using Coefficients = std::array<double, 6>;  // B1, B2, B3, C1, C2, C3 (µm²)
// The six coefficients are in the order B1, B2, B3, C1, C2, C3, as Row and Reference copy them
// into C[0..5].
constexpr Coefficients kNBK7 = {1.03961212, 0.231792344, 1.01046945, 0.00600069867, 0.0200179144, 103.560653};
constexpr Coefficients kK7 = {1.1273555, 0.124412303, 0.827100531, 0.00720341707, 0.0269835916, 100.384588};
constexpr Coefficients kF2 = {1.34533359, 0.209073176, 0.937357162, 0.00997743871, 0.0470450767, 111.886764};

// The standard lines the sections use, in nm.
const std::map<std::string, double> kLine = {{"t", 1013.98}, {"A'", 768.1943}, {"C", 656.2725},
                                             {"C'", 643.8469}, {"d", 587.5618}, {"e", 546.074},
                                             {"F", 486.1327}, {"F'", 479.9914}, {"g", 435.8343},
                                             {"h", 404.6561}, {"i", 365.0146}};

// Converts nm to µm and squares it, then takes n² = 1 + Σ Bλ²/(λ² − C). For N-BK7 at the d line of
// 587.5618 nm this gives about 1.5168, the "1.51680" checked in the index table.
double Sellmeier(const Coefficients& k, double nm) {
    const double l2 = (nm / 1000.0) * (nm / 1000.0);
    return std::sqrt(1.0 + k[0] * l2 / (l2 - k[3]) + k[1] * l2 / (l2 - k[4]) + k[2] * l2 / (l2 - k[5]));
}
// kLine.at throws for a line name it does not hold.
double N(const Coefficients& k, const char* line) { return Sellmeier(k, kLine.at(line)); }

// C[6..9] are zeroed, so only the six Sellmeier coefficients act in the formula.
RowFormula Row(const std::string& code, const Coefficients& k) {
    RowFormula row;
    row.PolyType = code;
    for (int i = 0; i < 6; ++i) row.C[static_cast<std::size_t>(i)] = k[static_cast<std::size_t>(i)];
    for (int i = 6; i < 10; ++i) row.C[static_cast<std::size_t>(i)] = 0.0;
    return row;
}

// These are the reference glasses through which the normal line is drawn. Each has SCHOTT as maker
// and "Sel" as formula.
GlassRecord Reference(const char* name, const Coefficients& k) {
    GlassRecord g;
    g.GlassName = name;
    g.Source = "SCHOTT";
    g.PolyType = "Sel";
    for (int i = 0; i < 6; ++i) g.C[static_cast<std::size_t>(i)] = k[static_cast<std::size_t>(i)];
    return g;
}

class SheetSectionsTest : public ::testing::Test {
protected:
    // The resets come before BuildLineTables, so each test starts on fresh line tables and sheet
    // state.
    void SetUp() override {
        ResetCatalogue();
        ResetSheetSections();
        BuildLineTables();
        // The index-table test changes the locale, so SetUp and TearDown both return it to the
        // invariant one.
        UserNumberLocale() = NumberLocale::Invariant();
        CatalogueState& state = TheCatalogueState();
        state.referenceGlasses[0] = Reference("K7", kK7);
        state.referenceGlasses[1] = Reference("F2", kF2);
        state.currentGlass.GlassName = "N-BK7";
        // Warnings go to messages instead of a box, so tests can count them.
        state.messageSink = [this](const std::string& text) { messages.push_back(text); };
    }
    void TearDown() override {
        UserNumberLocale() = NumberLocale::Invariant();
        ResetSheetSections();
        ResetCatalogue();
    }

    // Joins all runs of a cell into one text, for example "l80/l5" for the colour-code label.
    static QString Text(const SheetCell& cell) {
        QString all;
        for (const QString& run : cell.Text) all += run;
        return all;
    }

    std::vector<std::string> messages;
};

TEST_F(SheetSectionsTest, PartialDispersionsMatchTheHandWorkedValues) {
    // BeginSheetPage must come before the computation, which fills SheetIndexDiffs and
    // SheetPartialRatios at indices 1 to 12.
    BeginSheetPage(Row("Sel", kNBK7));
    ComputeSheetPartialDispersions();
    const auto& k = kNBK7;
    // The twelve index differences are listed in the order of the results' indices 1 to 12.
    const double diffs[12] = {N(k, "C") - N(k, "t"),  N(k, "C") - N(k, "A'"), N(k, "d") - N(k, "C"),
                              N(k, "e") - N(k, "C"),  N(k, "g") - N(k, "d"),  N(k, "g") - N(k, "F"),
                              N(k, "h") - N(k, "g"),  N(k, "i") - N(k, "g"),  N(k, "C'") - N(k, "t"),
                              N(k, "e") - N(k, "C'"), N(k, "F'") - N(k, "e"), N(k, "i") - N(k, "F'")};
    const double fc = N(k, "F") - N(k, "C");
    const double fc1 = N(k, "F'") - N(k, "C'");
    for (int i = 1; i <= 12; ++i) {
        ASSERT_TRUE(SheetIndexDiffs()[i]) << i;
        EXPECT_NEAR(*SheetIndexDiffs()[i], diffs[i - 1], 1e-9) << i;
        ASSERT_TRUE(SheetPartialRatios()[i]) << i;
        // Ratios 1 to 8 divide by n_F − n_C, and ratios 9 to 12 by n_F' − n_C'.
        EXPECT_NEAR(*SheetPartialRatios()[i], diffs[i - 1] / (i <= 8 ? fc : fc1), 1e-7) << i;
    }
    // P(d,C) of N-BK7 as the catalogue states it.
    EXPECT_NEAR(*SheetPartialRatios()[3], 0.3076, 5e-4);

    // The normal line through K7 and F2, each at nu_d and its own ratio of the same pair.
    const double nuD = (N(k, "d") - 1) / fc;
    // For a reference glass this gives its nu_d and its ratio over the same line pair as the
    // deviation being checked.
    auto reference = [](const Coefficients& r, const char* first, const char* second) {
        const double d = N(r, "F") - N(r, "C");
        return std::pair{(N(r, "d") - 1) / d, (N(r, second) - N(r, first)) / d};
    };
    struct Pair {
        int ratio;
        const char* first;
        const char* second;
    };
    // Deviation j uses ratio pairs[j - 1].ratio. For example deviation 3 uses ratio 5, (n_g −
    // n_d)/(n_F − n_C).
    const Pair pairs[5] = {{1, "t", "C"}, {2, "A'", "C"}, {5, "d", "g"}, {6, "F", "g"}, {8, "g", "i"}};
    for (int j = 1; j <= 5; ++j) {
        const Pair& p = pairs[j - 1];
        const auto [v7, p7] = reference(kK7, p.first, p.second);
        const auto [v2, p2] = reference(kF2, p.first, p.second);
        const double slope = (p7 - p2) / (v7 - v2);
        // The expected deviation is the glass's ratio minus the line's value at the glass's nu_d.
        // The line passes through (v7, p7) with the slope from K7 to F2.
        const double expected = diffs[p.ratio - 1] / fc - (p7 + slope * (nuD - v7));
        ASSERT_TRUE(SheetPartialDeviations()[j]) << j;
        EXPECT_NEAR(*SheetPartialDeviations()[j], expected, 1e-7) << j;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SheetSectionsTest, IndexTableListsTheLinesAndCutsAtTheLimitAsPrinted) {
    struct Case {
        float limit;
        int rows;
        const char* locale;
        std::vector<std::string> shown, empty;
    };
    // At limit 300, 312.6 nm keeps its index while 296.7 nm and below are blank. At 280, 280.4 nm
    // still shows. The comma locale changes only the decimal sign. Twenty-four rows end the list
    // at 296.7 nm.
    const Case cases[] = {
        {300, 26, ".", {"312.6"}, {"296.7", "280.4", "248.3"}},
        {280, 26, ".", {"280.4"}, {"248.3"}},
        {280, 26, ",", {"280,4"}, {"248,3"}},
        {280, 24, ".", {"296.7"}, {}},
    };
    for (const Case& c : cases) {
        UserNumberLocale() = NumberLocale::Separator(c.locale);
        BeginSheetPage(Row("Sel", kNBK7));
        SheetCells cells(c.rows, 3);
        FillIndexTableCells(cells, c.limit);
        EXPECT_EQ(Text(cells(1, 1)) + Text(cells(2, 1)) + Text(cells(2, 3)), "");
        // "l " is a Symbol run, so it prints as λ before "[nm]".
        EXPECT_EQ(cells(2, 2).Text[0], "l ");
        EXPECT_TRUE(cells(2, 2).Symbol[0]);
        EXPECT_EQ(cells(2, 2).Text[1], "[nm]");
        EXPECT_EQ(cells(2, 2).Align, sheetalign::Centre);
        std::map<std::string, QString> indexAt;
        for (int r = 3; r <= c.rows; ++r) indexAt[cells(r, 2).Text[0].toStdString()] = cells(r, 3).Text[0];
        // rows − 2 distinct keys show that each row from 3 on lists a different wavelength.
        EXPECT_EQ(static_cast<int>(indexAt.size()), c.rows - 2);
        for (const std::string& w : c.shown) EXPECT_FALSE(indexAt[w].isEmpty()) << c.limit << " " << w;
        for (const std::string& w : c.empty) EXPECT_TRUE(indexAt[w].isEmpty()) << c.limit << " " << w;
        // The last row is the last line listed: 248.3 nm on the long table, 296.7 nm on the short.
        EXPECT_EQ(cells(c.rows, 2).Text[0].toStdString(), c.rows == 26 ? std::string("248") + c.locale + "3"
                                                                        : std::string("296") + c.locale + "7");
    }

    // Wavelengths in one decimal, indices in five, names as subscripts after "n".
    UserNumberLocale() = NumberLocale::Invariant();
    SheetCells cells(26, 3);
    FillIndexTableCells(cells, 280);
    EXPECT_EQ(cells(6, 2).Text[0], "1060.0");
    EXPECT_EQ(cells(15, 2).Text[0], "587.6");
    EXPECT_EQ(cells(15, 1).Text[0], "n");
    EXPECT_EQ(cells(15, 1).Text[1], "d");
    EXPECT_EQ(cells(15, 1).Script[1], sheetscript::Subscript);
    EXPECT_EQ(cells(15, 1).Indent, 1);
    EXPECT_EQ(cells(15, 3).Text[0], "1.51680");
    // The format "#.00000" drops the leading zero, so 0 prints as ".00000".
    EXPECT_EQ(SheetNumber(0.0, "#.00000"), ".00000");
    EXPECT_TRUE(messages.empty());
}

TEST_F(SheetSectionsTest, ColourCodeCellsCarryTheLabelAndTheCode) {
    // Runs once with a code and once without one, and the label must come out the same both times.
    for (const std::optional<std::string>& code : {std::optional<std::string>("33/29"), std::optional<std::string>()}) {
        SheetCells cells(2, 2);
        FillColourCodeCells(cells, code);
        const SheetCell& label = cells(2, 1);
        EXPECT_EQ(Text(label), "l80/l5");
        EXPECT_EQ(label.Symbol, (std::array<bool, 5>{true, false, true, false, false}));
        // Runs 1 and 3 are Symbol text (λ), runs 2 and 4 are subscripts (script 2), and the fifth
        // run is unused.
        EXPECT_EQ(label.Script, (std::array<short, 5>{0, 2, 0, 2, 0}));
        EXPECT_EQ(cells(2, 2).Indent, 2);
        EXPECT_EQ(Text(cells(2, 2)), code ? QString::fromStdString(*code) : QString());
        EXPECT_EQ(Text(cells(1, 1)) + Text(cells(1, 2)), "");
    }
}

TEST_F(SheetSectionsTest, UnusableFormulaBlanksItsValuesWithOneWarningPerPage) {
    struct Case {
        RowFormula row;
        bool indices;  // the index cells still show
        const char* warning;
    };
    // "Xyz" is an unknown formula and blanks the indices too. With all B zero, n = 1 at every
    // line, so the indices still show but n_F − n_C is zero and the ratios are blank.
    const Case cases[] = {
        {Row("Xyz", kNBK7), false, "\"Xyz\""},
        // All B zero: n = 1 at every line, so n_F = n_C.
        {Row("Sel", {0, 0, 0, 0.006, 0.02, 103.5}), true, "n(F) and n(C)"},
    };
    for (const Case& c : cases) {
        messages.clear();
        BeginSheetPage(c.row);
        ComputeSheetPartialDispersions();
        SheetCells cells(26, 3);
        FillIndexTableCells(cells, 280);
        for (int i = 1; i <= 12; ++i) {
            EXPECT_FALSE(SheetPartialRatios()[i]) << i;
            if (SheetPartialRatios()[i]) {
                EXPECT_TRUE(std::isfinite(*SheetPartialRatios()[i]));
            }
        }
        for (int j = 1; j <= 5; ++j) EXPECT_FALSE(SheetPartialDeviations()[j]) << j;
        // Row 15 is the n_d row, so the test reads its index cell.
        EXPECT_EQ(cells(15, 3).Text[0].isEmpty(), !c.indices) << c.warning;
        // The computation and the index table both run on this page, yet only one warning is
        // given.
        ASSERT_EQ(messages.size(), 1u) << c.warning;
        EXPECT_NE(messages[0].find(c.warning), std::string::npos) << messages[0];

        // The next page may warn again.
        BeginSheetPage(c.row);
        ComputeSheetPartialDispersions();
        EXPECT_EQ(messages.size(), 2u);
    }
}

}  // namespace
}  // namespace orv::test
