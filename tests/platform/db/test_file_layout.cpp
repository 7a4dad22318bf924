// Files of every layout the layer reads (FileLayout.h): they open in every mode, the engine's own
// shell reads them with their layout's pragmas, a journal an ended program left on them is rolled
// back, and a byte changed anywhere in them is reported as damage, with nothing written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/FileLayout.h"
#include "platform/db/Recordset.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using test::ErrorOf;
using test::kPassword;
using test::TempDir;

std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Two hundred short rows and a long one amid them: leaf, interior and overflow pages in either
// layout.
constexpr const char* kRows = R"(
CREATE TABLE T (id INTEGER, name TEXT);
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 201)
INSERT INTO T SELECT x, CASE x WHEN 100 THEN substr(hex(zeroblob(5000)), 1, 9000)
  ELSE 'glass ' || x || ' ' || substr(hex(zeroblob(60)), 1, 100) END FROM c;
)";

std::string MakeFile(const TempDir& dir, const FileLayout& layout) {
    const std::string path = dir.File("cat" + std::to_string(layout.pageSize) + ".mdb");
    Database db = Database::Create(path, kPassword, layout);
    db.Execute(kRows);
    return path;
}

// Every row of T, read in full.
std::string Digest(const Database& db) {
    std::string all;
    for (Recordset rs = db.OpenRecordset("SELECT id, name FROM T", RecordsetType::Dynaset, {"T"}); !rs.IsEOF();
         rs.MoveNext())
        all += rs.Field(0).ToText() + ":" + rs.Field(1).ToText() + "\n";
    return all;
}

// The engine's own shell on a file with a script on its input; its output.
std::string Shell(const TempDir& dir, const std::string& file, const std::string& script) {
    const std::string input = dir.File("script.sql");
    std::ofstream(input) << script;
    std::string output;
    if (FILE* pipe = ::popen(("sqlcipher '" + file + "' < '" + input + "' 2>&1").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

TEST(FileLayout, FilesOfEveryLayoutOpenInEveryMode) {
    for (const FileLayout& layout : kReadableFileLayouts) {
        SCOPED_TRACE(layout.pageSize);
        TempDir dir;
        const std::string path = MakeFile(dir, layout);
        EXPECT_EQ(fs::file_size(path) % static_cast<unsigned>(layout.pageSize), 0u);
        std::string first;
        for (const auto& [exclusive, readOnly] : {std::pair{true, false}, {true, true}, {false, true}, {false, false}}) {
            Database db = Database::Open(path, exclusive, readOnly, kPassword);
            const std::string rows = Digest(db);
            EXPECT_EQ(db.OpenRecordset("T").RecordCount(), 201);
            if (first.empty()) first = rows;
            EXPECT_EQ(rows, first);
        }
        // A wrong password fails with every layout alike.
        EXPECT_EQ(ErrorOf([&] { Database::Open(path, true, false, "not-the-password"); }), dberr::WrongPassword);
    }
}

// The pragmas FileLayout.h gives (and the README quotes) open a file of their layout in the
// engine's own shell, and those of the other layout do not.
TEST(FileLayout, TheEnginesShellReadsEachLayoutWithItsPragmas) {
    TempDir dir;
    for (const FileLayout& layout : kReadableFileLayouts) {
        const std::string path = MakeFile(dir, layout);
        for (const FileLayout& tried : kReadableFileLayouts) {
            const std::string out = Shell(dir, path, "PRAGMA key='" + kPassword + "';\n" + tried.Pragmas() +
                                                         "\nSELECT count(*), sum(id) FROM T;\n");
            if (tried.pageSize == layout.pageSize)
                EXPECT_EQ(out, "201|20301\n") << layout.pageSize;
            else
                EXPECT_NE(out.find("not a database"), std::string::npos) << layout.pageSize << ": " << out;
        }
    }
}

// A change left half done by an ended program (the file and its journal as a killed process
// leaves them) is undone by a read-only open, whichever layout the file has and whichever the
// open tries first.
TEST(FileLayout, AJournalLeftBehindIsRolledBackInEveryLayout) {
    for (const FileLayout& layout : kReadableFileLayouts) {
        SCOPED_TRACE(layout.pageSize);
        TempDir dir;
        const std::string path = MakeFile(dir, layout);
        const std::string journal = path + "-journal";
        std::string before;
        std::vector<char> crashedFile, crashedJournal;
        {
            Database db = Database::Open(path, true, false, kPassword);
            before = Digest(db);
            // A cache of one page that spills: changed pages reach the file before the end.
            db.Execute("PRAGMA cache_size = 1");
            db.Execute("PRAGMA cache_spill = ON");
            db.BeginTrans();
            db.Execute("DELETE FROM T WHERE id > 3");
            db.Execute("INSERT INTO T VALUES (999, '" + std::string(20000, 'h') + "')");
            ASSERT_TRUE(fs::exists(journal));
            crashedFile = Bytes(path);
            crashedJournal = Bytes(journal);
            db.Rollback();
        }
        ASSERT_NE(crashedFile, Bytes(path)) << "pages of the change were in the file";
        Write(path, crashedFile);
        Write(journal, crashedJournal);
        Database db = Database::Open(path, true, true, kPassword);
        EXPECT_EQ(Digest(db), before);
        EXPECT_FALSE(fs::exists(journal));
    }
}

// One byte changed in each page in turn, at a place that moves from page to page (the file's salt,
// page contents, a page's IV and its check among them): opening the file and reading every row
// fails with an error that says the catalogue is damaged and names the file, and the file is left
// as it was. The first page, damaged, fails its check as under a wrong password: the error says both.
TEST(FileLayout, AByteChangedInAnyPageIsReportedAsDamageAndNothingIsWritten) {
    for (const FileLayout& layout : kReadableFileLayouts) {
        SCOPED_TRACE(layout.pageSize);
        TempDir dir;
        const std::string path = MakeFile(dir, layout);
        const std::vector<char> good = Bytes(path);
        const std::size_t pages = good.size() / static_cast<std::size_t>(layout.pageSize);
        ASSERT_GE(pages, 4u);
        // The last 12 bytes of every page are filler after its check, which nothing reads.
        const std::size_t checked = static_cast<std::size_t>(layout.pageSize) - 12;
        for (std::size_t page = 0; page < pages; ++page) {
            SCOPED_TRACE(page);
            std::vector<char> damaged = good;
            const std::size_t at = page * static_cast<std::size_t>(layout.pageSize) + (page * 397 + 5) % checked;
            damaged[at] = static_cast<char>(damaged[at] ^ 0x24);
            Write(path, damaged);
            std::string message;
            const int number = ErrorOf(
                [&] {
                    Database db = Database::Open(path, true, false, kPassword);
                    Digest(db);
                },
                &message);
            if (page == 0)
                EXPECT_TRUE(number == dberr::WrongPassword || number == dberr::Damaged) << number;
            else
                EXPECT_EQ(number, dberr::Damaged) << message;
            EXPECT_NE(message.find("damaged"), std::string::npos) << message;
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_EQ(message.find(kPassword), std::string::npos);
            EXPECT_TRUE(Bytes(path) == damaged) << "the file was written";
            EXPECT_FALSE(fs::exists(path + "-journal"));
        }
        // Put right again, the file reads as before.
        Write(path, good);
        EXPECT_NO_THROW(Digest(Database::Open(path, true, false, kPassword)));
    }
}

}  // namespace
}  // namespace orv
