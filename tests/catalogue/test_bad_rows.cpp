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

const double kInfinity = std::numeric_limits<double>::infinity();

// One bad value in an otherwise complete glass. A required column stops the read with `error`;
// any other reads as its marker, which `marker` checks.
struct BadValue {
    const char* column;
    CatalogueValue value;
    int error;  // 0: the glass is read, the field counting as missing
    std::function<bool(const GlassRecord&)> marker;
    bool noted = true;  // the check lists it (a Null in an optional column is no fault)
};

std::vector<BadValue> BadValues() {
    const CatalogueValue null = std::monostate{};
    return {
        {"nd", null, 94, nullptr},
        {"Vd", std::string("NaN"), 13, nullptr},
        {"nd", 1e300, 6, nullptr},  // beyond single precision
        {"PdC", kInfinity, 6, nullptr},
        {"PgF", std::string("abc"), 13, nullptr},
        {"GlassName", null, 94, nullptr},
        {"Source", null, 94, nullptr},
        {"PolyType", null, 94, nullptr},
        {"GlassCode", 1e12, 6, nullptr},  // beyond 32 bits
        {"density", null, 94, nullptr},
        {"IndexWvMax", std::string("far"), 13, nullptr},
        {"C2", std::string("x"), 13, nullptr},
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

constexpr long long kFirstBadId = 10;

CatalogueContent BadValueCatalogue(const std::vector<BadValue>& cases) {
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2)};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        CatalogueRow row = fixtures::CompleteGlass(kFirstBadId + static_cast<long long>(i),
                                                   "BAD" + std::to_string(i), "MAKER" + std::to_string(i));
        row.Set(cases[i].column, cases[i].value);
        content.glasses.push_back(row);
    }
    return content;
}

class BadRowsTest : public CatalogueDbTest {};

TEST_F(BadRowsTest, TheReaderAndTheRowCheckAgreeOnEveryBadValue) {
    const std::vector<BadValue> cases = BadValues();
    OpenCatalogue(BadValueCatalogue(cases));
    table = db.OpenRecordset("GlassData", RecordsetType::Table);
    LoadReferenceGlasses(table);
    const GlassRowCheck check(table);
    EXPECT_TRUE(check.MissingColumns().empty());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BadValue& c = cases[i];
        const long long id = kFirstBadId + static_cast<long long>(i);
        SCOPED_TRACE(std::string(c.column) + " of glass " + std::to_string(id));
        ASSERT_TRUE(table.FindFirst(find::FieldEquals("GlassID", FieldValue(id))));

        GlassRecord glass;
        int error = 0;
        std::string description;
        try {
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
            if (std::string(c.column) != "GlassName") {
                EXPECT_THAT(description, HasSubstr("BAD" + std::to_string(i)));
            }
            EXPECT_THAT(description, HasSubstr(std::string("its ") + c.column + " "));
        } else {
            EXPECT_TRUE(c.marker(glass));
            EXPECT_EQ(glass.GlassName, "BAD" + std::to_string(i)) << "the rest of the glass is read";
        }

        std::vector<ColumnFault> faults;
        const bool unreadable = check.Check(table, faults);
        EXPECT_EQ(unreadable, c.error != 0);
        if (!c.noted) {
            EXPECT_TRUE(faults.empty());
            continue;
        }
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].column, c.column);
        EXPECT_EQ(faults[0].required, c.error != 0);
        if (c.error != 0) {
            EXPECT_EQ(FaultErrorNumber(faults[0].fault), c.error);
        }
    }
}

// The part of the main window's load that screens the catalogue, then the usual start-up.
class ScreenedStartTest : public CatalogueDbTest {
protected:
    void ScreenedStartUp() {
        Catalogue().startupReport = StartupReport{};
        CollectStartupMessages collect;
        {
            bool hideByType = false;
            const Recordset all = db.OpenRecordset("GlassData", RecordsetType::Dynaset);
            const std::vector<std::int32_t> hidden = ScreenCatalogueRows(all, hideByType);
            if (!hidden.empty() || hideByType) HideGlasses(db, hidden, hideByType);
        }
        StartUp();
    }

    std::vector<std::string> ComboNames() const {
        std::vector<std::string> names;
        for (const auto& item : currentCombo.items) names.push_back(item.first);
        return names;
    }
};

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
    EXPECT_EQ(GlassIdIndex(4), 0);
    EXPECT_EQ(GlassIdIndex(6), 0);
    EXPECT_EQ(GlassIdIndex(5), 4);
    EXPECT_EQ(Catalogue().glassCache.Record(4).Price, missing::Mechanical);
    EXPECT_TRUE(messages.empty());

    // Later selections and lookups never meet them either.
    EXPECT_FALSE(NewSelection("SELECT * FROM GlassData WHERE Source = 'HOYA'"));
    EXPECT_TRUE(NewSelection("SELECT * FROM GlassData WHERE GlassID >= 4"));
    EXPECT_EQ(GetSelectionCount(), 2);
    GlassRecord glass;
    EXPECT_EQ(ErrorNumberOf([&] { LoadGlassByName("NO ND", "HOYA", glass); }), GlassNotInCatalogue);
    EXPECT_TRUE(repositionErrors.empty());

    const std::string report = StartupReportText(Catalogue().startupReport);
    EXPECT_THAT(report, HasSubstr("left out of the selection:\r\n    NO ND, HOYA: nd has no value\r\n"
                                  "    TEXT VD, HOYA: Vd is not a number"));
    EXPECT_THAT(report, HasSubstr("count as missing:\r\n    DEAR, OHARA: Price is out of range"));
    EXPECT_THAT(report, Not(HasSubstr("N-BK7")));
}

TEST_F(ScreenedStartTest, UnknownFormulaCodesAreGatheredAtStartAndReportedPerGlassLater) {
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2)};
    for (int i = 0; i < 41; ++i)
        content.glasses.push_back(fixtures::CompleteGlass(10 + i, "ODD" + std::to_string(i), "USER").Set("PolyType", std::string("Xyz")));
    OpenCatalogue(content);
    ScreenedStartUp();

    EXPECT_TRUE(messages.empty()) << messages.size() << " boxes at start";
    const StartupReport& report = Catalogue().startupReport;
    ASSERT_EQ(report.unknownFormulas.size(), 41u);
    EXPECT_EQ(report.unknownFormulas[0], "ODD0, USER");
    const std::string text = StartupReportText(report);
    EXPECT_THAT(text, HasSubstr("formula code the program does not know"));
    EXPECT_THAT(text, HasSubstr("    ODD19, USER\r\n    ... and 21 more"));

    // Once started, an operation tells of each glass once.
    RecomputeAllGlasses();
    EXPECT_EQ(messages.size(), 41u);
}

TEST_F(ScreenedStartTest, MissingColumns) {
    const std::filesystem::path path = fixtures::FreshTempDir() / "catalogue.mdb";
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2), fixtures::CompleteGlass(3, "N-BK7", "SCHOTT")};
    fixtures::BuildFixtureCatalogue(path, content);
    // An optional column of the glass, and both ends of the absorption run.
    fixtures::DropGlassDataColumns(path, fixtures::FixturePassword(), {"Knoop", "T250", "T2500"});
    OpenFile(path, fixtures::FixturePassword());
    ScreenedStartUp();

    EXPECT_EQ(Catalogue().startupReport.missingColumns, (std::vector<std::string>{"T250", "Knoop"}));
    const std::string report = StartupReportText(Catalogue().startupReport);
    EXPECT_THAT(report, HasSubstr("no column T250, Knoop: its values count as missing for every glass"));
    EXPECT_EQ(report.find("Knoop"), report.rfind("Knoop")) << "named once";
    EXPECT_EQ(Catalogue().glassCache.Record(3).Knoop, missing::Mechanical);
    EXPECT_EQ(Catalogue().currentGlass.T[1], missing::Absorption);

    // Every glass change reads the current glass and its curve without an error.
    for (long long id : {3LL, 2LL, 1LL}) MoveTo(id);
    EXPECT_TRUE(repositionErrors.empty());
    EXPECT_FALSE(Catalogue().currentTransmission.Points().empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScreenedStartTest, ACatalogueWithoutARequiredColumnNamesIt) {
    const std::filesystem::path path = fixtures::FreshTempDir() / "catalogue.mdb";
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2)};
    fixtures::BuildFixtureCatalogue(path, content);
    fixtures::DropGlassDataColumns(path, fixtures::FixturePassword(), {"density", "PgF"});
    OpenFile(path, fixtures::FixturePassword());
    bool hideByType = false;
    try {
        ScreenCatalogueRows(db.OpenRecordset("GlassData", RecordsetType::Dynaset), hideByType);
        ADD_FAILURE() << "screened";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 3265);
        EXPECT_THAT(e.Description(), HasSubstr("no column PgF, density"));
    }
}

}  // namespace
}  // namespace orv::test
