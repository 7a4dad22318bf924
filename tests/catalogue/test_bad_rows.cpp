// Catalogue rows the program cannot read in full: what the row reader and the shared row check
// make of each bad value, and the start-up screening that leaves unreadable glasses out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "catalogue/CatalogueScreening.h"
#include "catalogue/schema/GlassRowRules.h"
#include "tests/catalogue/CatalogueDbFixture.h"

namespace orv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Infinity as a stored value. The PdC case expects it to read as missing, just as an out-of-range
// number does.
const double kInfinity = std::numeric_limits<double>::infinity();

// One bad value in an otherwise complete glass. A required column stops the read with `error`;
// any other reads as its marker, which `marker` checks.
struct BadValue {
    // The GlassData column that is overwritten in an otherwise complete row. It is also the text
    // that the error description and the fault list must name.
    const char* column;
    // The stored bad value. std::monostate stands for Null, a std::string for text in a numeric
    // column, and a double for a number outside the field's range.
    CatalogueValue value;
    int error;  // 0: the glass is read, the field counting as missing
    // Called only when error is 0, on the record that was read. It returns true when the field
    // holds the marker for its kind, such as missing::Value, missing::Code or missing::Mechanical,
    // or FlagFalse or 0.0 for StatusECO and the C columns. It is left null for required columns,
    // where it is never called.
    std::function<bool(const GlassRecord&)> marker;
    bool noted = true;  // the check lists it (a Null in an optional column is no fault)
};

// Each case becomes one glass row in BadValueCatalogue, in this order. A case's position i
// therefore fixes its GlassID (kFirstBadId + i) and its name BAD<i>. A column may appear in
// several cases because every case has a row of its own.
std::vector<BadValue> BadValues() {
    // A default-constructed monostate in the CatalogueValue variant is the Null value that the
    // cases store.
    const CatalogueValue null = std::monostate{};
    return {
        {"nd", null, 94, nullptr},
        {"Vd", std::string("NaN"), 13, nullptr},
        {"nd", 1e300, 6, nullptr},  // beyond single precision
        {"GlassName", null, 94, nullptr},
        {"Source", null, 94, nullptr},
        {"PolyType", null, 94, nullptr},
        {"IndexWvMax", std::string("far"), 13, nullptr},
        {"IndexWvMin", null, 94, nullptr},
        {"C2", std::string("x"), 13, nullptr},
        // Values no calculation of the glass needs, only shown, compared and plotted: the glass is
        // read with the value missing.
        {"density", null, 0, [](const GlassRecord& g) { return g.density == missing::Value; }, false},
        {"density", 1e308, 0, [](const GlassRecord& g) { return g.density == missing::Value; }},
        {"density", std::string("heavy"), 0, [](const GlassRecord& g) { return g.density == missing::Value; }},
        {"PdC", kInfinity, 0, [](const GlassRecord& g) { return g.PdC == missing::Value; }},
        {"PgF", std::string("abc"), 0, [](const GlassRecord& g) { return g.PgF == missing::Value; }},
        {"PCs", null, 0, [](const GlassRecord& g) { return g.PCs == missing::Value; }, false},
        {"ne", null, 0, [](const GlassRecord& g) { return g.ne == missing::Value; }, false},
        {"Ve", 1e300, 0, [](const GlassRecord& g) { return g.Ve == missing::Value; }},
        {"nF_nC", null, 0, [](const GlassRecord& g) { return g.nF_nC == missing::Value; }, false},
        {"nFd_nCd", std::string("x"), 0, [](const GlassRecord& g) { return g.nFd_nCd == missing::Value; }},
        {"GlassCode", 1e12, 0, [](const GlassRecord& g) { return g.GlassCode == missing::Code; }},  // beyond 32 bits
        {"GlassCode", null, 0, [](const GlassRecord& g) { return g.GlassCode == missing::Code; }, false},
        {"Price", 1e300, 0, [](const GlassRecord& g) { return g.Price == missing::Mechanical; }},
        {"EMod", std::string("NaN"), 0, [](const GlassRecord& g) { return g.EMod == missing::Mechanical; }},
        {"T400", std::string("abc"), 0, [](const GlassRecord& g) { return g.T[5] == missing::Absorption; }},
        {"CR", 1e300, 0, [](const GlassRecord& g) { return g.CR == missing::ChemicalClass; }},
        {"S1", 1e12, 0, [](const GlassRecord& g) { return g.S1 == missing::KindCode; }},
        {"StatusECO", std::string("yes"), 0, [](const GlassRecord& g) { return g.StatusECO == FlagFalse; }},
        {"C7", std::string("x"), 0, [](const GlassRecord& g) { return g.C[6] == 0.0; }},
        {"C6", std::string("x"), 0, [](const GlassRecord& g) { return g.C[5] == 0.0; }},
        // C6 Null reads as 0 wherever a glass is read, as the selection cache reads it.
        {"C6", null, 0, [](const GlassRecord& g) { return g.C[5] == 0.0; }, false},
    };
}

// GlassID of the first bad row. Ids 1 and 2 belong to the K7 and F2 rows placed ahead of it, so
// the ids never collide.
constexpr long long kFirstBadId = 10;

// Builds the two K7 and F2 rows followed by one complete glass per case, with that case's single
// column overwritten. Example: case 3 becomes GlassID 13, named BAD3 by maker MAKER3, and then Set
// makes its GlassName Null.
CatalogueContent BadValueCatalogue(const std::vector<BadValue>& cases) {
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2)};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        CatalogueRow row = fixtures::CompleteGlass(kFirstBadId + static_cast<long long>(i),
                                                   "BAD" + std::to_string(i), "MAKER" + std::to_string(i));
        // Exactly one column of each row is overwritten, so each bad row carries a single fault.
        row.Set(cases[i].column, cases[i].value);
        content.glasses.push_back(row);
    }
    return content;
}

class BadRowsTest : public CatalogueDbTest {};

// For every case, the row reader and GlassRowCheck must agree. ReadGlassRecord raises an error
// exactly when Check calls the row unreadable, and Check lists one fault naming the column unless
// the case is a Null in an optional column.
TEST_F(BadRowsTest, TheReaderAndTheRowCheckAgreeOnEveryBadValue) {
    const std::vector<BadValue> cases = BadValues();
    OpenCatalogue(BadValueCatalogue(cases));
    // The table recordset is opened before LoadReferenceGlasses and the check, which both take it.
    // The check is built once here and reused for every row.
    table = db.OpenRecordset("GlassData", RecordsetType::Table);
    LoadReferenceGlasses(table);
    const GlassRowCheck check(table);
    // With all columns present the check reports none missing, so every fault found below comes
    // from a value.
    EXPECT_TRUE(check.MissingColumns().empty());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BadValue& c = cases[i];
        const long long id = kFirstBadId + static_cast<long long>(i);
        SCOPED_TRACE(std::string(c.column) + " of glass " + std::to_string(id));
        // Positions the table on the case's row. ASSERT ends the test if the row is absent,
        // because the reads below would otherwise act on whatever row is current.
        ASSERT_TRUE(table.FindFirst(find::FieldEquals("GlassID", FieldValue(id))));

        GlassRecord glass;
        int error = 0;
        std::string description;
        try {
            // Reads the row the table is positioned on. A required-column fault leaves the call as
            // a RuntimeError, whose number and description are kept for the checks below.
            ReadGlassRecord(table, glass, false);
        } catch (const RuntimeError& e) {
            error = e.Number();
            description = e.Description();
        }
        EXPECT_EQ(error, c.error) << description;
        if (c.error != 0) {
            // The message names the glass (its identifier, and its name and maker where they
            // can be read) and the column.
            EXPECT_THAT(description, HasSubstr(std::to_string(id)));
            // When the bad column is GlassName itself, BAD<i> is no longer in the row, so only the
            // id and the column are looked for.
            if (std::string(c.column) != "GlassName") {
                EXPECT_THAT(description, HasSubstr("BAD" + std::to_string(i)));
            }
            // The "its " prefix and trailing space stop a short column name such as nd from
            // matching inside other words of the message.
            EXPECT_THAT(description, HasSubstr(std::string("its ") + c.column + " "));
        } else {
            EXPECT_TRUE(c.marker(glass));
            EXPECT_EQ(glass.GlassName, "BAD" + std::to_string(i)) << "the rest of the glass is read";
        }

        std::vector<ColumnFault> faults;
        // Check returns true when a required column is faulty and fills faults with the columns it
        // found wrong.
        const bool unreadable = check.Check(table, faults);
        EXPECT_EQ(unreadable, c.error != 0);
        // A Null in an optional column is no fault: nothing is listed, and the remaining fault
        // checks are skipped for that case.
        if (!c.noted) {
            EXPECT_TRUE(faults.empty());
            continue;
        }
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].column, c.column);
        // required is true exactly for the cases that stop the reader. For those cases,
        // FaultErrorNumber maps the fault to the same error number the reader raised.
        EXPECT_EQ(faults[0].required, c.error != 0);
        if (c.error != 0) {
            EXPECT_EQ(FaultErrorNumber(faults[0].fault), c.error);
        }
    }
}

// The part of the main window's load that screens the catalogue, then the usual start-up.
class ScreenedStartTest : public CatalogueDbTest {
protected:
    // Clears the startup report, screens every GlassData row, applies the screen, then runs
    // StartUp, so the report holds only this start's findings. The dynaset lives in its own block
    // and goes out of scope before StartUp runs. collect lives to the end of the method, so
    // StartUp runs within it too.
    void ScreenedStartUp() {
        TheCatalogueState().startupReport = StartupReport{};
        CollectStartupMessages collect;
        {
            const Recordset all = db.OpenRecordset("GlassData", RecordsetType::Dynaset);
            ApplyCatalogueScreen(db, all, ScreenCatalogueRows(all));
        }
        StartUp();
    }

    // Names of the current combo's items, in their order, used to compare the glasses offered
    // after screening.
    std::vector<std::string> ComboNames() const {
        std::vector<std::string> names;
        for (const auto& item : currentCombo.items) names.push_back(item.first);
        return names;
    }
};

// Of seven glasses, NO ND (Null nd) and TEXT VD (text in Vd) fail required columns and are
// dropped. DEAR's out-of-range Price is in an optional column, so DEAR stays with Price missing.
// That leaves 7 - 2 = 5 glasses.
TEST_F(ScreenedStartTest, UnreadableGlassesAreLeftOutOfEverySelectionAndOneReportNamesThem) {
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2),
                       fixtures::CompleteGlass(3, "N-BK7", "SCHOTT"),
                       fixtures::CompleteGlass(4, "NO ND", "HOYA").SetNull("nd"),
                       fixtures::CompleteGlass(5, "DEAR", "OHARA").Set("Price", 1e300),
                       fixtures::CompleteGlass(6, "TEXT VD", "HOYA").Set("Vd", std::string("NaN")),
                       fixtures::CompleteGlass(7, "LAST", "CDGM")};
    OpenCatalogue(content);
    ScreenedStartUp();

    EXPECT_EQ(GetCatalogueCount(), 5);
    EXPECT_EQ(GetSelectionCount(), 5);
    EXPECT_EQ(ComboNames(), (std::vector<std::string>{"K7", "F2", "N-BK7", "DEAR", "LAST"}));
    // GlassIdIndex gives 0 for a dropped glass. DEAR is fourth among the kept glasses (K7, F2,
    // N-BK7, DEAR), so its index is 4 and positions start at 1.
    EXPECT_EQ(GlassIdIndex(4), 0);
    EXPECT_EQ(GlassIdIndex(6), 0);
    EXPECT_EQ(GlassIdIndex(5), 4);
    // Record takes a cache position: record 4 is DEAR (GlassID 5), whose Price reads as missing.
    EXPECT_EQ(TheCatalogueState().glassCache.Record(4).Price, missing::Mechanical);
    // Screening findings go to the startup report, not to the message sink.
    EXPECT_TRUE(messages.empty());

    // Later selections and lookups never meet them either.
    EXPECT_FALSE(NewSelection("SELECT * FROM GlassData WHERE Source = 'HOYA'"));
    // Of ids 4 to 7 only DEAR and LAST remain, which gives a count of 2.
    EXPECT_TRUE(NewSelection("SELECT * FROM GlassData WHERE GlassID >= 4"));
    EXPECT_EQ(GetSelectionCount(), 2);
    GlassRecord glass;
    EXPECT_EQ(ErrorNumberOf([&] { LoadGlassByName("NO ND", "HOYA", glass); }), GlassNotInCatalogue);
    EXPECT_TRUE(repositionErrors.empty());

    const std::string report = StartupReportText(TheCatalogueState().startupReport);
    // The report lists each dropped glass as "name, maker: column reason" on its own line,
    // indented four spaces and ended with CRLF.
    EXPECT_THAT(report, HasSubstr("left out of the selection:\r\n    NO ND, HOYA: nd has no value\r\n"
                                  "    TEXT VD, HOYA: Vd is not a number"));
    EXPECT_THAT(report, HasSubstr("count as missing:\r\n    DEAR, OHARA: Price is out of range"));
    // A glass with no fault is not named anywhere in the report.
    EXPECT_THAT(report, Not(HasSubstr("N-BK7")));
}

// Faults only in optional columns leave all seven glasses in. Each such value reads as its missing
// marker in whole cache records, in column reads and in later SQL queries.
TEST_F(ScreenedStartTest, GlassesLackingValuesNoCalculationNeedsStayAndEveryQueryReadsThemAsMissing) {
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2),
                       fixtures::CompleteGlass(3, "N-BK7", "SCHOTT"),
                       fixtures::CompleteGlass(4, "NO DENSITY", "SCHOTT").SetNull("density"),
                       fixtures::CompleteGlass(5, "HEAVY", "HOYA").Set("density", 1e308).Set("Ve", std::string("x")),
                       fixtures::CompleteGlass(6, "NO CODE", "OHARA").SetNull("GlassCode").SetNull("ne").SetNull("PgF"),
                       fixtures::CompleteGlass(7, "LAST", "CDGM")};
    OpenCatalogue(content);
    ScreenedStartUp();

    EXPECT_EQ(GetCatalogueCount(), 7);
    EXPECT_EQ(ComboNames(), (std::vector<std::string>{"K7", "F2", "N-BK7", "NO DENSITY", "HEAVY", "NO CODE", "LAST"}));
    const GlassCache& cache = TheCatalogueState().glassCache;
    EXPECT_EQ(cache.Record(4).density, missing::Value);
    EXPECT_EQ(cache.Record(5).density, missing::Value);
    EXPECT_EQ(cache.Record(5).Ve, missing::Value);
    EXPECT_EQ(cache.Record(6).GlassCode, missing::Code);
    EXPECT_EQ(cache.Record(6).ne, missing::Value);
    EXPECT_EQ(cache.Record(6).PgF, missing::Value);
    // N-BK7 at position 3 keeps its stored density of 2.51, so only the bad values are replaced.
    EXPECT_FLOAT_EQ(cache.Record(3).density, 2.51f);
    // The cache's column reads agree with its whole records.
    std::vector<float> densities;
    // ReadColumn fills the vector by cache position from index 0. So densities[3] is position 4
    // (NO DENSITY) and densities[4] is position 5 (HEAVY).
    cache.ReadColumn(&GlassRecord::density, densities);
    EXPECT_EQ(densities[3], missing::Value);
    EXPECT_EQ(densities[4], missing::Value);
    EXPECT_FLOAT_EQ(densities[2], 2.51f);
    std::vector<double> pgf;
    cache.ReadColumn(&GlassRecord::PgF, pgf);
    EXPECT_EQ(pgf[5], missing::Value);
    // Moving to each id in turn must not record a repositioning error.
    for (long long id = 1; id <= 7; ++id) MoveTo(id);
    EXPECT_TRUE(repositionErrors.empty());

    // Every later query of the catalogue (tables, data sheets, grids, criteria) reads a value
    // that could not be read as no value; the file keeps what it holds.
    Recordset heavy = db.OpenRecordset("SELECT density, Ve, nd FROM GlassData WHERE GlassID = 5", RecordsetType::Dynaset, {"GlassData"});
    ASSERT_EQ(heavy.RecordCount(), 1);
    EXPECT_TRUE(heavy.Field("density").IsNull());
    EXPECT_TRUE(heavy.Field("Ve").IsNull());
    EXPECT_FLOAT_EQ(static_cast<float>(heavy.Field("nd").ToDouble()), 1.5168f);
    // HEAVY's 1e308 reads as Null, so no glass matches density > 100. IS NULL matches NO DENSITY
    // and HEAVY, which gives 2.
    EXPECT_FALSE(NewSelection("SELECT * FROM GlassData WHERE density > 100"));
    EXPECT_TRUE(NewSelection("SELECT * FROM GlassData WHERE density IS NULL"));
    EXPECT_EQ(GetSelectionCount(), 2);
    // Naming main.GlassData reads the stored table, which still holds 1e308, so the file itself is
    // not rewritten.
    Recordset stored = db.OpenRecordset("SELECT density FROM main.GlassData WHERE GlassID = 5", RecordsetType::Dynaset, {"GlassData"});
    EXPECT_EQ(stored.Field("density").ToDouble(), 1e308);

    const std::string report = StartupReportText(TheCatalogueState().startupReport);
    EXPECT_THAT(report, Not(HasSubstr("left out")));
    // HEAVY's two faults share one line, joined by "; ". NO DENSITY and NO CODE hold only Nulls,
    // which are no fault, so they are not named.
    EXPECT_THAT(report, HasSubstr("count as missing:\r\n    HEAVY, HOYA: Ve is not a number; density is out of range"));
    EXPECT_THAT(report, Not(HasSubstr("NO DENSITY")));
    EXPECT_THAT(report, Not(HasSubstr("NO CODE")));
}

// 41 glasses use the unknown code Xyz. No message is shown at start, and the report gathers all 41
// as "name, maker". Its text lists the first 20 (ODD0 to ODD19) and then "... and 21 more",
// because 20 + 21 = 41.
TEST_F(ScreenedStartTest, UnknownFormulaCodesAreGatheredAtStartAndReportedPerGlassLater) {
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2)};
    for (int i = 0; i < 41; ++i)
        content.glasses.push_back(fixtures::CompleteGlass(10 + i, "ODD" + std::to_string(i), "USER").Set("PolyType", std::string("Xyz")));
    OpenCatalogue(content);
    ScreenedStartUp();

    EXPECT_TRUE(messages.empty()) << messages.size() << " boxes at start";
    const StartupReport& report = TheCatalogueState().startupReport;
    ASSERT_EQ(report.unknownFormulas.size(), 41u);
    EXPECT_EQ(report.unknownFormulas[0], "ODD0, USER");
    const std::string text = StartupReportText(report);
    EXPECT_THAT(text, HasSubstr("formula code the program does not know"));
    EXPECT_THAT(text, HasSubstr("    ODD19, USER\r\n    ... and 21 more"));

    // Once started, an operation tells of each glass once.
    RecomputeAllGlasses();
    // After start-up, RecomputeAllGlasses reports each glass once, giving 41 messages in all.
    EXPECT_EQ(messages.size(), 41u);
}

TEST_F(ScreenedStartTest, MissingColumns) {
    const std::filesystem::path path = fixtures::FreshTempDir() / "catalogue.mdb";
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2), fixtures::CompleteGlass(3, "N-BK7", "SCHOTT")};
    fixtures::BuildFixtureCatalogue(path, content);
    // Optional columns of the glass, and both ends of the absorption run.
    fixtures::DropGlassDataColumns(path, fixtures::FixturePassword(), {"Knoop", "density", "T250", "T2500"});
    OpenFile(path, fixtures::FixturePassword());
    ScreenedStartUp();

    // Dropped optional columns are accepted. The expected list follows the report's order, which
    // differs from the drop order.
    EXPECT_EQ(TheCatalogueState().startupReport.missingColumns, (std::vector<std::string>{"density", "T250", "Knoop"}));
    const std::string report = StartupReportText(TheCatalogueState().startupReport);
    EXPECT_THAT(report, HasSubstr("no column density, T250, Knoop: its values count as missing for every glass"));
    // The first and last occurrences of Knoop coincide, so the column is named only once.
    EXPECT_EQ(report.find("Knoop"), report.rfind("Knoop")) << "named once";
    EXPECT_EQ(TheCatalogueState().glassCache.Record(3).Knoop, missing::Mechanical);
    EXPECT_EQ(TheCatalogueState().glassCache.Record(3).density, missing::Value);
    EXPECT_EQ(TheCatalogueState().currentGlass.T[1], missing::Absorption);

    // Every glass change reads the current glass and its curve without an error.
    for (long long id : {3LL, 2LL, 1LL}) MoveTo(id);
    EXPECT_TRUE(repositionErrors.empty());
    EXPECT_FALSE(TheCatalogueState().currentTransmission.Points().empty());
    EXPECT_TRUE(messages.empty());
}

// When required columns are dropped, screening raises error 3265 and names them. The expected
// order, Vd then IndexWvMax, differs from the drop order.
TEST_F(ScreenedStartTest, ACatalogueWithoutARequiredColumnNamesIt) {
    const std::filesystem::path path = fixtures::FreshTempDir() / "catalogue.mdb";
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2)};
    fixtures::BuildFixtureCatalogue(path, content);
    fixtures::DropGlassDataColumns(path, fixtures::FixturePassword(), {"IndexWvMax", "Vd"});
    OpenFile(path, fixtures::FixturePassword());
    try {
        ScreenCatalogueRows(db.OpenRecordset("GlassData", RecordsetType::Dynaset));
        // Reached only if screening returned instead of raising.
        ADD_FAILURE() << "screened";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 3265);
        EXPECT_THAT(e.Description(), HasSubstr("no column Vd, IndexWvMax"));
    }
}

}  // namespace
}  // namespace orv::test
