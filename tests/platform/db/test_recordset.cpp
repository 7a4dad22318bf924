/*
 * Tests Recordset, the cursor that Database::OpenRecordset returns over the six GlassData rows of
 * the fixture. Opened by table name as a Table, it can seek on an index and can be edited. Opened
 * from a SELECT as a Dynaset, it is read-only. The tests walk the cursor and its BOF and EOF
 * edges, and use clones, bookmarks, finds by predicate, AddNew/Edit/Update/Delete, and
 * whole-column reads. They check that changes reach the file and that Rollback restores both the
 * file and the rows seen by open record sets and their clones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/db/Database.h"
#include "tests/platform/db/DbTestSupport.h"

namespace orv {
namespace {

using test::ErrorOf;

using test::kPassword;

// Walks a clone, not rs itself, so the caller's cursor and position stay where they were. The
// clone sees rows added or deleted through rs.
std::vector<long long> Ids(Recordset& rs) {
    std::vector<long long> ids;
    Recordset walk = rs.Clone();
    for (walk.MoveFirst(); !walk.IsEOF(); walk.MoveNext()) ids.push_back(walk.Field("GlassID").ToInteger());
    return ids;
}

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override { db = test::MakeDatabase(dir.File("cat.mdb"), test::kGlassSchema); }
    // Only a Table record set is updatable and takes SetIndex and Seek; a Dynaset refuses both.
    Recordset Table() { return db.OpenRecordset("GlassData", RecordsetType::Table); }
    Recordset Dynaset(const std::string& sql = "SELECT ALL * From GlassData ") { return db.OpenRecordset(sql, RecordsetType::Dynaset, test::kFixtureTables); }

    test::TempDir dir;
    Database db;
};

// Names match without regard to case, and ordinals run from 0 to 11 over the twelve columns. A
// missing name gives -1 from FieldOrdinal but raises ItemNotFound from Field.
TEST_F(RecordsetTest, FieldsByNameWithoutCaseAndByOrdinal) {
    Recordset rs = Dynaset();
    EXPECT_EQ(rs.FieldCount(), 12);
    EXPECT_EQ(rs.FieldName(0), "GlassID");
    EXPECT_EQ(rs.FieldName(11), "Price");
    EXPECT_EQ(rs.FieldOrdinal("glassName"), 1);
    EXPECT_EQ(rs.FieldOrdinal("PGF"), 6);
    EXPECT_EQ(rs.FieldOrdinal("NoSuchField"), -1);
    EXPECT_EQ(rs.Field("glassname").ToText(), "N-BK7");
    EXPECT_EQ(rs.Field(1).ToText(), "N-BK7");
    EXPECT_EQ(rs.Field("GLASSCODE").GetKind(), FieldValue::Kind::Integer);
    EXPECT_DOUBLE_EQ(rs.Field("nd").ToDouble(), 1.5168);
    EXPECT_EQ(rs.Field("StatusECO").ToInteger(), -1);
    EXPECT_EQ(ErrorOf([&] { rs.Field("NoSuchField"); }), dberr::ItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rs.Field(12); }), dberr::ItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rs.FieldName(-1); }), dberr::ItemNotFound);
    // Positions count from 0, so position 4 is row 20.
    rs.SetAbsolutePosition(4);  // the row with Null values
    EXPECT_EQ(rs.Field("GlassName").ToText(), "O'HARE 1");
    EXPECT_TRUE(rs.Field("CR").IsNull());
    EXPECT_TRUE(rs.Field("Price").IsNull());
    // Position 2 is row 8, K7. Reading it through ValueAt leaves AbsolutePosition at 4.
    EXPECT_EQ(rs.ValueAt(2, 1).ToText(), "K7");  // reads another row without moving
    EXPECT_EQ(rs.AbsolutePosition(), 4);
    // Position 6 is one past the last row.
    EXPECT_EQ(ErrorOf([&] { rs.ValueAt(6, 0); }), dberr::NoCurrentRecord);
}

// A fresh record set sits on position 0. After MoveNext past the last row, the cursor is at EOF,
// where AbsolutePosition is -1 and a read or a further move raises NoCurrentRecord.
TEST_F(RecordsetTest, MovesBofEofCountAndPosition) {
    Recordset rs = Dynaset();
    EXPECT_EQ(rs.RecordCount(), 6);
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    std::vector<long long> forward;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) forward.push_back(rs.Field("GlassID").ToInteger());
    EXPECT_EQ(forward, (std::vector<long long>{3, 7, 8, 12, 20, 21}));
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    EXPECT_EQ(ErrorOf([&] { rs.Field("GlassID"); }), dberr::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), dberr::NoCurrentRecord);
    rs.MovePrevious();  // back from EOF onto the last row
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 21);
    std::vector<long long> backward;
    // The backward loop ends at BOF, and one more MovePrevious from there raises.
    for (rs.MoveLast(); !rs.IsBOF(); rs.MovePrevious()) backward.push_back(rs.Field("GlassID").ToInteger());
    EXPECT_EQ(backward, (std::vector<long long>{21, 20, 12, 8, 7, 3}));
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), dberr::NoCurrentRecord);
    rs.SetAbsolutePosition(3);
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 12);
    EXPECT_EQ(ErrorOf([&] { rs.SetAbsolutePosition(6); }), dberr::NoCurrentRecord);

    // An empty result is at BOF and EOF together, every move raises, and the column list is still
    // known.
    Recordset empty = Dynaset("SELECT * FROM GlassData WHERE GlassID = 999");
    EXPECT_EQ(empty.RecordCount(), 0);
    EXPECT_TRUE(empty.IsBOF());
    EXPECT_TRUE(empty.IsEOF());
    EXPECT_EQ(empty.FieldCount(), 12);  // the columns are known without rows
    for (auto move : {&Recordset::MoveFirst, &Recordset::MoveLast, &Recordset::MoveNext, &Recordset::MovePrevious})
        EXPECT_EQ(ErrorOf([&] { (empty.*move)(); }), dberr::NoCurrentRecord);
}

// A clone shares the rows but keeps its own cursor. A bookmark taken from one can be set on the
// other. A bookmark from a record set opened separately, or a default Bookmark, is refused, and
// none can be taken at EOF.
TEST_F(RecordsetTest, CloneSharesRowsWithItsOwnCursorAndBookmarks) {
    Recordset rs = Dynaset();
    rs.SetAbsolutePosition(2);
    Recordset clone = rs.Clone();
    EXPECT_EQ(clone.RecordCount(), 6);
    EXPECT_EQ(clone.AbsolutePosition(), 0);  // a clone starts on the first row
    clone.MoveLast();
    EXPECT_EQ(rs.AbsolutePosition(), 2);  // the cloned record set has not moved
    // The clone is on the last row, N-SF6, so its bookmark moves rs there.
    rs.SetBookmark(clone.GetBookmark());
    EXPECT_EQ(rs.Field("GlassName").ToText(), "N-SF6");
    Bookmark mark = rs.GetBookmark();
    rs.MoveFirst();
    rs.SetBookmark(mark);
    EXPECT_EQ(rs.AbsolutePosition(), 5);

    Recordset other = Dynaset();
    EXPECT_EQ(ErrorOf([&] { other.SetBookmark(mark); }), dberr::InvalidBookmark);
    EXPECT_EQ(ErrorOf([&] { other.SetBookmark(Bookmark()); }), dberr::InvalidBookmark);
    other.MoveLast();
    other.MoveNext();
    EXPECT_EQ(ErrorOf([&] { other.GetBookmark(); }), dberr::NoCurrentRecord);
}

// FindFirst, FindNext, FindLast and FindPrevious test a predicate on each row. On a match they
// move the cursor there and return true. On no match they return false, set NoMatch and leave the
// cursor in place.
TEST_F(RecordsetTest, FindsMoveToMatchesAndStayOnNoMatch) {
    Recordset rs = Dynaset();
    EXPECT_TRUE(rs.FindFirst(find::FieldEquals("GlassID", 12)));
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Field("GlassName").ToText(), "S-BSL7");

    // Text compares without case; a quote inside the value is just a character.
    EXPECT_TRUE(rs.FindFirst(find::And(find::FieldEquals("GlassName", "k7"), find::FieldEquals("Source", "SCHOTT"))));
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 8);
    EXPECT_TRUE(rs.FindFirst(find::TextEqualsNoCase("GlassName", "o'hare 1")));
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 20);

    // A text column compared with a number, and a number column with a number given as text.
    EXPECT_TRUE(rs.FindFirst(find::FieldEquals("CR", 2)));
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 12);
    EXPECT_TRUE(rs.FindFirst(find::FieldEquals("CR", 2.3)));
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 8);
    EXPECT_TRUE(rs.FindFirst(find::FieldEquals("GlassCode", "620364")));
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 7);

    // No match: NoMatch is set and the cursor stays.
    EXPECT_FALSE(rs.FindFirst(find::FieldEquals("GlassID", 5)));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 7);
    EXPECT_FALSE(rs.FindFirst(find::FieldEquals("Price", FieldValue::Null())));  // Null never matches

    auto schott = find::FieldEquals("Source", "Schott");
    std::vector<long long> seen;
    // FindNext searches from the row after the current one, so the loop visits each Schott row
    // once, in table order.
    for (bool found = rs.FindFirst(schott); found; found = rs.FindNext(schott))
        seen.push_back(rs.Field("GlassID").ToInteger());
    EXPECT_EQ(seen, (std::vector<long long>{3, 7, 8, 21}));
    seen.clear();
    for (bool found = rs.FindLast(schott); found; found = rs.FindPrevious(schott))
        seen.push_back(rs.Field("GlassID").ToInteger());
    EXPECT_EQ(seen, (std::vector<long long>{21, 8, 7, 3}));
    // The FindPrevious that failed after row 3 left the cursor on 3.
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 3);

    // Any predicate over the row.
    EXPECT_TRUE(rs.FindFirst([](const RowView& row) { return !row.Field("nd").IsNull() && row.Field("nd").ToDouble() > 1.7; }));
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 21);
    // An unknown column in FieldEquals raises ItemNotFound when the find runs.
    EXPECT_EQ(ErrorOf([&] { rs.FindFirst(find::FieldEquals("Nope", 1)); }), dberr::ItemNotFound);
}

TEST_F(RecordsetTest, SeekOnIdIndex) {
    Recordset rs = Table();
    rs.SetIndex("IDIndex");
    EXPECT_EQ(rs.Index(), "IDIndex");
    struct Case {
        SeekOp op;
        int key;
        long long found;  // 0 for no match
    } cases[] = {
        {SeekOp::Equal, 12, 12},          {SeekOp::Equal, 10, 0},
        {SeekOp::GreaterOrEqual, 9, 12},  {SeekOp::GreaterOrEqual, 8, 8},
        {SeekOp::Greater, 8, 12},         {SeekOp::Greater, 21, 0},
        {SeekOp::LessOrEqual, 19, 12},    {SeekOp::LessOrEqual, 20, 20},
        {SeekOp::Less, 3, 0},             {SeekOp::Less, 7, 3},
    };
    for (const auto& c : cases) {
        // Each case starts from the last row, 21, so a no-match shows the cursor staying there. A
        // key not in the table finds the nearest id in the operator's direction: GreaterOrEqual 9
        // finds 12, LessOrEqual 19 finds 12 and Less 7 finds 3. Less 3 finds nothing, because 3 is
        // the smallest id.
        rs.MoveLast();
        bool found = rs.Seek(c.op, c.key);
        EXPECT_EQ(found, c.found != 0) << c.key;
        EXPECT_EQ(rs.NoMatch(), c.found == 0);
        EXPECT_EQ(rs.Field("GlassID").ToInteger(), c.found ? c.found : 21) << c.key;  // no match: stays
    }
    // The row order is the table's, not the index's.
    EXPECT_EQ(Ids(rs), (std::vector<long long>{3, 7, 8, 12, 20, 21}));
    EXPECT_EQ(ErrorOf([&] { rs.SetIndex("NoIndex"); }), dberr::ItemNotFound);
    Recordset dynaset = Dynaset();
    // Dynasets support neither index selection nor Seek.
    EXPECT_EQ(ErrorOf([&] { dynaset.SetIndex("IDIndex"); }), dberr::NotSupported);
    EXPECT_EQ(ErrorOf([&] { dynaset.Seek(SeekOp::Equal, 3); }), dberr::NotSupported);
}

// AddNew starts a blank buffer and SetField fills it by ordinal or by name. Update writes the row
// and leaves the cursor on the row it was on before. LastModified gives a bookmark to the row just
// written.
TEST_F(RecordsetTest, AddNewEditUpdateDeleteWriteThrough) {
    {
        Recordset rs = Table();
        rs.SetAbsolutePosition(1);
        long count = rs.RecordCount();
        rs.AddNew();
        EXPECT_EQ(rs.GetEditMode(), EditMode::AddNew);
        EXPECT_TRUE(rs.Field("GlassName").IsNull());  // the new row starts empty
        rs.SetField(0, 30);
        rs.SetField("glassname", "MY GLASS");
        rs.SetField("nd", 1.6);
        rs.SetField("StatusECO", FieldValue::YesNo(true));
        rs.Update();
        EXPECT_EQ(rs.GetEditMode(), EditMode::None);
        EXPECT_EQ(rs.RecordCount(), count + 1);
        // Position 1 before AddNew was row 7.
        EXPECT_EQ(rs.Field("GlassID").ToInteger(), 7);  // the cursor stays where it was
        rs.SetBookmark(rs.LastModified());
        EXPECT_EQ(rs.Field("GlassName").ToText(), "MY GLASS");
        EXPECT_EQ(rs.Field("GlassID").ToInteger(), 30);

        // A clone sees the new row.
        Recordset clone = rs.Clone();
        EXPECT_TRUE(clone.FindFirst(find::FieldEquals("GlassName", "my glass")));

        rs.MoveFirst();
        rs.Edit();
        rs.SetField("Price", 1.25);
        EXPECT_DOUBLE_EQ(rs.Field("Price").ToDouble(), 1.25);  // the buffer is read while editing
        rs.Update();
        EXPECT_DOUBLE_EQ(rs.Field("Price").ToDouble(), 1.25);

        ASSERT_TRUE(rs.FindFirst(find::FieldEquals("GlassID", 8)));
        // After Delete the cursor stays on the deleted row, so reading it raises RecordDeleted.
        // MoveNext reaches 12 at position 2, because the deleted row no longer counts.
        rs.Delete();
        EXPECT_EQ(ErrorOf([&] { rs.Field("GlassID"); }), dberr::RecordDeleted);
        EXPECT_EQ(rs.RecordCount(), count);
        rs.MoveNext();
        EXPECT_EQ(rs.Field("GlassID").ToInteger(), 12);
        EXPECT_EQ(rs.AbsolutePosition(), 2);
        EXPECT_EQ(Ids(rs), (std::vector<long long>{3, 7, 12, 20, 21, 30}));
    }
    // Everything reached the file.
    db.Close();
    Database reopened = Database::Open(dir.File("cat.mdb"), true, true, kPassword);
    Recordset rs = reopened.OpenRecordset("GlassData");
    EXPECT_EQ(Ids(rs), (std::vector<long long>{3, 7, 12, 20, 21, 30}));
    // The first row, 3, is the one whose Price was edited.
    EXPECT_DOUBLE_EQ(rs.Field("Price").ToDouble(), 1.25);
    rs.MoveLast();
    EXPECT_EQ(rs.Field("GlassName").ToText(), "MY GLASS");
    // YesNo(true) is stored as -1.
    EXPECT_EQ(rs.Field("StatusECO").ToInteger(), -1);
}

// A whole column at once gives each live row's value in position order, as a field-by-field read
// does: with a row deleted, Nulls, and a text too long to be held in its value, which stays
// readable while other rows are read. The cursor stays where it is.
TEST_F(RecordsetTest, AColumnAtOnceReadsAsFieldByField) {
    Recordset rs = Table();
    const std::string longName(100, 'L');
    // The long name goes onto the first row, 3.
    rs.Edit();
    rs.SetField("GlassName", longName);
    rs.Update();
    ASSERT_TRUE(rs.FindFirst(find::FieldEquals("GlassID", 8)));
    rs.Delete();
    // Deleting row 8 and moving on leaves the cursor on 12. at records this so it can be shown
    // that ReadColumn did not move the cursor.
    rs.MoveNext();
    const long at = rs.AbsolutePosition();
    // values starts with eight entries, one of them a text. The size check then shows ReadColumn
    // replaces the contents instead of appending to them.
    std::vector<FieldValue> values{FieldValue("left over"), FieldValue(), FieldValue(), FieldValue(), FieldValue(),
                                   FieldValue(), FieldValue(), FieldValue()};
    for (const char* name : {"GlassID", "GlassName", "nd", "CR", "Price"}) {
        const int ordinal = rs.FieldOrdinal(name);
        rs.ReadColumn(ordinal, values);
        ASSERT_EQ(static_cast<long>(values.size()), rs.RecordCount()) << name;
        for (long p = 0; p < rs.RecordCount(); ++p) {
            EXPECT_EQ(values[static_cast<std::size_t>(p)].GetKind(), rs.ValueAt(p, ordinal).GetKind()) << name << p;
            EXPECT_EQ(values[static_cast<std::size_t>(p)], rs.ValueAt(p, ordinal)) << name << p;
        }
    }
    std::vector<FieldValue> ids;
    rs.ReadColumn(rs.FieldOrdinal("GlassID"), ids);
    EXPECT_EQ(ids, (std::vector<FieldValue>{FieldValue(3), FieldValue(7), FieldValue(12), FieldValue(20), FieldValue(21)}));
    std::vector<FieldValue> names;
    rs.ReadColumn(rs.FieldOrdinal("GlassName"), names);
    // Reads every name again through ValueAt before checking that the long name collected earlier
    // still reads back whole.
    for (long p = 0; p < rs.RecordCount(); ++p) (void)rs.ValueAt(p, rs.FieldOrdinal("GlassName"));
    EXPECT_EQ(names[0].TextView(), longName);
    EXPECT_EQ(names[3].TextView(), "O'HARE 1");
    EXPECT_EQ(rs.AbsolutePosition(), at);
    // Ordinals outside 0 to FieldCount()-1 raise ItemNotFound.
    EXPECT_EQ(ErrorOf([&] { rs.ReadColumn(rs.FieldCount(), names); }), dberr::ItemNotFound);
    EXPECT_EQ(ErrorOf([&] { rs.ReadColumn(-1, names); }), dberr::ItemNotFound);
}

// A refused Update raises but keeps the edit mode and the buffer, so a field can be corrected and
// Update called again. CancelUpdate or a move drops the pending row.
TEST_F(RecordsetTest, RefusedChangesRaiseAndKeepTheEditPending) {
    Recordset rs = Table();
    rs.AddNew();
    rs.SetField("GlassID", 12);  // already used: the unique index refuses it
    rs.SetField("GlassName", "DUP");
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), dberr::DuplicateValue);
    EXPECT_EQ(rs.GetEditMode(), EditMode::AddNew);
    // After the duplicate key is replaced, the retried Update succeeds and the count reaches 7.
    rs.SetField("GlassID", 30);
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 7);

    rs.AddNew();
    rs.SetField("GlassID", 31);  // GlassName may not be Null
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), dberr::NullNotAllowed);
    // SetField checks the value at once: a text that is no number raises for a number column.
    EXPECT_EQ(ErrorOf([&] { rs.SetField("nd", "high"); }), dberr::DataTypeConversion);
    rs.SetField("nd", "1.7");  // a text that is a number is fine
    rs.CancelUpdate();
    EXPECT_EQ(rs.RecordCount(), 7);

    // Without AddNew or Edit, both SetField and Update raise UpdateWithoutEdit.
    EXPECT_EQ(ErrorOf([&] { rs.SetField("nd", 1.0); }), dberr::UpdateWithoutEdit);
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), dberr::UpdateWithoutEdit);
    rs.AddNew();
    rs.MoveFirst();  // a move drops the pending new row
    EXPECT_EQ(rs.GetEditMode(), EditMode::None);
    EXPECT_EQ(rs.RecordCount(), 7);

    Recordset dynaset = Dynaset();
    EXPECT_FALSE(dynaset.Updatable());
    EXPECT_EQ(ErrorOf([&] { dynaset.AddNew(); }), dberr::NotSupported);
    EXPECT_EQ(ErrorOf([&] { dynaset.Edit(); }), dberr::NotSupported);
    EXPECT_EQ(ErrorOf([&] { dynaset.Delete(); }), dberr::NotSupported);
    // The Table kind accepts only a table name: a SELECT raises NotSupported and an unknown name
    // raises TableNotFound.
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("SELECT * FROM GlassData", RecordsetType::Table); }), dberr::NotSupported);
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("NoTable", RecordsetType::Table); }), dberr::TableNotFound);
}

TEST_F(RecordsetTest, DeletingEveryRowLastFirstInATransaction) {
    db.Execute("CREATE TABLE GlassPair (Glass2ID INTEGER, GlassID INTEGER, powerA REAL);"
               "INSERT INTO GlassPair VALUES (1, 3, 0.5), (2, 7, 0.25), (3, 8, 0.125);");
    Recordset pairs = db.OpenRecordset("GlassPair", RecordsetType::Table);
    db.BeginTrans();
    pairs.MoveLast();
    while (!pairs.IsBOF()) {
        // Each delete is followed by MovePrevious, so after the first row goes the cursor reaches
        // BOF and the loop ends. The record set then counts zero rows and sits at EOF.
        pairs.Delete();
        pairs.MovePrevious();
    }
    db.CommitTrans();
    EXPECT_EQ(pairs.RecordCount(), 0);
    EXPECT_TRUE(pairs.IsEOF());
    EXPECT_EQ(db.OpenRecordset("GlassPair").RecordCount(), 0);
    // An empty table fails at the first move, as the clearing step relies on.
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("GlassPair", RecordsetType::Table).MoveLast(); }), dberr::NoCurrentRecord);
}

TEST_F(RecordsetTest, RollbackUndoesTheRowsHeldInMemory) {
    Recordset rs = Table();
    Recordset clone = rs.Clone();
    db.BeginTrans();
    for (int i = 0; i < 2; ++i) {  // the record count grows with each added row
        rs.AddNew();
        // RecordCount is 6 and then 7, so the added ids are 106 and 107.
        rs.SetField(0, rs.RecordCount() + 100);
        rs.SetField("GlassName", "COPY " + std::to_string(i));
        rs.Update();
    }
    EXPECT_EQ(Ids(clone), (std::vector<long long>{3, 7, 8, 12, 20, 21, 106, 107}));
    ASSERT_TRUE(rs.FindFirst(find::FieldEquals("GlassID", 12)));
    rs.Edit();
    rs.SetField("GlassName", "CHANGED");
    rs.Update();
    ASSERT_TRUE(clone.FindFirst(find::FieldEquals("GlassID", 3)));
    clone.Delete();
    // Two rows were added and one deleted through the clone, which gives 7.
    EXPECT_EQ(rs.RecordCount(), 7);
    // Rollback undoes the two adds, the edit through rs and the delete through the clone.
    db.Rollback();

    EXPECT_EQ(rs.RecordCount(), 6);
    EXPECT_EQ(Ids(rs), (std::vector<long long>{3, 7, 8, 12, 20, 21}));
    ASSERT_TRUE(rs.FindFirst(find::FieldEquals("GlassID", 12)));
    EXPECT_EQ(rs.Field("GlassName").ToText(), "S-BSL7");
    // The clone, rolled back too, agrees with rs row for row.
    EXPECT_EQ(Ids(clone), Ids(rs));
    // The file agrees with the rows in memory.
    Recordset fresh = db.OpenRecordset("GlassData");
    EXPECT_EQ(Ids(fresh), (std::vector<long long>{3, 7, 8, 12, 20, 21}));
    EXPECT_TRUE(fresh.FindFirst(find::FieldEquals("GlassName", "S-BSL7")));
}

}  // namespace
}  // namespace orv
