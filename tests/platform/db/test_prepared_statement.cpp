// A statement of the program's own prepared once and run many times with bound values: inserts
// inside a transaction, and a lookup whose key is only ever a bound value.
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/PreparedStatement.h"
#include "tests/platform/db/DbTestSupport.h"

namespace orv {
namespace {

using test::ErrorOf;

class PreparedStatementTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = test::MakeDatabase(dir.File("cat.mdb"), test::kGlassSchema);
        db.Execute("CREATE TABLE Pairs (Id INTEGER PRIMARY KEY, GlassID INTEGER, Power DOUBLE)");
    }
    long Count(const char* table) { return db.OpenRecordset(table).RecordCount(); }

    test::TempDir dir;
    Database db;
};

TEST_F(PreparedStatementTest, RunsManyTimesInsideOneTransactionAndRollsBack) {
    PreparedStatement insert(db, "INSERT INTO Pairs (Id, GlassID, Power) VALUES (?, ?, ?)");
    db.BeginTrans();
    for (int i = 1; i <= 3; ++i) insert.Run({FieldValue(i), FieldValue(i * 10), FieldValue(0.5 * i)});
    db.CommitTrans();
    ASSERT_EQ(Count("Pairs"), 3);
    EXPECT_DOUBLE_EQ(db.OpenRecordset("SELECT Power FROM Pairs WHERE Id = 3", RecordsetType::Dynaset, {"Pairs"})
                         .Field("Power")
                         .ToDouble(),
                     1.5);

    // A refused row raises as an edit does; what the transaction added goes with its rollback.
    db.BeginTrans();
    insert.Run({FieldValue(4), FieldValue(40), FieldValue(2.0)});
    EXPECT_EQ(ErrorOf([&] { insert.Run({FieldValue(1), FieldValue(1), FieldValue(1.0)}); }), dberr::DuplicateValue);
    db.Rollback();
    EXPECT_EQ(Count("Pairs"), 3);
    // The statement stays usable after a failure.
    insert.Run({FieldValue(5), FieldValue(50), FieldValue(2.5)});
    EXPECT_EQ(Count("Pairs"), 4);
}

TEST_F(PreparedStatementTest, QueryReadsRowsByABoundKey) {
    PreparedStatement find(db, "SELECT * FROM GlassData WHERE GlassID = ?");
    Recordset k7 = find.Query({FieldValue(8)});
    ASSERT_EQ(k7.RecordCount(), 1);
    EXPECT_EQ(k7.Field("glassname").ToText(), "K7");
    // A text that would be SQL is only a value that matches nothing.
    EXPECT_TRUE(find.Query({FieldValue("8 OR 1=1")}).IsEOF());
    EXPECT_EQ(find.Query({FieldValue(21)}).Field("GlassName").ToText(), "N-SF6");
    EXPECT_EQ(ErrorOf([&] { find.Query({}); }), dberr::EngineError);
}

TEST_F(PreparedStatementTest, TakesExactlyOneStatement) {
    EXPECT_EQ(ErrorOf([&] { PreparedStatement(db, "DELETE FROM Pairs; DROP TABLE Pairs"); }), dberr::ExtraStatement);
    EXPECT_EQ(ErrorOf([&] { PreparedStatement(db, "SELECT * FROM NoSuchTable WHERE x = ?"); }), dberr::EngineError);
    EXPECT_EQ(ErrorOf([&] { PreparedStatement(db, "  "); }), dberr::EngineError);
    EXPECT_EQ(Count("Pairs"), 0);
}

}  // namespace
}  // namespace orv
