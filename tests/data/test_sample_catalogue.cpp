// The shipped sample catalogue as the build wrote it: every glass agrees with its own formula,
// and the sample holds the kinds of glasses the program needs.
#include "data/CatalogueBuilder.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "tests/data/CatalogueFixtures.h"
#include "tests/data/GlassConsistency.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using fixtures::TableDump;

class SampleCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string password = ReadPasswordFile(ORVANE_SOURCE_DIR "/data/catalogue.key");
        const std::filesystem::path file = ORVANE_SHIPPED_DIR "/CalyxExA.mdb";
        s_glasses = fixtures::ReadCatalogueTable(file, password, "GlassData");
        s_obsolete = fixtures::ReadCatalogueTable(file, password, "XGlass");
        s_pairs = fixtures::ReadCatalogueTable(file, password, "GlassPair");
    }

    static std::string Text(const std::vector<CatalogueValue>& row, const char* column) {
        const auto* s = std::get_if<std::string>(&row[s_glasses.Column(column)]);
        return s ? *s : std::string();
    }
    static const CatalogueValue& Cell(const std::vector<CatalogueValue>& row, const char* column) {
        return row[s_glasses.Column(column)];
    }

    static TableDump s_glasses, s_obsolete, s_pairs;
};
TableDump SampleCatalogue::s_glasses, SampleCatalogue::s_obsolete, SampleCatalogue::s_pairs;

TEST_F(SampleCatalogue, EveryGlassAgreesWithItsFormulaAndGlassCode) {
    ASSERT_GE(s_glasses.rows.size(), 120u);
    std::vector<std::string> failures;
    for (const auto& row : s_glasses.rows) {
        for (const std::string& problem : fixtures::FormulaDisagreements(s_glasses, row))
            failures.push_back(Text(row, "GlassName") + " (" + Text(row, "Source") + "): " + problem);
    }
    EXPECT_THAT(failures, ::testing::IsEmpty());
}

TEST_F(SampleCatalogue, RequiredColumnsAreFilledAndYesNoColumnsHoldMinusOneOrZero) {
    std::vector<std::string> failures;
    for (const auto& row : s_glasses.rows) {
        for (const CatalogueColumn& column : GlassDataTable().columns) {
            const CatalogueValue& v = row[s_glasses.Column(std::string(column.name))];
            if (column.required && std::holds_alternative<std::monostate>(v))
                failures.push_back(Text(row, "GlassName") + ": " + std::string(column.name) + " is Null");
            if (column.kind == ColumnKind::YesNo && !std::holds_alternative<std::monostate>(v) &&
                v != CatalogueValue(-1LL) && v != CatalogueValue(0LL))
                failures.push_back(Text(row, "GlassName") + ": " + std::string(column.name) + " is not -1 or 0");
        }
    }
    EXPECT_THAT(failures, ::testing::IsEmpty());
}

TEST_F(SampleCatalogue, HoldsTheReferenceGlassesAndEveryKindOfGlass) {
    std::map<std::string, int> schottNames, codes, statuses, makers;
    std::set<long long> ids;
    long long highest = 0;
    int eco = 0, nonEco = 0, mould = 0, user = 0, melt = 0;
    for (const auto& row : s_glasses.rows) {
        if (Text(row, "Source") == "SCHOTT")
            ++schottNames[Text(row, "GlassName")];
        ++codes[Text(row, "PolyType")];
        ++statuses[Text(row, "Status")];
        ++makers[Text(row, "Source")];
        const long long id = std::get<long long>(Cell(row, "GlassID"));
        EXPECT_TRUE(ids.insert(id).second) << "GlassID " << id << " twice";
        highest = std::max(highest, id);
        (Cell(row, "StatusECO") == CatalogueValue(-1LL) ? eco : nonEco) += 1;
        mould += Cell(row, "StatusMold") == CatalogueValue(-1LL);
        const bool byUser = Text(row, "S1") == "8";
        user += byUser;
        melt += byUser && Cell(row, "StatusMelt") == CatalogueValue(-1LL);
    }
    EXPECT_EQ(schottNames["K7"], 1);
    EXPECT_EQ(schottNames["F2"], 1);
    EXPECT_EQ(schottNames["N-BK7"], 1);
    for (const char* code : {"Sel", "Sch", "Scx", "Cau"})
        EXPECT_GT(codes[code], 0) << code;
    for (const char* status : {"R", "A", "O"})
        EXPECT_GT(statuses[status], 0) << status;
    for (const char* maker : {"SCHOTT", "OHARA", "CDGM", "CHENGDU", "CORNING", "QUILLMARSH"})
        EXPECT_GT(makers[maker], 0) << maker;
    EXPECT_GT(eco, 0);
    EXPECT_GT(nonEco, 0);
    EXPECT_GT(mould, 0);
    EXPECT_GT(user, melt);
    EXPECT_GT(melt, 0);
    EXPECT_GT(highest, static_cast<long long>(ids.size())) << "no gaps in GlassID";
    EXPECT_FALSE(s_obsolete.rows.empty());
    EXPECT_TRUE(s_pairs.rows.empty());
}

TEST_F(SampleCatalogue, FileHoldsEveryRowOfItsSource) {
    const CatalogueContent source = ReadCatalogueSource(ORVANE_SOURCE_DIR "/data/sample_catalogue.txt");
    ASSERT_EQ(source.glasses.size(), s_glasses.rows.size());
    EXPECT_EQ(source.obsolete.size(), s_obsolete.rows.size());
    for (std::size_t i = 0; i < source.glasses.size(); ++i) {
        EXPECT_EQ(*source.glasses[i].Find("GlassName"), s_glasses.rows[i][s_glasses.Column("GlassName")]);
        EXPECT_EQ(*source.glasses[i].Find("nd"), s_glasses.rows[i][s_glasses.Column("nd")]);
    }
}

}  // namespace
}  // namespace orv
