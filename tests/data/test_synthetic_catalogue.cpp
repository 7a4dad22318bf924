// Synthetic catalogues for benchmarks: size, formulas, gaps, Nulls and repeatability.
#include "data/CatalogueBuilder.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "tests/data/CatalogueFixtures.h"
#include "tests/data/GlassConsistency.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using namespace fixtures;

TEST(SyntheticCatalogue, GlassesAgreeWithTheirFormulasOfEveryCode) {
    const std::filesystem::path file = FreshTempDir() / "synthetic.mdb";
    // Builds a 1500-glass catalogue file with seed 11 and reads its GlassData table back, so the
    // checks below cover the written file and not just the in-memory content.
    BuildSyntheticCatalogue(file, FixturePassword(), 1500, 11);
    const TableDump dump = ReadCatalogueTable(file, FixturePassword(), "GlassData");
    ASSERT_EQ(dump.rows.size(), 1500u);
    EXPECT_EQ(dump.rows[0][dump.Column("GlassName")], CatalogueValue(std::string("K7")));
    EXPECT_EQ(dump.rows[1][dump.Column("GlassName")], CatalogueValue(std::string("F2")));
    std::map<std::string, int> codes;
    std::vector<std::string> failures;
    for (const auto& row : dump.rows) {
        ++codes[std::get<std::string>(row[dump.Column("PolyType")])];
        // Each disagreement is prefixed with the glass name and collected, so one IsEmpty check
        // reports every failing row at once.
        for (const std::string& problem : FormulaDisagreements(dump, row))
            failures.push_back(std::get<std::string>(row[dump.Column("GlassName")]) + ": " + problem);
    }
    EXPECT_THAT(failures, ::testing::IsEmpty());
    for (const char* code : {"Sel", "Sch", "Scx", "Cau"})
        EXPECT_GT(codes[code], 0) << code;
    EXPECT_FALSE(ReadCatalogueTable(file, FixturePassword(), "XGlass").rows.empty());
}

TEST(SyntheticCatalogue, IdentifiersRiseWithGapsAndOptionalColumnsAreSometimesNull) {
    const CatalogueContent content = SyntheticCatalogueContent(3000, 5);
    ASSERT_EQ(content.glasses.size(), 3000u);
    long long previous = 0;
    int gaps = 0;
    for (const CatalogueRow& row : content.glasses) {
        // GlassID must be stored as a long long, because std::get on another alternative throws
        // and aborts the test.
        const long long id = std::get<long long>(*row.Find("GlassID"));
        EXPECT_GT(id, previous);
        // A jump counts as a gap, e.g. previous 4 and id 6 adds 1 while previous 4 and id 5 adds
        // 0.
        gaps += id > previous + 1;
        previous = id;
    }
    EXPECT_GT(gaps, 0);
    // The last id may be at most 6000 for 3000 rows, so there are gaps but they stay sparse.
    EXPECT_LE(previous, 2 * 3000);
    std::map<std::string, int> nulls;
    for (const CatalogueRow& row : content.glasses) {
        for (const CatalogueColumn& column : GlassDataTable().columns) {
            const CatalogueValue* v = row.Find(column.name);
            // A column absent from the row counts the same as an explicit Null (std::monostate).
            if (v == nullptr || std::holds_alternative<std::monostate>(*v))
                ++nulls[std::string(column.name)];
        }
    }
    for (const CatalogueColumn& column : GlassDataTable().columns) {
        if (column.required) {
            EXPECT_EQ(nulls[std::string(column.name)], 0) << column.name;
        }
    }
    // Each optional column must be Null in at least one row and in fewer than all 3000.
    for (const char* column : {"Tg", "EMod", "CR", "CC", "Price", "StatusECO", "Status", "TT1", "T250", "T600", "T2500"}) {
        EXPECT_GT(nulls[column], 0) << column;
        EXPECT_LT(nulls[column], 3000) << column;
    }
}

TEST(SyntheticCatalogue, SameSeedSameRowsWithinTheSizeLimits) {
    const CatalogueContent a = SyntheticCatalogueContent(200, 42), b = SyntheticCatalogueContent(200, 42);
    const CatalogueContent c = SyntheticCatalogueContent(200, 43);
    ASSERT_EQ(a.glasses.size(), b.glasses.size());
    int differing = 0;
    for (std::size_t i = 0; i < a.glasses.size(); ++i) {
        EXPECT_EQ(a.glasses[i].Cells(), b.glasses[i].Cells());
        // Adding a bool adds 0 or 1, so this counts rows whose cells differ between seeds 42 and
        // 43.
        differing += a.glasses[i].Cells() != c.glasses[i].Cells();
    }
    // More than half of the 200 rows must change with the seed.
    EXPECT_GT(differing, 100);
    // kMaxSyntheticGlasses itself is accepted, one more throws, and a count of 1 is rejected too.
    EXPECT_EQ(SyntheticCatalogueContent(kMaxSyntheticGlasses, 1).glasses.size(),
              static_cast<std::size_t>(kMaxSyntheticGlasses));
    EXPECT_THROW(SyntheticCatalogueContent(kMaxSyntheticGlasses + 1, 1), CatalogueBuildError);
    EXPECT_THROW(SyntheticCatalogueContent(1, 1), CatalogueBuildError);
}

}  // namespace
}  // namespace orv
