// The selector window on a fixture catalogue: the criteria record and the controls, the maker and
// sort rules, searches that succeed, find nothing or fail, and criteria files through the window.
#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

#include "catalogue/SelectionCache.h"
#include "history/HistoryService.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/runtime/SafeFile.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/UiState.h"
#include "selection/SearchStatement.h"
#include "selection/SearchWindow.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionState.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainShellPort.h"
#include "tests/support/RecordingHistory.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;

namespace {

// Wraps text as a text criterion, the form the tests use both for typed box values and for sort
// keys, which the record holds as the index of a sort box written as text, such as "3".
CriterionValue T(const std::string& text) { return CriterionValue::Text(text); }
// The criteria arrays alone (name, statement and WHERE text blanked).
SearchCriteria Arrays(SearchCriteria c) {
    // Blanks the three fields that are not criteria arrays, so that a record read back from the
    // controls can be compared with one built by hand or saved earlier on the arrays alone.
    c.Name.clear();
    c.Sql.clear();
    c.Where.clear();
    return c;
}
// Wraps a tick or option state as a flag criterion, the form used for makers, null pairs and
// status entries.
CriterionValue B(bool value) { return CriterionValue::Flag(value); }

// K7, F2 and N-BK7 of SCHOTT, one glass each of CHENGDU and OHARA, and N-SF6 of SCHOTT.
CatalogueContent SelectorCatalogue() {
    // SmallCatalogue gives GlassIDs 1 to 5, so the added glass makes 6 the highest identifier and
    // status captions read "of 6".
    CatalogueContent content = SmallCatalogue();
    // N-SF6 is a SCHOTT glass with Vd 25.36, below 50, so the Schott-above-Vd-50 search leaves it
    // out and selects only K7 and N-BK7.
    content.glasses.push_back(
        fixtures::CompleteGlass(6, "N-SF6", "SCHOTT").Set("nd", 1.80518).Set("Vd", 25.36).Set("GlassCode", 805254LL));
    return content;
}

// The history logs' share of a search, in its order, after the notices to the views.
const char* const kLogSteps[] = {"PruneGlassLog", "ClearOtherGlassLog", "AddSearchLogEntry"};

// Starts the program on the six-glass catalogue with the main shell port installed, and hands each
// test the single selector window through Show.
class SelectorTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because it makes the fresh program folder, resets program
        // state and writes the key file that Start needs.
        MainWindowTest::SetUp();
        ResetSelection();
        InstallMainShellPort();
        InstallCatalogue(SelectorCatalogue());
        // Start runs the entry routine; ASSERT stops the test here if the main window did not come
        // up.
        ASSERT_TRUE(Start());
        // Drops the boxes of start-up, so each test counts only the boxes its own steps bring.
        boxes->Clear();
    }
    void TearDown() override {
        // The search window is discarded before the base TearDown, which deletes the main window.
        SearchWindow::Discard();
        InstallShellPort(nullptr);
        ResetSelection();
        // The criteria-file test installs a hook that captures its locals by reference; clearing
        // it keeps a later test's file dialogs from reaching that dead lambda.
        TheUiState().dialogHook = nullptr;
        MainWindowTest::TearDown();
    }

    // Shows the selector as the Search command would, but without waiting for it to close.
    SearchWindow& Show() {
        // Instance hands back the same window on each call, which lets a test call Show a second
        // time on the window it already holds.
        SearchWindow* s = SearchWindow::Instance();
        s->EnsureLoaded();
        s->show();
        return *s;
    }

    // Reads the current-glass combo of the status bar in list order; after a search, that list is
    // the selection in its sort order.
    std::vector<std::string> SelectionNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < TestAccess::Parts(window->Status()).cmbCurrGlass->ListCount(); ++i)
            names.push_back(TestAccess::Parts(window->Status()).cmbCurrGlass->List(i).toStdString());
        return names;
    }

    // Schott glasses with Vd above 50 sorted by nd, as a user would enter them.
    void EnterSchottAboveVd50ByNd(SearchWindow& s) {
        // Ticking a single maker also unticks "All", as the maker test shows, so only Schott
        // glasses are chosen.
        TestAccess::Parts(s).chkSource[6]->click();
        // This is the box whose value the WHERE text later carries as " 50".
        TestAccess::Parts(s).txtGen[5]->SetText(QStringLiteral("50"));
        // Without unticking "[Default]" first, nd would become the second sort key, after the
        // default one, instead of the only one.
        TestAccess::Parts(s).chkSort[0]->click();  // untick "[Default]"
        TestAccess::Parts(s).chkSort[2]->click();  // nd
        // The search name typed here is the one the search log entry later carries as its Name.
        TestAccess::Parts(s).txtSearch->SetText(QStringLiteral("Schott high V"));
    }

    // Holds every shared result of a search in one value: statement, count, current glass, cache
    // size, each identifier's position, WHERE text, combo list and count caption. The defaulted ==
    // lets one EXPECT_EQ show that a failed search changed none of them.
    struct Snapshot {
        std::string sql;
        std::int32_t count;
        std::string current;
        int cacheCount;
        std::vector<std::int32_t> positions;
        std::string where;
        std::vector<std::string> combo;
        std::string countCaption;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        Snapshot s{TheCatalogueState().selectionSql,
                   GetSelectionCount(),
                   TheCatalogueState().currentGlass.GlassName,
                   TheCatalogueState().glassCache.Count(),
                   {},
                   TheSelectionState().selectionWhere,
                   SelectionNames(),
                   TestAccess::Parts(window->Status()).pnlGlassNos->Caption().toStdString()};
        // Positions run over every identifier from 1 to the highest; after the Schott search, id 3
        // (N-BK7) maps to 2 and id 2 (F2), which lies outside the selection, maps to 0.
        for (int id = 1; id <= GetHighestGlassId(); ++id) s.positions.push_back(GlassIdIndex(id));
        return s;
    }
};

// Fills each criteria array with distinct values, applies the record to the controls, reads the
// controls back, and expects the same arrays, so each index must map to its own control in both
// directions.
TEST_F(SelectorTest, ControlsRoundTripThroughTheRecord) {
    SearchWindow& s = Show();
    SearchCriteria r;
    // Indices 0 to 6 of both General arrays are text boxes, and indices 7 to 17 are the maker
    // boxes, with 7 being "All".
    for (int i = 0; i < 7; ++i) {
        r.General1[i] = T("g1-" + std::to_string(i));
        r.General2[i] = T("g2-" + std::to_string(i));
    }
    for (int i = 7; i <= 17; ++i) {
        r.General1[i] = B(i == 9 || i == 13);  // Hikari and Schott
        r.General2[i] = B(i == 7);             // "All"
    }
    r.General2[18] = B(true);
    r.General2[19] = B(false);
    for (int i = 0; i < 12; ++i) r.PartialDispersion[i] = T("pd" + std::to_string(i));
    for (int i = 0; i < 17; ++i) r.Transmission[i] = T("t" + std::to_string(i));
    for (int i = 0; i < 5; ++i) r.Chemical[i] = T("c" + std::to_string(i));
    r.Chemical[5] = B(true);
    r.Chemical[6] = B(false);
    for (int i = 0; i < 10; ++i) r.Mechanical[i] = T("m" + std::to_string(i));
    r.Mechanical[10] = B(false);
    r.Mechanical[11] = B(true);
    // Only these status indices are set; true everywhere except at 1 and 6, so both ticked and
    // unticked entries are checked.
    for (int e : {0, 1, 2, 5, 6, 9, 10}) r.Status[e] = B(e != 1 && e != 6);
    for (int i = 0; i < 14; ++i) r.Thermal[i] = T("th" + std::to_string(i));
    r.Thermal[14] = B(true);
    r.Thermal[15] = B(false);
    for (int i = 0; i < 3; ++i) r.Other[i] = T("o" + std::to_string(i));
    for (int i = 3; i <= 6; ++i) r.Other[i] = B(i == 4);
    r.Other[7] = B(false);
    r.Other[8] = B(true);
    // "-1" ends the key list, so only two keys are applied: key 3 shows as "Vd" and key 1 as
    // "Glass Name".
    r.SortKeys = {T("3"), T("1"), T("-1")};

    s.ApplyCriteria(r);
    EXPECT_EQ(TestAccess::Parts(s).SortKeyCount, 2);
    EXPECT_EQ(TestAccess::Parts(s).lblSort[0]->Caption(), "Vd");
    EXPECT_EQ(TestAccess::Parts(s).lblSort[1]->Caption(), "Glass Name");
    // The record r leaves Name, Sql and Where empty, so only the read-back side needs Arrays.
    s.ReadCriteria();
    EXPECT_EQ(Arrays(s.CurrentCriteria()), r);

    // Null pairs with neither option set show "Exclude nulls", which the statement applies.
    SearchCriteria empty;
    // A default-built record stands for criteria with nothing set.
    s.ApplyCriteria(empty);
    for (auto* pair : {&TestAccess::Parts(s).optNullChem, &TestAccess::Parts(s).optNullMech,
                       &TestAccess::Parts(s).optNullTherm, &TestAccess::Parts(s).optNullOther}) {
        EXPECT_FALSE((*pair)[0]->isChecked());
        EXPECT_TRUE((*pair)[1]->isChecked());
    }
    // Empty status values select every item; empty sort keys give "[Default]" alone.
    for (QListWidget* list : {TestAccess::Parts(s).lstStatusIncGlassTypes, TestAccess::Parts(s).lstStatusIncECO,
                              TestAccess::Parts(s).lstStatusIncMould})
        for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->item(i)->checkState(), Qt::Checked);
    EXPECT_EQ(TestAccess::Parts(s).SortKeyCount, 1);
    EXPECT_EQ(TestAccess::Parts(s).lblSort[0]->Caption(), "[Default]");
    // A tag of -1 marks a sort label slot that holds no key.
    EXPECT_EQ(TestAccess::Parts(s).SortLabelTag[1], -1);
    // A first sort key of "-1" chooses none.
    empty.SortKeys[0] = T("-1");
    s.ApplyCriteria(empty);
    EXPECT_EQ(TestAccess::Parts(s).SortKeyCount, 0);
    EXPECT_TRUE(TestAccess::Parts(s).chkSort[0]->isChecked() == false);
}

// Sort labels fill in tick order, hold at most three keys, and close up when a key is unticked.
// Each label's tag holds the index of its sort box.
TEST_F(SelectorTest, SortKeysFollowTheOrderOfTicking) {
    SearchWindow& s = Show();
    ASSERT_EQ(TestAccess::Parts(s).SortKeyCount, 1);  // the start-up entry: "[Default]"
    TestAccess::Parts(s).chkSort[3]->click();
    TestAccess::Parts(s).chkSort[1]->click();
    ASSERT_EQ(TestAccess::Parts(s).SortKeyCount, 3);
    // A fourth key is refused silently, but a chemical key's note still shows.
    boxes->Answer(mb::Yes);
    TestAccess::Parts(s).chkSort[9]->click();
    EXPECT_FALSE(TestAccess::Parts(s).chkSort[9]->isChecked());
    EXPECT_EQ(TestAccess::Parts(s).SortKeyCount, 3);
    EXPECT_EQ(BoxesTitled(QStringLiteral("Chemical Properties")).size(), 1u);
    EXPECT_EQ(
        (std::vector<QString>{TestAccess::Parts(s).lblSort[0]->Caption(), TestAccess::Parts(s).lblSort[1]->Caption(),
                              TestAccess::Parts(s).lblSort[2]->Caption()}),
        (std::vector<QString>{"[Default]", "Vd", "Glass Name"}));
    // Unticking the second of three moves the third up and empties the last label.
    TestAccess::Parts(s).chkSort[3]->click();
    EXPECT_EQ(TestAccess::Parts(s).SortKeyCount, 2);
    EXPECT_EQ(TestAccess::Parts(s).lblSort[1]->Caption(), "Glass Name");
    EXPECT_EQ(TestAccess::Parts(s).SortLabelTag[1], 1);
    EXPECT_EQ(TestAccess::Parts(s).lblSort[2]->Caption(), "");
    EXPECT_EQ(TestAccess::Parts(s).SortLabelTag[2], -1);
    // The note answered No does not come again.
    boxes->Answer(mb::No);
    TestAccess::Parts(s).chkSort[10]->click();
    TestAccess::Parts(s).chkSort[10]->click();
    TestAccess::Parts(s).chkSort[11]->click();
    EXPECT_EQ(BoxesTitled(QStringLiteral("Chemical Properties")).size(), 2u);
    s.ReadCriteria();
    // After box 10 is ticked and then unticked, the keys are "[Default]" (0), Glass Name (1) and
    // box 11, recorded as box indices in text form.
    EXPECT_EQ(s.CurrentCriteria().SortKeys, (std::array<CriterionValue, 3>{T("0"), T("1"), T("11")}));
}

// The same rules are checked on both maker rows. Box 0 is "All", and boxes 1 to 10 are the makers.
TEST_F(SelectorTest, MakerBoxesAndAllExcludeEachOther) {
    SearchWindow& s = Show();
    for (int p = 0; p < 2; ++p) {
        auto& m = p == 0 ? TestAccess::Parts(s).chkSource : TestAccess::Parts(s).chkSource2;
        ASSERT_TRUE(m[0]->isChecked());
        m[3]->click();  // a maker unticks "All"
        EXPECT_FALSE(m[0]->isChecked());
        m[4]->click();
        m[6]->click();
        m[0]->click();  // "All" unticks the three makers and stays
        EXPECT_TRUE(m[0]->isChecked());
        for (int i = 1; i < 11; ++i) EXPECT_FALSE(m[i]->isChecked()) << i;
        m[0]->click();  // "All" alone cannot be unticked
        EXPECT_TRUE(m[0]->isChecked());
        m[10]->click();
        m[10]->click();  // the only maker unticked: "All" comes back
        EXPECT_TRUE(m[0]->isChecked());
        EXPECT_FALSE(m[10]->isChecked());
    }
}

// Number boxes keep only the leading number when Enter is pressed or focus is lost: "1.5x" becomes
// "1.5", and "abc" becomes empty.
TEST_F(SelectorTest, NumberBoxesAreCleanedOnEnterAndOnLeaving) {
    SearchWindow& s = Show();
    TestAccess::Parts(s).txtGen[3]->SetText(QStringLiteral("1.5x"));
    QTest::keyClick(TestAccess::Parts(s).txtGen[3], Qt::Key_Return);
    EXPECT_EQ(TestAccess::Parts(s).txtGen[3]->Text(), "1.5");
    TestAccess::Parts(s).txtGen2[4]->SetText(QStringLiteral("abc"));
    // The LostFocus signal is emitted directly, instead of moving the focus, so the cleaning on
    // leaving is tested without depending on the window manager.
    emit TestAccess::Parts(s).txtGen2[4]->LostFocus();
    EXPECT_EQ(TestAccess::Parts(s).txtGen2[4]->Text(), "");
    // Name boxes are left as typed.
    TestAccess::Parts(s).txtGen[0]->SetText(QStringLiteral("N-BK*"));
    QTest::keyClick(TestAccess::Parts(s).txtGen[0], Qt::Key_Return);
    EXPECT_EQ(TestAccess::Parts(s).txtGen[0]->Text(), "N-BK*");
    // Enter in the bubble-class box shows its note.
    boxes->Answer(mb::Yes);
    TestAccess::Parts(s).txtOther[2]->SetText(QStringLiteral("2"));
    QTest::keyClick(TestAccess::Parts(s).txtOther[2], Qt::Key_Return);
    EXPECT_EQ(BoxesTitled(QStringLiteral("Bubble Class")).size(), 1u);
}

// Nine view windows record each notice they receive, so the test can check which views hear of the
// search, in what order, and with which glass current.
TEST_F(SelectorTest, ASearchBringsTheWholeProgramInStepAndKeepsTheCurrentGlass) {
    PortRecorder ports;
    for (const char* form : {"GraphNdVd", "GraphCustom", "GraphPgFVd", "GraphPdCVd", "GraphPFdVd", "GraphPCsVd",
                             "GraphNdDensity", "TableIndexDataSel", "TableAllData"})
        ports.OpenSingle(form);
    GoToGlassId("2");
    // F2 is then outside the coming selection, so the search must drop it from the glass log and
    // keep only N-BK7.
    GoToGlassId("3");  // N-BK7 is current; the glass log holds N-BK7 and F2
    ASSERT_EQ(History().GlassLog().size(), 2u);
    SearchWindow& s = Show();
    EnterSchottAboveVd50ByNd(s);
    RecordingHistory history;
    // Drops the notices from opening the views, so that only the notices caused by the search are
    // compared.
    ports.deliveries.clear();
    // Button 0 is Search; a search that selects glasses hides the window.
    TestAccess::Parts(s).comSearch[0]->click();

    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(TheSelectionState().selectionFetches, 1);
    EXPECT_EQ(SelectionNames(), (std::vector<std::string>{"K7", "N-BK7"}));  // by nd
    // Two glasses are selected out of the six in the catalogue.
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlGlassNos->Caption(), "2 of 6");
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "N-BK7");
    // N-BK7 stays current: it is the second item (index 0 is K7, by nd), and GlassIdIndex counts
    // from 1, so it gives 2.
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListIndex(), 1);
    EXPECT_EQ(GlassIdIndex(3), 2);
    EXPECT_EQ(GlassIdIndex(2), 0);
    EXPECT_EQ(TheCatalogueState().glassCache.Count(), 2);
    // The shared statement and the data control's record source must agree after a search.
    EXPECT_EQ(TheCatalogueState().selectionSql, window->Data().RecordSource());
    EXPECT_NE(TheSelectionState().selectionWhere.find("'Schott'"), std::string::npos);
    EXPECT_NE(TheSelectionState().selectionWhere.find(" 50"), std::string::npos);
    // Button 2 is Clear; the clear test shows it is disabled after a clear and enabled again by
    // the next search.
    EXPECT_TRUE(TestAccess::Parts(s).comSearch[2]->isEnabled());
    // The notices reach the views in their order (below); the spreadsheet also shows the kept glass;
    // then the logs follow.
    const std::vector<std::string> messages = ports.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "TableAllData:ShowCurrentGlass"), messages.end());
    const std::vector<std::string>& calls = history.calls;
    std::vector<std::string> seen;
    // Keeps only the three log steps from all history calls, so the check below expects each of
    // them exactly once, in kLogSteps order.
    for (const std::string& c : calls)
        if (std::find(std::begin(kLogSteps), std::end(kLogSteps), c) != std::end(kLogSteps)) seen.push_back(c);
    EXPECT_EQ(seen, std::vector<std::string>(std::begin(kLogSteps), std::end(kLogSteps)));
    std::vector<std::string> delivered;
    // Keeps the view updates without the pointer ones. The expected order below differs from the
    // order the views were opened in.
    for (const Delivery& d : ports.deliveries)
        if (d.message.rfind("Update", 0) == 0 && d.message.find("Pointer") == std::string::npos) delivered.push_back(d.port);
    EXPECT_EQ(delivered, (std::vector<std::string>{"GraphNdVd", "GraphPCsVd", "GraphPdCVd", "GraphPFdVd", "GraphPgFVd",
                                                   "GraphNdDensity", "GraphCustom", "TableAllData", "TableIndexDataSel"}));
    // F2, the glass outside the selection, has been pruned from the log.
    EXPECT_EQ(History().GlassLog(), (std::vector<LoggedGlass>{{3, "N-BK7", "SCHOTT"}}));
    const SearchCriteria logged = History().CurrentSearchLogEntry();
    EXPECT_EQ(logged.Name, "Schott high V");
    EXPECT_EQ(logged.Sql, TheCatalogueState().selectionSql);
    EXPECT_EQ(logged.Where, TheSelectionState().selectionWhere);
}

TEST_F(SelectorTest, AGlassOutsideTheNewSelectionGivesWayToTheFirstInSortOrder) {
    GoToGlassId("2");  // F2: Vd 36
    SearchWindow& s = Show();
    EnterSchottAboveVd50ByNd(s);
    s.SearchCommand();
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "K7");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListIndex(), 0);
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->Text(), "K7");
}

// A search that selects nothing and statements that fail must each leave the shared state as it
// was and put back the controls of the criteria in force.
TEST_F(SelectorTest, EmptyAndFailingStatementsRestoreEverything) {
    // Glass 5, the OHARA glass, is current, so a restored state is compared against a current
    // glass other than the first.
    GoToGlassId("5");
    SearchWindow& s = Show();
    const Snapshot before = Take();
    s.ReadCriteria();
    // The criteria in force, which the controls must show again at the end of the test.
    const SearchCriteria criteria = s.CurrentCriteria();

    // This name pattern matches no glass, so the search selects nothing and shows the information
    // box.
    TestAccess::Parts(s).txtGen[0]->SetText(QStringLiteral("NOSUCH*"));
    s.SearchCommand();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text,
              "No glasses meet your current search criteria.\r\n\r\nOrvane will now restore the previous settings.");
    EXPECT_EQ(boxes->Shown()[0].style, mb::Information | mb::OKOnly);
    EXPECT_TRUE(s.isVisible());
    // The typed pattern is gone because the window restores its controls as well as the selection.
    EXPECT_EQ(TestAccess::Parts(s).txtGen[0]->Text(), "");
    EXPECT_EQ(Take(), before);
    // The search log still holds the all-glasses entry, so an empty search writes no log entry.
    EXPECT_EQ(History().CurrentSearchLogEntry().Name, kAllGlassesName);

    const std::string table = "GlassData";
    // Four statements that the query must refuse: one with an unclosed WHERE, a lone DELETE, one
    // on an unknown table, and a SELECT followed by a DELETE after a semicolon.
    for (const std::string& sql : {std::string("SELECT ALL * From GlassData WHERE (nd >"), "DELETE FROM " + table,
                                   std::string("SELECT ALL * From XGlass"),
                                   std::string("SELECT ALL * From GlassData; DELETE FROM GlassData")}) {
        boxes->Clear();
        // Each run starts from a typed change, so a stale value left in the box would show that
        // the controls were not restored.
        TestAccess::Parts(s).txtGen[1]->SetText(QStringLiteral("typed"));
        EXPECT_FALSE(RunSearch(sql, s)) << sql;
        ASSERT_EQ(boxes->Shown().size(), 1u) << sql;
        EXPECT_EQ(boxes->Shown()[0].text.toStdString(), "There is an error in the database query" +
                                                            TheShellState().lineBreak +
                                                            "Orvane will return to previous selection");
        EXPECT_EQ(boxes->Shown()[0].style, mb::Exclamation | mb::OKOnly);
        EXPECT_EQ(TestAccess::Parts(s).txtGen[1]->Text(), "") << sql;
        EXPECT_EQ(Take(), before) << sql;
    }
    // All six rows are still in GlassData, so neither DELETE, alone or after the semicolon,
    // changed the table.
    EXPECT_EQ(CatalogueDatabase().OpenRecordset("SELECT ALL * From GlassData", RecordsetType::Dynaset, {"GlassData"}).RecordCount(),
              6);
    s.ReadCriteria();
    EXPECT_EQ(s.CurrentCriteria(), criteria);
}

// The cache is filled and then the search fails; the cache entries must still be the old ones, not
// only their count.
TEST_F(SelectorTest, AFailureAfterTheCacheLoadChangesNothingShared) {
    SearchWindow& s = Show();
    const Snapshot before = Take();
    // A copy of the first cached record, so its contents can be compared after the failed load.
    const GlassRecord firstCached = TheCatalogueState().glassCache[1];
    // Glasses 5 and 6 lie beyond the identifier map the load is given: it fails part-way.
    TheCatalogueState().highestGlassId = 4;
    EXPECT_FALSE(RunSearch("SELECT ALL * From GlassData ORDER BY GlassID ASC;", s));
    // Put back before Take, so the snapshot's positions cover identifiers 1 to 6, as the earlier
    // one did.
    TheCatalogueState().highestGlassId = 6;
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(TheCatalogueState().glassCache[1].GlassName, firstCached.GlassName);
    EXPECT_EQ(TheCatalogueState().glassCache[1].Vd, firstCached.Vd);
}

// Each new show starts from the criteria in force, and an empty search goes back to those
// criteria, not to the defaults.
TEST_F(SelectorTest, AnEmptySearchOnASecondShowRestoresTheCriteriaInForce) {
    SearchWindow& s = Show();
    EnterSchottAboveVd50ByNd(s);
    s.SearchCommand();
    ASSERT_FALSE(s.isVisible());
    // The controls left as they were are not what the next show starts from.
    TestAccess::Parts(s).txtGen[1]->SetText(QStringLiteral("left behind"));
    Show();
    // The second show replaced the changed box with the criteria of the last search, but kept that
    // search's name.
    EXPECT_EQ(TestAccess::Parts(s).txtGen[1]->Text(), "");
    EXPECT_EQ(TestAccess::Parts(s).txtSearch->Text(), "Schott high V");
    // Activation alone (after a note or the file dialog) leaves the controls alone.
    TestAccess::Parts(s).txtGen[0]->SetText(QStringLiteral("NOSUCH*"));
    // A bare activation event, such as the one that follows a closed note or file dialog, must not
    // reload the controls.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&s, &activate);
    EXPECT_EQ(TestAccess::Parts(s).txtGen[0]->Text(), "NOSUCH*");
    // This empty search restores the Schott criteria in force, and the selection stays at K7 and
    // N-BK7.
    s.SearchCommand();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(TestAccess::Parts(s).txtGen[0]->Text(), "");
    EXPECT_EQ(TestAccess::Parts(s).txtGen[5]->Text(), "50");
    EXPECT_TRUE(TestAccess::Parts(s).chkSource[6]->isChecked());
    EXPECT_FALSE(TestAccess::Parts(s).chkSource[0]->isChecked());
    EXPECT_EQ(TestAccess::Parts(s).lblSort[0]->Caption(), "nd");
    EXPECT_EQ(SelectionNames(), (std::vector<std::string>{"K7", "N-BK7"}));
}

// Clear resets every page to its defaults but keeps the search name, and disables itself until the
// next search.
TEST_F(SelectorTest, ClearEmptiesThePagesAndWaitsForASearch) {
    SearchWindow& s = Show();
    EnterSchottAboveVd50ByNd(s);
    TestAccess::Parts(s).txtTransThick->SetText(QStringLiteral("10"));
    // These changes on other pages check that Clear resets more than the first page.
    TestAccess::Parts(s).optNullChem[0]->setChecked(true);
    TestAccess::Parts(s).lstStatusIncECO->item(0)->setCheckState(Qt::Unchecked);
    TestAccess::Parts(s).comSearch[2]->click();
    EXPECT_FALSE(TestAccess::Parts(s).comSearch[2]->isEnabled());
    EXPECT_EQ(TestAccess::Parts(s).txtSearch->Text(), "Schott high V");
    EXPECT_EQ(TestAccess::Parts(s).txtTransThick->Text(), "");
    EXPECT_EQ(TestAccess::Parts(s).txtGen[5]->Text(), "");
    EXPECT_TRUE(TestAccess::Parts(s).chkSource[0]->isChecked());
    EXPECT_TRUE(TestAccess::Parts(s).chkSource2[0]->isChecked());
    EXPECT_TRUE(TestAccess::Parts(s).optNullChem[1]->isChecked());
    // The isolate pair is not changed before the Clear, so this checks the default that Clear
    // leaves.
    EXPECT_TRUE(TestAccess::Parts(s).optIsolate[1]->isChecked());
    EXPECT_EQ(TestAccess::Parts(s).lstStatusIncECO->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(TestAccess::Parts(s).SortKeyCount, 1);
    EXPECT_EQ(TestAccess::Parts(s).lblSort[0]->Caption(), "[Default]");
    s.SearchCommand();
    EXPECT_TRUE(TestAccess::Parts(s).comSearch[2]->isEnabled());
}

// File dialogs are answered by the hook with a file under the test's home. Then the test checks
// the save-and-load round trip, a short file, a missing folder, a full disk, a refused quote and a
// cancel.
TEST_F(SelectorTest, CriteriaFilesSaveAndLoadThroughTheWindow) {
    SearchWindow& s = Show();
    const fs::path file = home / "searches" / "schott";
    fs::create_directories(file.parent_path());
    std::vector<QString> titles;
    TheUiState().dialogHook = [&](CommonDialogKind, CommonDialog& d) {
        titles.push_back(d.dialogTitle);
        EXPECT_EQ(d.filter, "Search Criteria (*.SEA)|*.SEA;*.sea");
        // Appends the dialog's default extension; the check below shows that a save writes ".SEA".
        d.fileName = QString::fromStdString(file.string()) + "." + d.defaultExt;
        return true;
    };
    EnterSchottAboveVd50ByNd(s);
    s.ReadCriteria();
    const SearchCriteria saved = s.CurrentCriteria();
    s.SaveCriteriaFile();
    ASSERT_TRUE(fs::exists(file.string() + ".SEA"));
    // The folder of the chosen file is kept with a trailing "/" for the next dialog.
    EXPECT_EQ(TheSelectionState().lastCriteriaFolder, file.parent_path().string() + "/");
    s.ClearCriteria();
    TestAccess::Parts(s).txtSearch->SetText(QStringLiteral("kept"));
    // Loading replaces the arrays but leaves the search name as typed, so "kept" survives.
    s.LoadCriteriaFile();
    s.ReadCriteria();
    EXPECT_EQ(Arrays(s.CurrentCriteria()), Arrays(saved));
    EXPECT_EQ(TestAccess::Parts(s).txtSearch->Text(), "kept");
    EXPECT_EQ(titles, (std::vector<QString>{"Save Search Criteria As", "Load Search Criteria"}));
    EXPECT_TRUE(boxes->Shown().empty());

    // A short file: "error" first, then the file and the cause; nothing changes.
    {
        // Only two lines are written, while a criteria file has 143, so the load must stop and
        // report where the file ended.
        std::ofstream(file.string() + ".SEA", std::ios::binary | std::ios::trunc) << "\"Version 3\",#2026-01-01#,\"\"\r\n\"X\"\r\n";
    }
    s.LoadCriteriaFile();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text.toStdString(), "error\t\r\nThe search file \"" + file.string() +
                                                        ".SEA\" was not loaded: file ends early, after line 2 of 143.\t\r\n"
                                                        "The criteria on the pages are unchanged.");
    // The report box is OK-only, with no icon style.
    EXPECT_EQ(boxes->Shown()[0].style, mb::OKOnly);
    s.ReadCriteria();
    EXPECT_EQ(Arrays(s.CurrentCriteria()), Arrays(saved));
    // A file whose folder has gone since it was chosen.
    boxes->Clear();
    // Kept so that the chooser can be put back after the missing-folder case.
    const auto chooser = TheUiState().dialogHook;
    TheUiState().dialogHook = [&](CommonDialogKind, CommonDialog& d) {
        // The "gone" folder is never created under home.
        d.fileName = QString::fromStdString((home / "gone" / "old.SEA").string());
        return true;
    };
    s.LoadCriteriaFile();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_TRUE(boxes->Shown()[0].text.startsWith("error\t\r\n")) << boxes->Shown()[0].text.toStdString();
    EXPECT_TRUE(boxes->Shown()[0].text.contains("gone/old.SEA\" was not loaded: its folder no longer exists."));
    s.ReadCriteria();
    EXPECT_EQ(Arrays(s.CurrentCriteria()), Arrays(saved));
    TheUiState().dialogHook = chooser;

    // A save on a full disk keeps the file that was there and names the cause.
    boxes->Clear();
    // Reads the whole saved file as bytes, so a failed save can be shown to leave it untouched.
    const auto contents = [&] {
        std::ifstream in(file.string() + ".SEA", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = contents();
    // Makes the file layer fail the write with ENOSPC. The test expects the old bytes to be kept
    // and the system's text for that error in the box.
    TheSafeFileState().faultError = ENOSPC;
    s.SaveCriteriaFile();
    // Reset straight away, so that no later file operation fails as well.
    TheSafeFileState() = {};
    EXPECT_EQ(contents(), before);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_TRUE(boxes->Shown()[0].text.startsWith("error in search save"));
    EXPECT_TRUE(boxes->Shown()[0].text.contains("No space left on device")) << boxes->Shown()[0].text.toStdString();

    // A double quote in a box: refused with the box's name before any file is chosen.
    boxes->Clear();
    titles.clear();
    // A double quote in the Schott name box; the save refuses it and names the box and its page.
    TestAccess::Parts(s).txtGen[2]->SetText(QStringLiteral("SF\"6"));
    s.SaveCriteriaFile();
    // The refusal comes before any file dialog, so no title was recorded.
    EXPECT_TRUE(titles.empty());
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_TRUE(boxes->Shown()[0].text.contains(QStringLiteral("Schott Name on page General - 1")));

    // Cancelling the dialog: nothing happens, nothing is reported.
    boxes->Clear();
    // The hook returns false, as a cancelled dialog does.
    TheUiState().dialogHook = [](CommonDialogKind, CommonDialog&) { return false; };
    s.LoadCriteriaFile();
    EXPECT_TRUE(boxes->Shown().empty());
}

// Tab 7's text holds "&&", which a Qt tab shows as a single "&". Search has no button at index 1,
// and Escape hides the window.
TEST_F(SelectorTest, TheWindowHasNineTabsAndNoSecondButton) {
    SearchWindow& s = Show();
    ASSERT_EQ(TestAccess::Parts(s).SSTab1->count(), 9);
    EXPECT_EQ(TestAccess::Parts(s).SSTab1->tabText(7), "Availability && Types");
    EXPECT_EQ(TestAccess::Parts(s).comSearch[1], nullptr);
    EXPECT_EQ(s.Caption(), "Glass Browser (Search facility)");
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

// Every tab in view and whole, the page keys turn the pages from a box on a page, and the title
// bar offers no minimise or maximise box.
TEST_F(SelectorTest, AllTabsShowAndThePageKeysTurnThePages) {
    SearchWindow& s = Show();
    s.activateWindow();
    QApplication::processEvents();
    const QTabBar* bar = TestAccess::Parts(s).SSTab1->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        EXPECT_TRUE(bar->rect().contains(tab)) << "tab " << i << " lies outside the tab row";
        // "&&" is turned into "&" so the width is measured for the text the tab actually shows.
        EXPECT_GE(tab.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i).replace("&&", "&")))
            << "tab " << i << " is cut";
    }
    EXPECT_FALSE(s.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // A close button hint is set without minimise or maximise hints.
    EXPECT_TRUE(s.windowFlags() & Qt::WindowCloseButtonHint) << "the hint that tells the window manager the rest";

    // The keys are pressed from a box on a page, not from the tab bar, so the page keys must work
    // inside the pages.
    TestAccess::Parts(s).SSTab1->setCurrentIndex(0);
    TestAccess::Parts(s).txtGen[0]->setFocus();
    // Ctrl+Tab and Ctrl+PageDown turn forward, Ctrl+PageUp and Ctrl+Shift+Backtab turn back. The
    // last two steps wrap from page 0 to page 8 and back.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {Qt::Key_PageUp, Qt::ControlModifier, 8},
        {Qt::Key_PageDown, Qt::ControlModifier, 0},
    };
    for (const auto& step : steps) {
        // Sends each key to the widget that has the focus, or to the window when nothing has it.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &s;
        QTest::keyClick(focus, step.key, step.modifiers);
        EXPECT_EQ(TestAccess::Parts(s).SSTab1->currentIndex(), step.page) << "after key " << step.key;
    }
}

}  // namespace
