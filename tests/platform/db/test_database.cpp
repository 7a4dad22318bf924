/*
 * Tests how the database layer opens, locks, writes and reports errors, using catalogue files
 * built in a TempDir. Each test calls Database::Open(path, exclusive, readOnly, password). Raised
 * catches the DbError, and the tests check its Number() and the words in its Description(). To
 * check locking across programs, the test binary runs itself again in a new process: there
 * kChildRegistered registers only OpenFromChild, which writes its outcome to a result file. The
 * write-failure tests run every entry of WriteWays against an unwritable folder, an unwritable
 * file, and a catalogue renamed or replaced under an open connection.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "platform/db/Database.h"
#include "platform/db/PreparedStatement.h"
#include "tests/platform/db/DbTestSupport.h"
#include "tests/support/UnwritableFolder.h"

namespace orv {
namespace {

using test::kPassword;
using test::TempDir;

// Runs f and returns the database error it raised.
DbError Raised(const std::function<void()>& f) {
    // A DbError raised by f is returned as a value so the caller can compare its fields. Any other
    // exception type is not caught and still propagates.
    try {
        f();
    } catch (const DbError& e) {
        return e;
    }
    // Reached only when f returned normally: the number 0 with this text means nothing was raised.
    return DbError(0, "no error");
}

// The other process: this test program started again with only the test below registered. It
// writes what the open gave into a result file and ends normally (so its test main tidies up).
const std::string kChildSawFileInUse = "in use";
// The two fixed outcomes the child writes. Any other DbError becomes "error N", so a failed
// expectation in the parent shows which number the child got.
const std::string kChildOpened = "opened";

// A test class built by hand so it can carry the path, the mode and the result file. It is created
// only by the factory that kChildRegistered registers.
class OpenFromChild : public ::testing::Test {
public:
    OpenFromChild(std::string path, bool readOnly, std::string resultFile)
        : m_path(std::move(path)), m_readOnly(readOnly), m_resultFile(std::move(resultFile)) {}
    // Opens exclusively, in the mode the parent chose. Only the outcome is recorded, not the
    // opened connection.
    void TestBody() override {
        std::string outcome = kChildOpened;
        try {
            Database::Open(m_path, true, m_readOnly, kPassword);
        } catch (const DbError& e) {
            // FileInUse maps to kChildSawFileInUse. Every other DbError number is written out
            // as-is.
            outcome = e.Number() == dberr::FileInUse ? kChildSawFileInUse : "error " + std::to_string(e.Number());
        }
        // Writes one line with no newline, which the parent reads back with getline.
        std::ofstream(m_resultFile) << outcome;
    }

private:
    std::string m_path;
    bool m_readOnly;
    std::string m_resultFile;
};

// Runs during static initialisation, before the test main reads --gtest_filter. In a normal run
// both variables are unset and nothing is registered. In the child, OpenFromChild.Open is
// registered, so the filter passed by execl selects it.
const bool kChildRegistered = [] {
    const char* path = std::getenv("ORVANE_TEST_OPEN_CHILD");
    const char* result = std::getenv("ORVANE_TEST_OPEN_CHILD_RESULT");
    if (!path || !result) return false;
    // Only whether ORVANE_TEST_OPEN_CHILD_RO is present matters, not its value.
    bool readOnly = std::getenv("ORVANE_TEST_OPEN_CHILD_RO") != nullptr;
    std::string file = path, resultFile = result;
    ::testing::RegisterTest("OpenFromChild", "Open", nullptr, nullptr, __FILE__, __LINE__,
                            [=]() -> ::testing::Test* { return new OpenFromChild(file, readOnly, resultFile); });
    return true;
}();

// What opening the file gave in a fresh process.
std::string RunOpenInAnotherProcess(const std::string& path, bool readOnly) {
    // The result file sits beside the catalogue. It is removed first so that a result left by an
    // earlier call on the same path is not read as this child's.
    std::string resultFile = path + ".child-result";
    std::filesystem::remove(resultFile);
    pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::setenv("ORVANE_TEST_OPEN_CHILD", path.c_str(), 1);
        ::setenv("ORVANE_TEST_OPEN_CHILD_RESULT", resultFile.c_str(), 1);
        // The forked child inherits the parent's environment. Unsetting the variable in the other
        // branch keeps a value set elsewhere from turning a read-write open into a read-only one.
        if (readOnly) ::setenv("ORVANE_TEST_OPEN_CHILD_RO", "1", 1);
        else ::unsetenv("ORVANE_TEST_OPEN_CHILD_RO");
        ::execl("/proc/self/exe", "test_db", "--gtest_filter=OpenFromChild.Open", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the atexit handlers and the stdio buffers that
        // fork duplicated from the parent.
        _exit(127);
    }
    int status = 0;
    // Only a normal exit counts; the exit code itself is not checked. A child that was killed, or
    // that waitpid did not report, gives "child failed".
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return "child failed";
    std::ifstream in(resultFile);
    std::string outcome;
    std::getline(in, outcome);
    // An empty outcome, for example when execl failed or the child's test never ran, gives "no
    // result".
    return outcome.empty() ? "no result" : outcome;
}

// Each failed open must carry the expected number, name the full path and contain the case's
// words. It must never contain the password it was given, whether that password was right or
// wrong.
TEST(DatabaseOpen, FailuresNameTheFileAndNeverThePassword) {
    TempDir dir;
    test::MakeDatabase(dir.File("good.mdb"), "CREATE TABLE t (a INTEGER);").Close();
    {  // an unencrypted database
        // Created with an empty password, so opening it with kPassword must fail the same way as a
        // file that is no catalogue.
        Database plain = Database::Create(dir.File("plain.mdb"), "");
        plain.Execute("CREATE TABLE t (a INTEGER);");
    }
    std::ofstream(dir.File("text.mdb")) << "this is no database at all, just some text\n";
    // A file of zero bytes.
    std::ofstream(dir.File("empty.mdb")).close();
    std::filesystem::create_directory(dir.File("folder.mdb"));

    // number is the expected dberr code; words is a phrase the description must contain.
    struct Case {
        const char* file;
        std::string password;
        int number;
        const char* words;
    } cases[] = {
        {"missing.mdb", kPassword, dberr::FileNotFound, "was not found"},
        {"good.mdb", "not-the-password", dberr::WrongPassword, "wrong password or not a catalogue file"},
        {"plain.mdb", kPassword, dberr::WrongPassword, "wrong password or not a catalogue file"},
        {"text.mdb", kPassword, dberr::WrongPassword, "wrong password or not a catalogue file"},
        {"empty.mdb", kPassword, dberr::WrongPassword, "wrong password or not a catalogue file"},
        {"folder.mdb", kPassword, dberr::EngineError, "is not a file"},
    };
    for (const auto& c : cases) {
        std::string path = dir.File(c.file);
        DbError e = Raised([&] { Database::Open(path, true, false, c.password); });
        EXPECT_EQ(e.Number(), c.number) << c.file;
        std::string message = e.Description();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(c.words), std::string::npos) << message;
        EXPECT_EQ(message.find(c.password), std::string::npos) << message;
    }
    // The right password opens the good file, read-write and read-only.
    EXPECT_NO_THROW(Database::Open(dir.File("good.mdb"), true, false, kPassword));
    EXPECT_NO_THROW(Database::Open(dir.File("good.mdb"), true, true, kPassword));
}

// While an exclusive read-write connection is held, every other open in this process is refused
// with FileInUse, whatever its mode.
TEST(DatabaseOpen, ExclusiveReadWriteRefusesEveryOtherConnection) {
    TempDir dir;
    std::string path = dir.File("cat.mdb");
    test::MakeDatabase(path, "CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);").Close();

    Database holder = Database::Open(path, true, false, kPassword);
    // The first pass tries read-write opens, the second read-only ones.
    for (bool readOnly : {false, true}) {
        DbError e = Raised([&] { Database::Open(path, true, readOnly, kPassword); });
        EXPECT_EQ(e.Number(), dberr::FileInUse);
        EXPECT_NE(e.Description().find("in use by another program"), std::string::npos);
        EXPECT_NE(e.Description().find(path), std::string::npos);
        // Even a non-exclusive reader is refused.
        EXPECT_EQ(Raised([&] { Database::Open(path, false, readOnly, kPassword); }).Number(), dberr::FileInUse);
    }
    // A wrong password does not get past the lock either: the holder is reported first.
    EXPECT_EQ(Raised([&] { Database::Open(path, true, true, "other"); }).Number(), dberr::FileInUse);

    // Another program (as the companion tool would be) is refused too: a fresh process runs
    // the open (a forked copy would share this process's lock table).
    EXPECT_EQ(RunOpenInAnotherProcess(path, true), kChildSawFileInUse);
    // Both modes are refused in another process as well.
    EXPECT_EQ(RunOpenInAnotherProcess(path, false), kChildSawFileInUse);

    // The holder still works, and the file is free once it closes.
    holder.Execute("INSERT INTO t VALUES (2);");
    // Two rows: the one inserted when the file was made and the one the holder just inserted.
    EXPECT_EQ(holder.OpenRecordset("t").RecordCount(), 2);
    holder.Close();
    // After Close a new exclusive read-write open succeeds, so closing released the lock, and the
    // new connection sees the holder's insert.
    Database next = Database::Open(path, true, false, kPassword);
    EXPECT_EQ(next.OpenRecordset("t").RecordCount(), 2);
}

// An exclusive read-only open lets further read-only opens in, in this process and in another one.
// Read-write opens are refused in both.
TEST(DatabaseOpen, ExclusiveReadOnlySharesWithReadersButRefusesWriters) {
    TempDir dir;
    std::string path = dir.File("old.mdb");
    test::MakeDatabase(path, "CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);").Close();

    Database reader = Database::Open(path, true, true, kPassword);
    EXPECT_EQ(Raised([&] { Database::Open(path, true, false, kPassword); }).Number(), dberr::FileInUse);
    Database second = Database::Open(path, true, true, kPassword);
    EXPECT_EQ(second.OpenRecordset("t").RecordCount(), 1);
    EXPECT_EQ(RunOpenInAnotherProcess(path, false), kChildSawFileInUse);
    EXPECT_EQ(RunOpenInAnotherProcess(path, true), kChildOpened);
}

// A read-only connection refuses writes through Execute and through a table record set, and the
// fixture's six rows stay.
TEST(Database, ReadOnlyRefusesWrites) {
    TempDir dir;
    std::string path = dir.File("cat.mdb");
    test::MakeDatabase(path, test::kGlassSchema).Close();
    Database db = Database::Open(path, true, true, kPassword);
    EXPECT_TRUE(db.IsReadOnly());
    EXPECT_EQ(Raised([&] { db.Execute("DELETE FROM GlassData;"); }).Number(), dberr::ReadOnly);
    Recordset table = db.OpenRecordset("GlassData", RecordsetType::Table);
    EXPECT_FALSE(table.Updatable());
    EXPECT_EQ(Raised([&] { table.AddNew(); }).Number(), dberr::ReadOnly);
    EXPECT_EQ(Raised([&] { table.Delete(); }).Number(), dberr::ReadOnly);
    EXPECT_EQ(db.OpenRecordset("GlassData").RecordCount(), 6);
}

TEST(Database, ExecuteWithParameters) {
    TempDir dir;
    Database db = test::MakeDatabase(dir.File("cat.mdb"), test::kGlassSchema);
    // Parameters bind in order. The quote in the first value is passed as data, not as SQL text,
    // and exactly one row matches, leaving five.
    db.Execute("DELETE FROM GlassData WHERE GlassName = ? AND Source = ?", {FieldValue("o'hare 1"), FieldValue("QUILLMARSH")});
    EXPECT_EQ(db.OpenRecordset("GlassData").RecordCount(), 5);
    // A second statement after a parameterised one is refused as ExtraStatement. The count is
    // still five afterwards, so neither statement ran.
    EXPECT_EQ(Raised([&] { db.Execute("DELETE FROM GlassData WHERE GlassID = ?; DELETE FROM GlassData", {FieldValue(3)}); })
                  .Number(),
              dberr::ExtraStatement);
    EXPECT_EQ(db.OpenRecordset("GlassData").RecordCount(), 5);
    // A placeholder given no value is an EngineError.
    EXPECT_EQ(Raised([&] { db.Execute("DELETE FROM GlassData WHERE GlassID = ?", {}); }).Number(), dberr::EngineError);
}

// Commit and rollback with nothing open are refused; a rolled-back delete leaves all six rows; a
// committed delete is still there after reopening.
TEST(Database, TransactionsCommitAndRollBack) {
    TempDir dir;
    std::string path = dir.File("cat.mdb");
    {
        Database db = test::MakeDatabase(path, test::kGlassSchema);
        // Both calls give NoTransaction when no transaction has been begun.
        EXPECT_EQ(Raised([&] { db.CommitTrans(); }).Number(), dberr::NoTransaction);
        EXPECT_EQ(Raised([&] { db.Rollback(); }).Number(), dberr::NoTransaction);

        db.BeginTrans();
        EXPECT_TRUE(db.InTransaction());
        db.Execute("DELETE FROM GlassData WHERE GlassID = 3");
        db.Rollback();
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(db.OpenRecordset("GlassData").RecordCount(), 6);

        db.BeginTrans();
        db.Execute("DELETE FROM GlassData WHERE GlassID = 3");
        db.CommitTrans();
    }
    // db has left its scope, so a new read-only connection shows that the committed delete reached
    // the file: 6 - 1 = 5 rows.
    Database reopened = Database::Open(path, true, true, kPassword);
    EXPECT_EQ(reopened.OpenRecordset("GlassData").RecordCount(), 5);
}

// Two connections on one file, neither holding it alone: what one commits, the other reads at its
// next statement, also where it read the same pages before.
TEST(Database, AConnectionReadsWhatAnotherCommitted) {
    TempDir dir;
    const std::string path = dir.File("cat.mdb");
    {
        Database db = test::MakeDatabase(path, "CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);");
        db.BeginTrans();
        // All 3000 inserts go in one transaction, so they are committed together.
        for (int id = 1; id <= 3000; ++id)  // about 300 KiB, many pages
            db.Execute("INSERT INTO t VALUES (?, ?)", {FieldValue(id), FieldValue(std::string(80, 'a'))});
        db.CommitTrans();
    }
    // Both connections are non-exclusive, which is what lets the read-only and the read-write one
    // share the file.
    Database reader = Database::Open(path, false, true, kPassword);
    Database writer = Database::Open(path, false, false, kPassword);
    auto nameOf = [&reader](int id) {
        return reader.OpenRecordset("SELECT name FROM t WHERE id = " + std::to_string(id), RecordsetType::Dynaset, {"t"})
            .Field(0)
            .ToText();
    };
    auto countOf = [&reader](const std::string& name) {
        // The name is pasted into the SQL text; only fixed literals without quotes are passed
        // here.
        return reader.OpenRecordset("SELECT count(*) FROM t WHERE name = '" + name + "'", RecordsetType::Dynaset, {"t"})
            .Field(0)
            .ToInteger();
    };
    EXPECT_EQ(countOf("changed"), 0);
    EXPECT_EQ(nameOf(1), std::string(80, 'a'));  // the first pages, the file's header among them
    // Runs without a transaction, so the update commits as soon as the statement ends. Ids 1, 1500
    // and 3000 lie far apart in the table.
    writer.Execute("UPDATE t SET name = 'changed' WHERE id IN (1, 1500, 3000)");
    EXPECT_EQ(nameOf(1), "changed");
    EXPECT_EQ(countOf("changed"), 3);
}

// Create on a path that already holds a catalogue fails with EngineError and leaves the file
// openable with table t intact.
TEST(Database, CreateRefusesAnExistingFile) {
    TempDir dir;
    std::string path = dir.File("cat.mdb");
    test::MakeDatabase(path, "CREATE TABLE t (a);").Close();
    EXPECT_EQ(Raised([&] { Database::Create(path, kPassword); }).Number(), dberr::EngineError);
    EXPECT_NO_THROW(Database::Open(path, true, false, kPassword).OpenRecordset("t"));
}

// The ways a write can reach the file: a statement, a transaction's first write, a table record
// set's new row and deleted row, a statement with parameters, a prepared statement.
struct WriteWay {
    // what labels the case in SCOPED_TRACE. write makes one change through db.
    const char* what;
    std::function<void(Database&)> write;
};
// A function-local static: built once, on the first call, and shared by every test that loops over
// it.
const std::vector<WriteWay>& WriteWays() {
    static const std::vector<WriteWay> ways{
        {"statement", [](Database& db) { db.Execute("DELETE FROM GlassData"); }},
        {"transaction",
         [](Database& db) {
             // If the update or the commit fails, the transaction is rolled back when still open
             // and the same error is rethrown. Raised then sees the original error, and the tests
             // can expect InTransaction() to be false.
             db.BeginTrans();
             try {
                 db.Execute("UPDATE GlassData SET Price = 9");
                 db.CommitTrans();
             } catch (...) {
                 if (db.InTransaction()) db.Rollback();
                 throw;
             }
         }},
        {"new row",
         [](Database& db) {
             // The row with id 99 is only written when Update runs.
             Recordset table = db.OpenRecordset("GlassData", RecordsetType::Table);
             table.AddNew();
             table.SetField("GlassID", FieldValue(99));
             table.SetField("GlassName", FieldValue("NEW"));
             table.Update();
         }},
        {"parameters", [](Database& db) { db.Execute("DELETE FROM GlassData WHERE GlassID = ?", {FieldValue(3)}); }},
        {"prepared statement",
         [](Database& db) { PreparedStatement(db, "DELETE FROM GlassData WHERE GlassID = ?").Run({FieldValue(3)}); }},
        {"deleted row",
         [](Database& db) {
             // Deletes the current record of a freshly opened table record set.
             Recordset table = db.OpenRecordset("GlassData", RecordsetType::Table);
             table.Delete();
         }},
    };
    return ways;
}

// The catalogue in a folder of its own, as a program folder holds it: no journal beside it.
std::string CatalogueIn(const TempDir& dir) {
    // The catalogue sits alone in a "program" subfolder. Any "-journal" file is removed so the
    // folder holds only the catalogue, which the folder and file-beside checks rely on.
    const std::filesystem::path folder = dir.Path() / "program";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "CalyxExA.mdb").string();
    test::MakeDatabase(path, test::kGlassSchema).Close();
    std::filesystem::remove(path + "-journal");
    return path;
}

// What the file holds, in short: the rows, their prices and the highest identifier.
std::string ContentOf(const std::string& path) {
    // Read through a new read-only connection, so it shows what the file holds rather than what an
    // open connection has cached. max() gives Null on an empty table, hence TextOr("none").
    const Recordset r = Database::Open(path, true, true, kPassword)
                            .OpenRecordset("SELECT count(*), total(Price), max(GlassID) FROM GlassData",
                                           RecordsetType::Dynaset, test::kFixtureTables);
    return r.Field(0).ToText() + " rows, prices " + r.Field(1).ToText() + ", highest " + r.Field(2).TextOr("none");
}

// The other files of a file's folder, each with its bytes.
std::map<std::string, std::string> FilesBeside(const std::string& path) {
    // Keyed by file name, with each file's whole contents read in binary. The given path itself is
    // skipped.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        if (entry.path() == path) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// For each write way, in a new folder: while the folder refuses new files, the write fails as
// ReadOnly, the folder and file are named, and nothing changes. Once the folder is writable again,
// the same write succeeds.
TEST(DatabaseWrite, AFolderThatCannotBeWrittenIsNamedAndNothingIsWritten) {
    for (const WriteWay& way : WriteWays()) {
        SCOPED_TRACE(way.what);
        TempDir dir;
        const std::string path = CatalogueIn(dir);
        const std::string folder = std::filesystem::path(path).parent_path().string();
        const std::string before = ContentOf(path);
        // The connection is opened before the folder is locked down, so it is the write that meets
        // the refusal, not the open.
        Database db = Database::Open(path, true, false, kPassword);
        {
            testing_support::UnwritableFolder readOnly(folder);
            // If the folder still accepts new files, the test stops here instead of passing
            // without checking anything.
            ASSERT_TRUE(readOnly.RefusesNewFiles()) << "the folder must refuse a new file for this test to mean anything";
            const DbError e = Raised([&] { way.write(db); });
            EXPECT_EQ(e.Number(), dberr::ReadOnly);
            // The folder is named with a trailing slash inside quotes.
            EXPECT_NE(e.Description().find("The folder \"" + folder + "/\" cannot be written"), std::string::npos)
                << e.Description();
            EXPECT_NE(e.Description().find(path), std::string::npos) << e.Description();
            EXPECT_NE(e.Description().find("nothing was written"), std::string::npos) << e.Description();
            EXPECT_EQ(e.Description().find(kPassword), std::string::npos);
            // For the transaction way, the failed write must leave no transaction open.
            EXPECT_FALSE(db.InTransaction());
            // The catalogue still reads as it was.
            EXPECT_EQ(db.OpenRecordset("GlassData").RecordCount(), 6);
        }
        // Once the folder may be written again, the same connection writes.
        db.Close();
        // Closed first, so ContentOf opens the file without this connection holding it.
        EXPECT_EQ(ContentOf(path), before);
        db = Database::Open(path, true, false, kPassword);
        EXPECT_NO_THROW(way.write(db));
        db.Close();
        // The content differs once the write goes through, so each way does change the file.
        EXPECT_NE(ContentOf(path), before);
    }
}

// For exclusive and shared opens: while the file refuses writing, a read-write open fails as
// ReadOnly and names the file, but a read-only open still reads all six rows.
TEST(DatabaseOpen, AFileThatCannotBeWrittenIsNamedWhenOpenedForChanges) {
    for (const bool exclusive : {true, false}) {
        SCOPED_TRACE(exclusive ? "exclusive" : "shared");
        TempDir dir;
        const std::string path = CatalogueIn(dir);
        const std::string before = ContentOf(path);
        {
            testing_support::UnwritableFile readOnly(path);
            ASSERT_TRUE(readOnly.RefusesWriting()) << "the file must refuse writing for this test to mean anything";
            const DbError e = Raised([&] { Database::Open(path, exclusive, false, kPassword); });
            EXPECT_EQ(e.Number(), dberr::ReadOnly);
            EXPECT_NE(e.Description().find("The catalogue file \"" + path + "\" cannot be written"), std::string::npos)
                << e.Description();
            EXPECT_EQ(e.Description().find(kPassword), std::string::npos);
            // For reading it opens.
            EXPECT_EQ(Database::Open(path, exclusive, true, kPassword).OpenRecordset("GlassData").RecordCount(), 6);
        }
        // Back to writable, the file holds what it held before and opens for writing again.
        EXPECT_EQ(ContentOf(path), before);
        EXPECT_NO_THROW(Database::Open(path, exclusive, false, kPassword));
    }
}

TEST(DatabaseWrite, ACatalogueMovedAsideOrReplacedIsSaidSoAndNoFileThereIsWritten) {
    struct Case {
        const char* what;
        bool replace;
        bool earlierChange;  // the connection has made a change before (its journal is open)
    };
    const Case cases[] = {
        {"moved aside", false, false},
        {"moved aside and replaced", true, false},
        {"moved aside after a change", false, true},
        {"replaced after a change", true, true},
    };
    // Each case runs with each write way, each in a new folder.
    for (const Case& c : cases) {
        for (const WriteWay& way : WriteWays()) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.what);
            TempDir dir;
            const std::string path = CatalogueIn(dir);
            const std::string aside = path + ".old";
            Database db = Database::Open(path, true, false, kPassword);
            // The first change is made and closed before the snapshot, so `before` already holds
            // it. Repeating the same update on the reopened connection opens a journal without
            // changing any value.
            if (c.earlierChange) db.Execute("UPDATE GlassData SET Price = 2 WHERE GlassID = 3");
            db.Close();
            const std::string before = ContentOf(path);
            db = Database::Open(path, true, false, kPassword);
            if (c.earlierChange) db.Execute("UPDATE GlassData SET Price = 2 WHERE GlassID = 3");
            // The file is renamed while the connection is open. In the replace cases a copy
            // appears at the old path, so the path now names a different file with the same
            // content.
            std::filesystem::rename(path, aside);
            if (c.replace) std::filesystem::copy_file(aside, path);
            // A snapshot of every other file in the folder, including the copy and any journal,
            // taken before the write is tried.
            const std::map<std::string, std::string> beside = FilesBeside(aside);
            const DbError e = Raised([&] { way.write(db); });
            EXPECT_EQ(e.Number(), dberr::ReadOnly);
            // The message names the original path, not the ".old" name the file now has.
            EXPECT_NE(e.Description().find("The catalogue file \"" + path + "\" was moved or replaced"),
                      std::string::npos)
                << e.Description();
            EXPECT_NE(e.Description().find("nothing was written"), std::string::npos) << e.Description();
            EXPECT_FALSE(db.InTransaction());
            db.Close();
            // Nothing was written beside the file moved aside: not the file now at its place, nor
            // the journal that place has.
            EXPECT_TRUE(FilesBeside(aside) == beside) << "a file beside the moved catalogue was written";
            // The moved file still holds exactly the snapshot content.
            EXPECT_EQ(ContentOf(aside), before);
            if (c.replace) {
                EXPECT_EQ(ContentOf(path), before);
            }
        }
    }
}

}  // namespace
}  // namespace orv
