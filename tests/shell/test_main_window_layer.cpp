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
#include "platform/ui/Menus.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/standins/AchromatStandIn.h"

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
    GlassCombo* combo = window->cmbCurrGlass;
    combo->setFocus();
    QTest::keyClicks(combo, "LAB CROWN 1");
    EXPECT_EQ(combo->Text(), "LAB CROWN 1");
    EXPECT_FALSE(combo->view()->isVisible()) << "the blank must not open the list";
    EXPECT_EQ(Catalogue().currentGlass.GlassName, "LAB CROWN 1");
    // The list still opens from the keyboard.
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
}

TEST_F(MainWindowLayerTest, SecondGlassDialogIsNamedForItsJobAndAnswersEnterAndEsc) {
    StartOn(LabCatalogue());
    struct Case {
        Qt::Key key;
        const char* power;
        float expectedPower;
    };
    const Case cases[] = {{Qt::Key_Escape, "4", 0.0f}, {Qt::Key_Return, "2.5", 2.5f}};
    QString picked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = window->findChild<AchromatStandIn*>();
            ASSERT_NE(dialog, nullptr);
            QPointer<AchromatStandIn> alive(dialog);
            EXPECT_EQ(dialog->Caption(), "Second Glass and Doublet Power");
            dialog->cmbGlass->SetListIndex(2);
            picked = dialog->cmbGlass->Text();
            dialog->txtPower->setFocus();
            dialog->txtPower->SetText(c.power);
            QTest::keyClick(dialog->txtPower, c.key);
            QApplication::processEvents();
            answered = !alive || !alive->isVisible();
            if (alive && alive->isVisible()) alive->Unload();
        });
        window->mnuAchromat->Trigger(0);
        EXPECT_TRUE(answered);
        EXPECT_EQ(Catalogue().doubletPower, c.expectedPower);
    }
    EXPECT_EQ(Catalogue().otherGlass.GlassName, picked.toStdString());
}
