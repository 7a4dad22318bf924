// The second glass and the doublet power: the doublet panel, the second-glass box and spin
// button, the power entry, and the doublet maker that sets a doublet up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "MainWindowTestSupport.h"
#include "doublet/Achromat.h"
#include "catalogue/DoubletPower.h"
#include "catalogue/SelectionCache.h"
#include "doublet/DoubletMenuWindows.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/Menus.h"
#include "shell/mainwindow/DataControlBar.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MenuCode.h"
#include "history/HistoryService.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;

class DoubletTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        InstallCatalogue(SmallCatalogue());
        ASSERT_TRUE(Start());
        boxes->Clear();
    }

    // A doublet as a glass map's right click sets it up: the power first, then the second-glass
    // box filled from the selection and a glass picked in it.
    void SetUpDoublet(float power, int listIndex) {
        TheCatalogueState().doubletPower = power;
        window->FillOtherGlassCombo(window->Data().GetRecordset());
        TestAccess::Parts(window->Status()).cmbOtherGlass->SetListIndex(listIndex);
    }

    bool PanelShown() const {
        const bool shown = !TestAccess::Parts(window->Glass()).pnldubGlassA(0)->isHidden();
        // The four controls and the print item always go together.
        EXPECT_EQ(!TestAccess::Parts(window->Glass()).pnldubGlassA(1)->isHidden(), shown);
        EXPECT_EQ(!TestAccess::Parts(window->Status()).cmbOtherGlass->isHidden(), shown);
        EXPECT_EQ(!TestAccess::Parts(window->Status()).spnOtherGlass->isHidden(), shown);
        EXPECT_EQ(window->Menu(MainMenu::File).Enabled(fileitem::PrintDoublet), shown);
        return shown;
    }

    void TypePower(const QString& text) {
        TestAccess::Parts(window->Glass()).txtDubGlassA->setFocus();
        TestAccess::Parts(window->Glass()).txtDubGlassA->selectAll();
        QTest::keyClicks(TestAccess::Parts(window->Glass()).txtDubGlassA, text);
        QTest::keyClick(TestAccess::Parts(window->Glass()).txtDubGlassA, Qt::Key_Return);
    }
};

TEST_F(DoubletTest, SecondGlassAndPowerShowTheDoubletPanel) {
    PortRecorder ports;
    for (const char* name : {"GraphNdVd", "GraphPCsVd", "GraphPdCVd", "GraphPFdVd", "GraphPgFVd", "GraphNdDensity",
                             "GraphCustom", "GraphDoublet"})
        ports.OpenSingle(name);
    EXPECT_FALSE(PanelShown());

    SetUpDoublet(0.5f, 2);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(TestAccess::Parts(window->Glass()).lblDubGlassA->Caption(), "N-BK7: 517642");
    EXPECT_EQ(TestAccess::Parts(window->Glass()).txtDubGlassA->Text(), ".5");
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "N-BK7");
    ASSERT_EQ(History().OtherGlassLog().size(), 1u);
    EXPECT_EQ(History().OtherGlassLog()[0].GlassID, 3);
    // The current glass stays.
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "K7");
    EXPECT_EQ(TestAccess::Parts(window->Status()).Data1->Caption(), "1");
    EXPECT_EQ(ports.Messages(), (std::vector<std::string>{
                                    "GraphNdVd:UpdatePointer", "GraphPCsVd:UpdatePointer",
                                    "GraphPdCVd:UpdatePointer", "GraphPFdVd:UpdatePointer",
                                    "GraphPgFVd:UpdatePointer", "GraphNdDensity:UpdatePointer",
                                    "GraphCustom:UpdatePointer", "GraphDoublet:Update"}));

    // A second glass chosen stays when the current glass changes.
    TestAccess::Parts(window->Status()).cmbCurrGlass->SetListIndex(4);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "S-BSL7");
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "N-BK7");
    EXPECT_TRUE(PanelShown());
}

TEST_F(DoubletTest, PowerIsShownWithOneToThreeDecimals) {
    struct Case {
        float power;
        const char* text;
    };
    for (const Case c : {Case{0.5f, ".5"}, Case{1.0f, "1.0"}, Case{-2.0f, "-2.0"}, Case{1.23456f, "1.235"},
                         Case{12.25f, "12.25"}}) {
        SCOPED_TRACE(c.power);
        SetUpDoublet(c.power, 1);
        window->UpdateDoubletPanel();
        EXPECT_EQ(TestAccess::Parts(window->Glass()).txtDubGlassA->Text(), c.text);
    }
}

TEST_F(DoubletTest, ZeroPowerGivesTheDoubletUp) {
    SetUpDoublet(1.5f, 2);
    PortRecorder ports;
    ports.OpenSingle("GraphNdVd");
    // The doublet graph is open, with its item ticked and enabled and its button shown.
    ports.OpenSingle("GraphDoublet");
    ASSERT_TRUE(window->Menu(MainMenu::Graphs).Checked(graphitem::DoubletGraph));
    window->Menu(MainMenu::Graphs).SetEnabled(graphitem::DoubletGraph, true);
    TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->show();
    TheCatalogueState().doubletV = 45.0f;

    TypePower("0");
    EXPECT_EQ(OpenSingleWindow("GraphDoublet"), nullptr);
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::DoubletGraph));
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Enabled(graphitem::DoubletGraph));
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isHidden());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(TestAccess::Parts(window->Glass()).txtDubGlassA->Text(), "");
    EXPECT_EQ(TheCatalogueState().doubletPower, 0.0f);
    EXPECT_EQ(TheCatalogueState().doubletV, 0.0f);
    EXPECT_LT(TheCatalogueState().otherGlass.GlassID, 0);
    EXPECT_EQ(ports.Messages(), (std::vector<std::string>{"GraphNdVd:UpdatePointer"}));
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(DoubletTest, NonZeroPowerMovesTheMarkersAndKeepsTheTypedText) {
    SetUpDoublet(1.5f, 2);
    SetDoubletPairsValid(true);
    PortRecorder ports;
    for (const char* name : {"GraphNdVd", "GraphPCsVd", "GraphPdCVd", "GraphPFdVd", "GraphPgFVd", "GraphNdDensity",
                             "GraphCustom", "GraphDoublet"})
        ports.OpenSingle(name);

    TypePower("-2.50");
    EXPECT_EQ(TheCatalogueState().doubletPower, -2.5f);
    EXPECT_EQ(TestAccess::Parts(window->Glass()).txtDubGlassA->Text(), "-2.50");
    EXPECT_FALSE(GetDoubletPairsValid());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(ports.Messages(), (std::vector<std::string>{
                                    "GraphNdVd:UpdatePointer", "GraphPCsVd:UpdatePointer",
                                    "GraphPdCVd:UpdatePointer", "GraphPFdVd:UpdatePointer",
                                    "GraphPgFVd:UpdatePointer", "GraphNdDensity:UpdatePointer",
                                    "GraphCustom:UpdatePointer", "GraphDoublet:Update"}));
}

TEST_F(DoubletTest, ARefusedPowerLeavesKAsItWasAndTheBoxShowsIt) {
    SetUpDoublet(0.5f, 2);
    TextBox& box = *TestAccess::Parts(window->Glass()).txtDubGlassA;
    TypePower("abc");
    EXPECT_EQ(TheCatalogueState().doubletPower, 0.5f);
    EXPECT_EQ(box.Text(), ".5");
    EXPECT_TRUE(boxes->Shown().empty());

    // Outside the range (beyond its ends, beyond single or double precision, or too small for a
    // single, which would make it 0 and give the doublet up): refused with the range's message.
    // Then a text that is no number: the box shows the power in force after each, selected.
    for (const char* typed : {"1e308", "1000001", "-1e39", "0.0009", "1e-50", "1e400", "1e-400", "1e38", "1e-37"}) {
        SCOPED_TRACE(typed);
        boxes->Clear();
        TypePower(typed);
        EXPECT_EQ(TheCatalogueState().doubletPower, 0.5f);
        EXPECT_TRUE(PanelShown()) << "the doublet stays";
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(boxes->Shown()[0].text.toStdString(), DoubletPowerRangeMessage());
        EXPECT_EQ(box.Text(), ".5");
        EXPECT_EQ(box.selectedText(), ".5");
        EXPECT_EQ(PendingError().ErrorNumber, 0);
        boxes->Clear();
        TypePower("abc");
        EXPECT_EQ(box.Text(), ".5");
        EXPECT_TRUE(boxes->Shown().empty());
    }
    // A cleaning that would make another number of the typed one is refused too.
    TypePower("1e5x");
    EXPECT_EQ(TheCatalogueState().doubletPower, 0.5f);
    EXPECT_EQ(box.Text(), ".5");

    // The range's ends and values inside it are taken, and the box shows each whole.
    struct Taken {
        const char* typed;
        float power;
    };
    for (const Taken t : {Taken{"1e6", 1e6f}, Taken{"-1000000", -1e6f}, Taken{"-0.001", -0.001f},
                          Taken{"2.5e-3", 2.5e-3f}, Taken{"12abc", 12.0f}, Taken{"-2", -2.0f}}) {
        SCOPED_TRACE(t.typed);
        boxes->Clear();
        TypePower(t.typed);
        EXPECT_EQ(TheCatalogueState().doubletPower, t.power);
        EXPECT_TRUE(boxes->Shown().empty());
        window->UpdateDoubletPanel();
        EXPECT_LE(NeededTextWidth(&box, box.Text()), box.width()) << box.Text().toStdString();
    }
}

TEST_F(DoubletTest, LeavingThePowerBoxAppliesItAsEnterDoes) {
    SetUpDoublet(1.5f, 2);
    PortRecorder ports;
    ports.OpenSingle("GraphDoublet");
    // The box gives up the focus only in the active window.
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    TextBox& box = *TestAccess::Parts(window->Glass()).txtDubGlassA;
    const auto typeAndTab = [&](const char* text) {
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(text));
        QTest::keyClick(&box, Qt::Key_Tab);
    };
    TypePower("9");
    ASSERT_EQ(TheCatalogueState().doubletPower, 9.0f);
    ports.deliveries.clear();

    // Refused as on Enter: a number outside the range with its message, a text that is no number
    // without one. K stays, the box shows it, and the graph is not told.
    struct Refused {
        const char* typed;
        bool message;
    };
    for (const Refused r : {Refused{"1e308", true}, Refused{"abc", false}}) {
        SCOPED_TRACE(r.typed);
        boxes->Clear();
        typeAndTab(r.typed);
        ASSERT_FALSE(box.hasFocus()) << "the box was not left";
        EXPECT_EQ(boxes->Shown().size(), r.message ? 1u : 0u);
        EXPECT_EQ(TheCatalogueState().doubletPower, 9.0f);
        EXPECT_EQ(box.Text(), "9.0");
        EXPECT_TRUE(ports.Messages().empty());
    }

    // A number is taken as on Enter, and the graph redrawn for it.
    typeAndTab("7");
    EXPECT_EQ(TheCatalogueState().doubletPower, 7.0f);
    EXPECT_EQ(box.Text(), "7");
    EXPECT_EQ(ports.Messages(), std::vector<std::string>{"GraphDoublet:Update"});
    // Entered and then left, or left untouched: nothing more happens.
    TypePower("8");
    ports.deliveries.clear();
    QTest::keyClick(&box, Qt::Key_Tab);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(TheCatalogueState().doubletPower, 8.0f);
    EXPECT_TRUE(ports.Messages().empty());
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(DoubletTest, SpinButtonStepsThroughTheSecondGlassList) {
    TheCatalogueState().doubletPower = 1.0f;
    window->FillOtherGlassCombo(window->Data().GetRecordset());
    ASSERT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), -1);
    QToolButton* down = TestAccess::Parts(window->Status()).spnOtherGlass->DownButton();
    QToolButton* up = TestAccess::Parts(window->Status()).spnOtherGlass->UpButton();

    // From no selection, down takes the first glass.
    down->click();
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), 0);
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "K7");
    EXPECT_TRUE(PanelShown());
    up->click();  // at the first entry: nothing
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), 0);
    for (int i = 0; i < 4; ++i) down->click();
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "S-BSL7");
    const std::size_t logged = History().OtherGlassLog().size();
    down->click();  // at the last entry: nothing
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), 4);
    EXPECT_EQ(History().OtherGlassLog().size(), logged);
    up->click();
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "H-K9L");
}

TEST_F(DoubletTest, SecondGlassOutsideTheSelectionGivesNoMatch) {
    SetUpDoublet(1.0f, 1);
    TestAccess::Parts(window->Status()).cmbOtherGlass->AddItem(std::string("GONE"), 99);
    TestAccess::Parts(window->Status()).cmbOtherGlass->SetListIndex(5);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "no match");
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "F2");
}

TEST_F(DoubletTest, SelectingTheSecondGlassInTheBoxFromCodeReadsNothing) {
    SetUpDoublet(1.0f, 1);
    const std::size_t logged = History().OtherGlassLog().size();
    TheCatalogueState().otherGlass.GlassID = 5;
    window->SelectOtherGlassInCombo();
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), 4);
    EXPECT_EQ(History().OtherGlassLog().size(), logged);
    EXPECT_FALSE(TheCatalogueState().comboRefilling);
    // A glass the box does not list leaves the selection.
    TheCatalogueState().otherGlass.GlassID = 77;
    window->SelectOtherGlassInCombo();
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), 4);
}

TEST_F(DoubletTest, DoubletMakerSetsADoubletUpAndCloseWithoutAPickChangesNothing) {
    // The designer reaches the main window's second-glass box through the shell port.
    InstallMainShellPort();
    struct Uninstall {
        ~Uninstall() { InstallShellPort(nullptr); }
    } uninstall;
    // Search pairs the current glass K7 with the four others; the third row is picked.
    QTimer::singleShot(0, [this] {
        auto* dialog = window->findChild<Achromat*>();
        ASSERT_NE(dialog, nullptr);
        TestAccess::Parts(*dialog).txtK->SetText("2.5");
        TestAccess::Parts(*dialog).Comm[Achromat::Search]->click();
        dialog->GridClick(1, 3);
        TestAccess::Parts(*dialog).Comm[Achromat::Close]->click();
    });
    window->Menu(MainMenu::Doublets).Trigger(doubletitem::DoubletMaker);
    EXPECT_EQ(TheCatalogueState().doubletPower, 2.5f);
    EXPECT_EQ(TheCatalogueState().doubletV, 0.0f);
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "H-K9L");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(TestAccess::Parts(window->Glass()).txtDubGlassA->Text(), "2.5");
    // The second-glass box lists the four partners in the designer's order.
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListCount(), 4);
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), 2);
    // The doublet graph is offered: its button shows and its item is enabled.
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isHidden());
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isEnabled());
    EXPECT_TRUE(window->Menu(MainMenu::Graphs).Enabled(graphitem::DoubletGraph));
    // Close only hides the designer.
    ASSERT_NE(window->findChild<Achromat*>(), nullptr);
    EXPECT_FALSE(window->findChild<Achromat*>()->isVisible());
    EXPECT_TRUE(boxes->Shown().empty());

    QTimer::singleShot(0, [this] {
        auto* dialog = window->findChild<Achromat*>();
        ASSERT_NE(dialog, nullptr);
        TestAccess::Parts(*dialog).Comm[Achromat::Close]->click();
    });
    window->Menu(MainMenu::Doublets).Trigger(doubletitem::DoubletMaker);
    EXPECT_EQ(TheCatalogueState().doubletPower, 2.5f);
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "H-K9L");
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(boxes->Shown().empty());
}
