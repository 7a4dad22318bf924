// Writing catalogue files: layout, encryption, stored values and the text source.
#include "data/CatalogueBuilder.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "tests/data/CatalogueFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orv {
namespace {

using namespace fixtures;
using ::testing::HasSubstr;
using ::testing::Not;

// std::get throws if the cell is not an integer, which fails the test.
long long Int(const CatalogueValue& v) { return std::get<long long>(v); }

TEST(CatalogueSchema, AbsorptionRunAndTemperatureTextsStandTogetherInOrder) {
    const CatalogueTable& table = GlassDataTable();
    EXPECT_EQ(ColumnPosition(table, "GlassID"), 0);
    // The end is looked up as t2500, so the count below needs a lookup that ignores case. The
    // count must equal the number of wavelengths exactly, so no other column may sit inside the
    // run.
    const int first = ColumnPosition(table, "T250"), last = ColumnPosition(table, "t2500");
    ASSERT_GE(first, 0);
    ASSERT_EQ(last - first + 1, static_cast<int>(AbsorptionWavelengths().size()));
    int previous = 0;
    // Each column of the run starts with T, and its wavelength rises strictly and equals
    // AbsorptionWavelengths() at the same place.
    for (int i = first; i <= last; ++i) {
        const std::string_view name = table.columns[i].name;
        ASSERT_EQ(name.front(), 'T');
        const int nm = std::stoi(std::string(name.substr(1)));
        EXPECT_GT(nm, previous) << name;
        EXPECT_EQ(nm, AbsorptionWavelengths()[i - first]);
        previous = nm;
    }
    // The record's twelve absorption values and the thermal columns that look like them.
    for (const char* column : {"T280", "T350", "T600", "T800", "T900", "T1060", "T1530"})
        EXPECT_GT(ColumnPosition(table, column), first) << column;
    // T1013 and T1076 resemble wavelength columns but must lie before the run, outside the
    // absorption data.
    EXPECT_LT(ColumnPosition(table, "T1013"), first);
    EXPECT_LT(ColumnPosition(table, "T1076"), first);
    // TT1 .. TT6 must form six consecutive columns.
    const int tt1 = ColumnPosition(table, "TT1");
    for (int k = 2; k <= 6; ++k)
        EXPECT_EQ(ColumnPosition(table, "TT" + std::to_string(k)), tt1 + k - 1);
}

TEST(CatalogueSchema, EveryColumnTheReadersNameExists) {
    // Each table is paired with the column names that readers look up. A name the schema lacks is
    // reported as table.column.
    const std::vector<std::pair<const CatalogueTable*, std::vector<const char*>>> named{
        {&GlassDataTable(),
         {"GlassID", "GlassName", "GlassCode", "SchottName", "Source", "S1", "Status", "StatusECO", "StatusMold",
          "StatusMelt", "nd", "Vd", "ne", "Ve", "nF_nC", "nFd_nCd", "PCs", "PdC", "PgF", "PolyType", "C1", "C6", "C7",
          "C10", "C12", "IndexWvMin", "IndexWvMax", "Density", "EMod", "Poisson", "Torsion", "Knoop", "a3070",
          "a20300", "Tg", "T1013", "T1076", "Cp", "lambda", "CR", "FR", "sr", "AR", "PR", "Bubble", "Price", "CC",
          "Remark", "TT1", "TT6", "T250", "T2500"}},
        {&GlassPairTable(),
         {"Glass2ID", "GlassID", "powerA", "PowerB", "SumPower", "Petzval", "df_s", "df_C", "df_F", "df_g"}},
        {&XGlassTable(), {"XGlassID", "XGlassName", "XSource", "Xnd", "XVd", "Xdensity"}},
    };
    for (const auto& [table, columns] : named) {
        for (const char* column : columns)
            EXPECT_GE(ColumnPosition(*table, column), 0) << table->name << "." << column;
    }
    // Table lookup ignores case and gives nullptr for an unknown name.
    EXPECT_EQ(FindCatalogueTable("glassdata"), &GlassDataTable());
    EXPECT_EQ(FindCatalogueTable("Glasses"), nullptr);
}

class CatalogueFile : public ::testing::Test {
protected:
    // Every test gets a new folder and a freshly built edge-case catalogue, so a test that
    // rebuilds the file leaves the others untouched.
    void SetUp() override {
        m_dir = FreshTempDir();
        m_file = BuildFixtureCatalogue(m_dir / "CalyxExA.mdb", EdgeCaseContent());
    }
    std::filesystem::path m_dir, m_file;
};

TEST_F(CatalogueFile, StoredLayoutIsTheSchema) {
    // table_info lists stored columns in declaration order. Position i in the file must therefore
    // match position i of the schema in both name and declared type.
    for (const CatalogueTable* table : CatalogueTables()) {
        const TableDump info = QueryCatalogue(m_file, FixturePassword(),
                                              "PRAGMA table_info(\"" + std::string(table->name) + "\")");
        ASSERT_EQ(info.rows.size(), table->columns.size()) << table->name;
        for (std::size_t i = 0; i < info.rows.size(); ++i) {
            EXPECT_EQ(info.rows[i][info.Column("name")], CatalogueValue(std::string(table->columns[i].name)));
            EXPECT_EQ(info.rows[i][info.Column("type")], CatalogueValue(std::string(SqlTypeName(table->columns[i].kind))));
        }
    }
    // GlassData must carry exactly one index, IDIndex, flagged unique.
    const TableDump indexes = QueryCatalogue(m_file, FixturePassword(), "PRAGMA index_list(\"GlassData\")");
    ASSERT_EQ(indexes.rows.size(), 1u);
    EXPECT_EQ(indexes.rows[0][indexes.Column("name")], CatalogueValue(std::string("IDIndex")));
    EXPECT_EQ(indexes.rows[0][indexes.Column("unique")], CatalogueValue(1LL));
}

TEST_F(CatalogueFile, OpensWithItsPasswordOnly) {
    EXPECT_EQ(ReadCatalogueTable(m_file, FixturePassword(), "GlassData").rows.size(), EdgeCaseContent().glasses.size());
    // Both the empty password and a wrong one must be refused. SQLite reports a file it cannot
    // decode as "not a database".
    for (const std::string& wrong : {std::string(), std::string("not-the-password")}) {
        try {
            ReadCatalogueTable(m_file, wrong, "GlassData");
            ADD_FAILURE() << "opened with password \"" << wrong << "\"";
        } catch (const CatalogueBuildError& e) {
            EXPECT_THAT(e.what(), HasSubstr("not a database"));
        }
    }
    // A plain SQLite file begins with the 16 bytes "SQLite format 3" plus a zero byte, and an
    // encrypted one must not.
    std::ifstream raw(m_file, std::ios::binary);
    std::string head(16, '\0');
    raw.read(head.data(), 16);
    EXPECT_NE(head, std::string("SQLite format 3\0", 16)) << "the file is not encrypted";
}

TEST_F(CatalogueFile, KeepsNullTextsAndYesNoValuesAsWritten) {
    const TableDump dump = ReadCatalogueTable(m_file, FixturePassword(), "GlassData");
    // Finds a row by the GlassID in column 0. On a miss it records a failure and returns a row of
    // Nulls of table width, so the indexing below stays in range.
    auto row = [&](long long id) {
        for (const auto& r : dump.rows) {
            if (r[0] == CatalogueValue(id))
                return r;
        }
        ADD_FAILURE() << "no row " << id;
        return std::vector<CatalogueValue>(dump.columns.size());
    };
    const auto bare = row(edge::NullColumns);
    // The NullColumns glass must be Null in exactly the columns not marked required.
    for (const CatalogueColumn& column : GlassDataTable().columns) {
        const bool isNull = std::holds_alternative<std::monostate>(bare[dump.Column(std::string(column.name))]);
        EXPECT_EQ(isNull, !column.required) << column.name;
    }
    const auto melt = row(edge::UserMelt);
    // Yes is stored as -1 and no as 0, and S1 stays the text "8".
    EXPECT_EQ(melt[dump.Column("StatusMelt")], CatalogueValue(-1LL));
    EXPECT_EQ(melt[dump.Column("StatusMold")], CatalogueValue(0LL));
    EXPECT_EQ(melt[dump.Column("S1")], CatalogueValue(std::string("8")));
    const auto odd = row(edge::OddTexts);
    // Leading and trailing blanks of a text survive storage.
    EXPECT_EQ(odd[dump.Column("CC")], CatalogueValue(std::string("  33/30 ")));
    EXPECT_EQ(odd[dump.Column("FR")], CatalogueValue(std::string("A1")));
    EXPECT_EQ(row(edge::Apostrophe)[dump.Column("GlassName")], CatalogueValue(std::string("O'HARA'S TEST")));
    EXPECT_EQ(row(edge::Complete)[dump.Column("nd")], CatalogueValue(1.5168));
}

TEST_F(CatalogueFile, TextComparesWithoutCaseAndIdentifiersAreUnique) {
    // The lower-case literals must find the row stored as N-BK7 from SCHOTT, since text comparison
    // ignores case.
    const TableDump found = QueryCatalogue(m_file, FixturePassword(),
                                           "SELECT GlassID FROM GlassData WHERE GlassName = 'n-bk7' AND Source = 'schott'");
    ASSERT_EQ(found.rows.size(), 1u);
    EXPECT_EQ(Int(found.rows[0][0]), edge::Complete);
    // GlassIDs 3 and 9 are N-BK7 and O'HARA'S TEST.
    const TableDump sorted = QueryCatalogue(m_file, FixturePassword(),
                                            "SELECT GlassName FROM GlassData WHERE GlassID IN (3, 9) ORDER BY GlassName");
    EXPECT_EQ(sorted.rows[0][0], CatalogueValue(std::string("N-BK7")));

    CatalogueContent twice;
    // Two rows sharing GlassID 1 must make the build fail.
    twice.glasses = {SchottK7(1), SchottF2(1)};
    const std::filesystem::path file = m_dir / "twice.mdb";
    try {
        BuildFixtureCatalogue(file, twice);
        ADD_FAILURE() << "two glasses with GlassID 1 were stored";
    } catch (const CatalogueBuildError& e) {
        // The error text must name the file and must never contain the password.
        EXPECT_THAT(e.what(), HasSubstr("twice.mdb"));
        EXPECT_THAT(e.what(), Not(HasSubstr(FixturePassword())));
    }
    // After a failed build, neither the target file nor a .part file beside it may remain.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "twice.mdb.part"));
}

TEST_F(CatalogueFile, RebuildingReplacesTheFileAndBadRowsLeaveItAlone) {
    // Building over an existing file replaces its content, so only the two new rows remain.
    BuildFixtureCatalogue(m_file, CatalogueContent{{SchottK7(), SchottF2()}, {}, {}});
    EXPECT_EQ(ReadCatalogueTable(m_file, FixturePassword(), "GlassData").rows.size(), 2u);

    CatalogueRow stray = SchottK7(7);
    // Colour is not a GlassData column, so this build must fail.
    stray.Set("Colour", std::string("blue"));
    EXPECT_THROW(BuildFixtureCatalogue(m_file, CatalogueContent{{stray}, {}, {}}), CatalogueBuildError);
    // An empty password must be refused without writing a file.
    EXPECT_THROW(BuildCatalogue(m_dir / "open.mdb", "", std::vector<CatalogueRow>{SchottK7()}), CatalogueBuildError);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "open.mdb"));
    // Neither failure may touch the file built first.
    EXPECT_EQ(ReadCatalogueTable(m_file, FixturePassword(), "GlassData").rows.size(), 2u);
}

TEST(CatalogueSource, ReadsRowsTypedByColumnWithNullsAndNotes) {
    // Cells are split at | and trimmed. Lines starting with # and blank lines are skipped, and a
    // column headed #Note is read but never stored.
    std::istringstream in(
        "# a comment\n"
        "[GlassData]\n"
        "GlassID | GlassName | nd | S1 | StatusECO | CR | #Note\n"
        "4 | N-BK7 | 1.5168 | 8 | -1 | 2.3 | any note\n"
        "\n"
        "6 | O'BRIEN |  |  | 0 |  | \n"
        "[XGlass]\n"
        "XGlassID|XGlassName|Xnd\n"
        "1|BAK4|1.56883\n");
    const CatalogueContent content = ParseCatalogueSource(in, "inline");
    ASSERT_EQ(content.glasses.size(), 2u);
    const CatalogueRow& first = content.glasses[0];
    // Cells are typed by their column: GlassID is whole and nd is real. S1 and CR stay text even
    // when they read as numbers.
    EXPECT_EQ(*first.Find("GlassID"), CatalogueValue(4LL));
    EXPECT_EQ(*first.Find("nd"), CatalogueValue(1.5168));
    EXPECT_EQ(*first.Find("S1"), CatalogueValue(std::string("8")));
    // Find ignores the case of column names.
    EXPECT_EQ(*first.Find("statuseco"), CatalogueValue(-1LL));
    EXPECT_EQ(*first.Find("CR"), CatalogueValue(std::string("2.3")));
    EXPECT_EQ(first.Find("#Note"), nullptr);
    const CatalogueRow& second = content.glasses[1];
    EXPECT_EQ(*second.Find("GlassName"), CatalogueValue(std::string("O'BRIEN")));
    // An empty cell gives Null, not an empty text or zero.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*second.Find("nd")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*second.Find("S1")));
    // Rows under [XGlass] go to the obsolete list.
    ASSERT_EQ(content.obsolete.size(), 1u);
    EXPECT_EQ(*content.obsolete[0].Find("Xnd"), CatalogueValue(1.56883));
}

TEST(CatalogueSource, RefusesMalformedSourcesNamingTheLine) {
    // Each case pairs a source with the message expected after the "bad.txt, " prefix, naming the
    // offending line counted from 1.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[GlassData]\nGlassID|Colour\n", "line 2: table GlassData has no column \"Colour\""},
        {"[GlassData]\nGlassID|nd\n1|1.5|x\n", "line 3: 3 cells where the header names 2"},
        {"[GlassData]\nGlassID|nd\n1|1,5\n", "line 3: \"1,5\" is not a number in column nd"},
        {"[GlassData]\nGlassID|nd\n1.5|1.5\n", "line 3: \"1.5\" is not a whole number in column GlassID"},
        {"[GlassData]\nGlassID|StatusECO\n1|1\n", "line 3: a yes/no value must be -1 or 0 in column StatusECO"},
        {"1|N-BK7\n", "line 1: a row before any [table] line"},
        {"[Glasses]\n", "line 1: unknown table \"Glasses\""},
    };
    for (const auto& [source, message] : cases) {
        std::istringstream in(source);
        try {
            ParseCatalogueSource(in, "bad.txt");
            ADD_FAILURE() << "accepted: " << source;
        } catch (const CatalogueBuildError& e) {
            EXPECT_EQ(std::string(e.what()), "bad.txt, " + message);
        }
    }
}

TEST(CatalogueSource, PasswordFileGivesItsFirstLine) {
    const std::filesystem::path dir = FreshTempDir();
    // Only the first line counts, and its \r\n ending is dropped.
    std::ofstream(dir / "crlf.key", std::ios::binary) << "test-value\r\nsecond line\n";
    EXPECT_EQ(ReadPasswordFile(dir / "crlf.key"), "test-value");
    std::ofstream(dir / "empty.key", std::ios::binary) << "\n";
    // An empty first line and a missing file are both refused.
    EXPECT_THROW(ReadPasswordFile(dir / "empty.key"), CatalogueBuildError);
    EXPECT_THROW(ReadPasswordFile(dir / "missing.key"), CatalogueBuildError);
}

TEST(CatalogueBuilderProgram, WritesASyntheticCatalogueWithTheKeyFilePassword) {
    const std::filesystem::path dir = FreshTempDir();
    std::ofstream(dir / "test.key") << FixturePassword() << "\n";
    // ORVANE_BINARY_DIR is a string literal joined at compile time with the path after it.
    const std::string program = ORVANE_BINARY_DIR "/data/orvane_catalogue_builder";
    const std::string run = program + " --synthetic 40 --seed 3 --key " + (dir / "test.key").string() + " --out " +
                            (dir / "synthetic.mdb").string();
    // std::system returns 0 on a successful exit, after which the file must hold exactly the 40
    // requested glasses.
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(ReadCatalogueTable(dir / "synthetic.mdb", FixturePassword(), "GlassData").rows.size(), 40u);
    // Without --key the program must fail; its error output is discarded.
    EXPECT_NE(std::system((program + " --synthetic 40 --out x.mdb 2>/dev/null").c_str()), 0) << "ran without a key file";
}

}  // namespace
}  // namespace orv
