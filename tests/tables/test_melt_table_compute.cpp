// The melt predictor window's rules without a window: the start from the catalogue glass, the
// table text, the input limits and the commits, the "n, V" mode and the failing melt line.
#include <cmath>
#include <sstream>
#include <vector>

#include "tables/MeltTableCompute.h"
#include "tests/tables/MeltFixture.h"

namespace orv::test {
namespace {

// N-BK7 at F, d and C from the maker's data sheet.
constexpr double kNF = 1.52238;
constexpr double kNd = 1.51680;
constexpr double kNC = 1.51432;

// The cells of the grid text: lines of TAB-separated cells.
std::vector<std::vector<std::string>> Cells(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end - start);
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', from);
            cells.push_back(line.substr(from, tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        rows.push_back(cells);
        start = end + 2;
    }
    return rows;
}

class MeltTableTest : public MeltTest {
protected:
    void Open(const GlassRecord& g) {
        glass = g;
        s.changesMade = false;  // as the window's load sets it
        InitMeltFromGlass(s, glass);
        InitMeltWavelengths(s);
        ComputeMeltResults(s, glass);
    }
    // Grid cell (column 1-9, row 1-20).
    std::string Cell(int col, int row) { return Cells(MeltGridText(s, glass.IndexWvMin)).at(row - 1).at(col - 1); }
    double Num(int col, int row) { return std::stod(Cell(col, row)); }

    MeltWindowState s;
    GlassRecord glass;
};

TEST_F(MeltTableTest, FirstOpeningStartsAtTheCatalogueGlassOnFAndC) {
    Open(NBK7());
    const auto texts = MeltInputTexts(s.melt);
    EXPECT_EQ(texts[0], "486.1327nm");
    EXPECT_EQ(texts[1], "656.2725nm");
    EXPECT_NEAR(s.melt.Index[1], kNF, 2e-5);
    EXPECT_NEAR(s.melt.Index[2], kNC, 2e-5);
    EXPECT_NEAR(s.melt.MeltN, kNd, 2e-5);
    EXPECT_NEAR(s.melt.MeltV, (kNd - 1) / (kNF - kNC), 0.2);
    EXPECT_FALSE(s.changesMade);
    // The 40 wavelengths: F, d and C from the line table, 1014 nm exact.
    EXPECT_FLOAT_EQ(s.waves[1], 320.0f);
    EXPECT_FLOAT_EQ(s.waves[17], 486.1327f);
    EXPECT_FLOAT_EQ(s.waves[22], 587.5618f);
    EXPECT_FLOAT_EQ(s.waves[26], 656.2725f);
    EXPECT_FLOAT_EQ(s.waves[39], 1014.0f);
    EXPECT_FLOAT_EQ(s.waves[40], 1060.0f);
    const auto rows = Cells(MeltGridText(s, glass.IndexWvMin));
    ASSERT_EQ(rows.size(), 20u);
    for (int r = 1; r <= 20; ++r) {
        ASSERT_EQ(rows[r - 1].size(), 9u);
        EXPECT_EQ(rows[r - 1][4], "");  // the spacer
        for (int col : {4, 9}) EXPECT_NEAR(Num(col, r), 0.0, 2e-6) << "row " << r << " col " << col;
    }
    EXPECT_EQ(Cell(1, 17), " 486.1327");
    EXPECT_EQ(Cell(6, 20), " 1060.0");
    EXPECT_NEAR(Num(2, 17), kNF, 2e-5);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(pendingText.empty());
}

TEST_F(MeltTableTest, PredictionsAtTheMeltWavelengthsAreTheMeltIndices) {
    Open(NBK7());
    ASSERT_EQ(CommitMeltIndex(s, 1, "1.5230000"), MeltCommit::Refresh);
    ASSERT_EQ(CommitMeltIndex(s, 2, "1.5150000"), MeltCommit::Refresh);
    ComputeMeltResults(s, glass);
    EXPECT_EQ(Cell(3, 17), "1.523000");  // F, left block
    EXPECT_EQ(Cell(8, 6), "1.515000");   // C, right block
    EXPECT_NEAR(Num(4, 17), 1.523 - Num(2, 17), 2e-6);
    // A new second index leaves the prediction at the first wavelength alone.
    const float atF = s.results[17].MeltIndex;
    const float atD = s.results[22].MeltIndex;
    CommitMeltIndex(s, 2, "1.5170000");
    ComputeMeltResults(s, glass);
    EXPECT_FLOAT_EQ(s.results[17].MeltIndex, atF);
    EXPECT_NE(s.results[22].MeltIndex, atD);
    EXPECT_EQ(Cell(8, 6), "1.517000");
    EXPECT_TRUE(s.changesMade);
}

TEST_F(MeltTableTest, InputLimitsStoreOnlyInsideAndATypedEqualValueDoesNothing) {
    struct Case {
        int kind;  // 0 wave 1, 1 wave 2, 2 index 1, 3 MeltV
        std::string text;
        bool stored;
    };
    const Case cases[] = {
        {0, "319.9", false}, {0, "320", true},    {0, "656.2725", false}, {1, "486.1327", false},
        {1, "2500", true},   {1, "2500.1", false}, {0, "500", true},     {0, "abc", false},
        {2, "1", false},     {2, "10", false},    {2, "1.0000001", true}, {2, "9.99", true},
        {3, "0", false},     {3, "5000", false},  {3, "4999.5", true},    {3, "0.01", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Open(NBK7());
        s.changesMade = false;
        const MeltData before = s.melt;
        const auto texts = MeltInputTexts(s.melt);
        MeltCommit r = MeltCommit::Unchanged;
        switch (c.kind) {
            case 0: r = CommitMeltWavelength(s, 1, c.text, "656.2725"); break;
            case 1: r = CommitMeltWavelength(s, 2, "486.1327", c.text); break;
            case 2: r = CommitMeltIndex(s, 1, c.text); break;
            default: r = CommitMeltV(s, glass, c.text); break;
        }
        EXPECT_EQ(s.changesMade, c.stored);
        const float value = c.kind == 0 ? s.melt.Wave[1] : c.kind == 1 ? s.melt.Wave[2] : c.kind == 2 ? s.melt.Index[1] : s.melt.MeltV;
        const float old = c.kind == 0 ? before.Wave[1] : c.kind == 1 ? before.Wave[2] : c.kind == 2 ? before.Index[1] : before.MeltV;
        if (c.stored)
            EXPECT_FLOAT_EQ(value, std::stof(c.text));
        else
            EXPECT_EQ(value, old);
        if (c.text != "abc") {
            EXPECT_EQ(r, MeltCommit::Refresh);
        }
        (void)texts;
    }
    // A wavelength keeps the melt indices.
    Open(NBK7());
    const MeltData before = s.melt;
    CommitMeltWavelength(s, 1, "500", "656.2725nm");  // the other box holding no number
    EXPECT_EQ(s.melt.Wave[1], before.Wave[1]);
    CommitMeltWavelength(s, 1, "500", "656.2725");
    EXPECT_EQ(s.melt.Wave[1], 500.0f);
    EXPECT_EQ(s.melt.Index[1], before.Index[1]);
    EXPECT_EQ(s.melt.Index[2], before.Index[2]);
    EXPECT_EQ(s.melt.MeltV, before.MeltV);
    EXPECT_EQ(MeltInputTexts(s.melt)[0], "500.0nm");
    // The stored value typed again: nothing to do, so Enter and then leaving commit once.
    EXPECT_TRUE(MeltWavelengthUnchanged(s, 1, "500"));
    EXPECT_EQ(CommitMeltWavelength(s, 1, "500", "656.2725"), MeltCommit::Unchanged);
    EXPECT_EQ(CommitMeltIndex(s, 2, "1.517"), MeltCommit::Refresh);
    EXPECT_EQ(CommitMeltIndex(s, 2, "1.5170000"), MeltCommit::Unchanged);
    // Leaving an untouched box: its rounded text is the stored value.
    Open(NBK7());
    const auto shownTexts = MeltInputTexts(s.melt);
    EXPECT_EQ(CommitMeltIndex(s, 1, shownTexts[2]), MeltCommit::Unchanged);
    EXPECT_EQ(CommitMeltN(s, glass, shownTexts[4]), MeltCommit::Unchanged);
    EXPECT_EQ(CommitMeltV(s, glass, shownTexts[5]), MeltCommit::Unchanged);
    EXPECT_FALSE(s.changesMade);
}

TEST_F(MeltTableTest, NAndVModePredictsMeltNAtTheMidWavelength) {
    Open(NBK7());
    CommitMeltWavelength(s, 1, "500", "656.2725");
    SelectNVDefinition(s, glass);
    EXPECT_EQ(s.melt.Mode, 1);
    EXPECT_FLOAT_EQ(s.melt.Wave[1], 486.1327f);
    ASSERT_EQ(CommitMeltN(s, glass, "1.5200000"), MeltCommit::Refresh);
    ASSERT_EQ(CommitMeltV(s, glass, "60.000000"), MeltCommit::Refresh);
    EXPECT_NEAR(s.melt.Index[1] - s.melt.Index[2], 0.52 / 60.0, 1e-6);
    ComputeMeltResults(s, glass);
    EXPECT_EQ(Cell(8, 2), "1.520000");  // d, right block
}

TEST_F(MeltTableTest, NAndVDerivesAtTheAnalysisWavelengthsOfTheMoment) {
    Open(NBK7());
    SelectNVDefinition(s, glass);
    CatalogueState& cat = TheCatalogueState();
    cat.analysis.Short = cat.lineTable[cat.namedLines.g];
    cat.analysis.Long = cat.lineTable[cat.namedLines.APrime];
    ASSERT_EQ(CommitMeltV(s, glass, "62"), MeltCommit::Refresh);
    // The melt wavelengths follow, so the indices belong to the wavelengths the model uses.
    EXPECT_FLOAT_EQ(s.melt.Wave[1], static_cast<float>(cat.analysis.Short.Wave));
    EXPECT_FLOAT_EQ(s.melt.Wave[2], static_cast<float>(cat.analysis.Long.Wave));
    EXPECT_EQ(MeltInputTexts(s.melt)[0], "435.8343nm");
    ComputeMeltResults(s, glass);
    EXPECT_NEAR(s.results[22].MeltIndex, s.melt.MeltN, 2e-6);
}

TEST_F(MeltTableTest, LowerFormulaLimitBracketsLeftAndBlanksRight) {
    GlassRecord g = NBK7();
    g.IndexWvMin = 400.0f;
    Open(g);
    for (int r = 1; r <= 20; ++r) {
        const bool below = r <= 8;
        for (int col = 2; col <= 4; ++col)
            EXPECT_EQ(Cell(col, r).front() == '[' && Cell(col, r).back() == ']', below) << r;
        EXPECT_NE(Cell(7, r), " ");
    }
    EXPECT_EQ(Cell(1, 8), " 390.0");  // the wavelength itself is never bracketed
    EXPECT_EQ(Cell(6, 1), " 560.0");
    glass.IndexWvMin = 600.0f;
    for (int col = 7; col <= 9; ++col) {
        EXPECT_EQ(Cell(col, 1), " ");
        EXPECT_EQ(Cell(col, 2), " ");   // 587.5618
        EXPECT_NE(Cell(col, 3), " ");   // 600
    }
}

// A glass with equal indices at the two melt wavelengths has no melt: every step that would divide
// by their difference shows one message naming it instead of a fault, and keeps the melt.
TEST_F(MeltTableTest, AGlassWithEqualIndicesHasNoMeltAndOneMessageNamesIt) {
    Open(NBK7());
    const MeltData before = s.melt;
    // n = 1.5 at every wavelength.
    glass = MakeGlass("FLAT", "QUILLMARSH", "Cau", {2.25, 0.0, 0.0});
    const std::string named = "FLAT (QUILLMARSH): its indices at 486.1327nm and 656.2725nm are equal (1.5000000), so "
                              "no melt can be derived for it.";
    const auto expectOneMessage = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, named);
        EXPECT_TRUE(shown[0].warning);
        EXPECT_TRUE(pendingText.empty()) << pendingText;
        shown.clear();
    };
    InitMeltFromGlass(s, glass);
    EXPECT_EQ(s.melt.MeltV, before.MeltV);
    expectOneMessage("catalogue melt");
    ComputeMeltResults(s, glass);
    expectOneMessage("table");
    for (int r = 1; r <= 20; ++r) {
        EXPECT_EQ(Cell(2, r), "1.500000");
        for (int col : {3, 4, 8, 9}) EXPECT_EQ(Cell(col, r), "---");
    }
    SelectNVDefinition(s, glass);
    shown.clear();
    const MeltData catalogueMelt = s.melt;
    ASSERT_EQ(CommitMeltV(s, glass, "60"), MeltCommit::Refresh);
    expectOneMessage("n, V");
    EXPECT_EQ(s.melt.Index, catalogueMelt.Index);
}

// Other zero divisors of the melt line (here equal V of the reference glasses) show dashes and
// report one fault for the whole table; nothing infinite is written.
TEST_F(MeltTableTest, AFailingMeltLineShowsDashesAndReportsOnce) {
    Open(NBK7());
    TheCatalogueState().referenceGlasses[1] = K7();
    ComputeMeltResults(s, glass);
    EXPECT_EQ(pendingNumber, 11);
    EXPECT_EQ(pendingProcedure, "MeltIndexAtWavelength");
    for (int r = 1; r <= 20; ++r)
        for (int col : {3, 4, 8, 9}) EXPECT_EQ(Cell(col, r), "---");
    const std::string text = MeltGridText(s, glass.IndexWvMin);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_TRUE(shown.empty());
}

TEST_F(MeltTableTest, ExtrapolationAndUnknownFormulaWarnOncePerRecompute) {
    Open(NBK7());
    // n² below 1 at every wavelength: the warning once, and with the index 1 everywhere no melt.
    glass = MakeGlass("LOW", "QUILLMARSH", "Sel", {-0.9, 0.0, 0.0, 0.0, 0.0, 0.0});
    ComputeMeltResults(s, glass);
    ASSERT_EQ(shown.size(), 2u) << shown.back().text;
    EXPECT_EQ(shown[0].text.rfind("Refractive index < 1", 0), 0u);
    EXPECT_EQ(shown[1].text.rfind("LOW (QUILLMARSH): its indices at", 0), 0u) << shown[1].text;
    shown.clear();
    ClearPending();
    glass = MakeGlass("ODD", "QUILLMARSH", "Xyz", {});
    ComputeMeltResults(s, glass);
    // Every index 0: no melt can be derived either, which the second message says.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "not yet implementedXyz");
    EXPECT_EQ(shown[1].text.rfind("ODD (QUILLMARSH): its indices at", 0), 0u) << shown[1].text;
    EXPECT_TRUE(pendingText.empty()) << pendingText;
    ComputeMeltResults(s, glass);
    EXPECT_EQ(shown.size(), 4u);  // again at the next recompute
}

}  // namespace
}  // namespace orv::test
