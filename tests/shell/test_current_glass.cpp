// The road of the current glass: the glass combo box, the data control's move buttons, the bar,
// the status line, and the notices to the open views in their fixed order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "MainWindowTestSupport.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/Database.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "shell/mainwindow/DataControlBar.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/GlassCombo.h"
#include "history/HistoryService.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;

class CurrentGlassTest : public MainWindowTest {
protected:
    void StartOn(const CatalogueContent& content) {
        InstallCatalogue(content);
        ASSERT_TRUE(Start());
        boxes->Clear();
    }
    std::string NameCode() const { return TestAccess::Parts(window->Glass()).pnlNameCode->Caption().toStdString(); }
};

TEST_F(CurrentGlassTest, GlassPickedInTheComboBoxBecomesCurrentInOneStep) {
    StartOn(SmallCatalogue());
    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(3);  // H-K9L of CHENGDU
    EXPECT_EQ(NameCode(), " H-K9L\r\n 517642");
    EXPECT_EQ(TestAccess::Parts(window->Glass()).pnlSupplier->Caption(), "CDGM");
    EXPECT_EQ(TestAccess::Parts(window->Glass()).lblSupplier->Caption(), "CHENGDU");
    EXPECT_EQ(TestAccess::Parts(window->Glass()).lblStatus->Caption(), "Recommended ECO");
    EXPECT_EQ(TestAccess::Parts(window->Status()).Data1->Caption(), "4");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListIndex(), 3);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "H-K9L");
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, 4);
    ASSERT_EQ(History().GlassLog().size(), 1u);
    EXPECT_EQ(History().GlassLog()[0], (LoggedGlass{4, "H-K9L", "CHENGDU"}));
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(CurrentGlassTest, MoveButtonsMoveTheCurrentGlassAndTheComboBoxFollows) {
    StartOn(SmallCatalogue());
    auto click = [&](QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
    DataControlBar& data = *TestAccess::Parts(window->Status()).Data1;

    click(TestAccess::Parts(data).comNext);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "F2");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListIndex(), 1);
    EXPECT_EQ(data.Caption(), "2");

    click(TestAccess::Parts(data).comLast);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "S-BSL7");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListIndex(), 4);
    EXPECT_EQ(NameCode(), " S-BSL7\r\n 517642");

    // At the last glass "next" moves nowhere and notifies nobody.
    click(TestAccess::Parts(data).comNext);
    EXPECT_EQ(data.Caption(), "5");
    EXPECT_EQ(History().GlassLog().size(), 2u);

    click(TestAccess::Parts(data).comFirst);
    click(TestAccess::Parts(data).comPrevious);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "K7");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListIndex(), 0);
    EXPECT_EQ(History().GlassLog().size(), 3u);
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(CurrentGlassTest, OpenViewsHearOfTheMoveInTheirFixedOrder) {
    StartOn(SmallCatalogue());
    // A doublet is set, so the doublet graph may be open.
    TheCatalogueState().doubletPower = 1.0f;
    TheCatalogueState().otherGlass.GlassID = 2;
    PortRecorder ports;
    for (const char* name : {"GraphNdVd", "GraphPCsVd", "GraphPdCVd", "GraphPFdVd", "GraphPgFVd", "GraphNdDensity",
                             "GraphCustom", "GraphDoublet", "TableAllData", "TableCalculator", "TableMelt",
                             "TableIndexDataSel"})
        ports.OpenSingle(name);
    // One window of every registry type, two of type 6 (opened in the order A, B).
    for (int type = 1; type <= 12; ++type) {
        ports.OpenView(type, "type" + std::to_string(type) + (type == 6 ? "A" : ""));
        if (type == 6) ports.OpenView(6, "type6B");
    }
    ASSERT_TRUE(ports.deliveries.empty());

    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(2);  // N-BK7

    // The markers of the maps and the selection table move while the current glass is still the
    // old one (they find the new glass through the current row); every other view reads the
    // reloaded glass. Within each part the windows hear in the order of their rows.
    const std::vector<Delivery> expected = {
        {"GraphNdVd", "UpdatePointer", "K7"},      {"GraphPCsVd", "UpdatePointer", "K7"},
        {"GraphPdCVd", "UpdatePointer", "K7"},     {"GraphPFdVd", "UpdatePointer", "K7"},
        {"GraphPgFVd", "UpdatePointer", "K7"},     {"GraphNdDensity", "UpdatePointer", "K7"},
        {"GraphCustom", "UpdatePointer", "K7"},    {"TableAllData", "ShowCurrentGlass", "K7"},
        {"type6A", "1", "N-BK7"},                      {"type6B", "1", "N-BK7"},
        {"type7", "1", "N-BK7"},                       {"type8", "1", "N-BK7"},
        {"type9", "1", "N-BK7"},                       {"type10", "1", "N-BK7"},
        {"type11", "1", "N-BK7"},                      {"type12", "1", "N-BK7"},
        {"TableCalculator", "Update", "N-BK7"},        {"TableMelt", "Update", "N-BK7"},
        {"type1", "1", "N-BK7"},                       {"type2", "1", "N-BK7"},
        {"type3", "1", "N-BK7"},                       {"type4", "1", "N-BK7"},
        {"type5", "1", "N-BK7"},                       {"GraphDoublet", "Update", "N-BK7"},
    };
    EXPECT_EQ(ports.deliveries, expected);

    // The next move reaches every view again.
    ports.deliveries.clear();
    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(4);
    EXPECT_EQ(ports.deliveries.size(), expected.size()) << ::testing::PrintToString(ports.Messages());
    EXPECT_EQ(ports.deliveries[8], (Delivery{"type6A", "1", "S-BSL7"}));
}

TEST_F(CurrentGlassTest, GlassOutsideTheRecordSetGivesNoMatchAndNoMove) {
    StartOn(SmallCatalogue());
    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(1);
    TestAccess::Parts(window->Status()).cmbCurrGlass->AddItem(std::string("GONE"), 99);
    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(5);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "no match");
    EXPECT_EQ(boxes->Shown()[0].style, mb::OKOnly);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "F2");
    EXPECT_EQ(TestAccess::Parts(window->Status()).Data1->Caption(), "2");
    EXPECT_EQ(TestAccess::Parts(*window).CurrentGlassComboBusy, 0);
}

TEST_F(CurrentGlassTest, AMoveThatFailsIsReportedOnceAndTheNextMoveWorks) {
    // Glasses that cannot be read never reach the selection (start-up leaves them out), so the
    // failure comes from a view that cannot take the new glass.
    StartOn(SmallCatalogue());
    PortRecorder ports;
    ports.OpenSingle("GraphNdVd");
    bool fail = true;
    ports.onDelivery = [&](const std::string&, ViewMessage) {
        if (fail) {
            fail = false;
            throw RuntimeError(InvalidUseOfNull, "Invalid use of Null");
        }
    };
    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(4);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].title, kGeneralErrorTitle);
    EXPECT_TRUE(boxes->Shown()[0].text.startsWith("Error:  94 ")) << boxes->Shown()[0].text.toStdString();
    EXPECT_FALSE(IsErrorPending());
    EXPECT_EQ(TestAccess::Parts(*window).RepositionBusy, 0);
    EXPECT_EQ(MousePointer(), pointer::Default);

    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(2);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "N-BK7");
    EXPECT_EQ(NameCode(), " N-BK7\r\n 517642");
    EXPECT_EQ(boxes->Shown().size(), 1u);
}

TEST_F(CurrentGlassTest, MoveMadeInsideTheRepositionDoesNotRunTheRoadAgain) {
    StartOn(SmallCatalogue());
    // A glass map that moves the selection while it handles its marker notice.
    PortRecorder ports;
    ports.OpenSingle("GraphNdVd");
    int received = 0;
    ports.onDelivery = [&](const std::string&, ViewMessage) {
        if (++received == 1) window->Data().MoveNext();  // re-enters the handler
    };
    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(1);
    EXPECT_EQ(received, 1);  // the nested move's notices were not sent
    EXPECT_EQ(TestAccess::Parts(*window).RepositionBusy, 0);
    EXPECT_EQ(History().GlassLog().size(), 1u);
    // The next event runs the whole road again.
    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(4);
    EXPECT_EQ(received, 2);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "S-BSL7");
    EXPECT_EQ(NameCode(), " S-BSL7\r\n 517642");
    EXPECT_EQ(History().GlassLog().size(), 2u);
}

TEST_F(CurrentGlassTest, HandlersDoNothingWhileAnErrorIsPending) {
    StartOn(SmallCatalogue());
    RecordError("elsewhere", 5, "Invalid procedure call");
    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(2);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "K7");
    ClearPendingError();
}

TEST_F(CurrentGlassTest, StatusLineIsEmptyWithoutAGlassOfTheSelection) {
    StartOn(SmallCatalogue());
    for (const char* id : {"", "99999", "0"}) {
        SCOPED_TRACE(id);
        TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(2);
        TestAccess::Parts(window->Status()).lblID->SetCaption(QString::fromLatin1(id));
        ShowCurrentGlassStatus();
        EXPECT_EQ(TestAccess::Parts(window->Status()).Data1->Caption(), "");
        EXPECT_EQ(TestAccess::Parts(window->Glass()).lblStatus->Caption(), "");
        EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListIndex(), -1);
    }
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_FALSE(IsErrorPending());
    // The third glass again: its position, its status, its combo entry.
    TestAccess::Parts(window->Status()).lblID->SetCaption(QString::number(TheCatalogueState().glassCache[3].GlassID));
    ShowCurrentGlassStatus();
    EXPECT_EQ(TestAccess::Parts(window->Status()).Data1->Caption(), "3");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListIndex(), 2);
}

TEST_F(CurrentGlassTest, TheCounterShowsEveryDigitOfAFiveDigitPosition) {
    // More glasses than four digits count: the last one's position has five.
    StartOn(SyntheticCatalogueContent(10012, 20240611));
    window->show();
    QApplication::processEvents();
    DataControlBar& data = *TestAccess::Parts(window->Status()).Data1;
    QTest::mouseClick(TestAccess::Parts(data).comLast, Qt::LeftButton);
    EXPECT_EQ(data.Caption(), "10012");
    TestAccess::Parts(data).comPrevious->click();
    EXPECT_EQ(data.Caption(), "10011");
    // The caption has its width between the move buttons, and the bar shows whole in its panel,
    // clear of the glass counts beside it.
    const int room = TestAccess::Parts(data).comNext->x() -
                     (TestAccess::Parts(data).comPrevious->x() + TestAccess::Parts(data).comPrevious->width());
    EXPECT_GE(room, data.fontMetrics().horizontalAdvance(data.Caption())) << room;
    const Panel3D* panel = TestAccess::Parts(window->Status()).pnlDataControl;
    EXPECT_TRUE(panel->contentsRect().contains(data.geometry())) << "the bar in its panel";
    EXPECT_LE(panel->x() + panel->width(), TestAccess::Parts(window->Status()).pnlGlassNos->x());
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(CurrentGlassTest, SideNotePagesWrapAtBothEnds) {
    StartOn(SmallCatalogue());
    EXPECT_EQ(TheHouseStyleState().currentSideNote, 0);
    EXPECT_TRUE(TestAccess::Parts(window->Side()).lblSideNote->text().startsWith("New in this version"));
    // Back from the first page: the last page with a text (slot 9 is empty).
    QTest::mouseClick(TestAccess::Parts(window->Side()).lblSideNotes(0), Qt::LeftButton);
    EXPECT_EQ(TheHouseStyleState().currentSideNote, 8);
    QTest::mouseClick(TestAccess::Parts(window->Side()).lblSideNotes(1), Qt::LeftButton);
    EXPECT_EQ(TheHouseStyleState().currentSideNote, 0);
    QTest::mouseClick(TestAccess::Parts(window->Side()).lblSideNotes(1), Qt::LeftButton);
    EXPECT_EQ(TheHouseStyleState().currentSideNote, 1);
    EXPECT_TRUE(TestAccess::Parts(window->Side()).lblSideNote->text().startsWith("Summary"));
    EXPECT_TRUE(TestAccess::Parts(window->Side()).lblSideNotes(0)->isEnabled());
    EXPECT_TRUE(TestAccess::Parts(window->Side()).lblSideNotes(1)->isEnabled());
}

TEST_F(CurrentGlassTest, NarrowFrameHidesTheLogoAndTheTogglePanel) {
    StartOn(SmallCatalogue());
    // The rule itself, also below the window's minimum size (which keeps both shown).
    window->setMinimumSize(0, 0);
    const double px = TwipsPerPixelY();
    struct Case {
        double widthTwips;
        bool logo, toggle;
    };
    // The logo needs the tag panel's right edge + 1 pixel < width - its width - 20 pixels; the
    // toggle panel needs width - its width - 190 >= the left of the glass read-out.
    const TwipsRect tag = ControlRect(TestAccess::Parts(window->Glass()).pnlTagGlass);
    const double logoWidth = ControlRect(TestAccess::Parts(window->Glass()).comLogo).width;
    const double toggleWidth = ControlRect(TestAccess::Parts(window->Status()).pnlToggle).width;
    const double readOut = ControlRect(TestAccess::Parts(window->Status()).pnlCurrGlass).left;
    const double logoNeeds = tag.left + tag.width + px + logoWidth + 20 * px;
    const double toggleNeeds = readOut + toggleWidth + 190;
    ASSERT_GT(logoNeeds, toggleNeeds + 4 * px);
    const Case cases[] = {{logoNeeds + 600, true, true},
                          {logoNeeds - 2 * px, false, true},
                          {toggleNeeds - 2 * px, false, false},
                          {logoNeeds + 600, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widthTwips);
        window->resize(TwipsToPixelsX(c.widthTwips) - (window->frameGeometry().width() - window->width()), 700);
        QApplication::processEvents();
        const double width = window->Width();
        EXPECT_EQ(!TestAccess::Parts(window->Glass()).comLogo->isHidden(), c.logo);
        if (c.logo) {
            EXPECT_NEAR(ControlRect(TestAccess::Parts(window->Glass()).comLogo).left, width - logoWidth - 20 * px, px);
        }
        EXPECT_EQ(!TestAccess::Parts(window->Status()).pnlToggle->isHidden(), c.toggle);
        if (c.toggle) {
            EXPECT_NEAR(ControlRect(TestAccess::Parts(window->Status()).pnlToggle).left, width - toggleWidth - 190, px);
        }
        // The side bar's link panel sits at its foot.
        EXPECT_EQ(TestAccess::Parts(window->Side()).pnlSideLink->geometry().bottom(),
                  TestAccess::Parts(window->Side()).pnlSideBar->height() - 1);
    }
}

TEST_F(CurrentGlassTest, MoveToGlassFindsTheGlassWhateverTheRowOrder) {
    StartOn(SmallCatalogue());
    struct Case {
        const char* sql;
        std::int32_t glassId;
        bool found;
    };
    const Case cases[] = {
        {"SELECT * FROM GlassData", 4, true},
        {"SELECT * FROM GlassData ORDER BY GlassID DESC", 2, true},  // rows not in the cache's order
        {"SELECT * FROM GlassData WHERE GlassID > 2", 3, true},
        {"SELECT * FROM GlassData WHERE GlassID > 2", 1, false},  // a glass the set lacks
        {"SELECT * FROM GlassData", 99, false},                    // beyond every GlassID
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Recordset rs =
            TheCatalogueState().catalogueDb->OpenRecordset(c.sql, RecordsetType::Dynaset, {schema::GlassData});
        rs.MoveLast();
        const long before = rs.AbsolutePosition();
        EXPECT_EQ(MoveToGlass(rs, c.glassId), c.found);
        if (c.found)
            EXPECT_EQ(rs.Field("GlassID").ToInteger(), c.glassId);
        else
            EXPECT_EQ(rs.AbsolutePosition(), before);
    }
}

TEST_F(CurrentGlassTest, CatalogueMessagesAboutAGlassComeUpOncePerMove) {
    CatalogueContent content = SmallCatalogue();
    content.glasses.push_back(fixtures::CompleteGlass(6, "ODD", "HOYA").Set("PolyType", std::string("Xyz")));
    StartOn(content);
    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(5);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "ODD HOYANot yet implemented");
    EXPECT_EQ(boxes->Shown()[0].title, "OrvaneTD");
    EXPECT_EQ(boxes->Shown()[0].style, mb::OKOnly);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "ODD");
}
