#include <gtest/gtest.h>

#include "RegistryTestSupport.h"

using namespace orv;
using namespace orv::test;

namespace {

class Notification : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        for (std::size_t i = 0; i < kSingleViewCount; ++i) {
            const auto view = static_cast<SingleView>(i);
            ports.push_back(std::make_unique<LoggingPort>(std::string(SingleViewName(view)), log));
            AttachSingleView(view, ports.back().get());
        }
    }
    // Opens a single-instance window as its load would: its item ticked.
    void Open(SingleView view) { host.ticks[std::string(SingleViewName(view))] = true; }
    void OpenAll() {
        for (std::size_t i = 0; i < kSingleViewCount; ++i) Open(static_cast<SingleView>(i));
    }

    std::vector<std::unique_ptr<LoggingPort>> ports;
};

struct DispatcherRow {
    void (*send)();
    const char* expected;  // "window:message"
    bool skippedWhileLoading;
};

const DispatcherRow kDispatchers[] = {
    {SendShowCurrentGlass, "TableAllData:ShowCurrentGlass", true},
    {SendUpdateAllDataTable, "TableAllData:UpdateAllDataTable", true},
    {SendUpdateCalculator, "TableCalculator:UpdateCalculator", true},
    {SendUpdateMeltTable, "TableMelt:UpdateMeltTable", true},
    {SendUpdateIndexDataTable, "TableIndexDataSel:UpdateIndexDataTable", true},
    {SendUpdateDoubletPlot, "GraphDoublet:UpdateDoubletPlot", true},
    {SendReScaleDoubletPlot, "GraphDoublet:ReScaleDoubletPlot", true},
    {SendUpdateNdVdPlot, "GraphNdVd:UpdateNdVdPlot", true},
    {SendUpdateNdVdPointer, "GraphNdVd:UpdateNdVdPointer", true},
    {SendReScaleNdVdPlot, "GraphNdVd:ReScaleNdVdPlot", true},
    {SendUpdatePCsVdPlot, "GraphPCsVd:UpdatePCsVdPlot", false},
    {SendUpdatePCsVdPointer, "GraphPCsVd:UpdatePCsVdPointer", true},
    {SendReScalePCsVdPlot, "GraphPCsVd:ReScalePCsVdPlot", false},
    {SendUpdatePdCVdPlot, "GraphPdCVd:UpdatePdCVdPlot", false},
    {SendUpdatePdCVdPointer, "GraphPdCVd:UpdatePdCVdPointer", true},
    {SendReScalePdCVdPlot, "GraphPdCVd:ReScalePdCVdPlot", false},
    {SendUpdatePFdVdPlot, "GraphPFdVd:UpdatePFdVdPlot", false},
    {SendUpdatePFdVdPointer, "GraphPFdVd:UpdatePFdVdPointer", true},
    {SendReScalePFdVdPlot, "GraphPFdVd:ReScalePFdVdPlot", false},
    {SendUpdatePgFVdPlot, "GraphPgFVd:UpdatePgFVdPlot", false},
    {SendUpdatePgFVdPointer, "GraphPgFVd:UpdatePgFVdPointer", true},
    {SendReScalePgFVdPlot, "GraphPgFVd:ReScalePgFVdPlot", false},
    {SendUpdateNdDensityPlot, "GraphNdDensity:UpdateNdDensityPlot", true},
    {SendUpdateNdDensityPointer, "GraphNdDensity:UpdateNdDensityPointer", true},
    {SendReScaleNdDensityPlot, "GraphNdDensity:ReScaleNdDensityPlot", true},
    {SendUpdateCustomPlot, "GraphCustom:UpdateCustomPlot", true},
    {SendUpdateCustomPointer, "GraphCustom:UpdateCustomPointer", true},
    {SendReScaleCustomPlot, "GraphCustom:ReScaleCustomPlot", true},
};

TEST_F(Notification, EachNamedDispatcherReachesOnlyItsTickedWindowAndWaitsForTheLoadWhereItShould) {
    for (const DispatcherRow& row : kDispatchers) {
        const std::string window = std::string(row.expected).substr(0, std::string(row.expected).find(':'));
        const SingleView view = *SingleViewByName(window);
        SCOPED_TRACE(row.expected);

        // Closed (its port still attached, its item unticked): nothing, and nothing opens.
        host.ticks.clear();
        host.loading = false;
        log.clear();
        row.send();
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(host.IsViewOpen(view));

        Open(view);
        host.loading = true;
        row.send();
        EXPECT_EQ(log, row.skippedWhileLoading ? EventLog{} : EventLog{row.expected});

        log.clear();
        host.loading = false;
        row.send();
        EXPECT_EQ(log, EventLog{row.expected});
    }
}

TEST_F(Notification, RefreshDispatchersReachEveryWindowOfTheirTypeInOpeningOrderUnlessLoading) {
    void (*const refresh[])() = {RefreshGraphNWaveViews,     RefreshGraphNDWaveViews,    RefreshGraphNDDWaveViews,
                                 RefreshGraphIntTranViews,   RefreshGraphTotTranViews,   RefreshTableRefIndViews,
                                 RefreshTableIndexDataViews, RefreshTableDispConViews,   RefreshTablePartDispViews,
                                 RefreshTableIntTransViews,  RefreshTableTempViews,      RefreshTableOtherViews};
    for (int type = 1; type <= 12; ++type) {
        FormsRegistry().ManageForms(type);
        FormsRegistry().FirstForm(static_cast<short>(type))->Clone();
    }
    for (int type = 1; type <= 12; ++type) {
        SCOPED_TRACE(type);
        const std::string name = "type" + std::to_string(type);
        log.clear();
        host.loading = true;
        refresh[type - 1]();
        EXPECT_TRUE(log.empty());
        host.loading = false;
        refresh[type - 1]();
        EXPECT_EQ(log, (EventLog{name + "#1 refill N-BK7", name + "#2 refill N-BK7"}));
    }
}

TEST_F(Notification, TheCurrentGlassMoveReachesTheGroupsInItsFixedOrder) {
    OpenAll();
    FormsRegistry().ManageForms(1);
    FormsRegistry().ManageForms(6);
    FormsRegistry().ManageForms(12);
    log.clear();
    NotifyCurrentGlassMoved([this] {
        log.push_back("reload");
        Catalogue().currentGlass.GlassName = "F2";
    });
    const EventLog expected{
        "GraphNdVd:UpdateNdVdPointer", "GraphPgFVd:UpdatePgFVdPointer", "GraphPdCVd:UpdatePdCVdPointer",
        "GraphPFdVd:UpdatePFdVdPointer", "GraphPCsVd:UpdatePCsVdPointer", "GraphNdDensity:UpdateNdDensityPointer",
        "GraphCustom:UpdateCustomPointer", "TableAllData:ShowCurrentGlass",
        "reload",
        "type6#1 refill F2", "type12#1 refill F2",
        "TableCalculator:UpdateCalculator", "TableMelt:UpdateMeltTable",
        "type1#1 refill F2",
        "GraphDoublet:UpdateDoubletPlot"};
    EXPECT_EQ(log, expected);

    // While the main window loads, the move reaches nobody and the glass is not reloaded.
    log.clear();
    host.loading = true;
    NotifyCurrentGlassMoved([this] { log.push_back("reload"); });
    EXPECT_TRUE(log.empty());
}

TEST_F(Notification, ATagChangeReachesTheTickedMapsEvenWhileLoadingAndOnlyTheGraphTypes) {
    OpenAll();
    host.ticks["GraphPdCVd"] = false;
    FormsRegistry().ManageForms(2);
    FormsRegistry().ManageForms(4);
    FormsRegistry().ManageForms(7);
    log.clear();
    host.loading = true;
    NotifyTaggedGlassesChanged();
    const EventLog expected{"GraphNdVd:40", "GraphPCsVd:40", "GraphPFdVd:40", "GraphPgFVd:40", "GraphNdDensity:40",
                            "GraphCustom:40", "type2#1 refill N-BK7", "type4#1 refill N-BK7"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(View(0).tagUpdates, 1);
    EXPECT_EQ(View(2).refills, 0);  // the table heard nothing
}

TEST_F(Notification, SecondGlassWavelengthAndSelectionEvents) {
    OpenAll();
    FormsRegistry().ManageForms(3);
    FormsRegistry().ManageForms(7);
    FormsRegistry().ManageForms(8);

    log.clear();
    NotifySecondGlassChanged(SingleView::GraphPgFVd);  // picked on that map: it moves its own markers
    EXPECT_EQ(log, (EventLog{"GraphDoublet:UpdateDoubletPlot", "GraphNdVd:UpdateNdVdPointer",
                             "GraphPdCVd:UpdatePdCVdPointer", "GraphPFdVd:UpdatePFdVdPointer",
                             "GraphPCsVd:UpdatePCsVdPointer", "GraphNdDensity:UpdateNdDensityPointer",
                             "GraphCustom:UpdateCustomPointer"}));

    log.clear();
    NotifyWavelengthsChanged();
    EXPECT_EQ(log, (EventLog{"GraphNdVd:ReScaleNdVdPlot", "GraphCustom:ReScaleCustomPlot",
                             "GraphPgFVd:ReScalePgFVdPlot", "GraphPdCVd:ReScalePdCVdPlot",
                             "GraphPFdVd:ReScalePFdVdPlot", "GraphPCsVd:ReScalePCsVdPlot",
                             "GraphNdDensity:ReScaleNdDensityPlot", "GraphDoublet:ReScaleDoubletPlot",
                             "type3#1 refill N-BK7", "type7#1 refill N-BK7",
                             "TableIndexDataSel:UpdateIndexDataTable"}));

    log.clear();
    NotifyNewSelection();
    EXPECT_EQ(log, (EventLog{"TableAllData:UpdateAllDataTable", "TableAllData:ShowCurrentGlass",
                             "GraphNdVd:UpdateNdVdPlot", "GraphPCsVd:UpdatePCsVdPlot", "GraphPdCVd:UpdatePdCVdPlot",
                             "GraphPFdVd:UpdatePFdVdPlot", "GraphPgFVd:UpdatePgFVdPlot",
                             "GraphNdDensity:UpdateNdDensityPlot", "GraphCustom:UpdateCustomPlot",
                             "TableIndexDataSel:UpdateIndexDataTable"}));
}

TEST_F(Notification, AWindowClosedByAnEarlierHandlerIsNotReachedAnyMore) {
    FormsRegistry().ManageForms(10);
    View(0).Clone();
    View(0).Clone();
    View(0).onRefill = [this] { View(2).ForceUnload(); };
    log.clear();
    RefreshTableIntTransViews();
    EXPECT_EQ(log, (EventLog{"type10#1 refill N-BK7", "type10#3 unload", "type10#2 refill N-BK7"}));
}

}  // namespace
