/*
 * Tests reading one GlassData row of a fixture catalogue into a GlassRecord: which fields are
 * filled, which markers stand in for missing values, and which values are derived on reading. Each
 * test opens a freshly built edge-case catalogue and loads the reference glasses before any row is
 * read. Read moves the table to a GlassID and calls ReadGlassRecord, so a test can fill a record,
 * change it, and compare it again. The last tests use the data1 control instead, whose current row
 * drives the shared transmission curve, the UV limit and the spline state.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "catalogue/DerivedValues.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "tests/catalogue/CatalogueDbFixture.h"

namespace orv::test {
namespace {

namespace edge = fixtures::edge;

// Each test gets its own table recordset on the edge-case catalogue, with the reference glasses
// already in TheCatalogueState.
class GlassRowReaderTest : public CatalogueDbTest {
protected:
    void SetUp() override {
        CatalogueDbTest::SetUp();
        OpenCatalogue(fixtures::EdgeCaseContent());
        table = db.OpenRecordset("GlassData", RecordsetType::Table);
        // Loading the references here means every Read below already has the K7 and F2 records
        // that its deviations are measured against.
        LoadReferenceGlasses(table);
    }

    // Reads the row with that GlassID into the glass.
    void Read(long long id, GlassRecord& glass, bool isReference = false) {
        // ASSERT_TRUE in a void helper returns only from Read, so when the row is missing the
        // glass stays unread and the calling test goes on with a recorded failure.
        ASSERT_TRUE(table.FindFirst(find::FieldEquals("GlassID", FieldValue(id))));
        ReadGlassRecord(table, glass, isReference);
    }
};

TEST_F(GlassRowReaderTest, ACompleteRowFillsEveryField) {
    GlassRecord g;
    Read(edge::Complete, g);
    EXPECT_EQ(g.GlassID, edge::Complete);
    EXPECT_EQ(g.CachePos, 0);
    EXPECT_EQ(g.GlassName, "N-BK7");
    EXPECT_EQ(g.Source, "SCHOTT");
    EXPECT_EQ(g.SchottName, "N-BK7");
    EXPECT_EQ(g.PolyType, "Sel");
    EXPECT_FLOAT_EQ(g.nd, 1.5168f);
    EXPECT_DOUBLE_EQ(g.C[0], 1.03961212);
    EXPECT_DOUBLE_EQ(g.C[5], 103.560653);
    EXPECT_EQ(g.CC, "33/29");
    EXPECT_FLOAT_EQ(g.EMod, 82.0f);
    EXPECT_FLOAT_EQ(g.AR, 2.3f);
    EXPECT_EQ(g.TT[1], "2.4;2.9;3.3;0.3;0.8;1.2");
    EXPECT_EQ(g.TT[6], "2.8;3.4;4.0");
    EXPECT_EQ(g.StatusECO, FlagTrue);
    EXPECT_EQ(g.StatusMelt, FlagFalse);
    // T is indexed from 1 to 12; slot 0 is not checked.
    for (int i = 1; i <= 12; ++i) EXPECT_GE(g.T[i], 0.0f) << i;
    // Values at the fixed lines and at the analysis wavelengths are derived on reading.
    EXPECT_NEAR(g.VAnalysis, 64.17, 0.01);
    // The two partial dispersions are complementary, so their sum is 1 up to rounding.
    EXPECT_NEAR(g.PFd + g.P1, 1.0, 1e-6);
    EXPECT_NEAR(g.P3, 0.5349, 2e-4);
    EXPECT_FLOAT_EQ(g.nMid, 1.5168f);
    EXPECT_EQ(g.WithinData, (std::array<std::int16_t, 5>{-1, -1, -1, -1, -1}));
}

TEST_F(GlassRowReaderTest, MissingValuesBecomeTheirMarkers) {
    GlassRecord g;
    // Only C[0] to C[11] (columns C1 to C12) come from the table, so this value must survive the
    // read.
    g.C[12] = 7.0;  // never read from the table
    g.TT[0] = "kept";
    Read(edge::NullColumns, g);
    EXPECT_EQ(g.SchottName, "");
    EXPECT_EQ(g.Status, "");
    EXPECT_EQ(g.CC, "");
    // A Null coefficient from C7 to C12 is read as 0 rather than raising an error, unlike the C3
    // case below.
    for (int k = 6; k < 12; ++k) EXPECT_EQ(g.C[static_cast<std::size_t>(k)], 0.0) << "C" << k + 1;
    EXPECT_EQ(g.C[12], 7.0);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(g.T[i], missing::Absorption) << i;
    for (float v : {g.EMod, g.Knoop, g.Tg, g.Price}) EXPECT_EQ(v, missing::Mechanical);
    for (float v : {g.CR, g.FR, g.SR, g.AR, g.PR}) EXPECT_EQ(v, missing::ChemicalClass);
    EXPECT_EQ(g.S1, 0);
    EXPECT_EQ(g.TT[0], "kept");
    // Only TT[1] to TT[6] are read; TT[0] keeps whatever it held before.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(g.TT[static_cast<std::size_t>(k)], "");
    EXPECT_EQ(g.StatusECO, FlagFalse);
    EXPECT_EQ(g.StatusMold, FlagFalse);
    // No colour code: the 280 nm limit keeps every analysis wavelength inside.
    EXPECT_EQ(g.WithinData[4], FlagTrue);
}

TEST_F(GlassRowReaderTest, TextColumnsReadTheNumberTheyBeginWith) {
    GlassRecord g;
    Read(edge::OddTexts, g);
    EXPECT_FLOAT_EQ(g.CR, 3.2f);
    EXPECT_EQ(g.FR, 0.0f);  // "A1" begins with no number
    EXPECT_FLOAT_EQ(g.SR, 52.3f);
    // With half-to-even rounding 2.5 becomes 2; 3.5 would become 4.
    EXPECT_EQ(g.S1, 2);     // "2.5" rounds to the even neighbour
    EXPECT_EQ(g.CC, "33/30");
    EXPECT_EQ(g.Status, " R ");

    GlassRecord melt;
    Read(edge::UserMelt, melt);
    EXPECT_EQ(melt.S1, UserGlassKind);
    EXPECT_EQ(melt.StatusMelt, FlagTrue);
}

TEST_F(GlassRowReaderTest, ANullRequiredValueStopsTheReadAtItsColumn) {
    GlassRecord g;
    Read(edge::K7, g);
    // The K7 values stay in g, so anything the failing read leaves untouched still compares equal
    // to this copy.
    const GlassRecord before = g;
    ASSERT_TRUE(table.FindFirst(find::FieldEquals("GlassID", FieldValue(edge::NullC6))));
    table.Edit();
    // The Null is only in the pending edit, and the expected error shows that the read sees it.
    table.SetField("C3", FieldValue::Null());
    EXPECT_EQ(ErrorNumberOf([&] { ReadGlassRecord(table, g, false); }), InvalidUseOfNull);
    // Read up to C2, the rest as before.
    EXPECT_EQ(g.GlassName, "NO C6");
    EXPECT_DOUBLE_EQ(g.C[0], 1.03961212);
    EXPECT_EQ(g.C[2], before.C[2]);
    EXPECT_EQ(g.density, before.density);
    EXPECT_EQ(g.VAnalysis, before.VAnalysis);
    // Discarding the edit keeps the fixture row unchanged for the other tests.
    table.CancelUpdate();
}

// C6 is the one coefficient whose Null reads as 0, matching how the cache holds it.
TEST_F(GlassRowReaderTest, ANullC6ReadsAsZeroAsInTheCache) {
    GlassRecord g;
    Read(edge::NullC6, g);
    EXPECT_EQ(g.GlassName, "NO C6");
    EXPECT_EQ(g.C[5], 0.0);
}

TEST_F(GlassRowReaderTest, ReferenceGlassesComeFromTheCatalogue) {
    const auto& refs = TheCatalogueState().referenceGlasses;
    EXPECT_EQ(refs[0].GlassName, "K7");
    EXPECT_EQ(refs[1].GlassName, "F2");
    EXPECT_EQ(refs[0].Source, "SCHOTT");
    for (const GlassRecord& ref : refs) {
        // Exact zeros: a reference glass is its own reference, so its deviations are set rather
        // than computed.
        for (double dev : {ref.dP0, ref.dP1, ref.dP2, ref.dP3}) EXPECT_EQ(dev, 0.0);
        EXPECT_GT(ref.VAnalysis, 30.0f);
    }
    // Read as ordinary glasses they lie on their own normal line.
    GlassRecord k7;
    Read(edge::K7, k7);
    // Read as an ordinary row, K7 is measured against a line through itself, so its deviations
    // come out 0 only up to float rounding.
    for (double dev : {k7.dP0, k7.dP1, k7.dP2, k7.dP3}) EXPECT_NEAR(dev, 0.0, 1e-6);
    // Any glass read as a reference gets zero deviations.
    GlassRecord g;
    // The isReference flag alone forces zero deviations, even for a glass that is not on the line.
    Read(edge::Complete, g, true);
    for (double dev : {g.dP0, g.dP1, g.dP2, g.dP3}) EXPECT_EQ(dev, 0.0);
    Read(edge::Complete, g, false);
    EXPECT_NE(g.dP3, 0.0);
}

TEST_F(GlassRowReaderTest, ACatalogueWithoutAReferenceGlassGivesAClearError) {
    for (const char* missingName : {"K7", "F2"}) {
        SCOPED_TRACE(missingName);
        CatalogueContent content;
        // Each pass leaves out one reference glass and keeps the other, so both error paths are
        // reached.
        if (std::string(missingName) != "K7") content.glasses.push_back(fixtures::SchottK7(1));
        if (std::string(missingName) != "F2") content.glasses.push_back(fixtures::SchottF2(2));
        content.glasses.push_back(fixtures::CompleteGlass(3, "N-BK7", "SCHOTT"));
        const std::filesystem::path path =
            fixtures::BuildFixtureCatalogue(fixtures::FreshTempDir() / (std::string(missingName) + ".mdb"), content);
        Database other = Database::Open(path.string(), true, true, fixtures::FixturePassword());
        const Recordset rows = other.OpenRecordset("GlassData", RecordsetType::Table);
        try {
            LoadReferenceGlasses(rows);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            // The description must name the missing glass and the maker SCHOTT.
            EXPECT_EQ(e.Number(), GlassNotInCatalogue);
            EXPECT_NE(e.Description().find(std::string("no glass ") + missingName + " of maker SCHOTT"),
                      std::string::npos)
                << e.Description();
        }
    }
}

TEST_F(GlassRowReaderTest, LoadGlassByNameTakesTheNameAsData) {
    GlassRecord g;
    // The apostrophes are matched literally as part of the name.
    LoadGlassByName("O'HARA'S TEST", "HOYA", g);
    EXPECT_EQ(g.GlassID, edge::Apostrophe);
    LoadGlassByName("twin", "cdgm", g);  // text compares without regard to case
    EXPECT_EQ(g.GlassID, edge::Cdgm);
    // The same name with another maker is a different row, so the maker takes part in the match.
    LoadGlassByName("TWIN", "CHENGDU", g);
    EXPECT_EQ(g.GlassID, edge::Chengdu);

    const GlassRecord before = g;
    for (const auto& [name, source] : std::vector<std::pair<std::string, std::string>>{
             {"TWIN", "SCHOTT"}, {"' OR ''='", "HOYA"}, {"O'HARA'S TEST", "HOYA' OR 'a'='a"}}) {
        // A failed lookup raises GlassNotInCatalogue and leaves the record as it was, which the
        // comparison with before checks.
        EXPECT_EQ(ErrorNumberOf([&] { LoadGlassByName(name, source, g); }), GlassNotInCatalogue) << name;
        EXPECT_EQ(g, before);
    }
}

TEST_F(GlassRowReaderTest, ClearingKeepsTheNonIdentityFields) {
    GlassRecord g;
    Read(edge::Complete, g);
    const GlassRecord filled = g;
    // Clearing resets identity, index and coefficient fields to -1, empty or zero, and leaves
    // density, transmission, mechanical, chemical, partial-dispersion, TT and flag fields as they
    // were.
    ClearGlassRecord(g);
    EXPECT_EQ(g.GlassID, -1);
    EXPECT_EQ(g.CachePos, -1);
    EXPECT_EQ(g.GlassName, "");
    EXPECT_EQ(g.CC, "");
    EXPECT_EQ(g.nd, 0.0f);
    EXPECT_EQ(g.PgF, 0.0);
    EXPECT_EQ(g.C, (std::array<double, 13>{}));
    EXPECT_EQ(g.IndexWvMax, 0.0f);
    EXPECT_EQ(g.density, filled.density);
    EXPECT_EQ(g.T, filled.T);
    EXPECT_EQ(g.EMod, filled.EMod);
    EXPECT_EQ(g.CR, filled.CR);
    EXPECT_EQ(g.PFd, filled.PFd);
    EXPECT_EQ(g.P3, filled.P3);
    EXPECT_EQ(g.TT, filled.TT);
    EXPECT_EQ(g.StatusECO, filled.StatusECO);
}

TEST_F(GlassRowReaderTest, AnUnknownFormulaIsReportedOnceByARead) {
    GlassRecord g;
    Read(edge::UnknownFormula, g);
    // The name, maker and note are joined without separators, and the collected messages must hold
    // exactly one entry.
    EXPECT_EQ(messages, std::vector<std::string>{"XYZ FORMULA QUILLMARSHNot yet implemented"});
    // With no usable formula, the derived dispersions stay at zero.
    EXPECT_EQ(g.PFd, 0.0);
    EXPECT_EQ(g.VAnalysis, 0.0f);
}

TEST_F(GlassRowReaderTest, TransmissionCurvesOfRows) {
    struct Case {
        long long id;
        std::vector<TransmissionPoint> filtered;
        std::vector<TransmissionPoint> raw;
    };
    // The filtered curve drops an inner zero point (350 nm in ZeroRun) and a value above 1 (500 nm
    // in LimitValues), while the raw curve keeps both; a row without data gives one {0, 0} point.
    const std::vector<Case> cases = {
        {edge::ZeroRun, {{300, 0.5f}, {400, 0.2f}, {500, 0}, {700, 0}},
         {{300, 0.5f}, {350, 0}, {400, 0.2f}, {500, 0}, {700, 0}}},
        {edge::LimitValues, {{400, 1.0f}, {700, 0.001f}}, {{400, 1.0f}, {500, 1.01f}, {700, 0.001f}}},
        {edge::OnePointCurve, {{400, 0.005f}}, {{400, 0.005f}}},
        {edge::NullColumns, {{0, 0}}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(table.FindFirst(find::FieldEquals("GlassID", FieldValue(c.id))));
        TransmissionCurve curve;
        ReadTransmissionCurve(table, curve);
        EXPECT_EQ(curve.Points(), c.filtered);
        ReadRawTransmissionCurve(table, curve);
        EXPECT_EQ(curve.Points(), c.raw);
    }
    // The complete glass has every absorption column from 250 to 2500 nm.
    ASSERT_TRUE(table.FindFirst(find::FieldEquals("GlassID", FieldValue(edge::Complete))));
    TransmissionCurve curve;
    ReadRawTransmissionCurve(table, curve);
    const std::span<const int> wavelengths = AbsorptionWavelengths();
    ASSERT_EQ(curve.Count(), static_cast<int>(wavelengths.size()));
    // Curve points are indexed from 1 to Count().
    EXPECT_EQ(curve[1].Wavelength, 250.0f);
    EXPECT_EQ(curve[curve.Count()].Wavelength, 2500.0f);

    LoadTransmissionCurveByName("zero run", "QUILLMARSH", curve);
    EXPECT_EQ(curve.Points(), cases[0].filtered);
    // An unknown maker raises no error here; the curve just equals a default-constructed one.
    LoadTransmissionCurveByName("ZERO RUN", "SCHOTT", curve);
    EXPECT_EQ(curve.Points(), TransmissionCurve().Points());
}

TEST_F(GlassRowReaderTest, CurrentRowTransmissionAndLimit) {
    struct Case {
        long long id;
        float uvLimit;
        float first;
        float last;
    };
    const std::vector<Case> cases = {
        // 250 nm holds a coefficient above 1, which the curve drops.
        {edge::OddTexts, 300.0f, 280.0f, 2500.0f},   // "  33/30 " with its blanks
        {edge::Complete, 290.0f, 280.0f, 2500.0f},   // "33/29"
        {edge::NullColumns, 280.0f, 0.0f, 0.0f},     // Null code, no absorption data
        {edge::TwoPointCurve, 290.0f, 400.0f, 700.0f},
    };
    // Refreshing after setting the source is needed before FindFirst can search data1's recordset.
    data1.SetRecordSource(WholeTableSql);
    data1.Refresh();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(data1.GetRecordset().FindFirst(find::FieldEquals("GlassID", FieldValue(c.id))));
        // Loading the transmission must come before UpdateCurrentRowUvLimit, since the limit is
        // read from the current row's curve state.
        LoadCurrentTransmission();
        UpdateCurrentRowUvLimit();
        EXPECT_EQ(GetCurrentRowUvLimit(), c.uvLimit);
        EXPECT_EQ(FirstTransmissionWavelength(), c.first);
        EXPECT_EQ(LastTransmissionWavelength(), c.last);
        // The spline is rebuilt with one point per curve point each time the transmission is
        // loaded.
        EXPECT_EQ(GetSplineState().PointCount, TheCatalogueState().currentTransmission.Count());
    }
    // This checks the state left by the last case, TwoPointCurve, whose two points are too few for
    // a valid spline.
    EXPECT_FALSE(GetSplineState().Valid);  // two points
}

TEST_F(GlassRowReaderTest, TheCurrentRowsFormulaIsReadInPlace) {
    data1.SetRecordSource(WholeTableSql);
    data1.Refresh();
    MoveTo(edge::K7);
    const SpectralLine& d = TheCatalogueState().lineTable[TheCatalogueState().namedLines.d];
    // The index computed from the current data1 row must match the one computed from the stored K7
    // record to 1e-12.
    EXPECT_NEAR(RefractiveIndexFromRow(d), RefractiveIndex(d, K7()), 1e-12);
    MoveTo(edge::F2);
    EXPECT_NEAR(RefractiveIndexFromRow(d), RefractiveIndex(d, F2()), 1e-12);
}

}  // namespace
}  // namespace orv::test
