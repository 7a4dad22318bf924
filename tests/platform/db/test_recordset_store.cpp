// The rows a record set holds: every value read back as it was stored, whatever the mix of kinds
// in a column, and the values it hands out never outliving what they show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>
#include <bit>
#include <string>

#include "platform/db/Database.h"
#include "tests/platform/db/DbTestSupport.h"

namespace orv {
namespace {

class RecordsetStoreTest : public ::testing::Test {
protected:
    void SetUp() override { db = Database::Create(dir.File("rows.mdb"), test::kPassword); }

    test::TempDir dir;
    Database db;
};

// One column of an untyped table receiving values of every kind, in an order that makes the
// column change its cells under the values already held: 4-byte cells, then 8-byte cells once a
// 64-bit whole number or a double that no float holds arrives, then one kind per cell.
TEST_F(RecordsetStoreTest, EveryKindReadsBackAsStoredInOneColumn) {
    const std::string longText(300, 'x');
    db.Execute(
        "CREATE TABLE GlassData (k INTEGER PRIMARY KEY, v);"
        "INSERT INTO GlassData (v) VALUES (1.5);"                     // exactly a float
        "INSERT INTO GlassData (v) VALUES (-0.0);"                    // the sign of zero kept
        "INSERT INTO GlassData (v) VALUES (NULL);"
        "INSERT INTO GlassData (v) VALUES (1.5168);"                  // no float holds it exactly
        "INSERT INTO GlassData (v) VALUES (-1);"                      // a yes/no true among the doubles
        "INSERT INTO GlassData (v) VALUES (9007199254740993);"        // needs all 64 bits
        "INSERT INTO GlassData (v) VALUES ('N-BK7');"
        "INSERT INTO GlassData (v) VALUES ('" + longText + "');"
        "INSERT INTO GlassData (v) VALUES ('');"
        "INSERT INTO GlassData (v) VALUES (-2147483648);"
        "INSERT INTO GlassData (v) VALUES (3.4028234663852886e38);");  // the largest float
    Recordset rs = db.OpenRecordset("SELECT v FROM GlassData ORDER BY k", RecordsetType::Dynaset, test::kFixtureTables);
    const FieldValue expected[] = {FieldValue(1.5),
                                   FieldValue(-0.0),
                                   FieldValue(),
                                   FieldValue(1.5168),
                                   FieldValue(-1),
                                   FieldValue(9007199254740993LL),
                                   FieldValue("N-BK7"),
                                   FieldValue(longText),
                                   FieldValue(""),
                                   FieldValue(-2147483648LL),
                                   FieldValue(3.4028234663852886e38)};
    ASSERT_EQ(rs.RecordCount(), static_cast<long>(std::size(expected)));
    for (long p = 0; p < rs.RecordCount(); ++p) {
        const FieldValue& v = rs.ValueAt(p, 0);
        EXPECT_EQ(v.GetKind(), expected[p].GetKind()) << p;
        EXPECT_EQ(v, expected[p]) << p;
    }
    EXPECT_TRUE(std::signbit(rs.ValueAt(1, 0).RawDouble()));
    EXPECT_EQ(rs.ValueAt(3, 0).RawDouble(), 1.5168);  // not the float nearest to it
    EXPECT_EQ(rs.ValueAt(4, 0).GetKind(), FieldValue::Kind::Integer);
    EXPECT_TRUE(rs.ValueAt(4, 0).ToYesNo());
}

// Doubles written from decimal texts of every length, whole numbers stored as doubles, and
// doubles of no short decimal, mixed in one column: each comes back as the very same double.
TEST_F(RecordsetStoreTest, EveryDoubleComesBackBitForBit) {
    std::mt19937_64 random(20240611u);
    std::vector<double> values = {0.0, 1.0, -1.0, 0.1, 1.5168, 64.17, 1e-15, -0.000123, 123456.789,
                                  134217727.0, 134217728.0, 0.00600069867, 1.0 / 3.0, 2.5e-300, 1e300};
    for (int i = 0; i < 3000; ++i) {
        const int decimals = static_cast<int>(random() % 18);
        const long long digits = static_cast<long long>(random() % 1000000000000ull) - 500000000000ll;
        std::string text = std::to_string(digits);
        values.push_back(std::stod(text + "e-" + std::to_string(decimals)));
        values.push_back(std::bit_cast<double>(random() & 0x7FEFFFFFFFFFFFFFull));  // any finite double
    }
    db.Execute("CREATE TABLE GlassData (k INTEGER PRIMARY KEY, v REAL);");
    db.BeginTrans();
    for (double v : values) db.Execute("INSERT INTO GlassData (v) VALUES (?)", {FieldValue(v)});
    db.CommitTrans();
    Recordset rs = db.OpenRecordset("SELECT v FROM GlassData ORDER BY k", RecordsetType::Dynaset, test::kFixtureTables);
    ASSERT_EQ(rs.RecordCount(), static_cast<long>(values.size()));
    int wrong = 0;
    for (long p = 0; p < rs.RecordCount(); ++p) {
        const FieldValue& v = rs.ValueAt(p, 0);
        if (v.GetKind() != FieldValue::Kind::Double ||
            std::bit_cast<std::uint64_t>(v.RawDouble()) != std::bit_cast<std::uint64_t>(values[p])) {
            if (++wrong <= 5) ADD_FAILURE() << "row " << p << ": " << v.ToText() << " for " << values[p];
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A table record set's edits write over the compact row: a text longer than before, a number
// where a text stood, Null; a rollback puts the old values back.
TEST_F(RecordsetStoreTest, EditsAndRollbackRewriteTheHeldRow) {
    db.Execute("CREATE TABLE T (k INTEGER PRIMARY KEY, a, b REAL, c TEXT);"
               "INSERT INTO T VALUES (1, 'short', 1.25, NULL);"
               "INSERT INTO T VALUES (2, 7, 2.5, 'kept');");
    Recordset t = db.OpenRecordset("T", RecordsetType::Table);
    const std::string longer = "a text well beyond what a value holds inline";
    t.Edit();
    t.SetField("a", FieldValue(longer));
    t.SetField("b", FieldValue(0.1));
    t.SetField("c", FieldValue("now set"));
    t.Update();
    EXPECT_EQ(t.Field("a").ToText(), longer);
    EXPECT_EQ(t.Field("b").RawDouble(), 0.1);
    EXPECT_EQ(t.Field("c").ToText(), "now set");

    db.BeginTrans();
    t.MoveNext();
    t.Edit();
    t.SetField("a", FieldValue("a text now"));
    t.SetField("c", FieldValue::Null());
    t.Update();
    EXPECT_EQ(t.Field("a").ToText(), "a text now");
    EXPECT_TRUE(t.Field("c").IsNull());
    db.Rollback();
    Recordset again = t.Clone();
    again.MoveLast();
    EXPECT_EQ(again.Field("a"), FieldValue(7));
    EXPECT_EQ(again.Field("c").ToText(), "kept");
    again.MoveFirst();
    EXPECT_EQ(again.Field("a").ToText(), longer);
}

// A value copied out of a record set holds its own text: it stays whole after the set and every
// clone of it are gone.
TEST_F(RecordsetStoreTest, CopiedValuesOutliveTheRows) {
    const std::string longText = "a remark long enough to be held outside the value";
    db.Execute("CREATE TABLE GlassData (v TEXT); INSERT INTO GlassData VALUES ('" + longText + "');");
    FieldValue copied, moved;
    {
        Recordset rs = db.OpenRecordset("SELECT v FROM GlassData", RecordsetType::Dynaset, test::kFixtureTables);
        copied = rs.Field(0);
        FieldValue second(rs.Field("v"));
        moved = std::move(second);
    }
    EXPECT_EQ(copied.ToText(), longText);
    EXPECT_EQ(moved.ToText(), longText);
}

// References handed out for different fields, and by different reads, stay apart.
TEST_F(RecordsetStoreTest, ReferencesToSeveralFieldsHoldTheirValues) {
    db.Execute(test::kGlassSchema);
    Recordset rs = db.OpenRecordset("SELECT ALL * From GlassData ", RecordsetType::Dynaset, test::kFixtureTables);
    const FieldValue& name = rs.Field("GlassName");
    const FieldValue& id = rs.Field("GlassID");
    const FieldValue& third = rs.ValueAt(2, rs.FieldOrdinal("GlassName"));
    EXPECT_EQ(name.ToText(), "N-BK7");
    EXPECT_EQ(id.ToInteger(), 3);
    EXPECT_EQ(third.ToText(), "K7");
    EXPECT_TRUE(rs.FindFirst(find::FieldEquals("GlassName", "f2")));
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 7);
    EXPECT_EQ(third.ToText(), "K7");  // a find reads no value into ValueAt's
}

}  // namespace
}  // namespace orv
