// The history logs over a fixture catalogue, without the main window: re-running a logged search
// through the selection's run, the history window's columns and their titles shown whole, clicks
// and right presses, and its place kept from one opening to the next. The custom plot is a test
// double.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "customplot/CustomPlotService.h"
#include "history/HistoryFile.h"
#include "history/HistoryState.h"
#include "history/HistorySubsystem.h"
#include "history/HistoryWindow.h"
#include "history/LogRules.h"
#include "platform/runtime/SafeFile.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "selection/SelectionState.h"
#include "selection/SelectionSubsystem.h"
#include "services/ui/CSApplication.h"
#include "services/core/ShellState.h"
#include "services/core/UserOptions.h"
#include "tests/catalogue/CatalogueDbFixture.h"
#include "tests/data/CatalogueFixtures.h"
#include "tests/support/ShellPortDouble.h"
#include "tests/support/TestAccess.h"

namespace orv {
namespace {

// Records the axes the history hands to the custom plot.
class CustomPlotDouble final : public CustomPlotService {
public:
    Form* NewCustomPlotWindow() override { return nullptr; }
    void SetCustomPlotAxisX(const PlotAxisSpec& axis) override { calls.push_back("X" + std::to_string(axis.nAxisType)); }
    void SetCustomPlotAxisY(const PlotAxisSpec& axis) override { calls.push_back("Y" + std::to_string(axis.nAxisType)); }
    std::vector<std::string> calls;
};

SearchCriteria Search(const char* name, int element, const char* text) {
    SearchCriteria s;
    s.Name = name;
    s.General1[static_cast<std::size_t>(element)] = CriterionValue::Text(text);
    NormaliseSearchFlags(s.Status);
    return s;
}

class HistoryWindowTest : public test::CatalogueDbTest {
protected:
    void SetUp() override {
        CatalogueDbTest::SetUp();
        CatalogueContent content;
        content.glasses.push_back(fixtures::SchottK7(1));
        content.glasses.push_back(fixtures::SchottF2(2));
        content.glasses.push_back(fixtures::CompleteGlass(3, "N-BK7", "SCHOTT"));
        OpenCatalogue(content);
        StartUp();
        ResetHistoryState();
        SetHistoryService(&history);
        SetCustomPlotService(&plot);
        SetSelectionService(&selection);
        SetUserSettingsFolder(home);
        TheShellState().programFolder = home.string() + "/";
        History().AddSearchLogEntry(AllGlassesSearch());
        frame.resize(1200, 800);
        frame.show();
    }
    void TearDown() override {
        CloseWindow();
        SetSelectionService(nullptr);
        SetCustomPlotService(nullptr);
        SetHistoryService(nullptr);
        ResetHistoryState();
        ResetSelection();
        ResetShell();
        SetUserSettingsFolder({});
        std::filesystem::remove_all(home);
        CatalogueDbTest::TearDown();
    }

    HistoryWindow& OpenWindow() {
        window = static_cast<HistoryWindow*>(NewHistoryWindow());
        // A child of the frame, as the View menu opens it.
        window->SetMdiFrame(&frame);
        window->ShowModeless();
        QApplication::processEvents();
        return *window;
    }
    void CloseWindow() {
        if (!window) return;
        window->Unload();
        QApplication::processEvents();
        window = nullptr;
    }
    QLabel* Title(int column) const { return TestAccess::Parts(*window).lblLog[static_cast<std::size_t>(column)]; }
    QListWidget* List(int column) const { return TestAccess::Parts(*window).lstLog[static_cast<std::size_t>(column)]; }
    // A left click on an entry, a right click at a point of a list, as the user makes them.
    void ClickEntry(int column, int row) const {
        QListWidget* list = List(column);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void RightClick(int column, const QPoint& point) const {
        QTest::mouseClick(List(column)->viewport(), Qt::RightButton, {}, point);
    }
    // The titles shown, left to right.
    std::vector<std::string> ShownTitles() const {
        std::vector<std::pair<int, std::string>> shown;
        for (int c = 0; c < 6; ++c)
            if (Title(c)->isVisible()) shown.emplace_back(Title(c)->x(), Title(c)->text().toStdString());
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> titles;
        for (const auto& s : shown) titles.push_back(s.second);
        return titles;
    }
    // Every move of the selection's current row logs the glass, as the main window's does.
    void LogEveryMove() {
        data1.SetRepositionHandler([this] {
            OnReposition();
            History().LogCurrentGlass();
        });
    }
    // The shown columns fill the window's width, each inside it: the last ends a margin short of
    // the right edge.
    void ExpectColumnsFillTheWindow() const {
        int right = 0;
        for (int c = 0; c < 6; ++c)
            if (List(c)->isVisible()) right = std::max(right, List(c)->geometry().right());
        EXPECT_LT(right, window->width() - 1) << "a column runs past the right edge";
        EXPECT_GE(right, window->width() - 6) << "a strip is left at the right";
    }
    int SearchPosition(const std::string& name) const {
        const auto& entries = TheHistoryState().search.entries;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].Name == name) return static_cast<int>(i);
        return -1;
    }

    std::filesystem::path home = fixtures::FreshTempDir();
    MdiFrame frame;
    HistorySubsystem history;
    CustomPlotDouble plot;
    SelectionSubsystem selection;
    ScriptedBoxes boxes;
    HistoryWindow* window = nullptr;
};

TEST_F(HistoryWindowTest, ARerunKeepsAStillSelectedCurrentGlassElseTheFirst) {
    History().AddSearchLogEntry(Search("High V", criteria::GenVdFrom, "50"));
    History().AddSearchLogEntry(Search("F glasses", criteria::GenName, "F*"));
    TheHistoryState().glassLog = {{3, "N-BK7", "SCHOTT"}, {2, "F2", "SCHOTT"}, {1, "K7", "SCHOTT"}};
    TheHistoryState().otherGlassLog = {{2, "F2", "SCHOTT"}};
    MoveTo(3);

    ApplyLogEntry(loglist::Search, SearchPosition("High V"));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(GetSelectionCount(), 2);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 3);
    EXPECT_EQ(TheHistoryState().search.current, SearchPosition("High V"));
    EXPECT_EQ(TheHistoryState().glassLog, (std::vector<LoggedGlass>{{3, "N-BK7", "SCHOTT"}, {1, "K7", "SCHOTT"}}));
    EXPECT_TRUE(TheHistoryState().otherGlassLog.empty());

    ApplyLogEntry(loglist::Search, SearchPosition("F glasses"));
    EXPECT_EQ(GetSelectionCount(), 1);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 2);
}

TEST_F(HistoryWindowTest, AnEmptyResultKeepsTheSelectionAndTheEntryInUse) {
    History().AddSearchLogEntry(Search("Nothing", criteria::GenVdFrom, "99"));
    History().AddSearchLogEntry(Search("High V", criteria::GenVdFrom, "50"));
    ApplyLogEntry(loglist::Search, SearchPosition("High V"));
    const std::string selection = TheCatalogueState().selectionSql;
    OpenWindow();

    ClickEntry(loglist::Search, SearchPosition("Nothing"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].text.startsWith("No glasses meet your current search criteria."));
    EXPECT_EQ(GetSelectionCount(), 2);
    EXPECT_EQ(TheCatalogueState().selectionSql, selection);
    EXPECT_EQ(TheHistoryState().search.current, SearchPosition("High V"));
    EXPECT_EQ(List(loglist::Search)->currentRow(), SearchPosition("High V"));
}

TEST_F(HistoryWindowTest, ALoggedStatementNeverRunsTheListsDecide) {
    for (const char* sql : {"DELETE FROM GlassData", "SELECT * FROM sqlite_master",
                            "SELECT ALL * From GlassData WHERE GlassID = 2; DROP TABLE GlassData"}) {
        SCOPED_TRACE(sql);
        SearchCriteria edited = Search("Edited", criteria::GenName, "K*");
        edited.Sql = sql;
        edited.Where = "hand-edited";
        History().AddSearchLogEntry(edited);
        TheSelectionState().lastSearchWhere = "the selector's";
        ASSERT_TRUE(ApplySearch(TheHistoryState().search.entries[static_cast<std::size_t>(SearchPosition("Edited"))]));
        EXPECT_EQ(GetSelectionCount(), 1);
        EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 1);
        EXPECT_EQ(TheCatalogueState().selectionSql.find(sql), std::string::npos);
        EXPECT_EQ(History().CurrentSearchLogEntry().Sql, sql) << "the stored texts stay as they were";
        EXPECT_EQ(TheSelectionState().lastSearchWhere, "the selector's");
        EXPECT_NE(TheSelectionState().selectionWhere.find("K"), std::string::npos)
            << TheSelectionState().selectionWhere;
        Recordset all = db.OpenRecordset("SELECT * FROM GlassData", RecordsetType::Dynaset, {"GlassData"});
        all.MoveLast();
        EXPECT_EQ(all.RecordCount(), 3);
    }
}

TEST_F(HistoryWindowTest, TheColumnsFollowTheCustomPlotAndTheDoubletAndATitleClickMovesOneFirst) {
    OpenWindow();
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"Color code log:", "Search log:", "Glass log:"}));
    History().NotifyCustomPlotStatus(true);
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"Y axis log:", "X axis log:", "Color code log:", "Search log:",
                                                       "Glass log:"}));
    TheCatalogueState().doubletPower = 5.0f;
    History().ShowHideOtherGlassLog();
    EXPECT_EQ(ShownTitles().size(), 6u);

    QTest::mouseClick(Title(3), Qt::LeftButton);  // the search column, at position 3
    EXPECT_EQ(TestAccess::Parts(*window).ColumnPosition, (std::array<int, 6>{1, 2, 3, 0, 4, 5}));
    EXPECT_EQ(ShownTitles().front(), "Search log:");
    // Equal widths side by side inside the window.
    EXPECT_LT(List(5)->geometry().right(), window->width());
    EXPECT_EQ(List(0)->width(), List(5)->width());

    History().NotifyCustomPlotStatus(false);
    TheCatalogueState().doubletPower = 0.0f;
    History().ShowHideOtherGlassLog();
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"Search log:", "Color code log:", "Glass log:"}));
}

// After "Delete item" the glass list has no current entry; when the list takes the focus again (the
// window activated by the click on a title) it makes its first entry current, which must not apply
// it: the title click only moves its column.
TEST_F(HistoryWindowTest, ATitleClickLeavesTheCurrentGlass) {
    TheHistoryState().glassLog = {{3, "N-BK7", "SCHOTT"}, {2, "F2", "SCHOTT"}, {1, "K7", "SCHOTT"}};
    OpenWindow();
    LogEveryMove();
    QListWidget* list = List(loglist::Glass);
    ClickEntry(loglist::Glass, 1);
    ASSERT_EQ(TheCatalogueState().currentGlass.GlassID, 2);
    RightClick(loglist::Glass, list->visualItemRect(list->item(2)).center());
    History().DeleteLogItem();
    ASSERT_EQ(list->count(), 2);

    for (int click = 0; click < 2; ++click) {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(list, &focusIn);
        QTest::mouseClick(Title(loglist::Search), Qt::LeftButton);
        EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 2) << "click " << click;
    }
    EXPECT_EQ(ShownTitles().front(), "Search log:");
    EXPECT_EQ(TheHistoryState().glassLog, (std::vector<LoggedGlass>{{3, "N-BK7", "SCHOTT"}, {2, "F2", "SCHOTT"}}));

    // A click on that first entry applies it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 3);
}

// The columns are laid out for the size the window has: at its first opening, when opened again
// with a stored width it bounds, and when sized beyond its largest size.
TEST_F(HistoryWindowTest, TheColumnsFillTheWindowWheneverItIsShownOrSized) {
    SaveUserSetting("HistoryLogs", "Width", "6500");
    OpenWindow();
    ExpectColumnsFillTheWindow();
    CloseWindow();
    OpenWindow();
    EXPECT_NEAR(window->Width(), 5000, 30);
    ExpectColumnsFillTheWindow();

    window->SubWindow()->resize(TwipsToPixelsX(9000), window->SubWindow()->height());
    QApplication::processEvents();
    EXPECT_NEAR(window->Width(), 7000, 30);
    ExpectColumnsFillTheWindow();
    window->SubWindow()->resize(TwipsToPixelsX(6000), window->SubWindow()->height());
    QApplication::processEvents();
    ExpectColumnsFillTheWindow();
}

TEST_F(HistoryWindowTest, AnAxisEntryReachesTheOpenCustomPlotOnlyWhenClicked) {
    History().NotifyCustomPlotStatus(true);
    History().AddAxisYLogEntry(PlotAxisSpec{3, 6, 10.0f, false});
    History().AddAxisYLogEntry(PlotAxisSpec{6, 6, 10.0f, false});
    OpenWindow();
    History().AddAxisYLogEntry(PlotAxisSpec{3, 6, 10.0f, true});  // equal: highlighted, not applied
    EXPECT_EQ(List(loglist::AxisY)->currentRow(), 1);
    EXPECT_TRUE(plot.calls.empty());

    List(loglist::AxisY)->setCurrentRow(0);  // as a click on it does
    EXPECT_EQ(plot.calls, (std::vector<std::string>{"Y6"}));
    EXPECT_EQ(TheHistoryState().axisY.current, 0);
    EXPECT_EQ(GetSetting(kApplicationTitle, "CustomPlot", "AxisY"), "6");

    History().NotifyCustomPlotStatus(false);
    ASSERT_EQ(List(loglist::AxisY)->currentRow(), 0);
    List(loglist::AxisY)->setCurrentRow(1);  // the column is hidden now: as if chosen before
    EXPECT_EQ(plot.calls.size(), 1u) << "nothing while the custom plot is closed";
    EXPECT_EQ(TheHistoryState().axisY.current, 0);
}

TEST_F(HistoryWindowTest, AGlassPickKeepsItsPlaceAndAGlassOutsideTheSelectionIsNoMatch) {
    TheHistoryState().glassLog = {{3, "N-BK7", "SCHOTT"}, {2, "F2", "SCHOTT"}, {99, "GONE", "NOWHERE"}};
    OpenWindow();
    LogEveryMove();
    ClickEntry(loglist::Glass, 1);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 2);
    EXPECT_EQ(TheHistoryState().glassLog[0].GlassID, 3) << "a pick does not move the glass first";
    EXPECT_TRUE(boxes.Shown().empty());

    ClickEntry(loglist::Glass, 2);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "no match");
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 2);
    EXPECT_FALSE(TheHistoryState().glassLogSuspended);

    // A glass chosen anew goes first, and the open list follows.
    MoveTo(1);
    EXPECT_EQ(List(loglist::Glass)->item(0)->text(), "K7 - SCHOTT");
    EXPECT_EQ(List(loglist::Glass)->item(0)->data(Qt::UserRole).toInt(), 1);
}

TEST_F(HistoryWindowTest, ARightPressTargetsTheNearestEntryAndThePopupActsOnIt) {
    History().AddSearchLogEntry(Search("A", criteria::GenName, "A*"));
    History().AddSearchLogEntry(Search("B", criteria::GenName, "B*"));  // B, A, All Glasses; B current
    test::ShellPortDouble port;
    std::vector<bool> popups;
    port.historyPopup = [&popups](bool deleteEnabled) { popups.push_back(deleteEnabled); };
    OpenWindow();
    QListWidget* list = List(loglist::Search);
    const QRect last = list->visualItemRect(list->item(2));
    RightClick(loglist::Search, QPoint(5, last.bottom() + 20));  // below the last entry
    EXPECT_EQ(popups, std::vector<bool>{true});
    EXPECT_EQ(TheHistoryState().popupItem, 2);
    History().DeleteLogItem();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "You cannot delete this default search pattern!");

    RightClick(loglist::Search, list->visualItemRect(list->item(1)).center());
    History().DeleteLogItem();
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), kAllGlassesName);

    RightClick(loglist::Glass, QPoint(5, 5));  // an empty list
    EXPECT_EQ(popups.back(), false);

    RightClick(loglist::Search, QPoint(5, 5));
    History().ClearLog();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "B");
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(HistoryWindowTest, TheWindowKeepsItsPlaceAndOpensAtLeast5000Wide) {
    OpenWindow();
    EXPECT_NEAR(window->Width(), 5000, 30);
    window->Move(600, 900, 6000, 3000);
    QApplication::processEvents();
    CloseWindow();
    EXPECT_EQ(GetSetting(kApplicationTitle, "HistoryLogs", "Left"), "600");
    EXPECT_NEAR(std::stoi(GetSetting(kApplicationTitle, "HistoryLogs", "Width")), 6000, 30);

    OpenWindow();
    EXPECT_NEAR(window->Left(), 600, 30);
    EXPECT_NEAR(window->Top(), 900, 30);
    EXPECT_NEAR(window->Width(), 5000, 30) << "the load bounds it to 4000, the resize raises it to 5000";
    EXPECT_NEAR(window->Height(), 3000, 30);
    EXPECT_TRUE(TheHistoryState().windowOpen);
    CloseWindow();
    EXPECT_FALSE(TheHistoryState().windowOpen);
}

// Every column title shows whole at the window's default size: with the custom plot open and a
// doublet power set (six columns) the window opens as wide as its titles need, and the user cannot
// make it narrower; with three columns it opens 5000 wide, and grows when the custom plot's
// columns join.
TEST_F(HistoryWindowTest, EveryTitleShowsWholeAtTheDefaultSize) {
    const auto cutTitles = [this] {
        std::vector<std::string> cut;
        for (int c = 0; c < 6; ++c)
            if (Title(c)->isVisible() && !TextFits(Title(c))) cut.push_back(Title(c)->text().toStdString());
        return cut;
    };
    History().NotifyCustomPlotStatus(true);
    TheCatalogueState().doubletPower = 5.0f;
    OpenWindow();
    QApplication::processEvents();
    EXPECT_EQ(ShownTitles().size(), 6u);
    EXPECT_EQ(cutTitles(), std::vector<std::string>{});
    EXPECT_GT(window->Width(), 5000);
    ExpectColumnsFillTheWindow();
    // Sized narrower by the user, it stops where the titles still fit.
    window->SubWindow()->resize(TwipsToPixelsX(5000), window->SubWindow()->height());
    QApplication::processEvents();
    EXPECT_EQ(cutTitles(), std::vector<std::string>{});
    CloseWindow();

    History().NotifyCustomPlotStatus(false);
    TheCatalogueState().doubletPower = 0.0f;
    OpenWindow();
    EXPECT_NEAR(window->Width(), 5000, 30);
    EXPECT_EQ(cutTitles(), std::vector<std::string>{});
    History().NotifyCustomPlotStatus(true);
    QApplication::processEvents();
    EXPECT_EQ(ShownTitles().size(), 5u);
    EXPECT_EQ(cutTitles(), std::vector<std::string>{});
    ExpectColumnsFillTheWindow();
}

TEST_F(HistoryWindowTest, AnUntitledSearchGetsATitleAndADoubleQuoteIsAskedAgain) {
    boxes.AnswerText("say \"hi\"").Answer(mb::OK).AnswerText("Hi");
    History().AddSearchLogEntry(SearchCriteria{});
    EXPECT_EQ(History().CurrentSearchLogEntry().Name, "Hi");
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].text, "Please enter title for this search [needed for search history log]");

    boxes.Clear();
    History().AddSearchLogEntry(SearchCriteria{});  // Cancel
    EXPECT_EQ(History().CurrentSearchLogEntry().Name, "Search 1");

    SearchCriteria named = Search(kAllGlassesName, 0, "K*");
    named.Sql = "SELECT ALL * From GlassData  WHERE x;";
    History().AddSearchLogEntry(named);  // Cancel again: never an empty name, never "All Glasses"
    EXPECT_EQ(History().CurrentSearchLogEntry().Name, "Search 2");
    EXPECT_EQ(TheHistoryState().search.entries.size(), 4u);
}

// At start-up a history file that cannot be read whole is kept beside it and the box names the
// copy; the exit writes the file anew. Without a copy the file is left as it was at the exit too.
TEST_F(HistoryWindowTest, ADamagedHistoryFileIsKeptBeforeTheExitWritesOverIt) {
    namespace fs = std::filesystem;
    const fs::path folder = home / kHistoryFolder;
    const fs::path file = folder / kHistoryFileV3;
    auto readAll = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    HistoryState logged;
    for (int i = 1; i <= 25; ++i) logged.glassLog.push_back({i, "G" + std::to_string(i), "M"});
    std::string damaged = HistoryFileText(logged);
    damaged.replace(damaged.find("\"GlassLog 2\",2,"), 15, "\"GlassLog 2\",x,");
    fs::create_directories(folder);

    for (const bool copyFails : {false, true}) {
        SCOPED_TRACE(copyFails ? "no copy can be written" : "a copy is kept");
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        ResetHistoryState();
        boxes.Clear();
        if (copyFails) {
            TheSafeFileState().faultError = ENOSPC;
            TheSafeFileState().faultBudget = 10;
        }
        History().LoadHistoryLogs();
        TheSafeFileState() = {};
        EXPECT_EQ(TheHistoryState().glassLog.size(), 1u) << "reading stops at the bad identifier";
        EXPECT_EQ(History().CurrentSearchLogEntry().Name, kAllGlassesName);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        const std::string message = boxes.Shown()[0].text.toStdString();
        const fs::path copy = folder / "HistoryLogsPlotv3.TXT.damaged";
        EXPECT_EQ(message.find("\"" + copy.string() + "\"") != std::string::npos, !copyFails) << message;

        History().SaveHistoryLogs();
        EXPECT_EQ(boxes.Shown().size(), 1u) << "the exit says nothing more";
        EXPECT_EQ(readAll(file) == damaged, copyFails);
        EXPECT_EQ(fs::exists(copy), !copyFails);
        if (!copyFails) {
            EXPECT_EQ(readAll(copy), damaged) << "the copy holds the file as it was";
        }
        fs::remove(copy);
    }
}

}  // namespace
}  // namespace orv
