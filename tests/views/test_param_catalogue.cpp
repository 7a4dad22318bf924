// The plot quantities: catalogue records, names and titles, and values for glasses with and
// without the data.
#include <gtest/gtest.h>
#include <cmath>

#include "ViewsFixture.h"

namespace orv::test {
namespace {

// MoveOne, SetWaves, Line and Named come from the ViewsTest base. Moving the Mid line (index 2),
// or all five lines, makes the index and dispersion quantities read the glass's
// analysis-wavelength fields instead of its catalogue fields.
class ParamCatalogueTest : public ViewsTest {
protected:
    // A glass with distinct catalogue values and values at the analysis wavelengths.
    static GlassRecord Sample() {
        GlassRecord g;
        g.GlassID = 7;
        g.nd = 1.5f;
        g.Vd = 64.0f;
        g.nF_nC = 0.0078f;
        g.PCs = 0.51;
        g.PdC = 0.31;
        g.PFd = 0.69;
        g.PgF = 0.535;
        g.nMid = 1.52f;
        g.VAnalysis = 52.0f;
        g.P0 = 0.41;
        g.P1 = 0.21;
        g.P2 = 0.59;
        g.P3 = 0.635;
        g.dP0 = -0.011;
        g.dP1 = 0.002;
        g.dP2 = -0.003;
        g.dP3 = 0.0045;
        g.density = 2.51f;
        // Transmission columns 1 to 12 get absorption coefficients of 0.01 × column: column 6 is
        // 0.06 until a test overrides it.
        for (int i = 1; i <= 12; ++i) g.T[i] = 0.01f * i;
        g.EMod = 82.0f;
        g.Knoop = 610.0f;
        g.Tg = 557.0f;
        g.Price = 1.0f;
        g.CR = 1.0f;
        g.FR = 0.0f;
        g.SR = 1.0f;
        g.AR = 2.3f;
        g.PR = 2.3f;
        return g;
    }
    // Value puts ParamValue's arguments in a handier order and defaults to column 1 and a
    // thickness of 10.
    static float Value(int q, const GlassRecord& g, bool& defined, bool relative = false, int field = 1,
                       float thickness = 10.0f) {
        return ParamValue(q, field, thickness, relative, g, defined);
    }
};

// The quantities map as follows. 5 to 8 are the partial dispersions P(C,s), P(d,C), P(F,d) and
// P(g,F): from PCs to PgF at the standard lines, and from P0 to P3 at the analysis wavelengths.
// Relative 5 and 8 take dP0 and dP3 in both passes. Quantity 2 with Mid moved is (nMid - 1) /
// VAnalysis = 0.52 / 52 = 0.01.
TEST_F(ParamCatalogueTest, ValuesAtTheStandardLinesAndAtTheAnalysisWavelengths) {
    const GlassRecord g = Sample();
    struct Case {
        int q;
        bool relative;
        double standard;  // s, C, d, F, g
        double movedMid;  // Mid moved to e: n, V, P(d,C), P(F,d) at the analysis wavelengths
    };
    const Case cases[] = {
        {0, false, 1.5, 1.52},
        {1, false, 1 / 1.5, 1 / 1.52},
        {2, false, 0.0078, 0.52 / 52.0},
        {3, false, 64.0, 52.0},
        {4, false, 1 / 64.0, 1 / 52.0},
        {5, false, 0.51, 0.51},  // P(C,s) does not use the Mid wavelength
        {6, false, 0.31, 0.21},
        {7, false, 0.69, 0.59},
        {8, false, 0.535, 0.535},
        {5, true, -0.011, -0.011},
        {8, true, 0.0045, 0.0045},
        {9, false, 2.51, 2.51},
    };
    for (int pass = 0; pass < 2; ++pass) {
        // The move carries through the rest of the test. Pass 1 and the SetWaves call below both
        // build on it.
        if (pass == 1) MoveOne(2, Line(Named().e));
        for (const Case& c : cases) {
            bool defined = false;
            const float v = Value(c.q, g, defined, c.relative);
            EXPECT_TRUE(defined) << c.q;
            EXPECT_NEAR(v, pass == 0 ? c.standard : c.movedMid, 1e-6) << "quantity " << c.q << " pass " << pass;
        }
    }
    // Every partial dispersion at the analysis wavelengths once all five lines are moved.
    SetWaves(900, 700, 550, 450, 400);
    bool defined = false;
    // With all five lines moved, P(C,s) and P(g,F) switch to P0 and P3 as well.
    EXPECT_NEAR(Value(5, g, defined), 0.41, 1e-6);
    EXPECT_NEAR(Value(8, g, defined), 0.635, 1e-6);
}

// Internal transmittance is 100 exp(-αd), with α from the chosen column and d the thickness in the
// same units. Total transmittance uses n = nd = 1.5 here, so 2n / (n² + 1) = 3 / 3.25.
TEST_F(ParamCatalogueTest, TransmittancesFromTheAbsorptionCoefficient) {
    GlassRecord g = Sample();
    g.T[6] = 0.01f;
    bool defined = false;
    // 100 exp(-0.01 * 10) and 2n / (n^2 + 1) of it for n = 1.5.
    EXPECT_NEAR(Value(10, g, defined, false, 6, 10.0f), 90.483742, 1e-4);
    EXPECT_TRUE(defined);
    EXPECT_NEAR(Value(11, g, defined, false, 6, 10.0f), 83.523454, 1e-4);
    EXPECT_TRUE(defined);
    // At zero thickness nothing is absorbed, giving 100.
    EXPECT_NEAR(Value(10, g, defined, false, 6, 0.0f), 100.0, 1e-5);
    // A column outside 1..12 is an error.
    EXPECT_THROW(Value(10, g, defined, false, 0), RuntimeError);
    EXPECT_THROW(Value(11, g, defined, false, 13), RuntimeError);
}

// Each property has its own missing marker: -1 for transmission, Knoop, Tg and Price; 0 for EMod;
// -2 for CR and SR. The marker comes back as the value, with defined false. AR and PR of 2.3 stay
// defined.
TEST_F(ParamCatalogueTest, MissingDataIsUndefinedForEachKindOfQuantity) {
    GlassRecord g = Sample();
    g.T[3] = -1.0f;
    g.EMod = 0.0f;
    g.Knoop = -1.0f;
    g.Tg = -1.0f;
    g.Price = -1.0f;
    g.CR = -2.0f;
    g.SR = -2.0f;
    struct Case {
        int q;
        int field;
        float value;
        bool defined;
    };
    const Case cases[] = {
        {10, 3, -1.0f, false}, {11, 3, -1.0f, false}, {12, 1, 0.0f, false}, {13, 1, -1.0f, false},
        {14, 1, -1.0f, false}, {15, 1, -1.0f, false}, {16, 1, -2.0f, false}, {18, 1, -2.0f, false},
        // Stain resistance class 0 is a class of the catalogue, not a missing value.
        {17, 1, 0.0f, true}, {19, 1, 2.3f, true}, {20, 1, 2.3f, true},
    };
    for (const Case& c : cases) {
        // The flag starts opposite to the expected result, which proves the call writes it.
        bool defined = !c.defined;
        EXPECT_EQ(Value(c.q, g, defined, false, c.field), c.value) << c.q;
        EXPECT_EQ(defined, c.defined) << c.q;
    }
    // Zero indices and Abbe numbers give 0 reciprocals and stay defined.
    GlassRecord empty;
    bool defined = false;
    EXPECT_EQ(Value(1, empty, defined), 0.0f);
    EXPECT_TRUE(defined);
    EXPECT_EQ(Value(4, empty, defined), 0.0f);
    EXPECT_TRUE(defined);
    MoveOne(1, 700.0f);
    EXPECT_EQ(Value(2, empty, defined), 0.0f);
    EXPECT_TRUE(defined);
    // A quantity outside the catalogue has no value.
    EXPECT_EQ(Value(21, g, defined), 0.0f);
    EXPECT_FALSE(defined);
}

// Catalogue fields set to missing::Value are undefined only while a quantity reads them, at the
// standard lines. Once all five lines are moved, most quantities read the analysis fields and
// become defined. Density has no analysis field and stays undefined.
TEST_F(ParamCatalogueTest, CatalogueValuesTheGlassLacksAreUndefinedWhereTheyAreTaken) {
    GlassRecord g = Sample();
    g.density = missing::Value;
    g.nF_nC = missing::Value;
    g.PCs = g.PdC = g.PgF = missing::Value;
    struct Case {
        int q;
        bool relative;
        bool definedAtStandardLines;
        bool definedAtOtherLines;  // all five analysis wavelengths moved
    };
    const Case cases[] = {
        {9, false, false, false},  // density: only the catalogue has it
        {2, false, false, true},   // nF - nC, else (n - 1) / V at the analysis wavelengths
        {5, false, false, true}, {6, false, false, true}, {8, false, false, true},
        {7, false, true, true},    // P(F,d) comes from the glass's own formula
        {5, true, true, true}, {8, true, true, true},  // the deviations are the formula's
        {0, false, true, true}, {3, false, true, true},
    };
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) SetWaves(900, 700, 550, 450, 400);
        for (const Case& c : cases) {
            // The flag starts true, so every false result is one the call wrote.
            bool defined = true;
            const float v = Value(c.q, g, defined, c.relative);
            const bool expected = pass == 0 ? c.definedAtStandardLines : c.definedAtOtherLines;
            EXPECT_EQ(defined, expected) << "quantity " << c.q << (c.relative ? " relative" : "") << " pass " << pass;
            if (!expected) {
                // An undefined quantity returns missing::Value itself, never a number that would
                // plot.
                EXPECT_EQ(v, missing::Value) << c.q;
            }
        }
    }
}

// A local struct carrying Quantity, TransField, Thickness and Relative is accepted by ParamValue,
// which reports defined as a short: -1 for true, 0 for false. A plot axis spec gives its thickness
// as sTransWidth and reports a bool.
TEST_F(ParamCatalogueTest, ColouringAndAxisRecordsCallTheSameEvaluator) {
    struct Colouring {
        short Quantity = 17;
        short TransField = 1;
        float Thickness = 10.0f;
        short Relative = 0;
    } colouring;
    GlassRecord g = Sample();
    short defined = 0;
    // Quantity 17 reads FR = 0, a real class, so the result is 0 with defined -1.
    EXPECT_EQ(ParamValue(colouring, g, defined), 0.0f);
    EXPECT_EQ(defined, -1);
    colouring.Quantity = 16;
    g.CR = -2.0f;
    ParamValue(colouring, g, defined);
    EXPECT_EQ(defined, 0);
    colouring.Quantity = 6;
    colouring.Relative = -1;
    // Relative -1 with quantity 6 gives dP1 = 0.002.
    EXPECT_NEAR(ParamValue(colouring, g, defined), 0.002, 1e-7);

    PlotAxisSpec axis;
    axis.nAxisType = param::TotTrans;
    axis.nTransField = 2;
    axis.sTransWidth = 5.0f;
    bool isDefined = false;
    // Column 2 holds 0.02, so the result is 100 × (3 / 3.25) × exp(-0.02 × 5).
    EXPECT_NEAR(ParamValue(axis, g, isDefined), 100.0 * 2 * 1.5 / 3.25 * std::exp(-0.02 * 5), 1e-4);
}

TEST_F(ParamCatalogueTest, SecondGlassMixesItsRecordWithItsCacheElement) {
    CatalogueState& c = TheCatalogueState();
    c.otherGlass = Sample();
    c.otherGlass.nMid = 9.0f;  // stale: never read
    c.otherGlass.T[4] = -1.0f;
    c.otherGlass.Knoop = -1.0f;
    c.glassCache.Reset(2);
    c.glassCache[2] = Sample();
    c.glassCache[2].nMid = 1.53f;
    c.glassCache[2].nd = 7.0f;  // the cache's catalogue values are not read either
    bool defined = false;
    EXPECT_EQ(OtherGlassParamValue(0, 1, 10, false, 2, defined), 1.5f);
    MoveOne(2, Line(Named().e));
    EXPECT_EQ(OtherGlassParamValue(0, 1, 10, false, 2, defined), 1.53f);
    EXPECT_TRUE(defined);
    // Missing data is reported as such, never as a drawable 0, -1 or -2.
    EXPECT_EQ(OtherGlassParamValue(10, 4, 10, false, 2, defined), -1.0f);
    EXPECT_FALSE(defined);
    OtherGlassParamValue(11, 4, 10, false, 2, defined);
    EXPECT_FALSE(defined);
    OtherGlassParamValue(13, 1, 10, false, 2, defined);
    EXPECT_FALSE(defined);
    // Index 3 lies past a cache reset to 2 elements, so the call throws.
    EXPECT_THROW(OtherGlassParamValue(0, 1, 10, false, 3, defined), RuntimeError);
}

// At the standard lines names use the line letters, and "Rel " is added only to the partial
// dispersions: relative 3 is still "Vd". An axis title is the name, the column's wavelength, two
// spaces, then the thickness in mm. Column 5 is 400nm, 11 is 1060nm and 12 is 1530nm. Column 0 or
// 13 gives an empty label or name.
TEST_F(ParamCatalogueTest, ShortNamesAndTitles) {
    EXPECT_EQ(ParamShortName(0, false), "nd");
    EXPECT_EQ(ParamShortName(7, true), "Rel PFd");
    EXPECT_EQ(ParamShortName(3, true), "Vd");
    EXPECT_EQ(ParamShortName(2, false), "dn");
    EXPECT_EQ(ParamShortName(15, false), "Price");
    EXPECT_EQ(ParamShortName(18, false), "SR");
    EXPECT_EQ(ParamShortName(21, false), "");
    EXPECT_EQ(ParamShortName(-1, false), "");
    EXPECT_EQ(ParamAxisTitle(10, 5, 10, false), "Int. Trans 400nm  10mm");
    EXPECT_EQ(ParamAxisTitle(11, 11, 25, false), "Tot. Trans 1060nm  25mm");
    EXPECT_EQ(ParamAxisTitle(7, 0, 0, true), "Relative PFd");
    EXPECT_EQ(ParamAxisTitle(4, 0, 0, false), "1/Vd");
    EXPECT_EQ(ParamAxisTitle(2, 0, 0, false), "nF-nC");
    EXPECT_EQ(ParamAxisTitle(15, 0, 0, false), "Price");
    EXPECT_EQ(TransWavelengthLabel(12), "1530nm");
    EXPECT_EQ(TransWavelengthLabel(0), "");
    EXPECT_EQ(TransFieldName(1), "T250");
    EXPECT_EQ(TransFieldName(13), "");

    MoveOne(2, Line(Named().e));
    EXPECT_EQ(ParamShortName(0, false), "n");
    EXPECT_EQ(ParamShortName(1, false), "1/n");
    EXPECT_EQ(ParamShortName(4, false), "1/V");
    EXPECT_EQ(ParamShortName(5, false), "PCs");
    EXPECT_EQ(ParamShortName(7, true), "Rel P[Short]");
    EXPECT_EQ(ParamShortName(8, false), "PgF");
    MoveOne(4, 400.0f);
    EXPECT_EQ(ParamShortName(8, false), "P[V.Short]");
    MoveOne(0, 1000.0f);
    EXPECT_EQ(ParamShortName(5, false), "P[V.Long]");
}

// Plot-type axis names follow the whole waveband. Moving only the long line to 1000 turns both the
// Vd and PCs axes of plot type 6 into formula names. ParamShortName(3) still gives "Vd" because
// quantity 3 uses only d, F and C.
TEST_F(ParamCatalogueTest, PlotTypeAxisNamesFollowTheWholeWaveband) {
    EXPECT_EQ(PlotTypeAxisNames(6).X, "Vd");
    EXPECT_EQ(PlotTypeAxisNames(6).Y, "PCs");
    EXPECT_EQ(PlotTypeAxisNames(4).X, "1/Vd");
    EXPECT_EQ(PlotTypeAxisNames(4).Y, "1/nd");
    EXPECT_EQ(PlotTypeAxisNames(5).X, "nF-nC");
    EXPECT_EQ(PlotTypeAxisNames(10).X, "Density");
    EXPECT_EQ(PlotTypeAxisNames(10).Y, "nd");
    EXPECT_EQ(PlotTypeAxisNames(0).X, "Focal Length");
    EXPECT_EQ(PlotTypeAxisNames(0).Y, "WaveLength");
    EXPECT_EQ(PlotTypeAxisNames(13).X, "");

    MoveOne(0, 1000.0f);  // V Long alone, at no named line
    const AxisNames names = PlotTypeAxisNames(6);
    EXPECT_EQ(names.X, "V[(d-1)/(F-C)]");
    EXPECT_EQ(names.Y, "P[(C-1000)/(F-C)]");
    EXPECT_EQ(ParamShortName(3, false), "Vd");
}

TEST_F(ParamCatalogueTest, CatalogueRecordsAndTheirVerticalHalf) {
    // Scale sets are numbered from 1. Relative plots keep their own limits (RelTop, RelBottom,
    // RelGridY, RelRight) beside the absolute ones.
    const PlotScaleRec& abbe = ParamCatalogueOf(param::Abbe);
    EXPECT_EQ(abbe.Sets[1].Left, 95.0f);
    EXPECT_EQ(abbe.Sets[1].Top, 95.0f);
    EXPECT_EQ(abbe.Sets[1].Bottom, 20.0f);
    EXPECT_EQ(abbe.Sets[3].Top, 100.0f);
    EXPECT_EQ(abbe.Sets[3].Bottom, 0.0f);
    const PlotScaleRec& index = ParamCatalogueOf(param::Index);
    EXPECT_EQ(index.Sets[1].Top, 2.1f);
    EXPECT_EQ(index.Sets[1].Bottom, 1.4f);
    EXPECT_EQ(index.Sets[1].GridY, 0.05f);
    EXPECT_EQ(index.YName, "nd");
    const PlotScaleRec& pcs = ParamCatalogueOf(param::PLongVLong);
    EXPECT_EQ(pcs.Sets[1].RelTop, 0.028f);
    EXPECT_EQ(pcs.Sets[1].RelBottom, -0.071f);
    EXPECT_EQ(pcs.Sets[1].RelGridY, 0.01f);
    EXPECT_EQ(pcs.Sets[3].RelTop, 0.1f);
    EXPECT_EQ(pcs.RelYMin, -100.0f);
    EXPECT_EQ(ParamCatalogueOf(param::PVShortShort).Sets[1].RelRight, 0.049f);
    const PlotScaleRec& ar = ParamCatalogueOf(param::AR);
    EXPECT_EQ(ar.XName, "AR");
    EXPECT_EQ(ar.YName, "AR");
    EXPECT_EQ(ar.Sets[1].Left, -1.0f);
    EXPECT_EQ(ar.Sets[1].Top, 6.0f);
    EXPECT_EQ(ar.YMin, -1.0f);
    EXPECT_EQ(ParamCatalogueOf(param::Price).XName, "RelPrice");
    EXPECT_EQ(ParamCatalogueOf(param::IntTrans).XName, "TransInt");
    // For every quantity, set 2 repeats set 1 and set 4 repeats set 3, UserDefault is off, and
    // ELine is an empty ScaleSet.
    for (int q = 0; q < param::Count; ++q) {
        const PlotScaleRec& rec = ParamCatalogueOf(q);
        EXPECT_EQ(rec.Sets[2], rec.Sets[1]) << q;
        EXPECT_EQ(rec.Sets[4], rec.Sets[3]) << q;
        EXPECT_FALSE(rec.UserDefault);
        EXPECT_EQ(rec.ELine, ScaleSet{});
    }
    EXPECT_THROW(ParamCatalogueOf(21), RuntimeError);
}

TEST_F(ParamCatalogueTest, WavelengthKindAndZoomLimits) {
    // At the standard lines no quantity depends on a user wavelength.
    for (int q = 0; q < param::Count; ++q) EXPECT_FALSE(IsUserWavelengthParam(q)) << q;
    MoveOne(0, 1000.0f);
    EXPECT_TRUE(IsUserWavelengthParam(5));
    EXPECT_FALSE(IsUserWavelengthParam(6));
    EXPECT_FALSE(IsUserWavelengthParam(3));
    MoveOne(2, 550.0f);
    for (int q : {0, 1, 3, 4, 5, 6, 7, 8}) EXPECT_TRUE(IsUserWavelengthParam(q)) << q;
    for (int q : {2, 9, 10, 16, 20}) EXPECT_FALSE(IsUserWavelengthParam(q)) << q;
    EXPECT_TRUE(IsPartialDispersionParam(5));
    EXPECT_FALSE(IsPartialDispersionParam(9));

    // Each quantity has its own smallest zoom span. Quantity 21, outside the catalogue, gives 0.
    const std::pair<int, float> limits[] = {{0, 0.001f},  {1, 0.0005f}, {2, 0.0001f}, {3, 0.1f}, {4, 0.001f},
                                            {6, 0.0001f}, {9, 0.01f},   {12, 1.0f},   {20, 0.1f}, {21, 0.0f}};
    for (auto [q, limit] : limits) EXPECT_EQ(ParamZoomLimit(q), limit) << q;
}

}  // namespace
}  // namespace orv::test
