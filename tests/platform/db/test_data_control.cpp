#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/DataControl.h"
#include "tests/platform/db/DbTestSupport.h"

namespace orv {
namespace {

using test::ErrorOf;

// A data control on the test catalogue that logs what it delivers: "id:<GlassID>" for the bound
// GlassID label's change, "src:<Source>" for the bound Source label's, "repos:<GlassID>" for
// Reposition (the row current when the handler runs).
class DataControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = test::MakeDatabase(dir.File("cat.mdb"), test::kGlassSchema);
        data.SetDatabase(&db);
        data.SetReadableTables(test::kFixtureTables);
        data.SetRecordSource("SELECT ALL * From GlassData ");
        data.BindField("GlassID", [this](const FieldValue& v) { log.push_back("id:" + v.TextOr("null")); });
        data.BindField("Source", [this](const FieldValue& v) { log.push_back("src:" + v.TextOr("null")); });
        data.SetRepositionHandler([this] {
            if (onReposition) onReposition();
            log.push_back("repos:" + Current());
        });
    }

    std::string Current() {
        Recordset& rs = data.GetRecordset();
        return rs.AbsolutePosition() < 0 ? "none" : rs.Field("GlassID").ToText();
    }

    std::vector<std::string> Take() {
        auto out = log;
        log.clear();
        return out;
    }

    test::TempDir dir;
    Database db;
    DataControl data;
    std::vector<std::string> log;
    std::function<void()> onReposition;
};

using Log = std::vector<std::string>;

TEST_F(DataControlTest, RefreshStandsOnTheFirstRowAndDeliversChangesBeforeReposition) {
    EXPECT_FALSE(data.HasRecordset());
    EXPECT_EQ(ErrorOf([&] { data.GetRecordset(); }), dberr::ObjectNotSet);
    data.Refresh();
    EXPECT_EQ(Take(), (Log{"id:3", "src:SCHOTT", "repos:3"}));
    EXPECT_EQ(data.GetRecordset().RecordCount(), 6);

    // A new source, sorted: the first row of the result becomes current.
    data.SetRecordSource("SELECT ALL * From GlassData  WHERE (GlassData.nd>=  1.5) ORDER BY nd ASC;");
    data.Refresh();
    EXPECT_EQ(Take(), (Log{"id:8", "src:schott", "repos:8"}));
    EXPECT_EQ(data.GetRecordset().RecordCount(), 5);

    // Refreshing onto the same first row: the labels do not change, Reposition still comes.
    data.Refresh();
    EXPECT_EQ(Take(), (Log{"repos:8"}));
}

TEST_F(DataControlTest, EveryMoveOfTheHeldSetDeliversAndClonesDoNot) {
    data.Refresh();
    Take();
    Recordset& rs = data.GetRecordset();
    rs.MoveNext();  // F2, same maker spelled the same: only the id label changes
    EXPECT_EQ(Take(), (Log{"id:7", "repos:7"}));
    rs.MoveNext();  // K7: maker "schott" differs in case, which is a change for a label
    EXPECT_EQ(Take(), (Log{"id:8", "src:schott", "repos:8"}));
    EXPECT_TRUE(rs.FindFirst(find::FieldEquals("GlassID", 12)));
    EXPECT_EQ(Take(), (Log{"id:12", "src:OHARA", "repos:12"}));
    EXPECT_TRUE(rs.FindFirst(find::FieldEquals("GlassID", 12)));  // a move onto the same row
    EXPECT_EQ(Take(), (Log{"repos:12"}));
    EXPECT_FALSE(rs.FindFirst(find::FieldEquals("GlassID", 99)));  // no match, no move
    EXPECT_EQ(Take(), Log{});

    Recordset clone = rs.Clone();
    clone.MoveLast();
    EXPECT_TRUE(clone.FindFirst(find::FieldEquals("GlassID", 20)));
    EXPECT_EQ(Take(), Log{});
    rs.SetBookmark(clone.GetBookmark());  // moving the held set by the clone's bookmark
    EXPECT_EQ(Take(), (Log{"id:20", "src:Quillmarsh", "repos:20"}));
    rs.SetAbsolutePosition(0);
    EXPECT_EQ(Take(), (Log{"id:3", "src:SCHOTT", "repos:3"}));
    rs.MoveLast();
    EXPECT_EQ(Take(), (Log{"id:21", "repos:21"}));
    rs.MoveNext();  // past the last row: nothing current, nothing delivered
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(Take(), Log{});
}

TEST_F(DataControlTest, AHandlerThatMovesAgainReentersAtOnce) {
    data.Refresh();
    Take();
    // The main window's pattern: a busy counter makes the nested call return at once.
    int busy = 0;
    int depth = 0;
    onReposition = [&] {
        ++depth;
        if (++busy >= 2) {
            busy = 0;
            log.push_back("nested at depth " + std::to_string(depth));
            --depth;
            return;
        }
        if (Current() == "7") data.GetRecordset().MoveNext();  // moving again from inside
        busy = 0;
        --depth;
    };
    data.GetRecordset().MoveNext();
    // The nested move is delivered completely inside the outer handler; the outer delivery then
    // ends with the row that is current by then.
    EXPECT_EQ(Take(), (Log{"id:7", "id:8", "src:schott", "nested at depth 2", "repos:8", "repos:8"}));
    EXPECT_EQ(busy, 0);

    // A change callback that moves the set: the nested move is delivered inside the callback,
    // then the outer delivery ends with its Reposition.
    onReposition = nullptr;
    int idBinding = data.BindField("GlassID", [&](const FieldValue& v) {
        if (v.ToInteger() == 12) data.GetRecordset().MoveNext();
    });
    Take();
    data.GetRecordset().MoveNext();
    EXPECT_EQ(Take(), (Log{"id:12", "src:OHARA", "id:20", "src:Quillmarsh", "repos:20", "repos:20"}));
    data.UnbindField(idBinding);
}

TEST_F(DataControlTest, AHandlerMayReplaceTheRecordSet) {
    data.Refresh();
    Take();
    bool once = false;
    onReposition = [&] {
        if (once) return;
        once = true;
        data.SetRecordSource("SELECT * FROM GlassData WHERE GlassID = 21");
        data.Refresh();  // destroys the set whose move is being delivered
    };
    data.GetRecordset().MoveNext();
    EXPECT_EQ(Take(), (Log{"id:7", "id:21", "repos:21", "repos:21"}));
    EXPECT_EQ(data.GetRecordset().RecordCount(), 1);
}

TEST_F(DataControlTest, EmptyResultAndFailedRefresh) {
    data.Refresh();
    Take();
    data.SetRecordSource("SELECT ALL * From GlassData  WHERE (GlassData.Status =   'Z');");
    data.Refresh();
    // Reposition still comes (the handler tests for an empty selection); labels go blank.
    EXPECT_EQ(Take(), (Log{"id:null", "src:null", "repos:none"}));
    EXPECT_EQ(data.GetRecordset().RecordCount(), 0);
    EXPECT_EQ(ErrorOf([&] { data.MoveNext(); }), dberr::NoCurrentRecord);

    data.SetRecordSource("SELECT ALL * From GlassData ");
    data.Refresh();
    Take();
    data.GetRecordset().MoveLast();
    Take();
    // A statement the engine rejects, or one reaching beyond GlassData: the error propagates,
    // the previous set stays where it stood and nothing is delivered.
    for (const char* bad : {"SELECT ALL * From GlassData WHERE (nd >>= 1)", "SELECT * FROM sqlite_master"}) {
        data.SetRecordSource(bad);
        EXPECT_NE(ErrorOf([&] { data.Refresh(); }), 0) << bad;
        EXPECT_EQ(Take(), Log{});
        EXPECT_EQ(data.GetRecordset().RecordCount(), 6);
        EXPECT_EQ(Current(), "21");
    }
}

TEST_F(DataControlTest, ReadableTablesAndTableSources) {
    db.Execute("CREATE TABLE XGlass (XGlassID INTEGER, XGlassName TEXT COLLATE NOCASE);"
               "INSERT INTO XGlass VALUES (1, 'OLD-1'), (2, 'OLD-2');");
    DataControl other(&db);
    std::vector<std::string> names;
    other.BindField("XGlassName", [&](const FieldValue& v) { names.push_back(v.TextOr("null")); });
    other.SetRecordSource("SELECT ALL * From XGlass ORDER BY [XGlassName]");
    // A control reads no table until it is told which: the query is refused, saying so.
    std::string message;
    EXPECT_EQ(ErrorOf([&] { other.Refresh(); }, &message), dberr::QueryRefused);
    EXPECT_NE(message.find("it may read no table"), std::string::npos) << message;
    other.SetReadableTables({"XGlass", "GlassData"});
    other.Refresh();
    EXPECT_EQ(names, (std::vector<std::string>{"OLD-1"}));
    other.SetRecordSource("XGlass");  // a bare table name
    other.Refresh();
    other.MoveLast();
    EXPECT_EQ(names, (std::vector<std::string>{"OLD-1", "OLD-2"}));
}

TEST_F(DataControlTest, AssignedRecordSetListenersAndTheControlsButtons) {
    std::vector<std::string> order;
    int listener = data.AddRecordsetListener([&] { order.push_back("rows:" + std::to_string(data.GetRecordset().RecordCount())); });
    Recordset assigned = db.OpenRecordset("GlassData");
    assigned.MoveLast();
    assigned.MoveNext();  // standing on no row: the control takes it on its first row
    data.SetRecordset(std::move(assigned));
    order.insert(order.end(), log.begin(), log.end());
    EXPECT_EQ(order, (Log{"rows:6", "id:3", "src:SCHOTT", "repos:3"}));
    data.RemoveRecordsetListener(listener);
    Take();

    data.MovePrevious();  // at the first row: nothing moves
    EXPECT_EQ(Take(), Log{});
    data.MoveNext();
    EXPECT_EQ(Take(), (Log{"id:7", "repos:7"}));
    data.MoveLast();
    Take();
    data.MoveNext();  // at the last row: nothing moves
    EXPECT_EQ(Take(), Log{});
    EXPECT_EQ(Current(), "21");
    data.MoveFirst();
    EXPECT_EQ(Take(), (Log{"id:3", "repos:3"}));

    // Binding a field delivers its current value at once; a field the set lacks gives Null.
    std::vector<std::string> seen;
    int b = data.BindField("GlassName", [&](const FieldValue& v) { seen.push_back(v.TextOr("null")); });
    int missing = data.BindField("XGlassName", [&](const FieldValue& v) { seen.push_back(v.TextOr("null")); });
    EXPECT_EQ(seen, (std::vector<std::string>{"N-BK7", "null"}));
    data.UnbindField(b);
    data.UnbindField(missing);
    data.MoveNext();
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace orv
