// A selection run reaches the history logs through their interface alone: linked with the
// selection library and a recording double in place of the history, without the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/HistoryService.h"
#include "platform/ui/MessageBox.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionState.h"
#include "services/core/ShellState.h"
#include "tests/catalogue/CatalogueDbFixture.h"
#include "tests/data/CatalogueFixtures.h"

namespace orv {
namespace {

// Records the calls it receives by name; holds no logs.
class RecordingHistory final : public HistoryService {
public:
    // Names in call order; the axis and status overrides below record nothing, so they never show
    // up here.
    std::vector<std::string> calls;

    void SetGlassLogSuspended(bool) override { calls.push_back("SetGlassLogSuspended"); }
    void LogCurrentGlass() override { calls.push_back("LogCurrentGlass"); }
    void LogOtherGlass() override { calls.push_back("LogOtherGlass"); }
    void ShowHideOtherGlassLog() override { calls.push_back("ShowHideOtherGlassLog"); }
    void RefreshHistoryWindow() override { calls.push_back("RefreshHistoryWindow"); }
    void DeleteLogItem() override { calls.push_back("DeleteLogItem"); }
    void ClearLog() override { calls.push_back("ClearLog"); }
    void LoadHistoryLogs() override { calls.push_back("LoadHistoryLogs"); }
    void SaveHistoryLogs() override { calls.push_back("SaveHistoryLogs"); }
    void AddColourLogEntry(const PlotColourScheme&) override { calls.push_back("AddColourLogEntry"); }
    void AddSearchLogEntry(SearchCriteria) override { calls.push_back("AddSearchLogEntry"); }
    // Returns blank criteria and records nothing.
    SearchCriteria CurrentSearchLogEntry() override { return {}; }
    void PruneGlassLog() override { calls.push_back("PruneGlassLog"); }
    void ClearOtherGlassLog() override { calls.push_back("ClearOtherGlassLog"); }
    // Both logs are always this empty member.
    const std::vector<LoggedGlass>& GlassLog() override { return m_none; }
    void FillGlassLogList(QListWidget&) override { calls.push_back("FillGlassLogList"); }
    const std::vector<LoggedGlass>& OtherGlassLog() override { return m_none; }
    void ReadAxisXSetting(PlotAxisSpec&) override {}
    void ReadAxisYSetting(PlotAxisSpec&) override {}
    void SaveAxisXSetting(const PlotAxisSpec&) override {}
    void SaveAxisYSetting(const PlotAxisSpec&) override {}
    void AddAxisXLogEntry(const PlotAxisSpec&) override {}
    void AddAxisYLogEntry(const PlotAxisSpec&) override {}
    void NotifyCustomPlotStatus(bool) override {}

private:
    std::vector<LoggedGlass> m_none;
};

// A selector whose criteria are the blank search sorted by GlassID.
class Client final : public SelectionRunClient {
public:
    // Sort keys "0", "-1", "-1" give the default GlassID order, as the query tests' Blank() does.
    Client() { m_current.SortKeys = {CriterionValue::Text("0"), CriterionValue::Text("-1"), CriterionValue::Text("-1")}; }
    void ReadCriteria() override {}
    void ApplyCriteria(const SearchCriteria&) override {}
    SearchCriteria& CurrentCriteria() override { return m_current; }
    SearchCriteria& PreviousCriteria() override { return m_previous; }
    void EnableClearSearch() override {}

private:
    SearchCriteria m_current;
    SearchCriteria m_previous;
};

// The catalogue opened and started as the program's load does (without a window).
class SelectionRunHistoryTest : public test::CatalogueDbTest {
protected:
    void SetUp() override {
        CatalogueDbTest::SetUp();
        CatalogueContent content;
        content.glasses.push_back(fixtures::SchottK7(1));
        content.glasses.push_back(fixtures::SchottF2(2));
        content.glasses.push_back(fixtures::CompleteGlass(3, "N-BK7", "SCHOTT"));
        OpenCatalogue(content);
        StartUp();
        // Installed after StartUp(), so the double can only record calls made from here on.
        SetHistoryService(&history);
    }
    void TearDown() override {
        // Cleared before the fixture member is destroyed, so the shared service is never left
        // pointing at a dead object; the selection and shell state are then reset for the next
        // test.
        SetHistoryService(nullptr);
        ResetSelection();
        ResetShell();
        CatalogueDbTest::TearDown();
    }

    RecordingHistory history;
    Client client;
    // Collects message boxes raised during the test; Shown() lists them.
    ScriptedBoxes boxes;
};

TEST_F(SelectionRunHistoryTest, ANewSelectionPrunesTheGlassLogAndEmptiesTheSecondGlassLogAFailedOneNeither) {
    // GlassID < 3 finds glasses 1 and 2. A successful run must prune the glass log, then empty the
    // other glass log, in that order, and show no box.
    ASSERT_TRUE(RunSearch("SELECT ALL * From GlassData WHERE GlassID < 3", client));
    EXPECT_EQ(history.calls, (std::vector<std::string>{"PruneGlassLog", "ClearOtherGlassLog"}));
    EXPECT_TRUE(boxes.Shown().empty());

    history.calls.clear();
    // A search that finds no rows and one whose table does not exist both return false. Neither
    // may touch the history, and each must raise one message box, two in all.
    EXPECT_FALSE(RunSearch("SELECT ALL * From GlassData WHERE GlassID > 100", client));
    EXPECT_FALSE(RunSearch("SELECT ALL * From NoSuchTable", client));
    EXPECT_TRUE(history.calls.empty());
    EXPECT_EQ(boxes.Shown().size(), 2u);
}

}  // namespace
}  // namespace orv
