// Large queries on an exclusive connection are read in parts by several connections at once: the
// rows, their order, their values and the errors must be those of one reading, and the file's lock
// must stay as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"
#include "platform/db/Recordset.h"

namespace orv {
namespace {

using test::ErrorOf;
using test::kPassword;
using test::TempDir;

TEST(PartRead, OnlyASelectOfColumnsFromOneTableIsSplit) {
    struct Case {
        const char* sql;
        bool split;
        const char* table;
        const char* where;  // the condition's text, "" for none
    };
    const Case cases[] = {
        {"SELECT ALL * From GlassData  WHERE (nd >= 1.5) ", true, "GlassData", " (nd >= 1.5) "},
        {"select GlassName, t.nd from [Glass Data];", true, "Glass Data", ""},
        {"SELECT * FROM T WHERE a IN (SELECT a FROM U) AND b = 'x;y' -- done", true, "T",
         " a IN (SELECT a FROM U) AND b = 'x;y' -- done"},
        {"SELECT * FROM T", true, "T", ""},
        {"SELECT DISTINCT a FROM T", false, "", ""},
        {"SELECT count(*) FROM T", false, "", ""},
        {"SELECT a + 1 FROM T", false, "", ""},
        {"SELECT * FROM T, U", false, "", ""},
        {"SELECT * FROM T JOIN U ON T.a = U.a", false, "", ""},
        {"SELECT * FROM T x WHERE a = 1", false, "", ""},
        {"SELECT * FROM main.T", false, "", ""},
        {"SELECT * FROM T WHERE a = 1 ORDER BY a", false, "", ""},
        {"SELECT * FROM T WHERE a = 1 LIMIT 5", false, "", ""},
        {"SELECT a FROM T WHERE a = 1 GROUP BY a", false, "", ""},
        {"SELECT a FROM T UNION SELECT a FROM U", false, "", ""},
        {"SELECT * FROM T; DELETE FROM T", false, "", ""},
        {"SELECT * FROM T WHERE a = 'open", false, "", ""},
        {"DELETE FROM T WHERE a = 1", false, "", ""},
    };
    for (const Case& c : cases) {
        dbdetail::TableScan scan;
        ASSERT_EQ(dbdetail::SplitTableScan(c.sql, scan), c.split) << c.sql;
        if (!c.split) continue;
        EXPECT_EQ(scan.table, c.table) << c.sql;
        const std::string sql = c.sql;
        const std::string where =
            scan.whereBody == std::string::npos ? "" : sql.substr(scan.whereBody, scan.end - scan.whereBody);
        EXPECT_EQ(where, c.where) << c.sql;
        EXPECT_TRUE(sql.substr(scan.end).empty() || sql.substr(scan.end) == ";") << c.sql;
    }
}

// Parts joined hold their cells as one store that read every row in turn holds them: the same
// values, and columns of the same kind and width (a column made mixed or wide needlessly would cost
// memory and slow every read).
TEST(PartRead, JoinedPartsAreHeldAsOneReadingHoldsThem) {
    using V = FieldValue;
    const std::vector<std::vector<V>> columns = {
        {V(1.5), V(2.25), V(0.1), V(0.5), V(3.0), V(7.125)},                // decimals, then floats
        {V(0.5), V(0.25), V(0.1), V(0.2), V(1.0 / 3.0), V(2.5)},            // floats, decimals, a double
        {V(7LL), V(-3LL), V(1LL << 40), V(5LL), V(), V(9LL)},               // whole numbers beyond 32 bits
        {V(), V(), V(), V("SCHOTT"), V("OHARA"), V("SCHOTT")},               // Nulls, then texts
        {V("a"), V(1LL), V(2.5), V("b"), V(), V("a")},                       // every kind
        {V(), V(), V(), V(), V(), V()},
    };
    const std::vector<std::vector<std::size_t>> splits = {{3}, {1, 4}, {2, 3, 5}, {0, 6}};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        auto fill = [&](std::size_t from, std::size_t to) {
            auto store = std::make_shared<dbdetail::RowStore>();
            store->SetColumnCount(1);
            for (std::size_t r = from; r < to; ++r) store->Put(r - from, 0, columns[c][r]);
            store->rowCount = store->liveCount = to - from;
            return store;
        };
        const auto whole = fill(0, columns[c].size());
        for (const auto& split : splits) {
            std::vector<std::shared_ptr<dbdetail::RowStore>> parts;
            std::size_t from = 0;
            for (std::size_t at : split) {
                parts.push_back(fill(from, at));
                from = at;
            }
            parts.push_back(fill(from, columns[c].size()));
            const auto joined = dbdetail::ConcatStores(parts, 2);
            ASSERT_EQ(joined->rowCount, whole->rowCount);
            const dbdetail::Column& a = whole->columns[0];
            const dbdetail::Column& b = joined->columns[0];
            EXPECT_EQ(b.mixed, a.mixed) << "column " << c;
            EXPECT_EQ(b.wide, a.wide) << "column " << c;
            EXPECT_EQ(b.kind, a.kind) << "column " << c;
            auto exact = [](const FieldValue& v) {
                switch (v.GetKind()) {
                    case FieldValue::Kind::Null: return std::string("Null");
                    case FieldValue::Kind::Integer: return std::to_string(v.RawInteger());
                    case FieldValue::Kind::Double: {
                        char text[40];
                        std::snprintf(text, sizeof text, "%a", v.RawDouble());
                        return std::string(text);
                    }
                    case FieldValue::Kind::Text: return "'" + std::string(v.TextView()) + "'";
                }
                return std::string();
            };
            FieldValue x, y;
            for (std::size_t r = 0; r < whole->rowCount; ++r) {
                whole->Read(r, 0, x);
                joined->Read(r, 0, y);
                EXPECT_EQ(exact(y), exact(x)) << "column " << c << " row " << r;
            }
        }
    }
}

// Ten thousand rows with gaps in their rowids, whose columns change how they are held along the
// table: a column of small decimals that turns into doubles of full precision, one of whole numbers
// that turns into texts, one of Nulls that gets values, whole numbers beyond 32 bits, repeated
// texts and keys with many ties.
constexpr const char* kLargeTable = R"(
CREATE TABLE T (id INTEGER, name TEXT COLLATE NOCASE, v REAL, m, n REAL, k INTEGER, big INTEGER);
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 10000)
INSERT INTO T SELECT x, CASE x % 3 WHEN 0 THEN 'g' ELSE 'G' END || (x % 37),
  CASE WHEN x > 7000 THEN x / 3.0 ELSE x / 100.0 END,
  CASE WHEN x > 6000 THEN 'm' || x ELSE x END,
  CASE WHEN x > 5000 THEN x * 0.5 END,
  x % 5,
  CASE WHEN x > 9000 THEN x * 10000000000 ELSE x END
FROM c;
DELETE FROM T WHERE id % 97 = 0;
)";

class PartReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dbdetail::SetPartReadThreads(4);
        test::MakeDatabase(m_path, kLargeTable).Close();
    }
    void TearDown() override { dbdetail::SetPartReadThreads(0); }

    // Every cell of a record set, kind and value exactly, row by row.
    struct Cell {
        FieldValue::Kind kind;
        std::string value;
        bool operator==(const Cell&) const = default;
    };
    static std::vector<std::vector<Cell>> Cells(Recordset rs) {
        std::vector<std::vector<Cell>> rows;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<Cell> row;
            for (int f = 0; f < rs.FieldCount(); ++f) {
                const FieldValue& v = rs.Field(f);
                std::string bits;
                switch (v.GetKind()) {
                    case FieldValue::Kind::Null: break;
                    case FieldValue::Kind::Integer: bits = std::to_string(v.RawInteger()); break;
                    case FieldValue::Kind::Double: {
                        const double d = v.RawDouble();
                        bits.assign(reinterpret_cast<const char*>(&d), sizeof d);
                        break;
                    }
                    case FieldValue::Kind::Text: bits = std::string(v.TextView()); break;
                }
                row.push_back({v.GetKind(), bits});
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }
    // The rows of sql read at once on one thread (a shared open reads in one go) and on an
    // exclusive open with four threads.
    void ExpectSameAsOneReading(const std::string& sql, bool inParts) {
        std::vector<std::vector<Cell>> once;
        {
            dbdetail::SetPartReadThreads(1);
            Database db = Database::Open(m_path, false, true, kPassword);
            const auto before = dbdetail::PartReadCount();
            once = Cells(db.OpenRecordset(sql, RecordsetType::Dynaset, {"T"}));
            ASSERT_EQ(dbdetail::PartReadCount(), before) << sql;
            dbdetail::SetPartReadThreads(4);
        }
        Database db = Database::Open(m_path, true, false, kPassword);
        const auto before = dbdetail::PartReadCount();
        const auto parts = Cells(db.OpenRecordset(sql, RecordsetType::Dynaset, {"T"}));
        EXPECT_EQ(dbdetail::PartReadCount(), before + (inParts ? 1 : 0)) << sql;
        ASSERT_EQ(parts.size(), once.size()) << sql;
        for (std::size_t r = 0; r < once.size(); ++r) ASSERT_EQ(parts[r], once[r]) << sql << " row " << r;
    }

    TempDir m_dir;
    std::string m_path = m_dir.File("large.db");
};

TEST_F(PartReadTest, RowsValuesAndOrderAreThoseOfOneReading) {
    struct Case {
        const char* sql;
        bool inParts;
    };
    const Case cases[] = {
        {"SELECT * FROM T", true},
        {"SELECT * FROM T WHERE v > 20 ORDER BY k ASC, name DESC", true},
        {"SELECT id, name, m FROM T WHERE Len(name) = 2 OR n > 4000 ORDER BY name;", true},
        {"SELECT * FROM T WHERE m Like '*1*' -- a closing comment", true},
        {"SELECT * FROM T WHERE id > 20000", true},  // no row at all
        {"SELECT DISTINCT k FROM T", false},
        {"SELECT * FROM T WHERE id < 100", true},
    };
    for (const Case& c : cases) ExpectSameAsOneReading(c.sql, c.inParts);
}

TEST_F(PartReadTest, AnErrorInALaterPartIsTheErrorOfOneReading) {
    // CInt overflows only on the last thousand rows.
    const char* sql = "SELECT * FROM T WHERE CInt(big) > 0";
    int once = 0;
    {
        Database db = Database::Open(m_path, false, true, kPassword);
        once = ErrorOf([&] { db.OpenRecordset(sql, RecordsetType::Dynaset, {"T"}); });
    }
    ASSERT_EQ(once, 6);
    Database db = Database::Open(m_path, true, false, kPassword);
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset(sql, RecordsetType::Dynaset, {"T"}); }), once);
    // The connection is fine afterwards.
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM T WHERE k = 1", RecordsetType::Dynaset, {"T"}).RecordCount(), 1979);
}

TEST_F(PartReadTest, ChangesAreSeenAndTheLockIsKept) {
    Database db = Database::Open(m_path, true, false, kPassword);
    const char* sql = "SELECT * FROM T WHERE name = 'changed'";
    EXPECT_EQ(db.OpenRecordset(sql, RecordsetType::Dynaset, {"T"}).RecordCount(), 0);
    const auto before = dbdetail::PartReadCount();

    // A change committed is read by every part.
    db.Execute("UPDATE T SET name = 'changed' WHERE id IN (10, 9999)");
    EXPECT_EQ(db.OpenRecordset(sql, RecordsetType::Dynaset, {"T"}).RecordCount(), 2);
    EXPECT_EQ(dbdetail::PartReadCount(), before + 1);

    // Inside a transaction the file may not hold the changes yet: the query is read at once.
    db.BeginTrans();
    db.Execute("UPDATE T SET name = 'changed' WHERE id = 5000");
    EXPECT_EQ(db.OpenRecordset(sql, RecordsetType::Dynaset, {"T"}).RecordCount(), 3);
    EXPECT_EQ(dbdetail::PartReadCount(), before + 1);
    db.Rollback();
    EXPECT_EQ(db.OpenRecordset(sql, RecordsetType::Dynaset, {"T"}).RecordCount(), 2);

    // The readers borrowed the lock and never took or gave back one of their own.
    EXPECT_EQ(ErrorOf([&] { Database::Open(m_path, false, true, kPassword); }), dberr::FileInUse);
    db.Close();
    Database again = Database::Open(m_path, true, true, kPassword);
    EXPECT_EQ(again.OpenRecordset(sql, RecordsetType::Dynaset, {"T"}).RecordCount(), 2);
}

TEST_F(PartReadTest, AFileWithAWriteAheadLogIsReadAtOnce) {
    Database db = Database::Open(m_path, true, false, kPassword);
    db.Execute("PRAGMA journal_mode=WAL");
    db.Execute("UPDATE T SET name = 'changed' WHERE id = 9999");  // held in the log, not the file
    const auto before = dbdetail::PartReadCount();
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM T WHERE name = 'changed'", RecordsetType::Dynaset, {"T"}).RecordCount(), 1);
    EXPECT_EQ(dbdetail::PartReadCount(), before);
}

}  // namespace
}  // namespace orv
