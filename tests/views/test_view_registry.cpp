#include <gtest/gtest.h>

#include "RegistryTestSupport.h"
#include "platform/runtime/RuntimeError.h"

using namespace orv;
using namespace orv::test;

namespace {

using RegistryKeys = RegistryTest;

TEST_F(RegistryKeys, CountUpPerTypeAndAreNeverReused) {
    CManageForms& registry = FormsRegistry();
    registry.ManageForms(6);
    View(0).Clone();
    View(1).Clone();
    EXPECT_EQ(Keys(6), (std::vector<std::int32_t>{1, 2, 3}));
    // Another type counts on its own.
    registry.ManageForms(1);
    EXPECT_EQ(Keys(1), (std::vector<std::int32_t>{1}));

    // Window 2 goes by its close box; 1 and 3 keep key and order, the next one gets 4.
    View(1).ForceUnload();
    EXPECT_EQ(Keys(6), (std::vector<std::int32_t>{1, 3}));
    View(2).Clone();
    EXPECT_EQ(Keys(6), (std::vector<std::int32_t>{1, 3, 4}));

    // Closing the whole type and opening it again does not start over.
    registry.ManageForms(6);
    EXPECT_EQ(registry.CountFormsType(6), 0);
    registry.ManageForms(6);
    EXPECT_EQ(Keys(6), (std::vector<std::int32_t>{5}));
}

TEST_F(RegistryKeys, SecondAndLaterWindowsSitTenPixelsFromTheLoadPlacementNotCumulatively) {
    FormsRegistry().ManageForms(3);
    View(0).Clone();
    View(0).Clone();
    EXPECT_EQ(std::make_pair(View(0).x, View(0).y), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(View(1).x, View(1).y), std::make_pair(10, 10));
    EXPECT_EQ(std::make_pair(View(2).x, View(2).y), std::make_pair(10, 10));
    // Alone again, a new window stays at its load placement.
    FormsRegistry().ManageForms(3);
    FormsRegistry().ManageForms(3);
    EXPECT_EQ(std::make_pair(View(3).x, View(3).y), std::make_pair(0, 0));
}

TEST_F(RegistryKeys, CloseAllGoesLastOpenedFirstAndUnticksOnceAtTheEnd) {
    CManageForms& registry = FormsRegistry();
    registry.ManageForms(4);
    View(0).Clone();
    View(1).Clone();
    EXPECT_TRUE(host.ticks["mnuGraph(6)"]);
    log.clear();
    registry.ManageForms(4);  // the ticked item again
    EXPECT_EQ(log, (EventLog{"type4#3 unload", "type4#2 unload", "type4#1 unload", "untick mnuGraph(6)"}));
    EXPECT_EQ(registry.CountFormsType(4), 0);
    EXPECT_EQ(registry.FirstForm(4), nullptr);
}

TEST_F(RegistryKeys, TheCloseBoxOnTheLastWindowUnticksAndOnlyThen) {
    CManageForms& registry = FormsRegistry();
    registry.ManageForms(12);
    EXPECT_EQ(log.back(), "tick mnuTable(10)");
    View(0).Clone();
    log.clear();
    View(0).ForceUnload();  // the window closes itself: no command runs
    EXPECT_EQ(log, (EventLog{"type12#1 unload"}));
    EXPECT_EQ(registry.FirstForm(12), &View(1));
    View(1).ForceUnload();
    EXPECT_EQ(log.back(), "untick mnuTable(10)");
    EXPECT_FALSE(host.ticks["mnuTable(10)"]);
    EXPECT_EQ(View(1).FormParent(), nullptr);
}

TEST_F(RegistryKeys, ATickWithoutWindowsIsClearedWhenTheItemIsUsed) {
    host.ticks["mnuGraph(0)"] = true;
    FormsRegistry().ManageForms(1);
    EXPECT_TRUE(views.empty());
    EXPECT_FALSE(host.ticks["mnuGraph(0)"]);
}

TEST_F(RegistryKeys, AWindowIsNeitherCountedNorReachedWhileInsideItsDisplay) {
    short countDuringLoad = -1;
    prepare = [&](LoggingView& v) {
        v.duringLoad = [&](LoggingView& self) {
            countDuringLoad = FormsRegistry().CountFormsType(7);
            Refresh(7);
            SendMsgToForm(self, ViewMessage::SmRefresh);
        };
    };
    FormsRegistry().ManageForms(7);
    EXPECT_EQ(countDuringLoad, 0);
    EXPECT_EQ(View(0).refills, 0);
    // Once registered it hears the type's messages.
    Refresh(7);
    EXPECT_EQ(View(0).refills, 1);
}

TEST_F(RegistryKeys, AFailingLoadLeavesNothingRegisteredOrTicked) {
    prepare = [](LoggingView& v) {
        v.duringLoad = [](LoggingView&) { throw RuntimeError(7, "Out of memory"); };
    };
    EXPECT_THROW(FormsRegistry().ManageForms(2), RuntimeError);
    EXPECT_EQ(FormsRegistry().CountFormsType(2), 0);
    EXPECT_FALSE(host.ticks["mnuGraph(2)"]);
    EXPECT_TRUE(View(0).closed);
}

TEST_F(RegistryKeys, UnknownTypesAndUnprovidedClassesOpenNothing) {
    try {
        FormsRegistry().ManageForms(13);
        FAIL() << "type 13 accepted";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 5);
    }
    OfferMenuWindows({RegistryMenuWindow(9, TypeItem(9), {}, nullptr, {})});
    FormsRegistry().ManageForms(9);
    EXPECT_EQ(FormsRegistry().CountFormsType(9), 0);
    EXPECT_FALSE(host.ticks["mnuTable(4)"]);
    // The other types keep their classes.
    FormsRegistry().ManageForms(8);
    EXPECT_EQ(FormsRegistry().CountFormsType(8), 1);
}

TEST(RegistryLifetime, TheRegistryDoesNotExistBeforeTheMainWindowMakesIt) {
    ResetViews();
    try {
        FormsRegistry();
        FAIL() << "a registry before the main window's load";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 91);
    }
    // A registry type's notices then have nobody to reach.
    OfferMenuWindows({RegistryMenuWindow(1, TypeItem(1), {}, nullptr,
                                         {{ViewEvent::CurrentGlassReloaded, ViewMessage::SmRefresh}})});
    EXPECT_NO_THROW(Notify(ViewEvent::CurrentGlassReloaded));
    ResetViews();
}

// ---- the lock and the shown glass

using RegistryLock = RegistryTest;

TEST_F(RegistryLock, ALockedViewKeepsItsGlassWhileTheCurrentGlassMoves) {
    FormsRegistry().ManageForms(6);
    View(0).Clone();
    EXPECT_EQ(View(0).ShownGlass().GlassName, "N-BK7");
    View(0).ChangeLockedState(true, false);  // locks on the glass it shows, redrawing it
    EXPECT_TRUE(View(0).IsLocked());
    EXPECT_EQ(log.back(), "type6#1 refill N-BK7");

    TheCatalogueState().currentGlass.GlassName = "F2";
    log.clear();
    Refresh(6);
    EXPECT_EQ(log, (EventLog{"type6#1 refill N-BK7", "type6#2 refill F2"}));

    // Unlocking redraws at once with the current glass.
    View(0).ChangeLockedState(false, false);
    EXPECT_EQ(log.back(), "type6#1 refill F2");
}

TEST_F(RegistryLock, ACloneStartsUnlockedOnTheCurrentGlass) {
    FormsRegistry().ManageForms(5);
    View(0).ChangeLockedState(true, false);
    TheCatalogueState().currentGlass.GlassName = "SF6";
    View(0).Clone();
    EXPECT_FALSE(View(1).IsLocked());
    EXPECT_EQ(View(1).ShownGlass().GlassName, "SF6");
    EXPECT_EQ(View(0).ShownGlass().GlassName, "N-BK7");
    // The type was open already: tick and button untouched by the clone.
    EXPECT_EQ(std::count(log.begin(), log.end(), "tick mnuGraph(8)"), 1);
}

TEST_F(RegistryLock, LockOnAChosenGlassTakesTheFindersGlassAndKeepsItsOwnOnCancel) {
    FormsRegistry().ManageForms(1);
    FormsRegistry().ManageForms(4);
    LoggingView& index = View(0);
    LoggingView& transmission = View(1);

    // Cancel (or no finder): locked all the same, on the glass it showed.
    index.ChangeLockedState(true, true);
    EXPECT_EQ(host.finderCalls, 1);
    EXPECT_TRUE(index.IsLocked());
    EXPECT_EQ(index.ShownGlass().GlassName, "N-BK7");

    GlassRecord chosen;
    chosen.GlassName = "LAK9";
    host.finderAnswer = chosen;
    host.finderTransmission = TransmissionCurve({{400.0f, 0.01f}, {500.0f, 0.002f}});
    transmission.ChangeLockedState(true, true);
    EXPECT_EQ(log.back(), "type4#1 refill LAK9");
    EXPECT_EQ(transmission.ShownTransmission(), host.finderTransmission);

    // The current glass moving leaves both locked views on their glasses.
    TheCatalogueState().currentGlass.GlassName = "F2";
    for (int type = kFirstViewType; type <= kLastGraphViewType; ++type) Refresh(type);
    EXPECT_EQ(index.ShownGlass().GlassName, "N-BK7");
    EXPECT_EQ(transmission.ShownGlass().GlassName, "LAK9");
}

TEST_F(RegistryLock, TablesLeaveScaleAndTagMessagesUnhandledGraphsActOnThem) {
    FormsRegistry().ManageForms(2);
    FormsRegistry().ManageForms(11);
    LoggingView& graph = View(0);
    LoggingView& table = View(1);
    for (ViewMessage m : {ViewMessage::SmRescaleDefault, ViewMessage::SmTaggedGlasses}) {
        SendMsgToForm(graph, m);
        SendMsgToForm(table, m);
        EXPECT_EQ(graph.Unhandled(), ViewMessage::None);
        EXPECT_EQ(table.Unhandled(), m);
    }
    EXPECT_EQ(graph.rescales, 1);
    EXPECT_EQ(graph.tagUpdates, 1);
    EXPECT_EQ(graph.refills, 2);
    EXPECT_EQ(table.refills, 0);
    // The unhandled text is only a note: the next message still reaches the table.
    SendMsgToForm(table, ViewMessage::SmRefresh);
    EXPECT_EQ(table.refills, 1);
    EXPECT_EQ(table.Unhandled(), ViewMessage::None);
}

TEST_F(RegistryLock, ARepeatedMessageIsDeliveredEveryTime) {
    FormsRegistry().ManageForms(9);
    Refresh(9);
    Refresh(9);
    EXPECT_EQ(View(0).refills, 2);
    // Also the same message posted twice to itself after one the window did not handle.
    SendMsgToForm(View(0), ViewMessage::SmTaggedGlasses);
    SendMsgToForm(View(0), ViewMessage::SmRefresh);
    SendMsgToForm(View(0), ViewMessage::SmRefresh);
    EXPECT_EQ(View(0).refills, 4);
}

}  // namespace
