// Statements ending in ORDER BY their own result columns are ordered after the read: the order
// must be the engine's, for every kind of value and both collations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/DbInternal.h"
#include "platform/db/Recordset.h"

namespace orv {
namespace {

using test::kPassword;
using test::TempDir;

TEST(MemoryOrder, OnlyATrailingListOfPlainNamesIsSplitOff) {
    struct Case {
        const char* sql;
        bool split;
        const char* head;
        std::vector<std::pair<std::string, bool>> names;
    };
    const Case cases[] = {
        {"SELECT ALL * From GlassData  WHERE (nd >= 1.5) ORDER BY nd ASC;", true,
         "SELECT ALL * From GlassData  WHERE (nd >= 1.5) ", {{"nd", false}}},
        {"select * from T order by [Glass Name] desc, vd, \"x\"\"y\" ASC", true, "select * from T ",
         {{"Glass Name", true}, {"vd", false}, {"x\"y", false}}},
        {"SELECT * FROM T WHERE a IN (SELECT a FROM U ORDER BY a) ORDER BY b", true,
         "SELECT * FROM T WHERE a IN (SELECT a FROM U ORDER BY a) ", {{"b", false}}},
        {"SELECT * FROM T WHERE name = 'x ORDER BY y' ORDER BY b", true, "SELECT * FROM T WHERE name = 'x ORDER BY y' ",
         {{"b", false}}},
        {"SELECT * FROM T", false, "", {}},
        {"SELECT * FROM T ORDER BY 2", false, "", {}},
        {"SELECT * FROM T ORDER BY a COLLATE NOCASE", false, "", {}},
        {"SELECT * FROM T ORDER BY a + 1", false, "", {}},
        {"SELECT * FROM T ORDER BY abs(a)", false, "", {}},
        {"SELECT * FROM T ORDER BY a LIMIT 3", false, "", {}},
        {"SELECT a FROM T UNION SELECT a FROM U ORDER BY a", false, "", {}},
        {"SELECT * FROM T ORDER BY a; DELETE FROM T", false, "", {}},
        {"SELECT * FROM T ORDER BY 'a'", false, "", {}},
        {"SELECT * FROM T ORDER BY", false, "", {}},
        {"SELECT * FROM T WHERE a = 'open ORDER BY a", false, "", {}},
        {"DELETE FROM T ORDER BY a", false, "", {}},
    };
    for (const Case& c : cases) {
        std::string head;
        std::vector<dbdetail::OrderName> names;
        ASSERT_EQ(dbdetail::SplitTrailingOrderBy(c.sql, head, names), c.split) << c.sql;
        if (!c.split) continue;
        EXPECT_EQ(head, c.head) << c.sql;
        ASSERT_EQ(names.size(), c.names.size()) << c.sql;
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(names[i].name, c.names[i].first) << c.sql;
            EXPECT_EQ(names[i].descending, c.names[i].second) << c.sql;
        }
    }
}

// Values of every kind in one column, texts that differ in case and beyond ASCII, Null, ties.
constexpr const char* kMixedTable = R"(
CREATE TABLE T (id INTEGER, v, t TEXT COLLATE NOCASE, b TEXT, k INTEGER);
INSERT INTO T VALUES (1, 2.5, 'apple', 'apple', 1);
INSERT INTO T VALUES (2, 2, 'Apple', 'Apple', 2);
INSERT INTO T VALUES (3, NULL, 'ÄPFEL', 'ÄPFEL', 1);
INSERT INTO T VALUES (4, -7, 'äpfel', 'äpfel', 2);
INSERT INTO T VALUES (5, 'text', 'banana', 'banana', 1);
INSERT INTO T VALUES (6, 2.0, NULL, NULL, 2);
INSERT INTO T VALUES (7, 10, 'Banana', 'Banana', 1);
INSERT INTO T VALUES (8, '10', 'zebra', 'Zebra', 2);
INSERT INTO T VALUES (9, 9007199254740993, 'b', 'b', 1);
INSERT INTO T VALUES (10, 1.5e300, 'B', 'B', 2);
)";

std::vector<std::string> Ids(Recordset rs) {
    std::vector<std::string> ids;
    for (; !rs.IsEOF(); rs.MoveNext()) ids.push_back(rs.Field("id").ToText());
    return ids;
}

// Each order against the engine's own: the same list with the declared collation written out,
// which the engine sorts itself. id closes every list, so the order is total and rows compare.
TEST(MemoryOrder, RowsComeInTheEnginesOrder) {
    TempDir dir;
    Database db = test::MakeDatabase(dir.File("mixed.mdb"), kMixedTable);
    const std::vector<std::string> tables{"T"};
    const std::pair<const char*, const char*> orders[] = {
        {"v ASC, id", "v COLLATE BINARY ASC, id"},
        {"v DESC, id", "v COLLATE BINARY DESC, id"},
        {"t, id DESC", "t COLLATE NOCASE, id DESC"},
        {"t DESC, id", "t COLLATE NOCASE DESC, id"},
        {"b, id", "b COLLATE BINARY, id"},
        {"k DESC, [t], id", "k DESC, t COLLATE NOCASE, id"},
    };
    for (const auto& [ours, engines] : orders) {
        const auto got = Ids(db.OpenRecordset(std::string("SELECT * FROM T ORDER BY ") + ours, RecordsetType::Dynaset, tables));
        const auto want =
            Ids(db.OpenRecordset(std::string("SELECT * FROM T ORDER BY ") + engines, RecordsetType::Dynaset, tables));
        EXPECT_EQ(got, want) << ours;
        EXPECT_EQ(got.size(), 10u);
    }
    // Keys that tie keep the table's order: k = 1 rows, then k = 2 rows, each by id.
    EXPECT_EQ(Ids(db.OpenRecordset("SELECT id, k FROM T ORDER BY k", RecordsetType::Dynaset, tables)),
              (std::vector<std::string>{"1", "3", "5", "7", "9", "2", "4", "6", "8", "10"}));
}

// What is not a list of result columns is ordered by the engine, and its faults are reported.
TEST(MemoryOrder, OtherOrdersAndFaultsGoToTheEngine) {
    TempDir dir;
    Database db = test::MakeDatabase(dir.File("mixed.mdb"), std::string(kMixedTable) +
                                                                 "CREATE TABLE B (id INTEGER, x);"
                                                                 "INSERT INTO B VALUES (1, X'00'), (2, 'zz'), (3, 5);");
    const std::vector<std::string> tables{"T", "B"};
    // A column that is not in the result.
    EXPECT_EQ(Ids(db.OpenRecordset("SELECT id FROM T WHERE k = 2 ORDER BY v DESC, b", RecordsetType::Dynaset, tables)),
              (std::vector<std::string>{"8", "10", "6", "2", "4"}));
    // A computed column of that name.
    EXPECT_EQ(Ids(db.OpenRecordset("SELECT id, -id AS v FROM T WHERE k = 1 ORDER BY v", RecordsetType::Dynaset, tables)),
              (std::vector<std::string>{"9", "7", "5", "3", "1"}));
    // A blob orders after every text.
    EXPECT_EQ(Ids(db.OpenRecordset("SELECT * FROM B ORDER BY x", RecordsetType::Dynaset, tables)),
              (std::vector<std::string>{"3", "2", "1"}));
    // Faults are the engine's and the bridge's as before.
    EXPECT_EQ(test::ErrorOf([&] { db.OpenRecordset("SELECT * FROM T ORDER BY nosuch", RecordsetType::Dynaset, tables); }),
              dberr::QueryError);
    EXPECT_EQ(test::ErrorOf([&] { db.OpenRecordset("SELECT * FROM T ORDER BY id; DELETE FROM T", RecordsetType::Dynaset, tables); }),
              dberr::ExtraStatement);
    EXPECT_EQ(test::ErrorOf([&] { db.OpenRecordset("SELECT * FROM B ORDER BY id", RecordsetType::Dynaset, {"T"}); }),
              dberr::QueryRefused);
}

}  // namespace
}  // namespace orv
