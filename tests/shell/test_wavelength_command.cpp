/*
 * Drives the main window's define-wavelengths command against the real wavelength dialog. Each
 * test starts as a new user with the shipped sample catalogue, then schedules a callback with
 * WhenDialogShown before calling DefineWavelengthsCommand, since the dialog must be handled before
 * that call returns. The callback finds the visible dialog, picks a waveband or types a value, and
 * presses OK or Cancel. The tests then check the held glasses at the new mid wavelength, the
 * notices to open views, the Wavelengths section of Orvel.INI and the waveband list, and that
 * these return after a restart.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "catalogue/Dispersion.h"
#include "catalogue/SelectionCache.h"
#include "platform/settings/ProfileFile.h"
#include "platform/ui/Controls.h"
#include "shell/mainwindow/WavelengthCommand.h"
#include "services/wavelengths/WavelengthDialog.h"
#include "services/common/FirstStart.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

// The dialog, once the command has shown it.
void WhenDialogShown(std::function<void(TableWavSelector&)> action) {
    // A zero-delay timer fires from the event loop that runs while the dialog is open, so it must
    // be set before the command is called, not after.
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Takes the first visible TableWavSelector among the top-level widgets; a hidden one
            // is skipped.
            if (auto* d = qobject_cast<TableWavSelector*>(w); d && d->isVisible()) {
                action(*d);
                return;
            }
        }
        // Reached only when no visible dialog exists as the timer fires; the test records a
        // failure.
        ADD_FAILURE() << "the dialog was not shown";
    });
}

// selectAll makes the typed text replace the box's contents, then Return is pressed in the box.
void TypeValue(TableWavSelector& d, int index, const char* text) {
    TestAccess::Parts(d).txtWaveVal[index]->selectAll();
    QTest::keyClicks(TestAccess::Parts(d).txtWaveVal[index], text);
    QTest::keyClick(TestAccess::Parts(d).txtWaveVal[index], Qt::Key_Return);
}

class WavelengthCommandTest : public MainWindowTest {
protected:
    // Started as a new user starts: the program folder seeded with the shipped sample catalogue.
    void StartAsNewUser() {
        // Removes the key file from the home folder; the seeding then supplies the one from the
        // source data.
        fs::remove(home / kCatalogueKeyFileName);
        SeedProgramFolder(home.string() + "/", ORVANE_SHIPPED_DIR, ORVANE_SOURCE_DIR "/data/catalogue.key");
        ASSERT_TRUE(Start());
    }
    std::string Ini(const char* key) const {
        // A missing key reads as "(missing)", so it cannot equal an expected value such as "0" by
        // chance.
        return ProfileFile(home / "Orvel.INI").ReadValue("Wavelengths", key).value_or("(missing)");
    }
    // Every held glass carries its values at the current analysis wavelengths.
    void ExpectHeldGlassesAt(double midNm) const {
        const CatalogueState& c = TheCatalogueState();
        EXPECT_DOUBLE_EQ(c.analysis.Mid.Wave, midNm);
        const GlassRecord& current = c.currentGlass;
        EXPECT_NEAR(current.nMid, RefractiveIndex(c.analysis.Mid, current), 1e-6) << current.GlassName;
        // The glass at the selection count is the last cached one, checked alongside the current
        // glass.
        const GlassRecord& last = c.glassCache[GetSelectionCount()];
        EXPECT_NEAR(last.nMid, RefractiveIndex(c.analysis.Mid, last), 1e-6) << last.GlassName;
        // V is (nMid − 1)/(nShort − nLong); for example 1.5187, 1.5224 and 1.5163 give
        // 0.5187/0.0061 ≈ 85.03, checked within 1e-3.
        const double v = (RefractiveIndex(c.analysis.Mid, last) - 1) /
                         (RefractiveIndex(c.analysis.Short, last) - RefractiveIndex(c.analysis.Long, last));
        EXPECT_NEAR(last.VAnalysis, v, 1e-3) << last.GlassName;
    }
};

TEST_F(WavelengthCommandTest, TheELineSetReachesEveryHeldGlassAndSurvivesARestart) {
    StartAsNewUser();
    // nMid at the default set, kept to show that the e-line set changes it.
    const float ndAtD = TheCatalogueState().currentGlass.nMid;
    PortRecorder ports;
    ports.OpenView(1, "GraphNWave");
    ports.OpenView(7, "TableIndexData");
    ports.OpenView(6, "TableRefInd");
    ports.OpenSingle("TableIndexDataSel");

    WhenDialogShown([](TableWavSelector& d) {
        EXPECT_EQ(TestAccess::Parts(d).lblMovingWave->Caption(), "All at default value");
        TestAccess::Parts(d).cmbWaveBands->SetListIndex(1);  // "e,C',F',s,g - standard 2"
        TestAccess::Parts(d).comWaveOK->click();
    });
    DefineWavelengthsCommand();
    EXPECT_TRUE(TheCatalogueState().lineFlags.IsELineSet);
    EXPECT_FALSE(TheCatalogueState().lineFlags.IsNd);
    // 546.074 is passed through float to match the precision in which the mid wavelength is held.
    ExpectHeldGlassesAt(static_cast<float>(546.074));
    EXPECT_NE(TheCatalogueState().currentGlass.nMid, ndAtD);
    // Only these three views are told, in this order; the type-6 view TableRefInd gets no notice.
    EXPECT_EQ(ports.Messages(),
              (std::vector<std::string>{"TableIndexData:1", "TableIndexDataSel:Update", "GraphNWave:1"}));
    // The very long and very short entries are written as "0"; Long, Mid and Short hold the set's
    // wavelengths.
    EXPECT_EQ(Ini("WavVLong"), "0");
    EXPECT_EQ(Ini("WavLong"), "643.8469");
    EXPECT_EQ(Ini("WavMid"), "546.074");
    EXPECT_EQ(Ini("WavShort"), "479.9914");
    EXPECT_EQ(Ini("WavVShort"), "0");

    ASSERT_TRUE(Restart());
    EXPECT_TRUE(TheCatalogueState().lineFlags.IsELineSet);
    ExpectHeldGlassesAt(static_cast<float>(546.074));
    // The dialog opens on the chosen set.
    WhenDialogShown([](TableWavSelector& d) {
        EXPECT_EQ(TestAccess::Parts(d).cmbWaveBands->Text(), "e,C',F',s,g - standard 2");
        TestAccess::Parts(d).comWaveCancel->click();
    });
    DefineWavelengthsCommand();
    EXPECT_TRUE(TheCatalogueState().lineFlags.IsELineSet);
}

TEST_F(WavelengthCommandTest, ACustomSetAndItsWavebandSurviveARestart) {
    StartAsNewUser();
    // The queued text answers the name box that adding a waveband asks for.
    boxes->AnswerText("Mid at 550");
    WhenDialogShown([](TableWavSelector& d) {
        // Box 2 holds the mid wavelength, as WavMid then reads "550".
        TypeValue(d, 2, "550");
        TestAccess::Parts(d).comWaveBandAdd->click();
        TestAccess::Parts(d).comWaveOK->click();
    });
    DefineWavelengthsCommand();
    ExpectHeldGlassesAt(550.0);
    EXPECT_EQ(TheCatalogueState().analysis.Mid.Name, "550");
    EXPECT_EQ(Ini("WavMid"), "550");
    // A line holds the name, then five wavelengths from longest to shortest, with 550 in the
    // middle, ending in CRLF.
    EXPECT_EQ(ReadFile(home / "UserData" / "WaveBand.lst"), "Mid at 550|852.11|656.2725|550|486.1327|435.8343\r\n");

    ASSERT_TRUE(Restart());
    ExpectHeldGlassesAt(550.0);
    EXPECT_TRUE(TheCatalogueState().lineFlags.IsPgF);
    EXPECT_FALSE(TheCatalogueState().lineFlags.IsDLineSet);
    WhenDialogShown([](TableWavSelector& d) {
        EXPECT_EQ(TestAccess::Parts(d).cmbWaveBands->Text(), "Mid at 550");
        TestAccess::Parts(d).cmbWaveBands->SetListIndex(0);  // back to the d-line set
        TestAccess::Parts(d).comWaveOK->click();
    });
    DefineWavelengthsCommand();
    EXPECT_TRUE(TheCatalogueState().lineFlags.IsDLineSet);
    ExpectHeldGlassesAt(static_cast<float>(587.5618));
    // Choosing the d-line set again writes WavMid as "0" rather than 587.5618.
    EXPECT_EQ(Ini("WavMid"), "0");
}

}  // namespace
}  // namespace orv::test
