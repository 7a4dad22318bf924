// The first-start road on the catalogue the build ships: seed the program folder from the build
// tree, read the password setting, open the catalogue exclusively, and run the kinds of reads
// and selections the program makes on the real layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/settings/AppPath.h"
#include "platform/settings/CataloguePassword.h"
#include "tests/platform/db/DbTestSupport.h"

namespace orv {
namespace {

// The shipped catalogue's glass table, the one its selections read.
const std::vector<std::string> kCatalogueTables{"GlassData"};

class ShippedCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string shipped = ORVANE_SHIPPED_DIR;
        ASSERT_TRUE(std::filesystem::exists(shipped + "/CalyxExA.mdb")) << "the build ships no catalogue";
        app = dir.File("OrvaneTD") + "/";
        SeedAppPath(app, shipped, {"CalyxExA.mdb"}, std::string(ORVANE_SOURCE_DIR) + "/data/catalogue.key");
        ResetCataloguePassword();
        db = Database::Open(app + "CalyxExA.mdb", true, false, CataloguePassword(app));
    }

    long Count(const std::string& sql) { return db.OpenRecordset(sql, RecordsetType::Dynaset, kCatalogueTables).RecordCount(); }

    test::TempDir dir;
    std::string app;
    Database db;
};

TEST_F(ShippedCatalogueTest, OpensHeldAndReadsTheWholeTable) {
    // Held: a second connection (the companion tool, say) is refused.
    try {
        Database::Open(app + "CalyxExA.mdb", true, true, CataloguePassword(app));
        FAIL() << "a second connection was let in";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Number(), dberr::FileInUse);
    }

    Recordset table = db.OpenRecordset("GlassData", RecordsetType::Table);
    Recordset all = db.OpenRecordset("SELECT ALL * From GlassData ", RecordsetType::Dynaset, kCatalogueTables);
    EXPECT_GE(all.RecordCount(), 120);
    EXPECT_EQ(all.RecordCount(), table.RecordCount());
    EXPECT_EQ(all.FieldCount(), table.FieldCount());

    // The reference glasses, found on a clone without moving the set.
    Recordset clone = all.Clone();
    for (const char* name : {"K7", "F2"}) {
        EXPECT_TRUE(clone.FindFirst(find::And(find::FieldEquals("GlassName", name), find::FieldEquals("Source", "SCHOTT"))))
            << name;
        EXPECT_FALSE(clone.Field("nd").IsNull());
    }
    EXPECT_EQ(all.AbsolutePosition(), 0);

    // Seek on IDIndex finds every glass by its identifier.
    table.SetIndex("IDIndex");
    for (long p = 0; p < all.RecordCount(); p += 17) {
        const FieldValue& id = all.ValueAt(p, all.FieldOrdinal("GlassID"));
        ASSERT_TRUE(table.Seek(SeekOp::Equal, id));
        EXPECT_EQ(table.Field("GlassName").ToText(), all.ValueAt(p, all.FieldOrdinal("GlassName")).ToText());
    }
}

TEST_F(ShippedCatalogueTest, SelectorStatementsRunOnTheRealLayout) {
    long total = Count("SELECT ALL * From GlassData ;");
    Recordset rs = db.OpenRecordset(
        "SELECT ALL * From GlassData  WHERE (GlassData.Status like '[RO]') AND (GlassData.StatusECO =   -1) ORDER BY nd ASC;", RecordsetType::Dynaset, kCatalogueTables);
    ASSERT_GT(rs.RecordCount(), 0);
    double previous = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        std::string status = rs.Field("Status").ToText();
        EXPECT_TRUE(status == "R" || status == "O" || status == "r" || status == "o") << status;
        EXPECT_EQ(rs.Field("StatusECO").ToInteger(), -1);
        EXPECT_GE(rs.Field("nd").ToDouble(), previous);
        previous = rs.Field("nd").ToDouble();
    }
    // Every page's clause kinds run over every glass without an error, and the two null options
    // together cover the whole catalogue.
    long withCr = Count("SELECT ALL * From GlassData  WHERE ((GlassData.CR is NOT NULL) AND (Val(GlassData.CR) <  2));");
    long notBelow = Count("SELECT ALL * From GlassData  WHERE ((GlassData.CR is NULL) OR (Val(GlassData.CR) >=  2));");
    EXPECT_EQ(withCr + notBelow, total);
    EXPECT_GE(Count("SELECT ALL * From GlassData  WHERE ((GlassData.CC is NOT NULL) AND "
                    "(csng(Left$(GlassData.CC, 2))  > 30) AND (csng(right$(GlassData.CC, 2))  < 40));"),
              1);
    EXPECT_GE(Count("SELECT ALL * From GlassData  WHERE (abs(GlassData.PgF -( .6438 + -.001682 * GlassData.Vd)) <=  .01) "
                    "AND (10*GlassData.T400 <= .693147180559945) AND ((GlassData.Bubble is NULL) OR (Val(GlassData.Bubble) <  2));"),
              1);
    EXPECT_GE(Count("SELECT ALL * From GlassData  WHERE (GlassData.GlassName LIKE 'N-*') AND (GlassData.S1 = 0);"), 1);
    EXPECT_GE(Count("SELECT ALL * From GlassData  WHERE (GlassData.GlassCode LIKE '5#####');"), 1);
    EXPECT_EQ(Count("SELECT ALL * From GlassData  WHERE (GlassData.Status =   'Z');"), 0);

    // The pair query of the doublet designer reads GlassPair as well, when allowed to.
    DataControl pairs(&db);
    pairs.SetReadableTables({"GlassPair", "GlassData"});
    pairs.SetRecordSource(
        "SELECT DISTINCTROW GlassPair.GlassID, GlassData.GlassName, GlassData.GlassCode, GlassData.Source, GlassPair.PowerA, "
        "GlassPair.PowerB, GlassPair.SumPower,GlassPair.Petzval, GlassData.nd, GlassData.vd, GlassData.SchottName, "
        "GlassData.density, GlassData.tg,GlassData.Knoop, GlassData.CR, GlassData.FR, GlassData.SR, GlassData.AR, "
        "GlassData.Price, GlassData.Status,GlassPair.df_s, GlassPair.df_C, GlassPair.df_F, GlassPair.df_g FROM GlassPair "
        "INNER JOIN GlassData ON GlassPair.GlassID = GlassData.GlassID WHERE (GlassData.Vd>=  30) ORDER BY [SumPower],[nd]");
    EXPECT_NO_THROW(pairs.Refresh());
    EXPECT_EQ(pairs.GetRecordset().FieldCount(), 24);
}

}  // namespace
}  // namespace orv
