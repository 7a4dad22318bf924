// Statements built from criteria records, run through the query bridge on a small catalogue file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/runtime/NumberLocale.h"
#include "selection/SearchStatement.h"
#include "tests/data/CatalogueFixtures.h"

namespace orv {
namespace {

// Wraps text as a criterion value, as a form field would hold it; numbers are passed as text too,
// so the user number locale decides how they parse.
CriterionValue T(const std::string& text) { return CriterionValue::Text(text); }
// Wraps a checkbox state as a criterion value.
CriterionValue B(bool value) { return CriterionValue::Flag(value); }

using Ids = std::vector<long long>;

// Ten glasses with the values the criteria below tell apart; every other column as N-BK7's.
CatalogueContent SelectionContent() {
    using fixtures::CompleteGlass;
    // Glasses go in by push_back, so their order, and not their GlassIDs, decides which positions
    // the loop at the end renumbers.
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(CompleteGlass(1, "N-BK7", "SCHOTT"));  // code 517642, Status R, CR "1", CC "33/29"
    g.push_back(CompleteGlass(2, "F2", "SCHOTT")
                    .Set("GlassCode", 620364LL)
                    .Set("nd", 1.62004)
                    .Set("Vd", 36.37)
                    .Set("PgF", 0.5828)
                    .Set("Status", std::string("A"))
                    .Set("CR", std::string("2.3"))
                    .Set("SR", std::string("52.3"))
                    .SetNull("Density")
                    .Set("CC", std::string(""))
                    .Set("T400", 0.1));
    // The apostrophes in this name must survive the string literal in the statement; the "a name
    // with apostrophes" case finds it from a lower-case criterion.
    g.push_back(CompleteGlass(3, "O'HARA'S TEST", "HOYA")
                    .Set("Status", std::string("O"))
                    .Set("CR", std::string("3.5"))
                    .Set("CC", std::string("3x/33"))
                    .SetNull("T400"));
    // Lower-case Status "o" is what the "any case" status case must still match; the empty CR
    // string is what "an empty class is no class" keeps out.
    g.push_back(CompleteGlass(4, "TWIN", "CHENGDU").Set("Status", std::string("o")).Set("CR", std::string("")).SetNull("CC"));
    g.push_back(CompleteGlass(5, "TWIN", "CDGM").Set("Density", 2.4));
    g.push_back(CompleteGlass(6, "A%B", "QUILLMARSH"));
    g.push_back(CompleteGlass(7, "AXB", "QUILLMARSH"));
    g.push_back(CompleteGlass(8, "A_C", "QUILLMARSH").Set("S1", std::string("8")));  // user-defined
    g.push_back(CompleteGlass(9, "AYC", "QUILLMARSH").Set("PgF", 0.56).Set("Density", 3.0));
    // GlassID 17 leaves a gap after 9, so the highest-ID test checks the maximum and not the row
    // count; code 12345 serves the grouped-number test.
    g.push_back(CompleteGlass(17, "GROUPED", "SUMITA").Set("GlassCode", 12345LL));
    // With ten glasses i runs from 2 to 8, so positions 2 to 8 (IDs 3 to 9) get codes 500002 to
    // 500008. N-BK7 keeps 517642, F2 keeps 620364 and GROUPED keeps 12345, which is why "517642"
    // finds only 1 and "6#####" only 2.
    for (std::size_t i = 2; i + 1 < g.size(); ++i) g[i].Set("GlassCode", 500000LL + static_cast<long long>(i));
    return content;
}

class SelectionQueryTest : public ::testing::Test {
protected:
    // Fixes the decimal separator to "." before any case parses criterion text such as "2.45", and
    // saves the user's setting for TearDown.
    void SetUp() override {
        saved = UserNumberLocale();
        UserNumberLocale() = NumberLocale::Separator(".");
        const auto path = fixtures::BuildFixtureCatalogue(fixtures::FreshTempDir() / "selection.mdb", SelectionContent());
        db = Database::Open(path.string(), true, true, fixtures::FixturePassword());
    }
    // Restores the locale, which the grouped-code test changes midway, then resets the catalogue
    // state that the highest-ID test points at this fixture's database.
    void TearDown() override {
        UserNumberLocale() = saved;
        ResetCatalogue();
    }

    // Each case starts from these criteria, so only what the case fills differs from an
    // unfiltered, GlassID-ordered search.
    static SearchCriteria Blank() {
        SearchCriteria c;
        c.SortKeys = {T("0"), T("-1"), T("-1")};  // "[Default]": by GlassID
        return c;
    }

    // When sql is given it receives the statement, so a failing expectation can print it. Column 0
    // of each row is read as an integer, in recordset order, and compared against GlassIDs.
    Ids Run(const SearchCriteria& criteria, std::string* sql = nullptr) {
        std::string where;
        const std::string statement = BuildSearchSql(criteria, where);
        if (sql) *sql = statement;
        Recordset rs = db.OpenRecordset(statement, RecordsetType::Dynaset, SelectionTables());
        Ids ids;
        for (long p = 0; p < rs.RecordCount(); ++p) ids.push_back(rs.ValueAt(p, 0).ToInteger());
        return ids;
    }

    NumberLocale saved;
    Database db;
};

TEST_F(SelectionQueryTest, CriteriaFindTheExpectedGlasses) {
    struct Case {
        const char* what;
        std::function<void(SearchCriteria&)> fill;
        Ids ids;
    } cases[] = {
        {"no criteria", [](auto&) {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 17}},
        {"density above 2.45, nulls included", [](auto& c) {
             // F2's Density is null, so it is kept here and dropped in the next case; glass 5, at
             // 2.4, fails the threshold in both.
             c.Mechanical[0] = T("2.45");
             c.Mechanical[10] = B(true);
             c.Mechanical[11] = B(false);
         }, {1, 2, 3, 4, 6, 7, 8, 9, 17}},
        {"density above 2.45, nulls excluded", [](auto& c) {
             c.Mechanical[0] = T("2.45");
             c.Mechanical[10] = B(false);
             c.Mechanical[11] = B(true);
         }, {1, 3, 4, 6, 7, 8, 9, 17}},
        {"class text 2.3 below 2.4", [](auto& c) { c.Chemical[0] = T("2.4"); }, {1, 2, 5, 6, 7, 8, 9, 17}},
        {"class text 2.3 not below 2.3", [](auto& c) { c.Chemical[0] = T("2.3"); }, {1, 5, 6, 7, 8, 9, 17}},
        {"an empty class is no class, even with nulls included", [](auto& c) {
             // Glass 4's CR is an empty string, not a null, so including nulls does not bring it
             // back; glass 3, at 3.5, is below 4 and stays.
             c.Chemical[0] = T("4");
             c.Chemical[5] = B(true);
         }, {1, 2, 3, 5, 6, 7, 8, 9, 17}},
        {"class text 52.3 not below 52", [](auto& c) { c.Chemical[2] = T("52"); }, {1, 3, 4, 5, 6, 7, 8, 9, 17}},
        {"class text 52.3 below 53", [](auto& c) { c.Chemical[2] = T("53"); }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 17}},
        {"deviation from the PgF line", [](auto& c) { c.PartialDispersion[10] = T("0.01"); }, {9}},
        {"Recommended or Obsolete, any case", [](auto& c) {
             // Turning off only the middle flag drops F2, whose Status is "A"; glass 4's
             // lower-case "o" still matches.
             c.Status[0] = B(true);
             c.Status[1] = B(false);
             c.Status[2] = B(true);
         }, {1, 3, 4, 5, 6, 7, 8, 9, 17}},
        {"no availability", [](auto& c) { c.Status[0] = c.Status[1] = c.Status[2] = B(false); }, {}},
        {"a name with apostrophes", [](auto& c) { c.General1[0] = T("o'hara's test"); }, {3}},
        {"a percent sign is a plain character", [](auto& c) { c.General1[0] = T("A%*"); }, {6}},
        {"an underscore is a plain character", [](auto& c) { c.General1[0] = T("a_?"); }, {8}},
        {"a percent sign in an equality", [](auto& c) { c.General1[0] = T("A%B"); }, {6}},
        {"a character list", [](auto& c) { c.General2[0] = T("A[XY]?"); }, {7, 9}},
        {"colour code start above 30", [](auto& c) { c.Transmission[13] = T("30"); }, {1, 5, 6, 7, 8, 9, 17}},
        {"colour code end below 34", [](auto& c) { c.Transmission[16] = T("34"); }, {1, 3, 5, 6, 7, 8, 9, 17}},
        {"transmittance at least .5 through 10 mm", [](auto& c) {
             // F2's T400 of 0.1 and glass 3's null T400 split these two cases: F2 is the only
             // glass under the upper bound, and glass 3 meets neither bound.
             c.Transmission[12] = T("10");
             c.Transmission[4] = T("0.5");
         }, {1, 4, 5, 6, 7, 8, 9, 17}},
        {"transmittance at most .5 through 10 mm", [](auto& c) {
             c.Transmission[12] = T("10");
             c.Transmission[5] = T("0.5");
         }, {2}},
        {"CDGM under both names", [](auto& c) { c.General1[7 + 10] = B(true); }, {4, 5}},
        {"user-defined glasses", [](auto& c) { c.General2[7 + 9] = B(true); }, {8}},
        {"glass code of N-BK7", [](auto& c) { c.General1[1] = T("517642"); }, {1}},
        {"glass code pattern", [](auto& c) { c.General1[1] = T("6#####"); }, {2}},
        {"two makers", [](auto& c) {
             // Two maker flags combine as alternatives: the result is glass 3 (HOYA) or glass 17
             // (SUMITA), not an empty intersection.
             c.General1[7 + 3] = B(true);
             c.General1[7 + 7] = B(true);
         }, {3, 17}},
        {"pages not isolated", [](auto& c) {
             // All three criteria must hold together, so only the TWIN with density 2.4 (glass 5)
             // remains.
             c.General1[0] = T("TWIN");
             c.General2[7 + 3] = B(true);
             c.Mechanical[1] = T("2.45");
         }, {5}},
        {"page 2 isolated", [](auto& c) {
             c.General1[0] = T("TWIN");
             c.General2[7 + 3] = B(true);
             // With this flag set, the result grows to glass 3, which is not a TWIN and whose
             // density is above 2.45. The second page's flag then no longer has to hold together
             // with the name and density criteria.
             c.General2[18] = B(true);
             c.Mechanical[1] = T("2.45");
         }, {3, 5}},
    };
    for (const auto& c : cases) {
        // A fresh Blank() per case keeps one case's fills from leaking into the next.
        SearchCriteria criteria = Blank();
        c.fill(criteria);
        std::string sql;
        EXPECT_EQ(Run(criteria, &sql), c.ids) << c.what << "\n" << sql;
    }
}

// Both the order and the contents of the returned IDs are checked, so a wrong sort fails even when
// the same glasses are found.
TEST_F(SelectionQueryTest, SortKeysOrderTheRows) {
    SearchCriteria c = Blank();
    c.General1[0] = T("TWIN");
    c.SortKeys = {T("1"), T("13"), T("-1")};  // name, then availability without case: "o" < "R"
    EXPECT_EQ(Run(c), (Ids{4, 5}));
    c.General1[0] = T("A*");
    c.SortKeys = {T("1"), T("-1"), T("-1")};
    EXPECT_EQ(Run(c), (Ids{6, 8, 7, 9}));  // "%" and "_" sort before the letters
}

TEST_F(SelectionQueryTest, AGroupedGlassCodeNeverReachesTheStatement) {
    SearchCriteria c = Blank();
    c.General1[0] = T("GROUPED");
    // Under the "." separator, "12,345" is not read as a number, so the glass code adds no
    // condition and only the name selects.
    c.General1[1] = T("12,345");
    std::string sql;
    EXPECT_EQ(Run(c, &sql), (Ids{17}));  // no number here: the code adds nothing
    EXPECT_EQ(sql.find("12,345"), std::string::npos);

    // Under "," the same text reads as 12.345, which becomes the whole code 12.
    UserNumberLocale() = NumberLocale::Separator(",");
    EXPECT_EQ(Run(c, &sql), Ids{});  // 12.345 here: the code 12, which no glass has
    EXPECT_EQ(sql.find("12,345"), std::string::npos);
    // Matches the exact generated text, two spaces included, so any change to the condition's
    // formatting breaks this check.
    EXPECT_NE(sql.find("(GlassData.GlassCode =  12)"), std::string::npos);
}

TEST_F(SelectionQueryTest, HighestGlassIdAndSelectionCount) {
    CatalogueState& state = TheCatalogueState();
    state.catalogueDb = &db;
    // Reads through state.catalogueDb, which must be set first.
    FindHighestGlassId();
    EXPECT_EQ(GetHighestGlassId(), 17);

    DataControl data1(&db);
    data1.SetReadableTables(SelectionTables());
    SearchCriteria c = Blank();
    c.General1[0] = T("A*");
    std::string where;
    data1.SetRecordSource(BuildSearchSql(c, where));
    data1.Refresh();
    state.data1 = &data1;
    // The position is moved before SelectionCount() and checked after it, so counting must leave
    // the user's current row where it was.
    data1.GetRecordset().SetAbsolutePosition(2);
    EXPECT_EQ(SelectionCount(), 4);
    EXPECT_EQ(data1.GetRecordset().AbsolutePosition(), 2);
}

}  // namespace
}  // namespace orv
