// The dialog keys as a keyboard user meets them: Esc answers Cancel in every dialog, Enter the
// default button where the dialog has one, and a control that uses a key itself keeps it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QTabWidget>
#include <QTableView>
#include <filesystem>
#include <fstream>

#include "ShellTestSupport.h"
#include "platform/ui/UiState.h"
#include "tests/support/TextFitCheck.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/WavelengthRules.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "services/info/AboutBox.h"
#include "services/ui/DialogPlacement.h"
#include "services/wavelengths/WavelengthDialog.h"
#include "platform/ui/SpreadGrid.h"
#include "services/wavelengths/WavelengthPicker.h"
#include "tests/support/TestAccess.h"

using namespace orv;

namespace {

// The key as the user types it: to the control that has the focus, else to the window.
void Press(QWidget* window, Qt::Key key) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

template <typename T>
T* ShownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// Presses key in the modal window of type T once it is up; a window left open is closed so that
// the test never waits on it. *closedByKey tells whether the key closed it.
template <typename T>
void PressWhenShown(Qt::Key key, bool* closedByKey) {
    QTimer::singleShot(0, [key, closedByKey] {
        T* window = ShownWindow<T>();
        ASSERT_NE(window, nullptr);
        QPointer<T> alive(window);
        Press(window, key);
        QApplication::processEvents();
        *closedByKey = !alive || !alive->isVisible();
        if (alive && alive->isVisible()) alive->Unload();
    });
}

}  // namespace

TEST(DialogKeys, AboutBoxClosesOnEnterAndOnEsc) {
    ScriptedBoxes boxes;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool closed = false;
        PressWhenShown<About>(key, &closed);
        About::Display();
        EXPECT_TRUE(closed) << key;
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(DialogKeys, WavelengthDialogEscCancelsAndEnterAppliesTheTypedValue) {
    shelltest::TempProgramFolder folder;
    ResetCatalogue();
    BuildLineTables();
    QPointer<TableWavSelector> dialog = new TableWavSelector;
    dialog->ShowModeless();
    // Enter in a value box applies the value and leaves the dialog open: it has no default button.
    TextBox* box = TestAccess::Parts(*dialog).txtWaveVal[2];
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "550");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[2], 550.0f);
    // Esc is Cancel: result 2, nothing published.
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(DialogResult(), 2);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_NE(CurrentAnalysisWaves()[2], 550.0f);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetCatalogue();
}

TEST(DialogKeys, WavelengthPickerEscCancels) {
    shelltest::TempProgramFolder folder;
    ResetCatalogue();
    BuildLineTables();
    const FiveWaves defaults = CurrentAnalysisWaves();
    std::vector<float> values(defaults.begin(), defaults.end());
    const std::vector<float> before = values;
    short position = 2;
    int x = 0, y = 0;
    bool anyWave = false;
    bool closed = false;
    PressWhenShown<WavelengthPicker>(Qt::Key_Escape, &closed);
    EXPECT_EQ(WavelengthPicker::Display(position, values, x, y, anyWave), 0);
    EXPECT_TRUE(closed);
    EXPECT_EQ(values, before);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetCatalogue();
}

// ---------------------------------------------------------------------------------------------
// Every text of the About box and the wavelength dialogs fits its control, at the design's font
// and at 1.25 times its size.

class DialogTextsFit : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        TheUiState().fontScale = GetParam();
        ResetCatalogue();
        BuildLineTables();
    }
    void TearDown() override {
        TheUiState().fontScale = 1.0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetCatalogue();
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
    shelltest::TempProgramFolder folder;
};

TEST_P(DialogTextsFit, AboutBox) {
    ScriptedBoxes boxes;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        About* box = ShownWindow<About>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Joined(orv::test::TextsThatDoNotFit(box)), "");
        checked = true;
        box->Unload();
    });
    About::Display();
    EXPECT_TRUE(checked);
}

TEST_P(DialogTextsFit, WavelengthDialogWithALongWavebandName) {
    std::filesystem::create_directories(folder.Folder() + "UserData");
    std::ofstream(folder.Folder() + "UserData/WaveBand.lst", std::ios::binary)
        << "Visible and near infrared for the long-wave camera|1013.98|852.11|587.5618|486.1327|435.8343\r\n";
    QPointer<TableWavSelector> dialog = new TableWavSelector;
    dialog->ShowModeless();
    TestAccess::Parts(*dialog).cmbWaveBands->SetListIndex(TestAccess::Parts(*dialog).cmbWaveBands->ListCount() - 1);
    EXPECT_EQ(Joined(orv::test::TextsThatDoNotFit(dialog)), "");
    dialog->Unload();
}

// A position's frame is titled with the named line its wavelength falls on: every named line's
// title fits at every position, so choosing a line later never cuts it; the five frames stay one
// width.
TEST_P(DialogTextsFit, WavelengthDialogFramesHoldEveryLinesTitle) {
    QPointer<TableWavSelector> dialog = new TableWavSelector;
    dialog->ShowModeless();
    for (int i = 0; i < 5; ++i) {
        QGroupBox* frame = TestAccess::Parts(*dialog).frm[i];
        EXPECT_EQ(frame->width(), TestAccess::Parts(*dialog).frm[0]->width()) << "position " << i;
        for (const NamedWavelengthList* lines : {&WavesFraun(), &WavesLaser()})
            for (const NamedWavelength& line : *lines) {
                frame->setTitle(QString::fromStdString(WavePositionCaption(i, line.Wave)));
                EXPECT_EQ(Joined(orv::test::TextsThatDoNotFit(frame)), "") << "position " << i;
            }
    }
    dialog->Unload();
}

TEST_P(DialogTextsFit, WavelengthPickerOnEveryTab) {
    std::filesystem::create_directories(folder.Folder() + "UserData");
    std::ofstream(folder.Folder() + "UserData/WaveLen.lst", std::ios::binary)
        << "Sodium doublet middle line, 589.3\r\n";
    std::vector<float> values(5, 0.0f);
    const FiveWaves defaults = CurrentAnalysisWaves();
    values.assign(defaults.begin(), defaults.end());
    short position = 2;
    int x = 0, y = 0;
    bool anyWave = false;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        WavelengthPicker* picker = ShownWindow<WavelengthPicker>();
        ASSERT_NE(picker, nullptr);
        for (int tab = 0; tab < TestAccess::Parts(*picker).tabWaveSel->count(); ++tab) {
            TestAccess::Parts(*picker).tabWaveSel->setCurrentIndex(tab);
            EXPECT_EQ(Joined(orv::test::TextsThatDoNotFit(picker)), "") << "tab " << tab;
        }
        // Every entry of the three lists fits its shown column.
        for (QTableView* grid : {static_cast<QTableView*>(TestAccess::Parts(*picker).ssWavesFraun),
                                 static_cast<QTableView*>(TestAccess::Parts(*picker).ssWavesLaser),
                                 static_cast<QTableView*>(TestAccess::Parts(*picker).ssWavesCustom)}) {
            const QFontMetrics fm(grid->font());
            for (int c = 0; c < grid->model()->columnCount(); ++c) {
                if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0) continue;
                for (int r = 0; r < grid->model()->rowCount(); ++r) {
                    const QString text = grid->model()->index(r, c).data().toString().trimmed();
                    EXPECT_LE(fm.horizontalAdvance(text), grid->columnWidth(c)) << text.toStdString();
                }
            }
        }
        checked = true;
        TestAccess::Parts(*picker).comCancel->click();
    });
    WavelengthPicker::Display(position, values, x, y, anyWave);
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(FontScales, DialogTextsFit, ::testing::Values(1.0, 1.25));
