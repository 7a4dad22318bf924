// The main window as a keyboard user and a narrow screen meet it: the glass combo box takes names
// with blanks, the second-glass dialog answers Enter and Esc, and the window keeps everything
// reachable at its smallest size.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "MainWindowTestSupport.h"
#include "catalogue/SelectionCache.h"
#include "platform/ui/UiState.h"
#include "tests/support/TextFitCheck.h"
#include "platform/ui/Menus.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "doublet/Achromat.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;

namespace {

// Names that share their start, so that only the blank tells "LAB CROWN 1" apart.
CatalogueContent LabCatalogue() {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(1));
    content.glasses.push_back(fixtures::SchottF2(2));
    long long id = 3;
    for (const char* name : {"LAB", "LAB CROWN 1", "LAB CROWN 2", "LABCROWN 1", "N-BK7"})
        content.glasses.push_back(fixtures::CompleteGlass(id++, name, "SCHOTT"));
    return content;
}

class MainWindowLayerTest : public MainWindowTest {
protected:
    void StartOn(const CatalogueContent& content) {
        InstallCatalogue(content);
        ASSERT_TRUE(Start());
        boxes->Clear();
    }
};

}  // namespace

TEST_F(MainWindowLayerTest, TypingANameWithBlanksFindsTheGlass) {
    StartOn(LabCatalogue());
    GlassCombo* combo = TestAccess::Parts(window->Status()).cmbCurrGlass;
    combo->setFocus();
    QTest::keyClicks(combo, "LAB CROWN 1");
    EXPECT_EQ(combo->Text(), "LAB CROWN 1");
    EXPECT_FALSE(combo->view()->isVisible()) << "the blank must not open the list";
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "LAB CROWN 1");
    // The list still opens from the keyboard.
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
}

TEST_F(MainWindowLayerTest, DoubletDesignerTakesEnterInItsPowerBoxAndClosesOnEsc) {
    StartOn(LabCatalogue());
    const std::string second = TheCatalogueState().otherGlass.GlassName;
    bool stayedOnEnter = false;
    bool closedOnEsc = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = window->findChild<Achromat*>();
        ASSERT_NE(dialog, nullptr);
        QPointer<Achromat> alive(dialog);
        EXPECT_EQ(dialog->Caption(), "Achromatised Glass Pair Selector");
        TestAccess::Parts(*dialog).txtK->setFocus();
        TestAccess::Parts(*dialog).txtK->SetText("2.5");
        QTest::keyClick(TestAccess::Parts(*dialog).txtK, Qt::Key_Return);
        QApplication::processEvents();
        stayedOnEnter = alive && alive->isVisible();
        if (alive) QTest::keyClick(alive, Qt::Key_Escape);
        QApplication::processEvents();
        closedOnEsc = alive && !alive->isVisible();
        if (alive && alive->isVisible()) alive->hide();
    });
    window->Menu(MainMenu::Doublets).Trigger(doubletitem::DoubletMaker);
    EXPECT_TRUE(stayedOnEnter);
    EXPECT_TRUE(closedOnEsc);
    EXPECT_EQ(TheCatalogueState().doubletPower, 2.5f);
    // No pair was picked: the second glass is what it was.
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, second);
}

// ---------------------------------------------------------------------------------------------
// Every text of the main window fits its control, at the design's font and at 1.25 times its
// size, with the catalogue's longest names in the bar, the tag panel and both combo boxes; and at
// its minimum size every control of the bars is inside the window and none covers another.

class MainWindowTextsFit : public MainWindowLayerTest, public ::testing::WithParamInterface<double> {
protected:
    void TearDown() override {
        TheUiState().fontScale = 1.0;
        MainWindowLayerTest::TearDown();
    }
};

namespace {

CatalogueContent LongNamesCatalogue() {
    CatalogueContent content = LabCatalogue();
    content.glasses.push_back(fixtures::CompleteGlass(20, "O'BRIEN TEST GLASS 1", "UILLMARSH OPTICAL"));
    content.glasses.push_back(fixtures::CompleteGlass(21, "N-SF66", "UILLMARSH OPTICAL"));
    return content;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Controls of one bar that cover each other (both shown).
std::vector<std::string> Overlaps(QWidget* bar) {
    std::vector<QWidget*> shown;
    for (QObject* o : bar->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isVisibleTo(bar)) shown.push_back(w);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersected(shown[j]->geometry()).width() > 6 &&
                shown[i]->geometry().intersected(shown[j]->geometry()).height() > 6)
                out.push_back(shown[i]->objectName().toStdString() + " / " + shown[j]->objectName().toStdString());
    return out;
}

}  // namespace

TEST_P(MainWindowTextsFit, BarsHoldTheLongestTextsAndStayReachableAtTheMinimumSize) {
    TheUiState().fontScale = GetParam();
    StartOn(LongNamesCatalogue());
    // The longest glass as the current glass, as the second glass of a doublet and in a tag slot.
    ASSERT_TRUE(MoveToGlass(window->Data().GetRecordset(), 20));
    TheCatalogueState().doubletPower = 2.5f;
    window->FillOtherGlassCombo(window->Data().GetRecordset());
    TestAccess::Parts(window->Status())
        .cmbOtherGlass->SetListIndex(TestAccess::Parts(window->Status()).cmbOtherGlass->FindItemData(20));
    ASSERT_FALSE(TestAccess::Parts(window->Status()).cmbOtherGlass->isHidden());
    TestAccess::Parts(window->Glass()).chkTagGlass(0)->SetValue(true);
    ASSERT_TRUE(TestAccess::Parts(window->Glass()).chkTagGlass(0)->text().contains("O'BRIEN TEST GLASS 1"));
    // The widest read-out: the second derivative's name beside a long value.
    window->ShowReadoutNames("d2n/dw2", "d2n/dw2");
    window->ShowReadout("-0.12345", "-0.12345");
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(TestAccess::Parts(window->Glass()).pnlSupplier->Caption(), "UILLMARSH OPTICAL");
    EXPECT_EQ(Joined(TextsThatDoNotFit(window)), "");

    // The smallest window (here without the limit of the test's small screen): every bar control
    // inside it, none covering another beyond the design's one-pixel seams, the toggles shown.
    const QSize least = TestAccess::Parts(*window).BarsMinimumSize;
    window->setMinimumSize(0, 0);
    window->resize(least);
    QApplication::processEvents();
    for (QWidget* bar : {static_cast<QWidget*>(TestAccess::Parts(window->Glass()).pnlMainBar),
                         static_cast<QWidget*>(TestAccess::Parts(window->Tools()).pnlToolBar),
                         static_cast<QWidget*>(TestAccess::Parts(window->Status()).pnlStatus)}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_EQ(Joined(Overlaps(bar)), "");
        for (QObject* o : bar->children()) {
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisibleTo(bar)) {
                EXPECT_LE(w->geometry().right(), bar->width() - 1) << w->objectName().toStdString();
            }
        }
    }
    EXPECT_FALSE(TestAccess::Parts(window->Status()).pnlToggle->isHidden());
    EXPECT_EQ(Joined(TextsThatDoNotFit(window)), "");
}

INSTANTIATE_TEST_SUITE_P(FontScales, MainWindowTextsFit, ::testing::Values(1.0, 1.25, 1.5));
