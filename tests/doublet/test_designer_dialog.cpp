// The doublet designer dialog over a running main window on a small fixture catalogue: opened
// from the Doublets menu, driven as the user drives it, closed by Close or Esc.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>

#include "catalogue/DoubletPower.h"
#include "catalogue/SelectionCache.h"
#include "doublet/Achromat.h"
#include "doublet/DoubletMenuWindows.h"
#include "doublet/DoubletState.h"
#include "history/HistoryService.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Printer.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/TextFit.h"
#include "platform/settings/AppPath.h"
#include "services/core/IniFile.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "views/widgets/GlassPlotParts.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/StatusBar.h"
#include "tests/doublet/PairFixture.h"
#include "tests/platform/ui/PdfProbe.h"
#include "tests/tables/SelectionTableFixture.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

class DesignerTest : public SelectionTableTest {
protected:
    void StartOn(const CatalogueContent& content) {
        StartWith(content);
        MoveToGlass(pairglass::NBK7);
        boxes->Clear();
    }
    void MoveToGlass(long long id) {
        ASSERT_TRUE(GoToGlassInSelection(static_cast<std::int32_t>(id)));
        ASSERT_EQ(TheCatalogueState().currentGlass.GlassID, id);
    }

    // Opens the designer from the Doublets menu and runs `inside` while it is shown modally; the
    // dialog is closed with its Close button afterwards when `inside` left it open.
    void InDesigner(const std::function<void(Achromat&)>& inside) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* d = window->findChild<Achromat*>();
            if (d == nullptr || !d->isVisible()) {
                if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
                return;
            }
            ran = true;
            inside(*d);
            if (d->isVisible()) TestAccess::Parts(*d).Comm[Achromat::Close]->click();
        });
        window->Menu(MainMenu::Doublets).Trigger(doubletitem::DoubletMaker);
        EXPECT_TRUE(ran) << "the designer was not shown";
    }

    static void Type(TextBox& box, const char* text) {
        box.SetText(QString::fromLatin1(text));
        QTest::keyClick(&box, Qt::Key_Return);
    }
    static void Search(Achromat& d, const char* k) {
        Type(*TestAccess::Parts(d).txtK, k);
        TestAccess::Parts(d).Comm[Achromat::Search]->click();
    }
    static QString Partner(const Achromat& d) { return TestAccess::Parts(d).lblGlass2[0]->Caption(); }
    static bool PairsShown(const Achromat& d) {
        const bool shown = !TestAccess::Parts(d).fraPairs->isHidden();
        EXPECT_EQ(TestAccess::Parts(d).Comm[Achromat::ReSort]->isEnabled(), shown);
        EXPECT_EQ(TestAccess::Parts(d).Comm[Achromat::PrintSheet]->isEnabled(), shown);
        return shown;
    }
    long StoredPairs() {
        return TheShellState().catalogueDb->OpenRecordset("GlassPair", RecordsetType::Dynaset).RecordCount();
    }
    std::string OtherGlass() const { return TheCatalogueState().otherGlass.GlassName; }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes->Shown()) texts.push_back(box.text.toStdString());
        return texts;
    }
};

std::vector<QString> Column(const SpreadGrid& grid, int col) {
    std::vector<QString> texts;
    for (int r = 1; r <= grid.MaxRows(); ++r) texts.push_back(grid.Text(col, r));
    return texts;
}

TEST_F(DesignerTest, SearchListsThePartnersAndCloseMakesTheFirstTheSecondGlass) {
    StartOn(PairCatalogue(false));
    InDesigner([this](Achromat& d) {
        EXPECT_EQ(d.Caption(), "Achromatised Glass Pair Selector");
        EXPECT_EQ(TestAccess::Parts(d).lblGlass1[0]->Caption(), "N-BK7");
        EXPECT_EQ(TestAccess::Parts(d).lblGlass1[1]->Caption(), "1.5168");
        EXPECT_EQ(TestAccess::Parts(d).lblGlass1[2]->Caption(), "64.17");
        EXPECT_FALSE(PairsShown(d));
        Search(d, "2");
        EXPECT_TRUE(boxes->Shown().empty());
        EXPECT_TRUE(PairsShown(d));
        ASSERT_EQ(TestAccess::Parts(d).ss->MaxRows(), 4);
        EXPECT_EQ(TestAccess::Parts(d).ss->Text(2, 0), "Glass");
        EXPECT_EQ(TestAccess::Parts(d).ss->Text(3, 0), "Code");
        EXPECT_EQ(TestAccess::Parts(d).ss->Text(4, 0), "Supplier");
        EXPECT_TRUE(TestAccess::Parts(d).ss->ColHidden(1));
        EXPECT_EQ(TestAccess::Parts(d).ss->Text(2, 1), "K7");
        EXPECT_EQ(TestAccess::Parts(d).ss->Text(2, 4), "SF5");
        EXPECT_EQ(Partner(d), "K7");
        EXPECT_EQ(TheDoubletDesignerState().pickedRow, 1);
        EXPECT_EQ(TheDoubletDesignerState().pairCount, 4);
        EXPECT_EQ(StoredPairs(), 4);
    });
    EXPECT_EQ(TheCatalogueState().doubletPower, 2.0f);
    EXPECT_EQ(TheCatalogueState().doubletV, 0.0f);
    EXPECT_EQ(OtherGlass(), "K7");
    EXPECT_TRUE(GetDoubletPairsValid());
    // The second-glass box lists the partners in the list's order, the first chosen.
    ASSERT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListCount(), 4);
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->List(3), "SF5");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), 0);
    EXPECT_TRUE(window->Menu(MainMenu::Graphs).Enabled(graphitem::DoubletGraph) ||
                !TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isHidden());
    // The partner is not logged.
    EXPECT_TRUE(History().OtherGlassLog().empty());
    EXPECT_FALSE(TheShellState().catalogueDb->InTransaction());
}

TEST_F(DesignerTest, ARowClickPicksItsGlassAndTheListSurvivesClose) {
    StartOn(PairCatalogue(false));
    InDesigner([](Achromat& d) {
        Search(d, "1");
        d.GridClick(1, 4);
        EXPECT_EQ(Partner(d), "SF5");
        // The header row picks nothing.
        d.GridClick(1, 0);
        EXPECT_EQ(Partner(d), "SF5");
        EXPECT_EQ(TheDoubletDesignerState().pickedRow, 4);
    });
    EXPECT_EQ(OtherGlass(), "SF5");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), 3);
    // Reopened on another current glass: glass A is read again, the list and the pick are kept.
    MoveToGlass(pairglass::F2);
    InDesigner([this](Achromat& d) {
        EXPECT_EQ(TestAccess::Parts(d).lblGlass1[0]->Caption(), "F2");
        EXPECT_EQ(Partner(d), "SF5");
        EXPECT_EQ(TestAccess::Parts(d).txtK->Text(), "1");
        EXPECT_EQ(TestAccess::Parts(d).ss->Text(2, 4), "SF5");
        // The current glass moved, so the pairs no longer fit: the list is hidden.
        EXPECT_FALSE(PairsShown(d));
        (void)this;
    });
    EXPECT_EQ(OtherGlass(), "SF5");
}

TEST_F(DesignerTest, BadOrZeroPowerOnlyWarns) {
    StartOn(PairCatalogue(false));
    InDesigner([this](Achromat& d) {
        for (const char* k : {"", "abc", "0.0e9"}) {
            boxes->Clear();
            TestAccess::Parts(d).txtK->SetText(QString::fromLatin1(k));
            TestAccess::Parts(d).Comm[Achromat::Search]->click();
            ASSERT_EQ(boxes->Shown().size(), 1u) << k;
            EXPECT_EQ(boxes->Shown()[0].text, "Must have none zero Power for doublet");
            EXPECT_FALSE(PairsShown(d));
        }
        EXPECT_EQ(StoredPairs(), 0);
        EXPECT_EQ(TheCatalogueState().doubletPower, 0.0f);

        // A typed K, then 0 typed and Search: leaving the box clears the pairs first.
        Search(d, "1");
        EXPECT_TRUE(PairsShown(d));
        Type(*TestAccess::Parts(d).txtK, "3");
        EXPECT_EQ(TheCatalogueState().doubletPower, 3.0f);
        EXPECT_FALSE(PairsShown(d));
        TestAccess::Parts(d).Comm[Achromat::ReSort]->click();  // disabled: nothing happens
        boxes->Clear();
        Search(d, "0");
        EXPECT_EQ(TheCatalogueState().doubletPower, 0.0f);
        EXPECT_FALSE(PairsShown(d));
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(StoredPairs(), 4);
    });
}

TEST_F(DesignerTest, ARefusedNumberIsToldNothingIsSearchedAndTheBoxShowsTheValueInForce) {
    StartOn(PairCatalogue(false));
    const std::string manyDigits(20000, '9');
    struct Case {
        bool vBox;
        std::string text;
    };
    const std::string kMessage = DoubletRangeMessage("K (power)", "no doublet", "The doublet power");
    const std::string vMessage = DoubletRangeMessage("V Value", "achromat", "The doublet's V");
    const Case cases[] = {{false, "1e308"}, {false, manyDigits}, {false, "1e-50"}, {false, "1e38"},
                          {false, "-1e-37"}, {false, "1000001"}, {true, "1e308"}, {true, "-1e39"},
                          {true, manyDigits}, {true, "0.0001"}};
    InDesigner([&](Achromat& d) {
        TestAccess::Parts(d).optDubType[1]->setChecked(true);
        Type(*TestAccess::Parts(d).txtV, "40");
        Search(d, "2");
        ASSERT_TRUE(PairsShown(d));
        for (const Case& c : cases) {
            SCOPED_TRACE((c.vBox ? "V " : "K ") + c.text.substr(0, 12));
            TextBox& box = c.vBox ? *TestAccess::Parts(d).txtV : *TestAccess::Parts(d).txtK;
            const std::string message = c.vBox ? vMessage : kMessage;
            const QString inForce = c.vBox ? QStringLiteral("40") : QStringLiteral("2");
            const QString typed = QString::fromStdString(c.text);
            // Search pressed while the box holds the number: the box, left for the button,
            // refuses it; nothing is searched, nothing changes.
            boxes->Clear();
            box.setFocus();
            box.SetText(typed);
            TestAccess::Parts(d).Comm[Achromat::Search]->click();
            EXPECT_EQ(Shown(), std::vector<std::string>{message});
            EXPECT_EQ(TheCatalogueState().doubletPower, 2.0f);
            EXPECT_EQ(TheCatalogueState().doubletV, 40.0f);
            EXPECT_TRUE(PairsShown(d));
            EXPECT_EQ(box.Text(), inForce);
            // Search with the number in a box that was never left refuses it the same way.
            boxes->Clear();
            box.SetText(typed);
            TestAccess::Parts(d).Comm[Achromat::Search]->click();
            EXPECT_EQ(Shown(), std::vector<std::string>{message});
            EXPECT_TRUE(PairsShown(d));
            EXPECT_EQ(box.Text(), inForce);
            // Enter refuses it, and a text that is no number after it shows the value in force
            // too, without a word.
            boxes->Clear();
            box.setFocus();
            Type(box, c.text.c_str());
            EXPECT_EQ(Shown(), std::vector<std::string>{message});
            EXPECT_EQ(box.Text(), inForce);
            EXPECT_EQ(box.selectedText(), inForce);
            boxes->Clear();
            Type(box, "abc");
            EXPECT_TRUE(Shown().empty());
            EXPECT_EQ(box.Text(), inForce);
            EXPECT_TRUE(PairsShown(d));
        }
        EXPECT_EQ(StoredPairs(), 4);
        // The range's ends are taken, and the box shows the value it took.
        for (const char* k : {"1e6", "-0.001"}) {
            boxes->Clear();
            Type(*TestAccess::Parts(d).txtK, k);
            EXPECT_TRUE(Shown().empty()) << k;
        }
        EXPECT_EQ(TheCatalogueState().doubletPower, -0.001f);
        EXPECT_EQ(TestAccess::Parts(d).txtK->Text(), "-0.001");
    });
}

TEST_F(DesignerTest, ATypedPowerReadsTheSameInEveryPlaceItIsTyped) {
    StartOn(PairCatalogue(false));
    // What each place takes of a text: the number, or nothing when it refuses the text.
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"5abc", 5.0f},  {" -1.5 ", -1.5f},  // the number the text begins with
        {"abc5", 5.0f},                      // the number characters of a text that begins with none
        {"5a6", {}},     {"1e5x", {}},       // cleaning would make another number of it
        {"abc", {}},
    };
    using Place = std::function<std::optional<float>(const char*)>;
    // A place reads the text into a value that held kHeld; kHeld still there is a refusal.
    constexpr float kHeld = 3.0f;
    const auto read = [](float value) { return value == kHeld ? std::optional<float>{} : value; };
    std::map<std::string, std::vector<std::optional<float>>> readings;
    const auto readAll = [&](const std::string& name, const Place& place) {
        for (const Case& c : cases) readings[name].push_back(place(c.text));
    };

    // The designer's K and V boxes, with Enter.
    InDesigner([&](Achromat& d) {
        TestAccess::Parts(d).optDubType[1]->setChecked(true);
        readAll("designer K", [&](const char* text) {
            TheCatalogueState().doubletPower = kHeld;
            Type(*TestAccess::Parts(d).txtK, text);
            return read(TheCatalogueState().doubletPower);
        });
        readAll("designer V", [&](const char* text) {
            TheCatalogueState().doubletV = kHeld;
            Type(*TestAccess::Parts(d).txtV, text);
            return read(TheCatalogueState().doubletV);
        });
        Type(*TestAccess::Parts(d).txtK, "0");
    });
    // The power prompt of a right click on a glass plot, answered once; a refusal is told, and
    // the prompt that follows cancelled.
    readAll("prompt", [&](const char* text) {
        TheCatalogueState().doubletPower = 0.0f;
        NewBoxes();
        boxes->AnswerText(QString::fromLatin1(text)).Answer(mb::OK).Answer(mb::Cancel);
        ChooseSecondGlassOnPlot(static_cast<std::int32_t>(pairglass::F2), "GraphNdVd", false, [] {});
        const float k = TheCatalogueState().doubletPower;
        return k == 0.0f ? std::optional<float>{} : std::optional<float>{k};
    });
    // The main window's power box, with Enter.
    TheCatalogueState().doubletPower = 1.0f;
    window->FillOtherGlassCombo(window->Data().GetRecordset());
    TestAccess::Parts(window->Status()).cmbOtherGlass->SetListIndex(1);
    TextBox& mainBox = *TestAccess::Parts(window->Glass()).txtDubGlassA;
    readAll("main box", [&](const char* text) {
        TheCatalogueState().doubletPower = kHeld;
        window->UpdateDoubletPanel();
        mainBox.SetText(QString::fromLatin1(text));
        QTest::keyClick(&mainBox, Qt::Key_Return);
        return read(TheCatalogueState().doubletPower);
    });

    for (const auto& [place, values] : readings) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(place + " reading \"" + cases[i].text + "\"");
            EXPECT_EQ(values[i], cases[i].value);
        }
    }
}

TEST_F(DesignerTest, PseudoGlassWithoutVIsAnAchromatAndAchromatSetsVToZeroAtOnce) {
    StartOn(PairCatalogue(false));
    InDesigner([this](Achromat& d) {
        TestAccess::Parts(d).optDubType[1]->setChecked(true);
        EXPECT_FALSE(TestAccess::Parts(d).pnlV->isHidden());
        Search(d, "1");
        EXPECT_EQ(TheCatalogueState().doubletV, 0.0f);
        Recordset rows = TheShellState().catalogueDb->OpenRecordset("GlassPair", RecordsetType::Dynaset);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (rows.Field("GlassID").ToInteger() != pairglass::Neighbour) {
                EXPECT_NEAR(rows.Field("df_C").ToDouble(), rows.Field("df_F").ToDouble(), 1e-12);
            }
        }

        Type(*TestAccess::Parts(d).txtV, "40");
        EXPECT_EQ(TheCatalogueState().doubletV, 40.0f);
        EXPECT_FALSE(PairsShown(d));
        TestAccess::Parts(d).Comm[Achromat::Search]->click();
        EXPECT_TRUE(PairsShown(d));
        // Switching the type keeps the list; Achromat drops V at once.
        TestAccess::Parts(d).optDubType[0]->setChecked(true);
        EXPECT_EQ(TheCatalogueState().doubletV, 0.0f);
        EXPECT_TRUE(TestAccess::Parts(d).txtV->Text().isEmpty());
        EXPECT_TRUE(TestAccess::Parts(d).pnlV->isHidden());
        EXPECT_TRUE(PairsShown(d));
    });
}

TEST_F(DesignerTest, ZeroPowerAndCloseDropTheSecondGlassAndCloseTheGraphWithoutAWord) {
    StartOn(PairCatalogue(false));
    InDesigner([](Achromat& d) {
        Search(d, "1");
        d.GridClick(1, 4);
    });
    ASSERT_EQ(OtherGlass(), "SF5");
    ASSERT_TRUE(window->Menu(MainMenu::Graphs).Enabled(graphitem::DoubletGraph));
    ASSERT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isHidden());
    // The doublet graph open on that doublet.
    GraphMenuCommand(graphitem::DoubletGraph);
    QApplication::processEvents();
    ASSERT_NE(OpenSingleWindow("GraphDoublet"), nullptr);
    boxes->Clear();  // the graphs' one-time tip

    // K = 0 and Close: the second glass goes, and the graph with it, never drawn for the glass
    // that is gone (its redraw would evaluate a cleared record and say so in a box).
    InDesigner([](Achromat& d) { Type(*TestAccess::Parts(d).txtK, "0"); });
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_LT(TheCatalogueState().otherGlass.GlassID, 0);
    EXPECT_EQ(OpenSingleWindow("GraphDoublet"), nullptr);
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::DoubletGraph));
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Enabled(graphitem::DoubletGraph));
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isHidden());
}

TEST_F(DesignerTest, CloseWithoutAPickInThisShowingKeepsTheSecondGlass) {
    StartOn(PairCatalogue(false));
    // No search ever: the second glass set in the main window stays.
    TheCatalogueState().doubletPower = 1.0f;
    window->FillOtherGlassCombo(window->Data().GetRecordset());
    TestAccess::Parts(window->Status()).cmbOtherGlass->SetListIndex(1);
    ASSERT_EQ(OtherGlass(), "F2");
    InDesigner([](Achromat&) {});
    EXPECT_EQ(OtherGlass(), "F2");

    // A pick in an earlier showing does not replace a second glass chosen since in the main
    // window, not even while the pairs are still valid.
    InDesigner([](Achromat& d) {
        Search(d, "1");
        d.GridClick(1, 4);
    });
    ASSERT_EQ(OtherGlass(), "SF5");
    TestAccess::Parts(window->Status()).cmbOtherGlass->SetListIndex(1);
    ASSERT_EQ(OtherGlass(), "F2");
    InDesigner([](Achromat&) {});
    EXPECT_EQ(OtherGlass(), "F2");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbOtherGlass->ListIndex(), 1);
}

TEST_F(DesignerTest, EscClosesLikeCloseAndTheDialogIsKept) {
    StartOn(PairCatalogue(false));
    QPointer<Achromat> first;
    InDesigner([&](Achromat& d) {
        first = &d;
        Search(d, "1");
        d.GridClick(1, 2);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(OtherGlass(), "F2");
    InDesigner([&](Achromat& d) { EXPECT_EQ(&d, first.data()); });
    ASSERT_FALSE(first.isNull());
}

TEST_F(DesignerTest, ASearchWithoutPartnersIsANoteNotAnError) {
    StartOn(PairCatalogue(false));
    InDesigner([](Achromat& d) { Search(d, "1"); });
    ASSERT_TRUE(GetDoubletPairsValid());
    PlainSelector selector;
    ASSERT_TRUE(RunSearch("SELECT * FROM GlassData WHERE GlassID = 3 OR GlassID = 4;", selector));
    MoveToGlass(pairglass::NBK7);
    boxes->Clear();
    InDesigner([this](Achromat& d) {
        TestAccess::Parts(d).Comm[Achromat::Search]->click();
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(boxes->Shown()[0].text, "No partner glass found in the selection");
        EXPECT_FALSE(PairsShown(d));
        EXPECT_EQ(TheDoubletDesignerState().pickedRow, 0);
        EXPECT_EQ(StoredPairs(), 0);
    });
    EXPECT_FALSE(GetDoubletPairsValid());
    EXPECT_EQ(OtherGlass(), "K7");
}

// A selected glass without an Abbe number at the analysis wavelengths cannot be a partner: the
// search stores the other glasses' pairs and then says once which glasses it left out and why.
TEST_F(DesignerTest, SelectedGlassesWithoutAnAbbeNumberAreLeftOutAndNamedOnce) {
    CatalogueContent content = PairCatalogue(true);
    content.glasses.push_back(NoDispersionGlass());
    content.glasses.push_back(MidIndexOneGlass());
    StartOn(content);
    PlainSelector selector;
    ASSERT_TRUE(RunSearch("SELECT * FROM GlassData WHERE GlassID <> 9 AND GlassID <> 13;", selector));
    MoveToGlass(pairglass::NBK7);
    boxes->Clear();
    const auto partnersListed = [this](Achromat& d) {
        EXPECT_TRUE(PairsShown(d));
        EXPECT_EQ(StoredPairs(), 4);
        EXPECT_EQ(Column(*TestAccess::Parts(d).ss, 2), (std::vector<QString>{"K7", "F2", "BK7 NEIGHBOUR", "SF5"}));
        EXPECT_EQ(Partner(d), "K7");
    };
    InDesigner([&](Achromat& d) {
        Search(d, "1");
        EXPECT_EQ(Shown(), (std::vector<std::string>{
                               "N-BK7 COPY (SCHOTT) was left out of the search: its indices at 486.1327nm and "
                               "656.2725nm are equal (1.0000000), so it has no Abbe number at the analysis "
                               "wavelengths."}));
        partnersListed(d);
    });
    EXPECT_TRUE(GetDoubletPairsValid());

    // Several such glasses are named in the one note, each with its cause (the glass of an unknown
    // formula, whose own message comes first, has the index 0 everywhere).
    ASSERT_TRUE(RunSearch("SELECT * FROM GlassData;", selector));
    MoveToGlass(pairglass::NBK7);
    boxes->Clear();
    InDesigner([&](Achromat& d) {
        Search(d, "1");
        const std::string lineBreak = TheShellPort().LineBreak();
        ASSERT_EQ(Shown().size(), 2u);
        EXPECT_NE(Shown()[0].find("ODD FORMULA"), std::string::npos) << Shown()[0];
        std::string note =
            "These glasses were left out of the search, having no Abbe number at the analysis wavelengths:";
        for (const char* glass :
             {"ODD FORMULA (QUILLMARSH): its indices at 486.1327nm and 656.2725nm are equal (0.0000000)",
              "N-BK7 COPY (SCHOTT): its indices at 486.1327nm and 656.2725nm are equal (1.0000000)",
              "MID ONE (QUILLMARSH): its index at 587.5618nm is 1"})
            note += lineBreak + glass;
        EXPECT_EQ(Shown()[1], note);
        partnersListed(d);
    });
}

// With a current glass that has no Abbe number no pair can be made: one note names it and the
// cause, and the designer is left as when no partner is found (the old pairs deleted, the list
// hidden, nothing picked), with no error box.
TEST_F(DesignerTest, ACurrentGlassWithoutAnAbbeNumberIsNamedAndMakesNoPair) {
    CatalogueContent content = PairCatalogue(false);
    content.glasses.push_back(NoDispersionGlass());
    StartOn(content);
    // The pairs of an earlier search, made without that glass.
    PlainSelector selector;
    ASSERT_TRUE(RunSearch("SELECT * FROM GlassData WHERE GlassID <> 12;", selector));
    MoveToGlass(pairglass::NBK7);
    InDesigner([](Achromat& d) { Search(d, "1"); });
    ASSERT_EQ(StoredPairs(), 4);
    ASSERT_TRUE(RunSearch("SELECT * FROM GlassData;", selector));
    MoveToGlass(pairglass::NoDispersion);
    boxes->Clear();
    InDesigner([this](Achromat& d) {
        Search(d, "1");
        EXPECT_EQ(Shown(), (std::vector<std::string>{
                               "No pair can be made with N-BK7 COPY (SCHOTT): its indices at 486.1327nm and "
                               "656.2725nm are equal (1.0000000), so it has no Abbe number at the analysis "
                               "wavelengths."}));
        EXPECT_FALSE(PairsShown(d));
        EXPECT_EQ(TheDoubletDesignerState().pickedRow, 0);
        EXPECT_EQ(TheDoubletDesignerState().pairCount, 0);
        EXPECT_EQ(StoredPairs(), 0);
        EXPECT_FALSE(TheShellState().catalogueDb->InTransaction());
    });
    EXPECT_FALSE(GetDoubletPairsValid());
}

// Any other arithmetic fault of a pair (here a doublet of two glasses whose n² falls below 1 at the
// g line, so that it has no power there) ends the search with the error box, and nothing of it is
// kept.
TEST_F(DesignerTest, AFailedSearchRollsBackWithOneErrorBox) {
    CatalogueContent content = PairCatalogue(false);
    content.glasses.push_back(LowAtGGlass());
    content.glasses.push_back(LowAtGTooGlass());
    StartOn(content);
    MoveToGlass(pairglass::LowAtG);
    boxes->Clear();
    InDesigner([this](Achromat& d) {
        Search(d, "1");
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_TRUE(boxes->Shown()[0].text.contains("11 Division by zero")) << boxes->Shown()[0].text.toStdString();
        EXPECT_FALSE(PairsShown(d));
        EXPECT_EQ(StoredPairs(), 0);
        EXPECT_FALSE(TheShellState().catalogueDb->InTransaction());
        EXPECT_FALSE(GetDoubletPairsValid());
    });
}

TEST_F(DesignerTest, PrintSpreadSheetPrintsTheHeaderAndFooter) {
    StartOn(PairCatalogue(false));
    QTemporaryDir dir;
    ResetThePrinter();
    const QString file = dir.filePath("pairs.pdf");
    ThePrinter().SetOutputFile(file);
    InDesigner([](Achromat& d) {
        Search(d, "1");
        EXPECT_EQ(d.PrintHeader(), "/lDoublet Glasses /rPage /p/nGlass 1: N-BK7  1.5168  64.17/n/nGlass 2 options:");
        TestAccess::Parts(d).Comm[Achromat::PrintSheet]->click();
    });
    const QString text = PdfText(file, 1);
    EXPECT_TRUE(text.contains("Doublet Glasses")) << text.toStdString();
    EXPECT_TRUE(text.contains("Page 1"));
    EXPECT_TRUE(text.contains(QRegularExpression("Glass 1: N-BK7 +1.5168 +64.17"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Glass 2 options:"));
    EXPECT_TRUE(text.contains("SF5"));
    EXPECT_TRUE(text.contains("Orvane for Linux"));
}

// The pair catalogue with two more partners of low catalogue Vd, so that six partners are listed.
CatalogueContent SixPartners() {
    CatalogueContent content = PairCatalogue(false);
    content.glasses.push_back(fixtures::SchottF2(10).Set("GlassName", std::string("F2 B")).Set("Vd", 30.0));
    content.glasses.push_back(fixtures::SchottF2(11).Set("GlassName", std::string("F2 C")).Set("Vd", 20.0));
    return content;
}

std::vector<QString> Labels(const Achromat& d) {
    std::vector<QString> texts;
    for (const Label* l : TestAccess::Parts(d).lblSort) texts.push_back(l->Caption());
    return texts;
}

TEST_F(DesignerTest, SortKeysOrderTheListAndGroupsAddColumns) {
    StartOn(SixPartners());
    InDesigner([this](Achromat& d) {
        EXPECT_FALSE(TestAccess::Parts(d).fraSort->isHidden());
        EXPECT_EQ(TestAccess::Parts(d).chkSort[7]->text(), "Petsval");
        EXPECT_EQ(TestAccess::Parts(d).chkSort[20]->text(), "Availibility");
        EXPECT_EQ(TestAccess::Parts(d).chkSort[9]->text(), "|df_C|");
        Search(d, "1");
        TestAccess::Parts(d).chkSort[2]->setChecked(true);
        TestAccess::Parts(d).chkSort[0]->setChecked(true);
        EXPECT_EQ(Labels(d), (std::vector<QString>{"Vd", "Glass Name", ""}));
        EXPECT_EQ(TestAccess::Parts(d).lblSort[2]->property("Tag").toString(), "-1");
        // Ticking orders nothing until the next query.
        EXPECT_EQ(TestAccess::Parts(d).ss->Text(2, 1), "K7");
        TestAccess::Parts(d).Comm[Achromat::ReSort]->click();
        EXPECT_EQ(Column(*TestAccess::Parts(d).ss, 2),
                  (std::vector<QString>{"F2 C", "F2 B", "SF5", "F2", "K7", "BK7 NEIGHBOUR"}));
        ASSERT_EQ(TestAccess::Parts(d).ss->MaxCols(), 5);
        EXPECT_EQ(TestAccess::Parts(d).ss->Text(5, 0), "Vd");
        EXPECT_EQ(TheDoubletDesignerState().pickedRow, 1);
        EXPECT_EQ(Partner(d), "F2 C");

        // A fourth key is refused: its box is unticked again and the labels stay.
        TestAccess::Parts(d).chkSort[6]->setChecked(true);
        TestAccess::Parts(d).chkSort[13]->setChecked(true);
        EXPECT_FALSE(TestAccess::Parts(d).chkSort[13]->isChecked());
        EXPECT_EQ(Labels(d), (std::vector<QString>{"Vd", "Glass Name", "|Ka|+|Kb|"}));
        // Unticking the first moves the others up.
        TestAccess::Parts(d).chkSort[2]->setChecked(false);
        EXPECT_EQ(Labels(d), (std::vector<QString>{"Glass Name", "|Ka|+|Kb|", ""}));
        EXPECT_EQ(TestAccess::Parts(d).lblSort[1]->property("Tag").toString(), "6");

        // A group adds its columns at once, after the key columns.
        TestAccess::Parts(d).chkCustom[1]->setChecked(true);
        std::vector<QString> headings;
        for (int c = 5; c <= TestAccess::Parts(d).ss->MaxCols(); ++c)
            headings.push_back(TestAccess::Parts(d).ss->Text(c, 0));
        EXPECT_EQ(headings, (std::vector<QString>{"|Ka|+|Kb|", "|Ka|", "|Kb|", "Petzval"}));
        EXPECT_EQ(Column(*TestAccess::Parts(d).ss, 2).front(), "BK7 NEIGHBOUR");
        EXPECT_TRUE(boxes->Shown().empty());
    });
}

TEST_F(DesignerTest, SearchAndReSortShowAndHighlightTheFirstRow) {
    // Forty partners, more than the grid shows at once.
    CatalogueContent content = PairCatalogue(false);
    for (int i = 0; i < 40; ++i)
        content.glasses.push_back(fixtures::SchottF2(20 + i).Set("GlassName", "F2 " + std::to_string(100 + i)));
    StartOn(content);
    InDesigner([](Achromat& d) {
        SpreadGrid& grid = *TestAccess::Parts(d).ss;
        const auto firstRowShownAndHighlighted = [&] {
            QApplication::processEvents();
            EXPECT_EQ(grid.TopRow(), 1);
            EXPECT_EQ(TheDoubletDesignerState().pickedRow, 1);
            EXPECT_EQ(Partner(d), grid.Text(2, 1));
            const QModelIndexList rows = grid.selectionModel()->selectedRows();
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows[0].row(), 0);
        };
        Search(d, "1");
        ASSERT_GT(grid.MaxRows(), 40);
        firstRowShownAndHighlighted();
        for (int button : {Achromat::ReSort, Achromat::Search}) {
            SCOPED_TRACE(button);
            // At the end of the list, with its last row picked.
            grid.SetTopRow(grid.MaxRows());
            d.GridClick(1, grid.MaxRows());
            QApplication::processEvents();
            ASSERT_GT(grid.TopRow(), 1);
            TestAccess::Parts(d).Comm[button]->click();
            firstRowShownAndHighlighted();
        }
    });
}

TEST_F(DesignerTest, AGroupChangeKeepsThePickedPartner) {
    StartOn(SixPartners());
    QString picked;
    InDesigner([&](Achromat& d) {
        Search(d, "1");
        d.GridClick(1, 5);
        picked = TestAccess::Parts(d).ss->Text(2, 5);
        ASSERT_EQ(Partner(d), picked);
        // A new order, taken by the query that a group change runs.
        TestAccess::Parts(d).chkSort[2]->setChecked(true);
        TestAccess::Parts(d).chkCustom[0]->setChecked(true);
        const int row = TheDoubletDesignerState().pickedRow;
        EXPECT_NE(row, 5);
        EXPECT_EQ(TestAccess::Parts(d).ss->Text(2, row), picked);
        EXPECT_EQ(Partner(d), picked);
    });
    EXPECT_EQ(QString::fromStdString(OtherGlass()), picked);
    const auto& combo = *TestAccess::Parts(window->Status()).cmbOtherGlass;
    ASSERT_GE(combo.ListIndex(), 0);
    EXPECT_EQ(combo.List(combo.ListIndex()), picked);
}

TEST_F(DesignerTest, EveryLabelShowsItsWholeText) {
    CatalogueContent content = SixPartners();
    content.glasses.push_back(fixtures::SchottF2(12).Set("GlassName", std::string("F2 OF A RATHER LONGER NAME 12345")));
    StartOn(content);
    InDesigner([](Achromat& d) {
        Search(d, "1");
        TestAccess::Parts(d).chkSort[20]->setChecked(true);
        TestAccess::Parts(d).Comm[Achromat::ReSort]->click();
        for (int row = 1; row <= TestAccess::Parts(d).ss->MaxRows(); ++row)
            if (TestAccess::Parts(d).ss->Text(2, row).startsWith("F2 OF")) d.GridClick(1, row);
        ASSERT_EQ(Partner(d), "F2 OF A RATHER LONGER NAME 12345");
        std::vector<const QWidget*> labels{TestAccess::Parts(d).lblSort[0]};
        for (const Label* l : TestAccess::Parts(d).lblGlass1) labels.push_back(l);
        for (const Label* l : TestAccess::Parts(d).lblGlass2) labels.push_back(l);
        for (const QWidget* label : labels) {
            EXPECT_TRUE(TextFits(label)) << ShownText(label).toStdString();
            // Whole inside its frame and the dialog.
            const QWidget* frame = label->parentWidget();
            EXPECT_LE(label->x() + label->width(), frame->width()) << ShownText(label).toStdString();
            EXPECT_LE(frame->mapTo(&d, QPoint(frame->width(), 0)).x(), d.width()) << ShownText(label).toStdString();
        }
        // The K and V boxes show any value of the range whole.
        for (const char* typed : {"-999999.9", "-0.001234567"}) {
            for (TextBox* box : {TestAccess::Parts(d).txtK, TestAccess::Parts(d).txtV}) {
                Type(*box, typed);
                EXPECT_LE(NeededTextWidth(box, box->Text()), box->width()) << box->Text().toStdString();
                EXPECT_LE(box->mapTo(&d, QPoint(box->width(), 0)).x(), d.width());
            }
        }
    });
}

TEST_F(DesignerTest, TheChemicalNoteComesUntilAnsweredNo) {
    StartOn(PairCatalogue(false));
    EXPECT_EQ(InitialMessageFlag(AppPath(), "ChemPropAchromatSort"), -1);
    InDesigner([this](Achromat& d) {
        for (int key : {1, 2, 3}) TestAccess::Parts(d).chkSort[static_cast<std::size_t>(key)]->setChecked(true);
        EXPECT_TRUE(boxes->Shown().empty());
        // Even a refused fourth key brings the note.
        boxes->Answer(mb::Yes);
        TestAccess::Parts(d).chkSort[15]->setChecked(true);
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(boxes->Shown()[0].title, "Chemical Properties");
        EXPECT_TRUE(boxes->Shown()[0].text.startsWith("BE CAREFULL about directly comparing chemical properties"));
        EXPECT_TRUE(boxes->Shown()[0].text.endsWith(
            "Select YES if you want to see this note when you select this option again."));
        EXPECT_FALSE(TestAccess::Parts(d).chkSort[15]->isChecked());
        TestAccess::Parts(d).chkSort[3]->setChecked(false);
        boxes->Answer(mb::No);
        TestAccess::Parts(d).chkSort[18]->setChecked(true);
        EXPECT_EQ(boxes->Shown().size(), 2u);
        EXPECT_EQ(Labels(d)[2], "AR: alkali");
    });
    EXPECT_EQ(InitialMessageFlag(AppPath(), "ChemPropAchromatSort"), 0);
    boxes->Clear();
    InDesigner([this](Achromat& d) {
        TestAccess::Parts(d).chkSort[18]->setChecked(false);
        TestAccess::Parts(d).chkSort[16]->setChecked(true);
        EXPECT_TRUE(boxes->Shown().empty());
    });
}

TEST_F(DesignerTest, NewAnalysisLinesRecaptionTheBoxesButNotAChosenLabel) {
    StartOn(PairCatalogue(false));
    InDesigner([](Achromat& d) { TestAccess::Parts(d).chkSort[9]->setChecked(true); });
    TheCatalogueState().analysis.Long.Name = "r";
    InDesigner([](Achromat& d) {
        EXPECT_EQ(TestAccess::Parts(d).chkSort[9]->text(), "|df_r|");
        EXPECT_EQ(TestAccess::Parts(d).lblSort[0]->Caption(), "|df_C|");
        Search(d, "1");
        EXPECT_EQ(TestAccess::Parts(d).ss->Text(5, 0), "|df_r|");
    });
}

}  // namespace
}  // namespace orv::test
