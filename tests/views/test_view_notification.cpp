#include <gtest/gtest.h>

#include <stdexcept>

#include "RegistryTestSupport.h"

using namespace orv;
using namespace orv::test;

namespace {

using E = ViewEvent;
using M = ViewMessage;

// Three single windows between the registry types' rows: a plot taking its markers' move, a
// redraw that waits for the load and a tag notice that does not; a table taking two messages on
// one event; a tool that declares nothing.
class Notification : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        OfferMenuWindows({
            Single("Plot", 12, {{E::CurrentGlassMoved, M::UpdatePointer},
                                {E::SecondGlassChanged, M::UpdatePointer},
                                {E::TaggedGlassesChanged, M::SmTaggedGlasses, true},
                                {E::NewSelection, M::Update}}),
            Single("Sheet", 14, {{E::NewSelection, M::Update}, {E::NewSelection, M::ShowCurrentGlass},
                                 {E::CurrentGlassMoved, M::ShowCurrentGlass},
                                 {E::CurrentGlassReloaded, M::Update}}),
            Single("Quiet", 16, {}),
        });
    }

    MenuWindow Single(const std::string& name, int index, ViewNotices notices) {
        ports[name] = std::make_unique<LoggingPort>(name, log);
        return SingleMenuWindow({ViewMenuKind::Table, 100 + index}, {}, name, nullptr, std::move(notices),
                                DumpHeader::ShownGlass());
    }
    // The window's load: its item ticked, its port attached.
    void Open(const std::string& name) {
        host.ticks[ItemName(OfferedWindow(name)->place)] = true;
        AttachView(name, ports.at(name).get());
    }

    std::map<std::string, std::unique_ptr<LoggingPort>> ports;
};

TEST_F(Notification, AnEventReachesTheOpenWindowsThatDeclareItInTheOrderOfTheirRows) {
    Open("Plot");
    Open("Sheet");
    Open("Quiet");
    FormsRegistry().ManageForms(3);
    log.clear();
    Notify(E::NewSelection);
    // Each window's messages in the order it declares them; nothing for the others.
    EXPECT_EQ(log, (EventLog{"Plot:Update", "Sheet:Update", "Sheet:ShowCurrentGlass"}));
    EXPECT_EQ(ports.at("Quiet")->received, 0);

    log.clear();
    Notify(E::SecondGlassChanged, "Plot");  // picked on the plot: it places its own markers
    EXPECT_TRUE(log.empty());
    Notify(E::SecondGlassChanged);
    EXPECT_EQ(log, EventLog{"Plot:UpdatePointer"});
}

TEST_F(Notification, TheCurrentGlassMoveReloadsTheGlassBetweenItsTwoEvents) {
    Open("Plot");
    Open("Sheet");
    FormsRegistry().ManageForms(1);
    FormsRegistry().ManageForms(6);
    FormsRegistry().ManageForms(12);
    log.clear();
    NotifyCurrentGlassMoved([this] {
        log.push_back("reload");
        TheCatalogueState().currentGlass.GlassName = "F2";
    });
    // The registry types' rows were offered first.
    EXPECT_EQ(log, (EventLog{"Plot:UpdatePointer", "Sheet:ShowCurrentGlass", "reload", "type1#1 refill F2",
                             "type6#1 refill F2", "type12#1 refill F2", "Sheet:Update"}));

    // While the main window loads, the move reaches nobody and the glass is not reloaded.
    log.clear();
    host.loading = true;
    NotifyCurrentGlassMoved([this] { log.push_back("reload"); });
    EXPECT_TRUE(log.empty());
}

TEST_F(Notification, OnlyTheNoticesDeclaredForTheLoadActWhileTheMainWindowLoads) {
    Open("Plot");
    FormsRegistry().ManageForms(2);
    FormsRegistry().ManageForms(7);
    host.loading = true;
    log.clear();
    Notify(E::NewSelection);
    Notify(E::TaggedGlassesChanged);
    EXPECT_EQ(log, (EventLog{"type2#1 refill N-BK7", "Plot:40"}));
    EXPECT_EQ(View(0).tagUpdates, 1);
    EXPECT_EQ(View(1).refills, 0);  // the table declared no tag notice
}

TEST_F(Notification, AClosedWindowHearsNothingAndNothingOpensOne) {
    // Its port attached but its item not ticked, or ticked with no port (inside its load).
    AttachView("Plot", ports.at("Plot").get());
    host.ticks[ItemName(OfferedWindow("Sheet")->place)] = true;
    log.clear();
    Notify(E::NewSelection);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(IsViewOpen("Plot"));
    EXPECT_TRUE(IsViewOpen("Sheet"));
    EXPECT_TRUE(views.empty());

    // The unload detaches the port.
    Open("Plot");
    AttachView("Plot", nullptr);
    Notify(E::NewSelection);
    EXPECT_TRUE(log.empty());
}

TEST_F(Notification, AWindowOfferedOnlyWhileADoubletIsSetHearsNothingWithoutOne) {
    ports["Doublet"] = std::make_unique<LoggingPort>("Doublet", log);
    OfferMenuWindows({SingleMenuWindow({ViewMenuKind::Table, 130}, {}, "Doublet", nullptr,
                                       {{E::SecondGlassChanged, M::Update}}, DumpHeader::ShownGlass(),
                                       MenuRule::WhileDoublet)});
    Open("Plot");
    Open("Doublet");
    // The doublet given up, by K = 0 or by a cleared second glass, before the graph is closed.
    GlassRecord& other = TheCatalogueState().otherGlass;
    struct Case {
        float power;
        std::int32_t otherGlass;
        EventLog heard;
    };
    for (const Case& c : {Case{0.0f, 3, {"Plot:UpdatePointer"}}, Case{2.0f, -1, {"Plot:UpdatePointer"}},
                          Case{2.0f, 3, {"Plot:UpdatePointer", "Doublet:Update"}}}) {
        SCOPED_TRACE(c.power);
        TheCatalogueState().doubletPower = c.power;
        other.GlassID = c.otherGlass;
        log.clear();
        Notify(E::SecondGlassChanged);
        EXPECT_EQ(log, c.heard);
    }
}

TEST_F(Notification, AWindowClosedByAnEarlierHandlerIsNotReachedAnyMore) {
    FormsRegistry().ManageForms(10);
    View(0).Clone();
    View(0).Clone();
    View(0).onRefill = [this] { View(2).ForceUnload(); };
    log.clear();
    Notify(E::CurrentGlassReloaded);
    EXPECT_EQ(log, (EventLog{"type10#1 refill N-BK7", "type10#3 unload", "type10#2 refill N-BK7"}));
}

TEST_F(Notification, AWindowTakesOnePlaceAndAPlaceOneWindow) {
    // The same window offered again at its place takes the new row and keeps its order and port.
    Open("Plot");
    OfferMenuWindows({Single("Plot", 12, {{E::NewSelection, M::ReScale}})});
    ports.at("Plot") = std::make_unique<LoggingPort>("Plot", log);
    AttachView("Plot", ports.at("Plot").get());
    log.clear();
    Notify(E::NewSelection);
    EXPECT_EQ(log, EventLog{"Plot:ReScale"});

    // Another window at a taken place, or a window at a second place, is refused, naming both.
    try {
        OfferMenuWindows({Single("Other", 12, {})});
        FAIL() << "a second window at a taken place";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Other"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Plot"), std::string::npos);
    }
    EXPECT_THROW(OfferMenuWindows({Single("Plot", 13, {})}), std::logic_error);
    EXPECT_THROW(OfferMenuWindows({RegistryMenuWindow(4, {ViewMenuKind::Graph, 30}, {}, nullptr, {})}),
                 std::logic_error);
    EXPECT_EQ(OfferedWindow("Other"), nullptr);
}

}  // namespace
