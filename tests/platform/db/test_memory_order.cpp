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

// Every field of every row, with its kind, so that 2 and 2.0 or 10 and '10' differ.
std::vector<std::string> Cells(Recordset rs) {
    std::vector<std::string> cells;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::string row;
        for (int c = 0; c < rs.FieldCount(); ++c) {
            const FieldValue& v = rs.Field(c);
            row += std::to_string(static_cast<int>(v.GetKind())) + ":" + (v.IsNull() ? std::string("-") : v.ToText()) + "|";
        }
        cells.push_back(row);
    }
    return cells;
}

// Rows already read, put in another order by terms, come in the order the engine gives the
// statement with that ORDER BY; rows put together by the program hold what they were given.
TEST(Ordered, RowsHeldComeInTheEnginesOrder) {
    TempDir dir;
    Database db = test::MakeDatabase(dir.File("mixed.mdb"), kMixedTable);
    const std::vector<std::string> tables{"T"};
    // Read with another order; copied row by row into rows of the program's own.
    const Recordset read = db.OpenRecordset("SELECT * FROM T ORDER BY k DESC, id DESC", RecordsetType::Dynaset, tables);
    std::vector<std::string> names;
    for (int c = 0; c < read.FieldCount(); ++c) names.push_back(read.FieldName(c));
    RecordsetBuilder builder(names);
    for (long r = 0; r < read.RecordCount(); ++r) {
        std::vector<FieldValue> row;
        for (int c = 0; c < read.FieldCount(); ++c) row.push_back(read.ValueAt(r, c));
        builder.AddRow(row);
    }
    EXPECT_EQ(test::ErrorOf([&] { builder.AddRow({FieldValue(1LL)}); }), dberr::ItemNotFound);
    const Recordset made = builder.Finish("made");
    EXPECT_EQ(Cells(made.Clone()), Cells(read.Clone()));
    EXPECT_EQ(made.Source(), "made");
    EXPECT_EQ(builder.FieldCount(), read.FieldCount());

    using Term = Recordset::OrderTerm;
    const int id = read.FieldOrdinal("id"), v = read.FieldOrdinal("v"), t = read.FieldOrdinal("t"),
              b = read.FieldOrdinal("b"), k = read.FieldOrdinal("k");
    const std::pair<std::vector<Term>, const char*> orders[] = {
        {{{v, false, false}, {id, false, false}}, "v COLLATE BINARY, id"},
        {{{v, true, false}, {id, false, false}}, "v COLLATE BINARY DESC, id"},
        {{{t, false, true}, {id, true, false}}, "t COLLATE NOCASE, id DESC"},
        {{{b, false, false}, {id, false, false}}, "b COLLATE BINARY, id"},
        {{{b, true, true}, {id, false, false}}, "b COLLATE NOCASE DESC, id"},
        {{{k, true, false}, {t, false, true}, {id, false, false}}, "k DESC, t COLLATE NOCASE, id"},
    };
    for (const auto& [terms, engines] : orders) {
        const auto want =
            Cells(db.OpenRecordset(std::string("SELECT * FROM T ORDER BY ") + engines, RecordsetType::Dynaset, tables));
        EXPECT_EQ(Cells(read.Ordered(terms)), want) << engines;
        EXPECT_EQ(Cells(made.Ordered(terms)), want) << engines;
    }
    // Rows of equal keys keep the order they had.
    EXPECT_EQ(Ids(made.Ordered({{k, false, false}})),
              (std::vector<std::string>{"9", "7", "5", "3", "1", "10", "8", "6", "4", "2"}));
    EXPECT_EQ(test::ErrorOf([&] { read.Ordered({{99, false, false}}); }), dberr::ItemNotFound);
}

// A selection taken from the rows held since the table was read is the very selection the
// statement reads: same rows, values and order (ties in the table's order, Nulls first), for
// every form it takes from held rows and every form it leaves to the engine.
TEST(SelectFromHeld, GivesTheRowsTheStatementReads) {
    TempDir dir;
    // Rows inserted out of id order, so that the table's order is not the order of any column.
    Database db = test::MakeDatabase(dir.File("mixed.mdb"), std::string(kMixedTable) +
                                                                 "INSERT INTO T VALUES (0, 2.5, 'apple', 'x', 1);"
                                                                 "CREATE TABLE U (id INTEGER, w);"
                                                                 "INSERT INTO U VALUES (1, 5), (2, 6);");
    const std::vector<std::string> tables{"T"};
    const Recordset held = db.OpenRecordset("T", RecordsetType::Dynaset);
    const char* statements[] = {
        "SELECT * FROM T",
        "SELECT ALL * From T ORDER BY k",
        "SELECT ALL * From T  WHERE k = 1 ORDER BY v DESC;",
        "SELECT * FROM T WHERE id > 2 ORDER BY t, b",
        "SELECT * FROM T WHERE v IS NULL OR v > 2 ORDER BY t DESC, k",
        "SELECT * FROM [T] WHERE [b] Like 'A*' ORDER BY [v]",
        "SELECT * FROM T WHERE id > 100",
        // Forms the engine reads whole.
        "SELECT id, t FROM T ORDER BY t",
        "SELECT * FROM T WHERE k = 2 ORDER BY id + 1",
        "SELECT * FROM T WHERE k = 1 LIMIT 2",
        "SELECT DISTINCT * FROM T",
        "SELECT * FROM T AS X WHERE X.k = 1",
        "SELECT * FROM T WHERE id IN (SELECT id FROM T WHERE k = 2) ORDER BY v",
    };
    for (const char* sql : statements) {
        const auto want = Cells(db.OpenRecordset(sql, RecordsetType::Dynaset, tables));
        EXPECT_EQ(Cells(db.SelectFromHeld(held, sql, tables)), want) << sql;
    }
    // The whole table in its own order is the held rows themselves: a bookmark of one is valid in
    // the other.
    Recordset all = db.SelectFromHeld(held, "SELECT ALL * From T", tables);
    Recordset cursor = held.Clone();
    cursor.MoveLast();
    EXPECT_NO_THROW(all.SetBookmark(cursor.GetBookmark()));
    // The bridge's checks and the engine's faults are those of a read.
    EXPECT_EQ(test::ErrorOf([&] { db.SelectFromHeld(held, "SELECT * FROM T WHERE nosuch = 1", tables); }), dberr::QueryError);
    EXPECT_EQ(test::ErrorOf([&] { db.SelectFromHeld(held, "SELECT * FROM T WHERE id IN (SELECT id FROM U)", tables); }),
              dberr::QueryRefused);
    EXPECT_EQ(test::ErrorOf([&] { db.SelectFromHeld(held, "SELECT * FROM U", tables); }), dberr::QueryRefused);
}

// Held rows that are no longer the table's are not used: after a row is written, and when a
// temporary view hides the table, the statement reads what the engine reads.
TEST(SelectFromHeld, StaleOrHiddenRowsAreReadAgain) {
    TempDir dir;
    Database db = test::MakeDatabase(dir.File("mixed.mdb"), kMixedTable);
    const std::vector<std::string> tables{"T"};
    const Recordset held = db.OpenRecordset("T", RecordsetType::Dynaset);
    db.Execute("INSERT INTO T VALUES (11, 3, 'new', 'new', 1); UPDATE T SET k = 2 WHERE id = 1;");
    for (const char* sql : {"SELECT * FROM T WHERE k = 1 ORDER BY v", "SELECT * FROM T"}) {
        const auto got = Cells(db.SelectFromHeld(held, sql, tables));
        EXPECT_EQ(got, Cells(db.OpenRecordset(sql, RecordsetType::Dynaset, tables))) << sql;
        EXPECT_EQ(got.size(), std::string(sql).find("WHERE") != std::string::npos ? 5u : 11u) << sql;
    }
    // A view of the same name hides the table from unqualified names.
    db.Execute("CREATE TEMP VIEW T AS SELECT * FROM main.T WHERE k = 2");
    const Recordset hidden = db.OpenRecordset("T", RecordsetType::Dynaset);
    EXPECT_EQ(hidden.RecordCount(), 6);
    const char* sql = "SELECT * FROM T WHERE v IS NOT NULL ORDER BY t";
    EXPECT_EQ(Cells(db.SelectFromHeld(hidden, sql, tables)), Cells(db.OpenRecordset(sql, RecordsetType::Dynaset, tables)));
    // A held record set of another database is not used.
    Database other = test::MakeDatabase(dir.File("other.mdb"), kMixedTable);
    const Recordset foreign = other.OpenRecordset("T", RecordsetType::Dynaset);
    EXPECT_EQ(db.SelectFromHeld(foreign, "SELECT * FROM T", tables).RecordCount(), 6);
}

}  // namespace
}  // namespace orv
