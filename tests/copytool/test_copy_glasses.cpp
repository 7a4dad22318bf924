// The copy tool's work without its window: glass keys, the listing of the older file's glasses
// that the current file lacks, the copy in one transaction, and files that cannot be opened.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "copytool/CopyGlasses.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/Database.h"
#include "platform/settings/AppPath.h"
#include "tests/copytool/CopyToolFixtures.h"
#include "tests/support/UnwritableFolder.h"

namespace orv {
namespace {

using namespace copytest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A key trims both parts, upper-cases them and joins them with "_*K*_". Every occurrence of the
// maker alias in the fourth case is replaced by its short form, even inside a longer maker text.
// Two empty parts still give the separator alone.
TEST(GlassKey, TrimsUpperCasesAndReadsChengduAsCdgm) {
    struct Case {
        const char* name;
        const char* maker;
        const char* key;
    };
    const Case cases[] = {
        {"N-BK7", "SCHOTT", "N-BK7_*K*_SCHOTT"},
        {" n-bk7", "Schott", "N-BK7_*K*_SCHOTT"},
        {"N-BK7 ", " schott ", "N-BK7_*K*_SCHOTT"},
        {"H-K9L", "Chengdu", "H-K9L_*K*_CDGM"},
        {"H-K9L", "CDGM", "H-K9L_*K*_CDGM"},
        {"H-K9L", "chengdu glass chengdu", "H-K9L_*K*_CDGM GLASS CDGM"},
        {"", "", "_*K*_"},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildGlassKey(c.name, c.maker), c.key) << c.name << " / " << c.maker;
}

// The copy tool keeps its listings and flags in one shared state. Each test therefore starts and
// ends with ResetCopyTool, so nothing listed by one test carries into another.
class CopyGlassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCopyTool();
        // Both folders point at the fixture folder, where the current and older files were just
        // built.
        TheCopyToolState().NewDbFolder = files.Folder();
        TheCopyToolState().OldDbFolder = files.Folder();
    }
    void TearDown() override { ResetCopyTool(); }

    // These are the identifiers of the listed older glasses, in list order, which is the order the
    // copy's tick vector indexes.
    static std::vector<std::int32_t> UserIds() {
        std::vector<std::int32_t> ids;
        for (const CGlassInfo& g : TheCopyToolState().UserGlasses.Items()) ids.push_back(g.lID);
        return ids;
    }

    // The copied row's values equal those of its source row in the older file, by column name.
    void ExpectCopiedFrom(const fixtures::TableDump& current, long long newId, long long olderId) {
        const fixtures::TableDump older =
            fixtures::ReadCatalogueTable(files.Older(), fixtures::FixturePassword(), "GlassData");
        const auto* copied = RowWithId(current, newId);
        const auto* source = RowWithId(older, olderId);
        ASSERT_TRUE(copied && source) << newId << " from " << olderId;
        // Columns are matched by upper-cased name with GlassID left out, because the copy gets a
        // new identifier and the two tables may order their columns differently.
        EXPECT_EQ(ValuesByName(current, *copied), ValuesByName(older, *source)) << newId << " from " << olderId;
    }

    // The password setting is declared before files, so it is in place while the files are built
    // and stays until after they are removed.
    FixturePasswordSetting password;
    CopyToolFiles files;
};

TEST_F(CopyGlassesTest, ListsTheOlderGlassesMissingFromTheCurrentFileInTableOrder) {
    // An empty return means no two rows share a key. NewGlasses then holds all four current rows,
    // and UserGlasses holds the three older glasses whose keys the current file lacks.
    EXPECT_TRUE(ListUserGlasses().empty());
    EXPECT_EQ(TheCopyToolState().NewGlasses.Count(), 4u);
    ASSERT_EQ(TheCopyToolState().UserGlasses.Count(), kListed.size());
    for (std::size_t i = 0; i < kListed.size(); ++i) {
        const CGlassInfo& g = TheCopyToolState().UserGlasses.Item(i);
        EXPECT_EQ(g.lID, kListed[i].id);
        EXPECT_EQ(g.szName, kListed[i].name);
        EXPECT_EQ(g.szMaker, kListed[i].maker);
        // Each listed glass carries the key built from its own stored name and maker, untrimmed,
        // so the key can be rebuilt from them.
        EXPECT_EQ(g.szKey, BuildGlassKey(g.szName, g.szMaker));
    }

    // A second listing starts afresh rather than adding to the first.
    ListUserGlasses();
    EXPECT_EQ(TheCopyToolState().UserGlasses.Count(), kListed.size());
}

// The later of two rows with the same key is dropped and reported, and the earlier row in table
// order is kept. In this case, the current file's duplicate comes before the older file's.
TEST_F(CopyGlassesTest, RowsSharingAKeyAreReportedAndTheFirstIsUsed) {
    auto current = CurrentRows();
    current.push_back(fixtures::CompleteGlass(50, "H-K9L", "CHENGDU"));  // same key as 7 H-K9L CDGM
    files.BuildCurrent(current);
    auto older = OlderRows();
    older.push_back(fixtures::CompleteGlass(30, "myglass ", "user"));  // same key as 9 MYGLASS USER
    // Glass 31 matches a key already in the current file, so it is neither listed nor counted as a
    // duplicate.
    older.push_back(fixtures::CompleteGlass(31, "N-BK7", "SCHOTT"));   // present: no duplicate
    files.BuildOlder(older);

    const std::vector<DuplicateGlass> duplicates = ListUserGlasses();
    ASSERT_EQ(duplicates.size(), 2u);
    EXPECT_TRUE(duplicates[0].inNewFile);
    EXPECT_EQ(duplicates[0].kept.lID, 7);
    EXPECT_EQ(duplicates[0].dropped.lID, 50);
    EXPECT_FALSE(duplicates[1].inNewFile);
    EXPECT_EQ(duplicates[1].kept.lID, 9);
    EXPECT_EQ(duplicates[1].dropped.lID, 30);
    // The older duplicate 30 is not listed, which leaves the three glasses of kListed unchanged.
    EXPECT_THAT(UserIds(), ElementsAre(9, 6, 12));

    const std::string message = DuplicateGlassesMessage(duplicates);
    // The message keeps the dropped row's name and maker as stored, blanks and lower case
    // included, and names the row that was kept.
    EXPECT_THAT(message, HasSubstr("New database: 50 H-K9L CHENGDU (as 7 H-K9L CDGM)"));
    EXPECT_THAT(message, HasSubstr("Old database: 30 myglass  user (as 9 MYGLASS USER)"));
    // With no duplicates the message is empty.
    EXPECT_EQ(DuplicateGlassesMessage({}), "");
}

TEST_F(CopyGlassesTest, CopiesTheTickedGlassesAfterTheHighestIdentifier) {
    ListUserGlasses();
    // Four rows with the highest identifier 40: counting rows would give 5 and 6.
    const CopyOutcome outcome = CopySelectedGlasses({true, false, true});
    ASSERT_EQ(outcome.result, CopyResult::Committed) << outcome.failure.description;
    EXPECT_THAT(outcome.newIds, ElementsAre(41, 42));

    const fixtures::TableDump current = files.CurrentTable();
    // The two copies join the four existing rows.
    EXPECT_EQ(current.rows.size(), 6u);
    ExpectCopiedFrom(current, 41, 9);
    ExpectCopiedFrom(current, 42, 12);

    ListUserGlasses();
    // After relisting, the copied glasses 9 and 12 have keys in the current file, so only 6 is
    // left.
    EXPECT_THAT(UserIds(), ElementsAre(6)) << "copied glasses are no longer listed";
}

TEST_F(CopyGlassesTest, CopyAllTakesEveryListedGlassWhateverTheTicks) {
    // Gaps below the highest identifier are never reused: 7 is taken, 41 .. 43 are new.
    ListUserGlasses();
    // With copy-all set, the tick vector is ignored, even though it is shorter than the list.
    SetCopyAllGlasses(true);
    const CopyOutcome outcome = CopySelectedGlasses({false, true});
    ASSERT_EQ(outcome.result, CopyResult::Committed) << outcome.failure.description;
    EXPECT_THAT(outcome.newIds, ElementsAre(41, 42, 43));
    const fixtures::TableDump current = files.CurrentTable();
    // The new identifiers follow list order: 9 becomes 41, 6 becomes 42 and 12 becomes 43.
    for (std::size_t i = 0; i < kListed.size(); ++i) ExpectCopiedFrom(current, 41 + static_cast<long long>(i), kListed[i].id);

    ListUserGlasses();
    EXPECT_EQ(TheCopyToolState().UserGlasses.Count(), 0u);
    EXPECT_TRUE(TheCopyToolState().CopyAllGlasses) << "the flag keeps its state after a copy";
}

// Catalogue files of the first layout (1 KiB pages, the engine's default key derivation) and of
// the current one, in every pairing: the glasses are listed and copied alike.
TEST_F(CopyGlassesTest, CopiesBetweenFilesOfEitherLayout) {
    auto content = [](std::vector<CatalogueRow> rows) {
        CatalogueContent c;
        c.glasses = std::move(rows);
        return c;
    };
    // Both files are rebuilt on every pass, so the current file's highest identifier is 40 again
    // and new identifiers restart at 41.
    for (const FileLayout& current : kReadableFileLayouts) {
        for (const FileLayout& older : kReadableFileLayouts) {
            SCOPED_TRACE(std::to_string(current.pageSize) + " from " + std::to_string(older.pageSize));
            BuildCatalogue(files.Current(), fixtures::FixturePassword(), content(CurrentRows()), current);
            BuildCatalogue(files.Older(), fixtures::FixturePassword(), content(OlderRows()), older);
            ListUserGlasses();
            ASSERT_EQ(TheCopyToolState().UserGlasses.Count(), kListed.size());
            SetCopyAllGlasses(true);
            const CopyOutcome outcome = CopySelectedGlasses({});
            // Copy-all is cleared right after the copy, so the next pass starts from the default.
            SetCopyAllGlasses(false);
            ASSERT_EQ(outcome.result, CopyResult::Committed) << outcome.failure.description;
            EXPECT_THAT(outcome.newIds, ElementsAre(41, 42, 43));
            const fixtures::TableDump table = files.CurrentTable();
            for (std::size_t i = 0; i < kListed.size(); ++i)
                ExpectCopiedFrom(table, 41 + static_cast<long long>(i), kListed[i].id);
        }
    }
}

TEST_F(CopyGlassesTest, NothingTickedCommitsNothing) {
    ListUserGlasses();
    const fixtures::TableDump before = files.CurrentTable();
    const CopyOutcome outcome = CopySelectedGlasses({false, false, false});
    EXPECT_EQ(outcome.result, CopyResult::Committed);
    EXPECT_TRUE(outcome.newIds.empty());
    // A copy with nothing chosen still reports Committed, and the table is left row for row as it
    // was.
    EXPECT_EQ(files.CurrentTable().rows, before.rows);
}

TEST_F(CopyGlassesTest, AFailedGlassRollsTheWholeCopyBack) {
    struct Case {
        const char* what;
        int number;
        std::function<void()> spoil;  // after the listing, before the copy
        const char* description;
    };
    // Each case spoils the older file after the listing. The listing still holds glass 6, so the
    // copy takes glass 9 first and then fails on glass 6.
    const Case cases[] = {
        {"a text where the current table takes a number", dberr::DataTypeConversion,
         [this] {
             auto older = OlderRows();
             older[5].Set("nd", std::string("not a number"));  // 6 H-K9L HOYA, the second listed
             files.BuildOlder(older);
         },
         "The glass 6 H-K9L HOYA cannot be copied: its nd holds the text \"not a number\", where the new database "
         "takes a number."},
        {"a listed glass gone from the older file", dberr::NoCurrentRecord,
         [this] {
             auto older = OlderRows();
             // With row 6 erased, the listed glass 6 can no longer be found when the copy reaches
             // it.
             older.erase(older.begin() + 5);
             files.BuildOlder(older);
         },
         "The older database holds no glass with GlassID 6."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The older file is rebuilt before each case, so the listing sees all three glasses
        // whatever the previous case did.
        files.BuildOlder(OlderRows());
        ListUserGlasses();
        c.spoil();
        const fixtures::TableDump before = files.CurrentTable();
        SetCopyAllGlasses(true);

        const CopyOutcome outcome = CopySelectedGlasses({});
        EXPECT_EQ(outcome.result, CopyResult::RolledBack);
        EXPECT_EQ(outcome.failure.number, c.number);
        EXPECT_EQ(outcome.failure.description, c.description);
        EXPECT_TRUE(outcome.newIds.empty());
        // Glass 9 was written before glass 6 failed, so an unchanged table shows that the whole
        // transaction was undone.
        EXPECT_EQ(files.CurrentTable().rows, before.rows) << "the first glass must not stay either";
        // The shown message starts with a fixed heading, a blank line, then the failure number and
        // a tab.
        EXPECT_THAT(CopyFailureMessage(outcome.failure),
                    StartsWith("Error in archiving glass. Process rolled back.\r\n\r\n" + std::to_string(c.number) + "\t"));
    }
}

// Identifiers that are no whole number of 32 bits stop the listing, naming the glass, the file
// and the column; nothing half-listed stays.
TEST_F(CopyGlassesTest, AGlassIdThatIsNoIdentifierIsNamedWithItsGlass) {
    struct Case {
        const char* what;
        bool inCurrent;
        CatalogueValue id;
        int number;
        const char* glass;
        const char* says;
    };
    // In the first case the identifier is text in the older file. In the second it is too large
    // for 32 bits in the current file. The error names the glass by name and maker, the new or old
    // side, the file's path and the reason.
    const Case cases[] = {
        {"a text in the older file", false, std::string("A9"), 13, "MYGLASS USER", "its GlassID \"A9\" is not a number"},
        {"beyond 32 bits in the current file", true, 1e10, 6, "N-BK7 SCHOTT", "its GlassID 10000000000 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto current = CurrentRows();
        auto older = OlderRows();
        CatalogueRow& row = c.inCurrent ? current[1] : older[2];  // N-BK7 SCHOTT, MYGLASS USER
        row.Set("GlassID", c.id);
        // Both files are removed and rebuilt from this case's rows.
        fs::remove(files.Current());
        fs::remove(files.Older());
        files.BuildCurrent(current);
        files.BuildOlder(older);
        try {
            ListUserGlasses();
            ADD_FAILURE() << "listed";
        } catch (const RuntimeError& e) {
            const fs::path file = c.inCurrent ? files.Current() : files.Older();
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), std::string("The glass ") + c.glass + " of the " + (c.inCurrent ? "new" : "old") +
                                           " database \"" + file.string() + "\" has no usable identifier: " + c.says + ".");
        }
        // A listing that fails leaves both lists empty, with no partial listing kept.
        EXPECT_EQ(TheCopyToolState().NewGlasses.Count(), 0u);
        EXPECT_EQ(TheCopyToolState().UserGlasses.Count(), 0u);
    }
}

// New identifiers follow the highest one; at the largest GlassID there are none left, and the
// copy is refused before anything is written.
TEST_F(CopyGlassesTest, WithTooFewIdentifiersLeftTheCopyIsRefusedSayingSo) {
    // This is the largest 32-bit signed value, the highest identifier a glass can have.
    constexpr long long kLargest = 2147483647;
    struct Case {
        long long highest;
        std::vector<bool> ticked;
        const char* description;  // nullptr: copied
    };
    // With the highest identifier at the limit, no glass can be copied. One below the limit, one
    // identifier is left, so choosing three is refused, and choosing only glass 6 succeeds and
    // gives it the largest identifier.
    const Case cases[] = {
        {kLargest, {true}, "No identifier is left for a new glass: the highest GlassID of the new database is 2147483647, "
                           "the largest a glass can have."},
        {kLargest - 1, {true, true, true}, "Only 1 identifier is left for new glasses above the highest GlassID of the "
                                           "new database, 2147483646, and 3 glasses are chosen."},
        {kLargest - 1, {false, true}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        auto current = CurrentRows();
        // Row 40 is replaced so that this case's highest identifier takes its place.
        current[3] = fixtures::SchottF2(c.highest);
        fs::remove(files.Current());
        files.BuildCurrent(current);
        ListUserGlasses();
        ASSERT_EQ(TheCopyToolState().UserGlasses.Count(), kListed.size());
        const fixtures::TableDump before = files.CurrentTable();
        const CopyOutcome outcome = CopySelectedGlasses(c.ticked);
        if (!c.description) {
            ASSERT_EQ(outcome.result, CopyResult::Committed) << outcome.failure.description;
            EXPECT_THAT(outcome.newIds, ElementsAre(kLargest));
            continue;
        }
        // A refusal is reported as NotOpened, before the current file is written, and the table
        // stays unchanged.
        EXPECT_EQ(outcome.result, CopyResult::NotOpened);
        EXPECT_EQ(outcome.failure.number, 6);
        EXPECT_EQ(outcome.failure.description, c.description);
        // The shown message is the heading, a blank line, the number, a tab and the description.
        EXPECT_EQ(DatabaseErrorMessage("The glasses cannot be copied.", outcome.failure),
                  std::string("The glasses cannot be copied.\r\n\r\n6\t") + c.description);
        EXPECT_TRUE(outcome.newIds.empty());
        EXPECT_EQ(files.CurrentTable().rows, before.rows);
    }
}

// An older file of another layout: the columns in reverse order, "Price" missing and a column
// "OldNote" the current file lacks, holding `note` in the row of GlassID `notedId` (Null elsewhere).
void BuildReorderedOlderFile(const fs::path& path, const std::vector<CatalogueRow>& rows, long long notedId = 0,
                             const std::string& note = "") {
    // This file is built directly, outside BuildCatalogue, so its column order and columns can
    // differ from the schema.
    Database db = Database::Create(path.string(), fixtures::FixturePassword());
    const CatalogueTable& table = GlassDataTable();
    // OldNote comes first, then the schema's columns in reverse with Price left out, so no value
    // can reach the right column by position alone.
    std::string sql = "CREATE TABLE GlassData (OldNote TEXT";
    for (auto it = table.columns.rbegin(); it != table.columns.rend(); ++it) {
        if (SameName(it->name, "Price")) continue;
        sql += ", \"" + std::string(it->name) + "\" " + std::string(SqlTypeName(it->kind));
    }
    // The unique index makes GlassID a key in this table as well.
    sql += "); CREATE UNIQUE INDEX IDIndex ON GlassData (GlassID);";
    db.Execute(sql);
    Recordset rs = db.OpenRecordset("GlassData", RecordsetType::Table);
    for (const CatalogueRow& row : rows) {
        rs.AddNew();
        const auto* id = std::get_if<long long>(row.Find("GlassID"));
        // The note goes only into the row whose GlassID equals notedId. With the default of 0, no
        // fixture row matches, so OldNote stays Null throughout.
        if (id && *id == notedId) rs.SetField("OldNote", note);
        for (const auto& [column, value] : row.Cells()) {
            if (SameName(column, "Price")) continue;
            // A cell that is neither a whole number, a real number nor text leaves v
            // default-constructed.
            FieldValue v;
            if (const auto* i = std::get_if<long long>(&value)) v = FieldValue(*i);
            else if (const auto* d = std::get_if<double>(&value)) v = FieldValue(*d);
            else if (const auto* s = std::get_if<std::string>(&value)) v = FieldValue(*s);
            rs.SetField(column, v);
        }
        rs.Update();
    }
}

// The older file has reversed columns, lacks Price and adds OldNote. Copying glasses 9 and 6 gives
// them 41 and 42, and each value must land under its own column name.
TEST_F(CopyGlassesTest, ValuesGoToTheColumnOfTheSameName) {
    fs::remove(files.Older());
    BuildReorderedOlderFile(files.Older(), OlderRows());
    ListUserGlasses();
    ASSERT_THAT(UserIds(), ElementsAre(9, 6, 12));
    const CopyOutcome outcome = CopySelectedGlasses({true, true, false});
    ASSERT_EQ(outcome.result, CopyResult::Committed) << outcome.failure.description;

    const fixtures::TableDump current = files.CurrentTable();
    const CatalogueRow source = OlderRows()[5];  // 6 H-K9L HOYA
    const auto* copied = RowWithId(current, 42);
    ASSERT_NE(copied, nullptr);
    for (const auto& [column, value] : source.Cells()) {
        if (SameName(column, "GlassID")) continue;
        const auto& stored = (*copied)[static_cast<std::size_t>(current.Column(column))];
        // The older file has no Price column, so the copy leaves Price Null.
        if (SameName(column, "Price"))
            EXPECT_TRUE(std::holds_alternative<std::monostate>(stored)) << "the older file has no Price";
        else
            EXPECT_EQ(stored, value) << column;
    }
    // The copy does not add the older file's extra column to the current table.
    EXPECT_EQ(current.Column("OldNote"), -1);
}

TEST_F(CopyGlassesTest, AValueInAColumnTheCurrentFileLacksStopsTheCopyNamingIt) {
    fs::remove(files.Older());
    // Only glass 6 holds a note, so glass 9 copies cleanly, and glass 6 then fails inside the same
    // transaction.
    BuildReorderedOlderFile(files.Older(), OlderRows(), 6, "kept in the older release only");
    ListUserGlasses();
    const fixtures::TableDump before = files.CurrentTable();
    const CopyOutcome outcome = CopySelectedGlasses({true, true, false});  // 9, then 6 with its note
    EXPECT_EQ(outcome.result, CopyResult::RolledBack);
    // Only a value in the missing column stops the copy, since glass 9's Null OldNote passed.
    EXPECT_EQ(outcome.failure.number, dberr::ItemNotFound);
    EXPECT_THAT(outcome.failure.description, HasSubstr("6 H-K9L HOYA"));
    EXPECT_THAT(outcome.failure.description, HasSubstr("OldNote"));
    // The message shows the number 3265, the value that the expectation just above requires
    // dberr::ItemNotFound to have.
    EXPECT_THAT(CopyFailureMessage(outcome.failure), StartsWith("Error in archiving glass. Process rolled back.\r\n\r\n3265\t"));
    EXPECT_EQ(files.CurrentTable().rows, before.rows) << "glass 9 must not stay either";
}

// Rows the copy would store but OrvaneTD could not read in full: refused before the commit,
// naming the glass and the column, and nothing is copied.
TEST_F(CopyGlassesTest, RowsOrvaneCannotReadAreRefusedNamingTheGlassAndColumn) {
    // Each case leaves a glass that can be stored but not read back in full. The check runs over
    // the rows about to be committed and names the first unreadable glass and its column.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        int number;
        const char* glass;   // as the message names it
        const char* column;
    };
    const Case cases[] = {
        {"an older table without IndexWvMin",
         [this] {
             files.BuildOlder(OlderRows());
             fixtures::DropGlassDataColumns(files.Older(), fixtures::FixturePassword(), {"IndexWvMin"});
         },
         94, "9 MYGLASS USER", "IndexWvMin"},
        {"a row of Nulls but its identifier",
         [this] {
             auto older = OlderRows();
             // When only the identifier is left, the glass has no name or maker, so the message
             // names it by "9" alone, and the first column reported is GlassName.
             older[2] = CatalogueRow().Set("GlassID", 9LL);
             files.BuildOlder(older);
         },
         94, "9", "GlassName"},
        {"nd = 1e308",
         [this] {
             auto older = OlderRows();
             older[5].Set("nd", 1e308);  // 6 H-K9L HOYA, the second listed
             files.BuildOlder(older);
         },
         6, "6 H-K9L HOYA", "nd"},
        {"Price = 1e300 in an optional column",
         [this] {
             auto older = OlderRows();
             // Price is optional, yet a value out of range there still stops the copy.
             older[6].Set("Price", 1e300);  // 12 LABGLASS 2 QUILLMARSH, the third listed
             files.BuildOlder(older);
         },
         6, "12 LABGLASS 2 QUILLMARSH", "Price"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        ListUserGlasses();
        ASSERT_EQ(TheCopyToolState().UserGlasses.Count(), kListed.size());
        const fixtures::TableDump before = files.CurrentTable();
        SetCopyAllGlasses(true);
        const CopyOutcome outcome = CopySelectedGlasses({});
        EXPECT_EQ(outcome.result, CopyResult::RolledBack);
        EXPECT_EQ(outcome.failure.number, c.number) << outcome.failure.description;
        EXPECT_THAT(outcome.failure.description, HasSubstr(std::string("The glass ") + c.glass + " cannot be read"));
        EXPECT_THAT(outcome.failure.description, HasSubstr(std::string("its ") + c.column + " "));
        EXPECT_TRUE(outcome.newIds.empty());
        EXPECT_EQ(files.CurrentTable().rows, before.rows) << "nothing is copied";
    }
}

TEST_F(CopyGlassesTest, AFullDiskReportsItsCauseAndChangesNothing) {
    auto older = OlderRows();
    // A 20000-character remark needs pages of its own, so this copy cannot fit without the file
    // growing.
    older[2].Set("Remark", std::string(20000, 'r'));  // 9 MYGLASS USER needs pages of its own
    files.BuildOlder(older);
    ListUserGlasses();
    const fixtures::TableDump before = files.CurrentTable();
    // The file may not grow beyond its present size, as on a full disk.
    TheCopyToolState().onCurrentOpened = [](Database& db) { db.Execute("PRAGMA max_page_count = 1"); };
    SetCopyAllGlasses(true);

    CopyOutcome outcome;
    // The failure comes back in the outcome rather than as an exception, and its description gives
    // the cause, not a complaint about a missing transaction.
    EXPECT_NO_THROW(outcome = CopySelectedGlasses({})) << "a caller without the window's guard goes on";
    EXPECT_EQ(outcome.result, CopyResult::RolledBack);
    EXPECT_THAT(outcome.failure.description, HasSubstr("full"));
    EXPECT_THAT(outcome.failure.description, Not(HasSubstr("no transaction")));
    EXPECT_TRUE(outcome.newIds.empty());
    // The hook is cleared before the retry, so the second copy sees a file that is free to grow.
    TheCopyToolState().onCurrentOpened = nullptr;
    EXPECT_EQ(files.CurrentTable().rows, before.rows);

    // With room again the same copy goes through.
    const CopyOutcome again = CopySelectedGlasses({});
    EXPECT_EQ(again.result, CopyResult::Committed) << again.failure.description;
}

TEST_F(CopyGlassesTest, AProgramFolderThatCannotBeWrittenIsNamedAndNothingIsCopied) {
    const fixtures::TableDump before = files.CurrentTable();
    {
        // The folder refuses new files only inside this scope, and the guard restores it at the
        // closing brace.
        testing_support::UnwritableFolder readOnly(files.folder);
        ASSERT_TRUE(readOnly.RefusesNewFiles()) << "the folder must refuse a new file for this test to mean anything";
        // Listing opens both files for reading only, so it works in the read-only folder.
        ASSERT_NO_THROW(ListUserGlasses()) << "reading needs no write";
        const CopyOutcome outcome = CopySelectedGlasses({true, false, true});
        EXPECT_EQ(outcome.result, CopyResult::RolledBack);
        EXPECT_EQ(outcome.failure.number, dberr::ReadOnly);
        EXPECT_TRUE(outcome.newIds.empty());
        const std::string message = CopyFailureMessage(outcome.failure);
        // The message names the folder and the file instead of the engine's own open error.
        EXPECT_THAT(message, HasSubstr("The folder \"" + files.Folder() + "\" cannot be written"));
        EXPECT_THAT(message, HasSubstr(files.Current().string()));
        EXPECT_THAT(message, Not(HasSubstr("unable to open database file")));
    }
    EXPECT_EQ(files.CurrentTable().rows, before.rows);
    // Once the folder is writable again, the same choice commits.
    EXPECT_EQ(CopySelectedGlasses({true, false, true}).result, CopyResult::Committed);
}

// A hot journal left by a killed copy must be rolled back when the tool next opens the file.
// Otherwise the listing would read the half-done change.
TEST_F(CopyGlassesTest, AJournalLeftByAKilledCopyIsRolledBackBeforeTheListing) {
    const fixtures::TableDump before = files.CurrentTable();
    const fs::path journal = files.Current().string() + "-journal";
    const fs::path crashed = files.folder / "crashed";
    fs::create_directories(crashed);
    {
        // A copy in the middle of its transaction, with pages already written to the file: the
        // file and its journal as a killed process leaves them.
        Database db = Database::Open(files.Current().string(), true, false, fixtures::FixturePassword());
        // A one-page cache with spilling on forces changed pages into the file before the commit,
        // so the file and its journal are both mid-transaction.
        db.Execute("PRAGMA cache_size = 1");
        db.Execute("PRAGMA cache_spill = ON");
        db.BeginTrans();
        db.Execute("DELETE FROM GlassData");
        db.Execute("INSERT INTO GlassData (GlassID, GlassName, Remark) VALUES (99, 'HALF', '" + std::string(20000, 'h') + "')");
        ASSERT_TRUE(fs::exists(journal));
        // The file and its journal are copied before the rollback, and restored after it, to
        // recreate what a killed process leaves behind.
        fs::copy_file(files.Current(), crashed / "db");
        fs::copy_file(journal, crashed / "journal");
        db.Rollback();
    }
    fs::copy_file(crashed / "db", files.Current(), fs::copy_options::overwrite_existing);
    fs::copy_file(crashed / "journal", journal, fs::copy_options::overwrite_existing);

    // The listing must succeed and see the four original rows rather than the single half-written
    // row 99.
    ASSERT_NO_THROW(ListUserGlasses());
    EXPECT_EQ(TheCopyToolState().NewGlasses.Count(), 4u);
    EXPECT_THAT(UserIds(), ElementsAre(9, 6, 12));
    EXPECT_EQ(files.CurrentTable().rows, before.rows) << "the unfinished change is undone";
}

TEST_F(CopyGlassesTest, AnOlderFileThatIsTheCurrentFileIsNamedSo) {
    fs::remove(files.Older());
    // The older path is a link to the current file, so opening it reaches the same database.
    fs::create_symlink(files.Current(), files.Older());
    try {
        ListUserGlasses();
        ADD_FAILURE() << "listed";
    } catch (const RuntimeError& e) {
        EXPECT_THAT(e.Description(), HasSubstr("is the new database"));
        EXPECT_THAT(e.Description(), HasSubstr(files.Current().string()));
    }
    // The copy reports NotOpened for the same reason. The message does not suggest closing the
    // main program, because no other process holds the file.
    const CopyOutcome outcome = CopySelectedGlasses({true});
    EXPECT_EQ(outcome.result, CopyResult::NotOpened);
    EXPECT_THAT(outcome.failure.description, HasSubstr("is the new database"));
    EXPECT_THAT(DatabaseErrorMessage("The glasses cannot be copied.", outcome.failure),
                Not(HasSubstr("Make sure that OrvaneTD is not running!")));
}

TEST_F(CopyGlassesTest, AFileThatCannotBeOpenedIsReportedWithoutThePassword) {
    struct Case {
        const char* what;
        int number;
        std::function<void()> spoil;
    };
    // A missing file gives FileNotFound. A file under another password and a file that is no
    // catalogue both give WrongPassword.
    const Case cases[] = {
        {"older file missing", dberr::FileNotFound, [this] { fs::remove(files.Older()); }},
        {"older file under another password", dberr::WrongPassword,
         [this] { BuildCatalogue(files.Older(), fixtures::FixturePassword() + "-other", OlderRows()); }},
        {"older file not a catalogue", dberr::WrongPassword,
         [this] { std::ofstream(files.Older(), std::ios::trunc) << "not a database\n"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case first lists successfully, so the later failure must also clear lists that were
        // filled.
        files.BuildOlder(OlderRows());
        ListUserGlasses();
        ASSERT_EQ(TheCopyToolState().UserGlasses.Count(), kListed.size());
        c.spoil();
        try {
            ListUserGlasses();
            ADD_FAILURE() << "the listing went on";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.number);
            // The message is built as the window would show it, and it must never contain the
            // catalogue password.
            const std::string message = DatabaseErrorMessage("The glasses cannot be listed.", {e.Number(), e.Description()});
            EXPECT_THAT(message, HasSubstr(std::to_string(c.number) + "\t"));
            EXPECT_THAT(message, Not(HasSubstr(fixtures::FixturePassword())));
        }
        EXPECT_EQ(TheCopyToolState().NewGlasses.Count(), 0u) << "no half listing is kept";
        EXPECT_EQ(TheCopyToolState().UserGlasses.Count(), 0u);
    }
}

TEST_F(CopyGlassesTest, ACurrentFileHeldElsewhereIsNeitherListedNorChanged) {
    ListUserGlasses();
    const fixtures::TableDump before = files.CurrentTable();
    {
        // As the main program holds it for its whole run.
        Database held = Database::Open(files.Current().string(), true, false, fixtures::FixturePassword());
        SetCopyAllGlasses(true);
        const CopyOutcome outcome = CopySelectedGlasses({});
        EXPECT_EQ(outcome.result, CopyResult::NotOpened);
        EXPECT_EQ(outcome.failure.number, dberr::FileInUse);
        const std::string message = DatabaseErrorMessage("The glasses cannot be copied.", outcome.failure);
        EXPECT_THAT(message, HasSubstr("Make sure that OrvaneTD is not running!"));
        EXPECT_THAT(message, Not(HasSubstr(fixtures::FixturePassword())));
        // The refused copy leaves the earlier listing in place, so the list the window shows still
        // matches it.
        EXPECT_EQ(TheCopyToolState().UserGlasses.Count(), kListed.size()) << "the listing still matches the list";

        try {
            ListUserGlasses();
            ADD_FAILURE() << "a held file was listed";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), dberr::FileInUse);
        }
    }
    EXPECT_EQ(files.CurrentTable().rows, before.rows);
    // Once the handle is released at the closing brace, listing works again.
    ListUserGlasses();  // released: usable again
    EXPECT_EQ(TheCopyToolState().UserGlasses.Count(), kListed.size());
}

TEST_F(CopyGlassesTest, FoldersStartAtTheProgramFolderAndFileNamesIgnoreCase) {
    // The folders start at the program's own folder.
    InitDbFolders();
    EXPECT_EQ(GetNewDbFolder(), AppPath());
    EXPECT_EQ(GetOldDbFolder(), AppPath());

    const fs::path other = files.folder / "old release";
    fs::create_directories(other);
    SetOldDbFolder(other.string());
    // A folder set without a trailing separator gets one appended.
    EXPECT_EQ(GetOldDbFolder(), other.string() + "/");
    // When no file matches, the exact expected name is returned so that it can be reported as
    // missing. A file that differs only in case is taken next, but an exact-name file always wins.
    EXPECT_EQ(OldDbFile(), (other / "Calyx.mdb").string()) << "no match: the exact name, reported as missing";
    std::ofstream(other / "calyx.MDB") << "";
    EXPECT_EQ(OldDbFile(), (other / "calyx.MDB").string());
    std::ofstream(other / "Calyx.mdb") << "";
    EXPECT_EQ(OldDbFile(), (other / "Calyx.mdb").string()) << "the exact name comes first";
}

}  // namespace
}  // namespace orv
