// The selection waveband table's rows without a window: the UV limit, the within flags and their
// brackets, the missing marks, the normal line, the headings and the sort.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "platform/runtime/NumberLocale.h"
#include "tables/WaveDataSel.h"

namespace orv::test {
namespace {

// n² = a + b / λ² (λ in µm), computed here.
double Cauchy(double a, double b, double nm) { return std::sqrt(a + b / (nm * nm * 1e-6)); }

GlassRecord CauchyGlass(const std::string& name, double a, double b) {
    GlassRecord g;
    g.GlassName = name;
    g.Source = "CHENGDU";
    g.Status = "R";
    g.PolyType = "Cau";
    g.C[0] = a;
    g.C[1] = b;
    g.IndexWvMin = 365.0f;
    g.IndexWvMax = 1014.0f;
    return g;
}

AnalysisWavelengths Lines(float vLong, float lng, float mid, float shrt, float vShort) {
    AnalysisWavelengths a;
    MakeSpectralLine(vLong, a.VLong);
    MakeSpectralLine(lng, a.Long);
    MakeSpectralLine(mid, a.Mid);
    MakeSpectralLine(shrt, a.Short);
    MakeSpectralLine(vShort, a.VShort);
    return a;
}

class WaveDataSelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        BuildLineTables();
        UserNumberLocale() = NumberLocale::Invariant();
        lines = Lines(852.11f, 656.27f, 587.56f, 486.13f, 435.83f);
        // Reference glasses with different Abbe numbers: a normal line exists.
        reference.k7.VAnalysis = 60.0f;
        reference.k7.P0 = 0.30;
        reference.k7.P1 = 0.30;
        reference.k7.P2 = 0.70;
        reference.k7.P3 = 0.55;
        reference.f2.VAnalysis = 36.0f;
        reference.f2.P0 = 0.26;
        reference.f2.P1 = 0.29;
        reference.f2.P2 = 0.71;
        reference.f2.P3 = 0.60;
    }
    QStringList Row(const GlassRecord& g, int position = 1) const {
        WaveDataRow row;
        EXPECT_TRUE(MakeWaveDataRow(position, g, lines, reference, row));
        QStringList cells;
        for (int c = 1; c <= kWaveDataCols; ++c) cells << WaveDataCellText(row, c);
        return cells;
    }
    AnalysisWavelengths lines;
    NormalLineGlasses reference;
};

TEST(WaveDataUvLimit, ColourCodesGiveTheirLimit) {
    const std::pair<const char*, float> cases[] = {
        {"33/29", 290.0f}, {"43/37", 370.0f}, {"", 280.0f}, {"3329", 280.0f}, {"35/3", 0.0f},
        {"33/2x", 20.0f},  {"x/", 0.0f},      {"33/29 ", 90.0f},
    };
    for (const auto& [code, nm] : cases) EXPECT_EQ(WaveDataUvLimit(code), nm) << '"' << code << '"';
}

TEST_F(WaveDataSelTest, ValuesAgainstAnIndependentCalculation) {
    const double a = 2.25, b = 0.012;
    GlassRecord g = CauchyGlass("CAUCHY", a, b);
    g.CC = "33/29";
    const QStringList cells = Row(g, 7);
    const double nm[5] = {852.11, 656.27, 587.56, 486.13, 435.83};
    double n[5];
    for (int x = 0; x < 5; ++x) n[x] = Cauchy(a, b, static_cast<float>(nm[x]));
    EXPECT_EQ(cells[0], "7");
    EXPECT_EQ(cells[1], "CAUCHY");
    EXPECT_EQ(cells[2], "CHENGDU");  // as stored, no display name
    EXPECT_EQ(cells[3], "Recommended");
    for (int x = 0; x < 5; ++x) EXPECT_EQ(cells[4 + x], QString::number(n[x], 'f', 6)) << x;
    for (int x = 0; x < 4; ++x) EXPECT_EQ(cells[9 + x], QString::number(n[x + 1] - n[x], 'f', 6)) << x;
    const double d = n[3] - n[1];
    EXPECT_EQ(cells[13], QString::number(d, 'f', 6));
    const double v = (n[2] - 1) / d;
    EXPECT_EQ(cells[14], QString::number(v, 'f', 4));
    const double pK7[4] = {0.30, 0.30, 0.70, 0.55}, pF2[4] = {0.26, 0.29, 0.71, 0.60};
    for (int j = 0; j < 4; ++j) {
        const double p = (n[j + 1] - n[j]) / d;
        EXPECT_EQ(cells[15 + j], QString::number(p, 'f', 5)) << j;
        const double slope = (pK7[j] - pF2[j]) / 24.0;
        EXPECT_EQ(cells[19 + j], QString::number(p - (slope * v + pK7[j] - 60.0 * slope), 'f', 5)) << j;
    }
}

TEST_F(WaveDataSelTest, BracketsBlanksAndMissingMarks) {
    // The UV limit at or above the VShort line: column 9 blank; 13, 19 and 23 bracketed.
    GlassRecord uv = CauchyGlass("UV", 2.25, 0.012);
    uv.CC = "45/44";  // 440 nm
    QStringList c = Row(uv);
    EXPECT_EQ(c[8], " ");
    for (int col : {13, 19, 23}) EXPECT_TRUE(c[col - 1].startsWith('[') && c[col - 1].endsWith(']')) << col;
    for (int col : {5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 20, 21, 22})
        EXPECT_FALSE(c[col - 1].startsWith('[')) << col;
    EXPECT_EQ(c[12].count('.'), 1);
    EXPECT_EQ(c[12].section('.', 1).chopped(1).size(), 4);  // "[0.0041]": four decimals

    // A data range that ends below the C line: the s and C indices and every value they enter.
    GlassRecord range = CauchyGlass("RANGE", 2.25, 0.012);
    range.IndexWvMax = 600.0f;
    c = Row(range);
    for (int col : {5, 6, 10, 11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23})
        EXPECT_TRUE(c[col - 1].startsWith('[')) << col;
    for (int col : {7, 8, 9, 12, 13}) EXPECT_FALSE(c[col - 1].startsWith('[')) << col;
    EXPECT_EQ(c[4], QString("[%1]").arg(Cauchy(2.25, 0.012, 852.11f), 0, 'f', 4));

    // n(Short) = n(Long): a dispersion of zero and "---" from V on.
    c = Row(CauchyGlass("FLAT", 2.25, 0.0));
    EXPECT_EQ(c[13], "0.000000");
    for (int col = 15; col <= 23; ++col) EXPECT_EQ(c[col - 1], "---") << col;

    // Equal reference Abbe numbers: no normal line, the deviations only are missing.
    reference.f2.VAnalysis = reference.k7.VAnalysis;
    c = Row(CauchyGlass("NOLINE", 2.25, 0.012));
    for (int col = 16; col <= 19; ++col) EXPECT_NE(c[col - 1], "---") << col;
    for (int col = 20; col <= 23; ++col) EXPECT_EQ(c[col - 1], "---") << col;

    // An unknown formula: its row stands with "---" in every value cell; a blank name gives no row.
    GlassRecord unknown = CauchyGlass("XYZ", 2.25, 0.012);
    unknown.PolyType = "Xyz";
    c = Row(unknown);
    for (int col = 5; col <= 23; ++col) EXPECT_EQ(c[col - 1], "---") << col;
    WaveDataRow row;
    EXPECT_FALSE(MakeWaveDataRow(1, CauchyGlass("   ", 2.25, 0.012), lines, reference, row));
}

TEST_F(WaveDataSelTest, HeadingsUnderTheDefaultAndOtherLines) {
    const QStringList h = WaveDataHeadings(TheCatalogueState().analysis);
    ASSERT_EQ(h.size(), kWaveDataCols);
    EXPECT_EQ(h.mid(0, 9), (QStringList{"#", "Glass", "Maker", "Status", " ns", " nC", " nd", " nF", " ng"}));
    EXPECT_EQ(h.mid(9, 5), (QStringList{" nC -  ns", " nd -  nC", " nF -  nd", " ng -  nF", " nF -  nC"}));
    EXPECT_EQ(h.mid(14), (QStringList{" Vd", " PCs", " PdC", " PFd", " PgF", " dPCs", " dPdC", " dPFd", " dPgF"}));
}

TEST_F(WaveDataSelTest, SortsNumbersWithoutBracketsAndMissingLast) {
    // V: 40-ish for B = 0.012, a bracketed one, and two flat glasses ("---"), named in order.
    std::vector<GlassRecord> glasses = {CauchyGlass("a", 2.25, 0.0), CauchyGlass("B", 2.25, 0.012),
                                        CauchyGlass("c", 2.25, 0.02), CauchyGlass("D", 2.25, 0.0),
                                        CauchyGlass("e", 2.25, 0.016)};
    glasses[2].IndexWvMax = 600.0f;  // bracketed
    WaveDataTable table;
    table.Fill(5, [&](int pos) { return glasses[pos - 1]; }, lines, reference);
    auto names = [&table] {
        QString s;
        for (int r = 1; r <= table.Rows(); ++r) s += table.ShownRow(r).name;
        return s;
    };
    ASSERT_EQ(names(), "aBcDe");
    table.Sort(15, false);  // V falls as the dispersion grows: B 0.012 has the largest
    EXPECT_EQ(names(), "BecaD");
    table.Sort(15, true);
    EXPECT_EQ(names(), "ceBaD");
    table.Sort(2, true);  // names without case
    EXPECT_EQ(names(), "aBcDe");
    table.Sort(1, false);
    EXPECT_EQ(names(), "eDcBa");
    EXPECT_EQ(table.RowTexts(1)[0], "5");
}

}  // namespace
}  // namespace orv::test
