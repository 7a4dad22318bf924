#pragma once
// Small databases for the database-layer tests, each built from the test's own statements in a
// temporary folder.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/runtime/RuntimeError.h"

namespace orv::test {

// The number of the run-time error that f raises (its text into *message), 0 when it raises none.
inline int ErrorOf(const std::function<void()>& f, std::string* message = nullptr) {
    try {
        f();
    } catch (const RuntimeError& e) {
        if (message) *message = e.Description();
        return e.Number();
    }
    return 0;
}

// A password for the test files only (the shipped catalogue's password is never used here).
inline const std::string kPassword = "fixture-pass-Zq81";

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-db-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A catalogue-like table: text columns compare without case, yes/no columns hold -1/0,
// GlassID indexed by IDIndex. Ids have gaps; one name holds an apostrophe; some values are Null.
inline const char* kGlassSchema = R"(
CREATE TABLE GlassData (
  GlassID INTEGER NOT NULL,
  GlassName TEXT COLLATE NOCASE NOT NULL,
  GlassCode INTEGER,
  Source TEXT COLLATE NOCASE,
  nd REAL,
  Vd REAL,
  PgF REAL,
  Status TEXT COLLATE NOCASE,
  StatusECO INTEGER,
  CR TEXT COLLATE NOCASE,
  CC TEXT COLLATE NOCASE,
  Price REAL);
CREATE UNIQUE INDEX IDIndex ON GlassData (GlassID);
INSERT INTO GlassData VALUES (3, 'N-BK7', 517642, 'SCHOTT', 1.5168, 64.17, 0.5349, 'R', -1, '1', '33/29', 1.0);
INSERT INTO GlassData VALUES (7, 'F2', 620364, 'SCHOTT', 1.62004, 36.37, 0.5828, 'A', 0, '1', '35/32', 1.6);
INSERT INTO GlassData VALUES (8, 'K7', 511604, 'schott', 1.51112, 60.41, 0.5422, 'O', 0, '2.3', '33/30', NULL);
INSERT INTO GlassData VALUES (12, 'S-BSL7', 516641, 'OHARA', 1.51633, 64.14, 0.5353, 'R', -1, '2', '33/28', 0.9);
INSERT INTO GlassData VALUES (20, 'O''HARE 1', 488700, 'Quillmarsh', 1.48749, 70.44, 0.5305, 'A', -1, NULL, NULL, NULL);
INSERT INTO GlassData VALUES (21, 'N-SF6', 805254, 'SCHOTT', 1.80518, 25.36, 0.6161, 'R', -1, '1', '37/33', 2.9);
)";

// The one table of the fixture databases: what their queries may read.
inline const std::vector<std::string> kFixtureTables{"GlassData"};

inline Database MakeDatabase(const std::string& path, const std::string& sql) {
    Database db = Database::Create(path, kPassword);
    db.Execute(sql);
    return db;
}

}  // namespace orv::test
