// Large reads: every cell must arrive, in order, and a failure late in the read must come out as
// the read's error, leaving the connection usable.
#include <gtest/gtest.h>

#include <string>

#include "DbTestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orv {
namespace {

using test::TempDir;

constexpr const char* kRows = R"(
CREATE TABLE T (id INTEGER, half REAL, name TEXT, big REAL);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO T SELECT i, CASE WHEN i % 7 = 0 THEN NULL ELSE i * 0.5 END,
  CASE WHEN i % 5 = 0 THEN '' ELSE 'glass ' || i || substr('xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx', 1, i % 40) END,
  CASE WHEN i = 1500 THEN 1e12 ELSE i END FROM n;
)";

TEST(RowReader, LargeReadsKeepEveryCellInOrder) {
    TempDir dir;
    Database db = test::MakeDatabase(dir.File("rows.mdb"), kRows);
    Recordset rs = db.OpenRecordset("SELECT id, half, name FROM T", RecordsetType::Dynaset, {"T"});
    ASSERT_EQ(rs.RecordCount(), 2000);
    int expected = 1;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext(), ++expected) {
        ASSERT_EQ(rs.Field("id").ToInteger(), expected);
        if (expected % 7 == 0) EXPECT_TRUE(rs.Field("half").IsNull()) << expected;
        else EXPECT_EQ(rs.Field("half").ToDouble(), expected * 0.5) << expected;
        const std::string name = expected % 5 == 0 ? std::string()
                                                   : "glass " + std::to_string(expected) + std::string(expected % 40, 'x');
        EXPECT_EQ(rs.Field("name").ToText(), name) << expected;
    }
    EXPECT_EQ(expected, 2001);
}

TEST(RowReader, AFailureLateInALargeReadIsTheReadsError) {
    TempDir dir;
    Database db = test::MakeDatabase(dir.File("rows.mdb"), kRows);
    // CInt of 1e12 overflows on row 1500, far into the read.
    EXPECT_EQ(test::ErrorOf([&] { db.OpenRecordset("SELECT id, CInt(big) AS b FROM T", RecordsetType::Dynaset, {"T"}); }),
              6);
    // The connection reads on as before.
    EXPECT_EQ(db.OpenRecordset("SELECT id FROM T WHERE id > 1990", RecordsetType::Dynaset, {"T"}).RecordCount(), 10);
}

}  // namespace
}  // namespace orv
