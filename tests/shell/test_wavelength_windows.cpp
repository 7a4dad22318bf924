/*
 * Tests for the wavelength picker, the analysis wavelength dialog and the menu command that runs
 * that dialog, driven through real Qt widgets and events. Each test starts from a fresh temporary
 * program folder and a reset catalogue state with the line tables built. Windows are either shown
 * modeless and driven directly, or shown modally with WhenShown queuing an action that runs inside
 * the modal loop. Results are read through TestAccess parts, message boxes captured by
 * ScriptedBoxes, the ini file, the user files under UserData and the published catalogue state.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "catalogue/SpectralLines.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/SafeFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/SpreadGrid.h"
#include "services/ui/DialogPlacement.h"
#include "services/core/UserOptions.h"
#include "services/wavelengths/WavelengthDialog.h"
#include "services/wavelengths/WavelengthPicker.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ShellPortDouble.h"
#include "tests/support/TestAccess.h"

using namespace orv;

namespace {

// Dialog order is index 0 to 4 as V Long, Long, Mid, Short, V Short. kDefaults is the d-line set
// the dialog opens at, and kELineSet is waveband list entry 1, which puts the e line (546.074) at
// Mid.
const FiveWaves kDefaults{852.11f, 656.2725f, 587.5618f, 486.1327f, 435.8343f};
const FiveWaves kELineSet{852.11f, 643.8469f, 546.074f, 479.9914f, 435.8343f};

// A fresh program folder, per-user store and catalogue state with the line tables built.
class WavelengthWindows : public ::testing::Test {
protected:
    // Resetting first means the line tables are built on a clean catalogue state, not on one a
    // previous test left changed.
    void SetUp() override {
        ResetCatalogue();
        BuildLineTables();
    }
    void TearDown() override {
        // Posted events and queued deferred deletes are flushed so that windows closed during the
        // test are gone before the state is reset for the next test.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetCatalogue();
    }
    // The file is written in binary mode so the "\r\n" endings reach the disk exactly as the tests
    // write them.
    void WriteUserFile(const char* name, const std::string& text) {
        std::filesystem::create_directories(folder.Folder() + "UserData");
        std::ofstream(folder.Folder() + "UserData/" + name, std::ios::binary) << text;
    }
    // Reads the whole file byte for byte. A file that does not exist reads as an empty string.
    std::string ReadUserFile(const char* name) {
        std::ifstream in(folder.Folder() + "UserData/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs action on the first visible top-level window of type T once the event loop runs (inside
    // a modal show).
    template <typename T>
    static void WhenShown(std::function<void(T*)> action) {
        // A zero-delay timer fires only once an event loop runs, which for a modal window is
        // inside its show. WhenShown must therefore be called before the call that shows the
        // window, and each call acts once.
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // Hidden top-level windows of the same type, such as ones left unloaded by an
                // earlier step, are skipped.
                if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                    action(t);
                    return;
                }
            }
            ADD_FAILURE() << "no window shown";
        });
    }

    shelltest::TempProgramFolder folder;
};

// ---------------------------------------------------------------------------------------------
// The picker

using WavelengthPickerWindow = WavelengthWindows;

TEST_F(WavelengthPickerWindow, GridsHoldTheThreeListsAndTheLabel) {
    // Position 2 is the Mid slot (see the label check below), so its neighbours are Long at index
    // 1 and Short at index 3.
    WavelengthPicker picker(2, {kDefaults.begin(), kDefaults.end()}, false);
    // Keeps this stack-held picker alive after a pick or a cancel unloads it.
    picker.SetDestroyOnUnload(false);
    picker.ShowModeless();
    EXPECT_EQ(picker.Caption(), "Wavelengths [nm]");
    EXPECT_EQ(TestAccess::Parts(picker).lblWave->Caption(),
              "Pre-defined alternative wavelengths for Mid Wave - d [587.5618nm]");
    // Spectral grid columns are the wavelength padded on the left, the line symbol and the
    // element. Row 13 is the d line.
    ASSERT_EQ(TestAccess::Parts(picker).ssWavesFraun->MaxRows(), 22);
    EXPECT_EQ(TestAccess::Parts(picker).ssWavesFraun->Text(1, 13), "    587.5618");
    EXPECT_EQ(TestAccess::Parts(picker).ssWavesFraun->Text(2, 13), "d  ");
    EXPECT_EQ(TestAccess::Parts(picker).ssWavesFraun->Text(3, 13), "He");
    EXPECT_EQ(TestAccess::Parts(picker).ssWavesFraun->Text(2, 21), "");
    // The laser grid reuses columns 1 and 2 for wavelength and name. Column 4 holds "main" for row
    // 28.
    ASSERT_EQ(TestAccess::Parts(picker).ssWavesLaser->MaxRows(), 81);
    EXPECT_EQ(TestAccess::Parts(picker).ssWavesLaser->Text(1, 28), "    694.3");
    EXPECT_EQ(TestAccess::Parts(picker).ssWavesLaser->Text(2, 28), "Ruby ");
    EXPECT_EQ(TestAccess::Parts(picker).ssWavesLaser->Text(3, 28), "");
    EXPECT_EQ(TestAccess::Parts(picker).ssWavesLaser->Text(4, 28), "main");
    EXPECT_FALSE(TestAccess::Parts(picker).HasCustomList);
    EXPECT_EQ(TestAccess::Parts(picker).ssWavesCustom->MaxRows(), 200) << "left as designed";

    // Captures each message box as it would be shown and returns scripted answers, so no box
    // blocks the test.
    ScriptedBoxes boxes;
    // With no custom list, a click on the custom grid only shows an information box (icon 0) and
    // leaves the picker open.
    picker.GridClick(PickerList::Custom, 1, 1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "No custom wavelengths have been found.");
    EXPECT_EQ(mb::Icon(boxes.Shown()[0].style), 0);
    EXPECT_TRUE(picker.isVisible());
}

TEST_F(WavelengthPickerWindow, PicksMustLieBetweenTheNeighbours) {
    WavelengthPicker picker(2, {kDefaults.begin(), kDefaults.end()}, false);
    picker.SetDestroyOnUnload(false);
    picker.ShowModeless();
    ScriptedBoxes boxes;
    // Row 15 (F, 486.1327) equals the Short neighbour and row 9 (C, 656.2725) equals the Long
    // neighbour. Both are refused, so the bounds are strict. Rows 0 and 23 lie outside the list
    // and show no box at all.
    picker.GridClick(PickerList::Spectral, 1, 15);  // F
    picker.GridClick(PickerList::Spectral, 2, 9);   // C
    picker.GridClick(PickerList::Spectral, 1, 0);   // no row
    picker.GridClick(PickerList::Spectral, 1, 23);  // beyond the list
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "Selected wave must be longer than 486.1327nm");
    EXPECT_EQ(boxes.Shown()[1].text, "Selected wave must be shorter than 656.2725nm");
    EXPECT_EQ(mb::Icon(boxes.Shown()[0].style), mb::Exclamation);
    EXPECT_EQ(TestAccess::Parts(picker).Result, 0);
    EXPECT_TRUE(picker.isVisible());

    // An accepted pick sets Result to -1, stores the wave, hides the picker and saves row 14 as
    // the last row of the "GlassCat" list.
    picker.GridClick(PickerList::Spectral, 1, 14);  // e
    EXPECT_EQ(TestAccess::Parts(picker).Result, -1);
    EXPECT_EQ(TestAccess::Parts(picker).Chosen.Wave, 546.074f);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(ReadWaveLineRow("GlassCat"), 14);
}

TEST_F(WavelengthPickerWindow, DisplayWritesThePickOrLeavesTheListOnCancel) {
    std::vector<float> values(kDefaults.begin(), kDefaults.end());
    short position = 2;
    int x = 0, y = 0;
    bool anyWave = false;
    // Laser row 45 is 532 nm, which lies between the Long and Short neighbours.
    WhenShown<WavelengthPicker>([](WavelengthPicker* p) { p->GridClick(PickerList::Laser, 1, 45); });  // 532
    // Display shows the picker modally. It returns -1 after a pick and writes that pick into
    // values[position].
    EXPECT_EQ(WavelengthPicker::Display(position, values, x, y, anyWave), -1);
    EXPECT_EQ(values[2], 532.0f);
    EXPECT_EQ(ReadWaveLineRow("Laser"), 45);

    const std::vector<float> before = values;
    WhenShown<WavelengthPicker>([](WavelengthPicker* p) { TestAccess::Parts(*p).comCancel->click(); });
    // Cancel returns 0 and leaves every entry of the vector as it was.
    EXPECT_EQ(WavelengthPicker::Display(position, values, x, y, anyWave), 0);
    EXPECT_EQ(values, before);

    // The calculator's call: any wavelength, the same one again included.
    std::vector<float> single{0.0f, 0.0f};
    short one = 1;
    bool any = true;
    for (const char* label : {"Pre-defined alternative wavelengths for Long Wave * [0.0nm]",
                              "Pre-defined alternative wavelengths for Long Wave * [2325.42nm]"}) {
        // The first run's label shows 0.0, and the second shows the 2325.42 written by the first
        // run. This proves Display passes the current value on to the label.
        WhenShown<WavelengthPicker>([label](WavelengthPicker* p) {
            EXPECT_EQ(TestAccess::Parts(*p).lblWave->Caption(), label);
            p->GridClick(PickerList::Spectral, 1, 1);
        });
        EXPECT_EQ(WavelengthPicker::Display(one, single, x, y, any), -1);
        EXPECT_EQ(single[1], 2325.42f);
    }
}

TEST_F(WavelengthPickerWindow, RemembersTheLastRowAndReadsTheCustomFile) {
    // Each list keeps its own last row under its own key.
    SaveWaveLineRow("GlassCat", 9);
    SaveWaveLineRow("Laser", 30);  // within the 81 laser rows
    SaveWaveLineRow("User", 5);    // beyond the one custom row
    // "Green" has no "|" field separator, so only "Blue|450" becomes a row.
    WriteUserFile("WaveLen.lst", "Blue|450\r\nGreen\r\n");
    // The third argument is true here, and the custom file is read only in this case.
    WavelengthPicker fresh(2, {kDefaults.begin(), kDefaults.end()}, true);
    EXPECT_EQ(TestAccess::Parts(fresh).ssWavesFraun->ActiveRow(), 9);
    EXPECT_EQ(TestAccess::Parts(fresh).ssWavesLaser->ActiveRow(), 30);
    ASSERT_TRUE(TestAccess::Parts(fresh).HasCustomList);
    ASSERT_EQ(TestAccess::Parts(fresh).ssWavesCustom->MaxRows(), 1);
    EXPECT_EQ(TestAccess::Parts(fresh).ssWavesCustom->Text(1, 1), "    450.0   ");
    EXPECT_EQ(TestAccess::Parts(fresh).ssWavesCustom->Text(2, 1), "Blue");
    // Saved row 5 lies beyond the single custom row, so it is not made active.
    EXPECT_NE(TestAccess::Parts(fresh).ssWavesCustom->ActiveRow(), 5);

    // A saved row past the end, or row 0, leaves the grid's active row at whatever the grid starts
    // with. The two pickers are compared rather than given a fixed number.
    SaveWaveLineRow("GlassCat", 30);  // beyond the 22 spectral rows: no active row set
    WavelengthPicker beyond(2, {kDefaults.begin(), kDefaults.end()}, true);
    SaveWaveLineRow("GlassCat", 0);
    WavelengthPicker none(2, {kDefaults.begin(), kDefaults.end()}, true);
    EXPECT_EQ(TestAccess::Parts(beyond).ssWavesFraun->ActiveRow(), TestAccess::Parts(none).ssWavesFraun->ActiveRow());

    fresh.SetDestroyOnUnload(false);
    fresh.ShowModeless();
    // A custom pick follows the same path as a spectral one: it returns -1, stores 450 and saves
    // row 1 under "User".
    fresh.GridClick(PickerList::Custom, 1, 1);
    EXPECT_EQ(TestAccess::Parts(fresh).Result, -1);
    EXPECT_EQ(TestAccess::Parts(fresh).Chosen.Wave, 450.0f);
    EXPECT_EQ(ReadWaveLineRow("User"), 1);
}

// ---------------------------------------------------------------------------------------------
// The dialog

class WavelengthDialogWindow : public WavelengthWindows {
protected:
    void SetUp() override {
        WavelengthWindows::SetUp();
        // Held in a QPointer, which becomes null when the dialog deletes itself (for example after
        // Cancel). TearDown then unloads only a dialog that still exists.
        dialog = new TableWavSelector;
        dialog->ShowModeless();
        // Lets the dialog finish showing and laying out before the tests read its geometry.
        QApplication::processEvents();
    }
    void TearDown() override {
        if (dialog) dialog->Unload();
        WavelengthWindows::TearDown();
    }
    // selectAll makes the typed text replace the old value. Return commits the entry, and only
    // then is it checked and taken.
    void Type(int index, const QString& text) {
        TextBox* box = TestAccess::Parts(*dialog).txtWaveVal[index];
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString Shown(int index) const { return TestAccess::Parts(*dialog).txtWaveVal[index]->Text(); }
    // Reads the published analysis wavelengths, as opposed to the dialog's unpublished Working
    // copy.
    FiveWaves Analysis() const { return CurrentAnalysisWaves(); }

    QPointer<TableWavSelector> dialog;
};

TEST_F(WavelengthDialogWindow, OpensAtTheDefaults) {
    EXPECT_TRUE(WavelengthDialogOpen());
    EXPECT_EQ(dialog->Caption(), "Analysis Wavelengths [nm]");
    EXPECT_EQ(TestAccess::Parts(*dialog).lblMovingWave->Caption(), "All at default value");
    EXPECT_EQ(TestAccess::Parts(*dialog).cmbWaveBands->ListIndex(), 0);
    EXPECT_EQ(TestAccess::Parts(*dialog).cmbWaveBands->Text(), "d,C,F,s,g - standard 1");
    const char* shown[5] = {"852.11nm", "656.2725nm", "587.5618nm", "486.1327nm", "435.8343nm"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(i), shown[i]);
    // Frame titles read "<position> - <line symbol>   |<element>]". They change with the line the
    // value matches.
    EXPECT_EQ(TestAccess::Parts(*dialog).frm[2]->title(), "Mid Wave - d   |He]");
    EXPECT_EQ(TestAccess::Parts(*dialog).frm[0]->title(), "V Long Wave - s   |Cs]");
    // The Mid pointer sits on its line, its label centred on it at the right edge.
    PictureBox* band = TestAccess::Parts(*dialog).pctWaveBand;
    // The band's vertical coordinate is the natural logarithm of the wavelength. For example, the
    // Mid line at 587.5618 nm sits at about 6.376.
    EXPECT_NEAR(TestAccess::Parts(*dialog).lneWavePtr[2]->Y1(), std::log(587.5618), 0.01);
    EXPECT_NEAR(band->ChildTop(TestAccess::Parts(*dialog).lblWavePtr[2]) - dialog->PointerHeight() / 2,
                std::log(587.5618), 0.01);
    // The cursor line appears only while a pointer is being dragged.
    EXPECT_FALSE(TestAccess::Parts(*dialog).lneWaveCursor->Visible());
    dialog->Unload();
    EXPECT_FALSE(WavelengthDialogOpen());
}

TEST_F(WavelengthDialogWindow, TypedAndSteppedValuesKeepTheOrderAndTheBand) {
    struct Step {
        int index;
        const char* typed;
        const char* shown;
    };
    // Typed values must lie within 150..2500 nm. V Long must be at least 1 nm above Long: 657 is
    // 0.7275 above 656.2725, so it is refused, while 657.3 is 1.0275 above and is taken.
    const Step steps[] = {
        {4, "149", "435.8343nm"},   // below 150: refused, the old value again
        {4, "150", "150.0nm"},
        {0, "2501", "852.11nm"},
        {0, "2500", "2500.0nm"},
        {0, "657", "2500.0nm"},     // less than 1 nm above Long (656.2725)
        {0, "657.3", "657.3nm"},
        {2, "600", "600.0nm"},
    };
    for (const Step& s : steps) {
        Type(s.index, s.typed);
        EXPECT_EQ(Shown(s.index), s.shown) << s.index << " " << s.typed;
    }
    // Working is the dialog's own copy of the five values. It reflects only the accepted entries.
    EXPECT_EQ(TestAccess::Parts(*dialog).Working, (FiveWaves{657.3f, 656.2725f, 600.0f, 486.1327f, 150.0f}));
    Type(2, "abc");  // no number: nothing changes
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[2], 600.0f);
    // Once the values match no stored waveband, the caption says so and the combo box shows no
    // selection (-1).
    EXPECT_EQ(TestAccess::Parts(*dialog).lblMovingWave->Caption(), "non standard values - *");
    EXPECT_EQ(TestAccess::Parts(*dialog).cmbWaveBands->ListIndex(), -1);

    // From 150 the down arrow steps to 145 and no further; from 2500 the up arrow does nothing.
    for (int k = 0; k < 8; ++k) TestAccess::Parts(*dialog).spnWav[4]->DownButton()->click();
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[4], 145.0f);
    EXPECT_EQ(Shown(4), "145.0nm");
    Type(0, "2500");
    TestAccess::Parts(*dialog).spnWav[0]->UpButton()->click();
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[0], 2500.0f);
    // Each spinner click moves by 1 nm, so Mid goes from 600 to 601.
    TestAccess::Parts(*dialog).spnWav[2]->UpButton()->click();
    EXPECT_EQ(Shown(2), "601.0nm");
    EXPECT_EQ(Analysis(), kDefaults) << "nothing published before OK";
}

TEST_F(WavelengthDialogWindow, WavebandsAreChosenAndAdded) {
    TestAccess::Parts(*dialog).cmbWaveBands->SetListIndex(1);
    // Choosing list entry 1 loads all five values of that waveband into Working at once.
    EXPECT_EQ(TestAccess::Parts(*dialog).Working, kELineSet);
    EXPECT_EQ(TestAccess::Parts(*dialog).lblMovingWave->Caption(), "non standard values - *");
    EXPECT_EQ(TestAccess::Parts(*dialog).frm[1]->title(), "Long Wave - C'   |Cd]");

    ScriptedBoxes boxes;
    // The answers are used in order, one per prompt. "|" separates the fields of a waveband file
    // line, so a name containing it is refused with a message box.
    boxes.AnswerText("Blue|Green").AnswerText("").AnswerText("E copy");
    TestAccess::Parts(*dialog).comWaveBandAdd->click();  // refused: holds "|"
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "Enter a name for this waveband");
    EXPECT_EQ(boxes.Shown()[0].title, "Default wavebands");
    EXPECT_EQ(boxes.Shown()[1].kind, BoxKind::Message);
    // The prompt is answered with an empty text, which adds nothing and shows no further box.
    TestAccess::Parts(*dialog).comWaveBandAdd->click();  // an empty answer ends there
    TestAccess::Parts(*dialog).comWaveBandAdd->click();
    ASSERT_EQ(TestAccess::Parts(*dialog).Wavebands.size(), 3u);
    EXPECT_EQ(TestAccess::Parts(*dialog).Wavebands[2], (WaveBand{"E copy", kELineSet}));
    EXPECT_EQ(TestAccess::Parts(*dialog).cmbWaveBands->ListCount(), 3);
    // The new entry holds the same values as entry 1, and the combo box selects the first matching
    // entry.
    EXPECT_EQ(TestAccess::Parts(*dialog).cmbWaveBands->ListIndex(), 1) << "the earlier equal entry is selected";

    // A hand-edited waveband off the band is moved onto it, so no wavelength of 0 or below remains.
    WriteUserFile("WaveBand.lst", "Odd|-5|0|3000|450|400\r\n");
    // The waveband file is read when the dialog is built, so a new dialog is needed to see the
    // edited file.
    dialog->Unload();
    dialog = new TableWavSelector;
    dialog->ShowModeless();
    TestAccess::Parts(*dialog).cmbWaveBands->SetListIndex(2);
    EXPECT_EQ(TestAccess::Parts(*dialog).Working, (FiveWaves{145.0f, 145.0f, 2500.0f, 450.0f, 400.0f}));
}

TEST_F(WavelengthDialogWindow, DraggingAPointerSnapsBesideItsNeighbour) {
    PictureBox* band = TestAccess::Parts(*dialog).pctWaveBand;
    Label* mid = TestAccess::Parts(*dialog).lblWavePtr[2];
    // Builds a mouse event with both local and global positions and delivers it synchronously to
    // the widget.
    const auto send = [](QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    // Drag the Mid pointer down to 470 nm, below the Short pointer's line.
    const QPoint target(band->width() / 2,
                        band->contentsRect().top() + static_cast<int>(std::lround(band->ToPixelY(std::log(470.0)))));
    // The events go to the pointer label being dragged, so the target is mapped from band
    // coordinates into the label's own coordinates.
    const QPoint inMid = mid->mapFromGlobal(band->mapToGlobal(target));
    send(mid, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
    send(mid, QEvent::MouseMove, inMid, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(TestAccess::Parts(*dialog).lneWaveCursor->Visible());
    const QString moving = TestAccess::Parts(*dialog).lblMovingWave->Caption();
    ASSERT_TRUE(moving.endsWith("nm")) << moving.toStdString();
    EXPECT_NEAR(moving.chopped(2).toDouble(), 470.0, 3.0);
    // The drop lands below the Short line, so Mid is placed half a pointer height (in log units)
    // above Short and floored to whole nm. For example, if h/2 were 0.02, exp(6.1866 + 0.02) is
    // about 495.9, which gives 495.
    send(mid, QEvent::MouseButtonRelease, inMid, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(TestAccess::Parts(*dialog).lneWaveCursor->Visible());
    const float h = dialog->PointerHeight();
    const float expected = std::floor(std::exp(std::log(486.1327f) + h / 2));
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[2], expected);
    EXPECT_GT(expected, 486.1327f);
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[2], std::floor(TestAccess::Parts(*dialog).Working[2])) << "a whole number of nm";

    // A free drop gives the whole nm under the mouse.
    dialog->BandDragDrop(TestAccess::Parts(*dialog).lblWavePtr[0], 0, std::log(1200.5));
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[0], 1200.0f);
    EXPECT_EQ(Shown(0), "1200.0nm");
}

TEST_F(WavelengthDialogWindow, PickerSetsOnePosition) {
    WhenShown<WavelengthPicker>([](WavelengthPicker* p) { p->GridClick(PickerList::Spectral, 1, 14); });
    // Each position's select button opens the picker modally for that position alone.
    TestAccess::Parts(*dialog).comWavSel[2]->click();
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[2], 546.074f);
    EXPECT_EQ(TestAccess::Parts(*dialog).frm[2]->title(), "Mid Wave - e   |Hg]");
    // A laser line beyond the band's top is kept on the band.
    WhenShown<WavelengthPicker>([](WavelengthPicker* p) { p->GridClick(PickerList::Laser, 1, 1); });
    TestAccess::Parts(*dialog).comWavSel[0]->click();
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[0], 2500.0f);
    WhenShown<WavelengthPicker>([](WavelengthPicker* p) { p->CancelClick(); });
    TestAccess::Parts(*dialog).comWavSel[1]->click();
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[1], 656.2725f);
}

TEST_F(WavelengthDialogWindow, OkPublishesAndCancelChangesNothing) {
    // Cancel after edits and an added waveband: nothing changes.
    ScriptedBoxes boxes;
    boxes.AnswerText("Blue");
    Type(2, "550");
    TestAccess::Parts(*dialog).comWaveBandAdd->click();
    TestAccess::Parts(*dialog).comWaveCancel->click();
    QApplication::processEvents();
    // Cancel leaves result code 2, and the dialog deletes itself, which nulls the QPointer.
    EXPECT_EQ(DialogResult(), 2);
    EXPECT_TRUE(dialog.isNull()) << "the dialog unloads";
    EXPECT_EQ(Analysis(), kDefaults);
    // Cancel writes nothing: the ini file is still empty, and the waveband added before Cancel
    // never reaches WaveBand.lst.
    EXPECT_EQ(folder.ReadIni(), "");
    EXPECT_FALSE(std::filesystem::exists(folder.Folder() + "UserData/WaveBand.lst"));

    // OK with Mid at 550 and the waveband added.
    dialog = new TableWavSelector;
    dialog->ShowModeless();
    Type(2, "550");
    boxes.AnswerText("Blue");
    TestAccess::Parts(*dialog).comWaveBandAdd->click();
    TestAccess::Parts(*dialog).comWaveOK->click();
    // OK leaves result code 1 and copies Working into the catalogue's analysis lines.
    EXPECT_EQ(DialogResult(), 1);
    const SpectralLine& mid = TheCatalogueState().analysis.Mid;
    // A value that matches no named line takes its number as its name. LambdaSq is the square of
    // the wave in micrometres: 0.55 squared is 0.3025.
    EXPECT_EQ(mid.Wave, 550.0);
    EXPECT_EQ(mid.Name, "550");
    EXPECT_NEAR(mid.LambdaSq, 0.3025, 1e-12);
    EXPECT_EQ(TheCatalogueState().analysis.Long.Name, "C");
    EXPECT_FALSE(TheCatalogueState().lineFlags.IsNd);
    EXPECT_TRUE(TheCatalogueState().lineFlags.IsPgF);
    const std::string ini = folder.ReadIni();
    // Positions still at their default value are stored as 0, and only Mid is written with its
    // value.
    for (const char* line : {"WavVLong=0", "WavLong=0", "WavMid=550", "WavShort=0", "WavVShort=0"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << " in " << ini;
    // Each waveband line is the name, then the five values in the order V Long to V Short, written
    // in their shortest form and ended with "\r\n".
    EXPECT_EQ(ReadUserFile("WaveBand.lst"), "Blue|852.11|656.2725|550|486.1327|435.8343\r\n");
    QApplication::processEvents();

    // The defaults restored: "0" for all five keys and the d-line names again.
    dialog = new TableWavSelector;
    dialog->ShowModeless();
    // A new dialog starts from the published values, and the combo box finds the saved waveband
    // that matches them.
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[2], 550.0f);
    EXPECT_EQ(TestAccess::Parts(*dialog).cmbWaveBands->Text(), "Blue");
    TestAccess::Parts(*dialog).cmbWaveBands->SetListIndex(0);
    // Selecting the standard set and pressing OK writes 0 for Mid again and restores the d-line
    // names and flags.
    TestAccess::Parts(*dialog).comWaveOK->click();
    EXPECT_EQ(folder.ReadIni().find("WavMid=550"), std::string::npos);
    EXPECT_NE(folder.ReadIni().find("WavMid=0"), std::string::npos);
    EXPECT_EQ(Analysis(), kDefaults);
    EXPECT_EQ(TheCatalogueState().analysis.Mid.Name, "d");
    EXPECT_TRUE(TheCatalogueState().lineFlags.IsDLineSet);
    // The two shown boxes are the two name prompts. A successful save adds no warning.
    EXPECT_EQ(boxes.Shown().size(), 2u) << "no warning on a good save";
}

TEST_F(WavelengthDialogWindow, AFailedWavebandSaveWarnsOnceNamingTheFileAndTheCause) {
    dialog->Unload();
    WriteUserFile("WaveBand.lst", "Old|1|2|3|4|5\r\n");
    dialog = new TableWavSelector;
    dialog->ShowModeless();
    // The next file write fails with "disk full". The fault is cleared right after OK, so no later
    // write in this test or the next one fails.
    TheSafeFileState().faultError = ENOSPC;  // the disk is full
    ScriptedBoxes boxes;
    TestAccess::Parts(*dialog).cmbWaveBands->SetListIndex(1);
    TestAccess::Parts(*dialog).comWaveOK->click();
    TheSafeFileState() = {};
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const std::string text = boxes.Shown()[0].text.toStdString();
    // The warning quotes the file path and the system's text for the error code.
    EXPECT_NE(text.find("UserData/WaveBand.lst\": No space left on device"), std::string::npos) << text;
    EXPECT_EQ(mb::Icon(boxes.Shown()[0].style), mb::Exclamation);
    // A failed waveband save does not stop OK from publishing or from setting result 1. The file
    // keeps its earlier content.
    EXPECT_EQ(Analysis(), kELineSet) << "the wavelengths are published all the same";
    EXPECT_EQ(DialogResult(), 1);
    EXPECT_EQ(ReadUserFile("WaveBand.lst"), "Old|1|2|3|4|5\r\n");
}

TEST_F(WavelengthDialogWindow, OkWritesBackTheLinesItDidNotLoadOrChange) {
    dialog->Unload();
    // Switches the user number format to a comma decimal separator. The destructor restores the
    // invariant format even when an assertion fails early.
    struct CommaLocale {
        CommaLocale() { UserNumberLocale() = NumberLocale::Separator(","); }
        ~CommaLocale() { UserNumberLocale() = NumberLocale::Invariant(); }
    } comma;
    const std::string file =
        "Red|700,5|600|500|450|400|kept note\r\n"
        "Short|700|600\r\n"
        "Blue|700|600|500|450|400\r\n"
        "Words|a|b|c|d|e\r\n";
    WriteUserFile("WaveBand.lst", file);
    dialog = new TableWavSelector;
    dialog->ShowModeless();
    // Only "Red" and "Blue" load, which with the two built-in sets makes four entries. "Short" has
    // too few values and "Words" has no numbers.
    ASSERT_EQ(TestAccess::Parts(*dialog).cmbWaveBands->ListCount(), 4);
    TestAccess::Parts(*dialog).cmbWaveBands->SetListIndex(2);
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[0], 700.5f) << "\"700,5\" loads in a comma locale";
    TestAccess::Parts(*dialog).comWaveOK->click();
    // When no waveband was added, OK leaves the file byte for byte as it was. The skipped lines
    // and the extra "kept note" field remain.
    EXPECT_EQ(ReadUserFile("WaveBand.lst"), file) << "nothing touched: the file as it was";

    // A waveband added: the file gains its line and keeps the rest.
    dialog = new TableWavSelector;
    dialog->ShowModeless();
    ScriptedBoxes boxes;
    boxes.AnswerText("Mine");
    Type(2, "550");
    TestAccess::Parts(*dialog).comWaveBandAdd->click();
    TestAccess::Parts(*dialog).comWaveOK->click();
    // The new line is appended after the untouched old lines. Its numbers use "." even in the
    // comma locale, for example 700.5.
    EXPECT_EQ(ReadUserFile("WaveBand.lst"), file + "Mine|700.5|600|550|450|400\r\n");
}

TEST_F(WavelengthDialogWindow, WavelengthsFromTheSettingsOffTheBandAreMovedOntoIt) {
    dialog->Unload();
    // Values placed in the settings outside the band are clamped when the dialog opens, and OK
    // publishes the clamped values.
    MakeSpectralLine(-20.0f, TheCatalogueState().analysis.VShort);
    MakeSpectralLine(3000.0f, TheCatalogueState().analysis.VLong);
    dialog = new TableWavSelector;
    dialog->ShowModeless();
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[4], 145.0f);
    EXPECT_EQ(TestAccess::Parts(*dialog).Working[0], 2500.0f);
    TestAccess::Parts(*dialog).comWaveOK->click();
    EXPECT_EQ(TheCatalogueState().analysis.VShort.Wave, 145.0);
    EXPECT_EQ(TheCatalogueState().analysis.VLong.Wave, 2500.0);
}

TEST_F(WavelengthDialogWindow, RightPressesShowTheGraphPopupOnce) {
    std::vector<QWidget*> targets;
    test::ShellPortDouble port;
    // While the port double lives, the graph popup hook records the widget it was asked to show
    // for.
    port.graphPopup = [&](QWidget* d) { targets.push_back(d); };
    const auto press = [](QWidget* w, Qt::MouseButton button) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(w->mapToGlobal(QPoint(2, 2))), button, button,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    press(TestAccess::Parts(*dialog).frm[1], Qt::RightButton);
    press(TestAccess::Parts(*dialog).txtWaveVal[3], Qt::RightButton);
    press(TestAccess::Parts(*dialog).pctWaveBand, Qt::RightButton);
    press(TestAccess::Parts(*dialog).lblMovingWave, Qt::LeftButton);
    // A right press on a frame, a text box or the band each asks for the popup once for the whole
    // dialog. A left press asks for nothing.
    EXPECT_EQ(targets, (std::vector<QWidget*>(3, dialog.data())));
}

// ---------------------------------------------------------------------------------------------
// The menu command

class WavelengthCommand : public WavelengthWindows {};

TEST_F(WavelengthCommand, OkRecomputesTheGlassesAndNotifiesTheViews) {
    GlassRecord& current = TheCatalogueState().currentGlass;
    // The current glass and two reference glasses are set, so that OK has glasses to recompute.
    current = test::NBK7();
    TheCatalogueState().referenceGlasses[0] = test::NBK7();
    TheCatalogueState().referenceGlasses[1] = test::NBK7();
    QWidget mainWindow;
    int notified = 0;

    WhenShown<TableWavSelector>([](TableWavSelector* d) {
        EXPECT_TRUE(d->isModal());
        TestAccess::Parts(*d).comWaveCancel->click();
    });
    // The command shows the dialog modally over the given window and returns its result code.
    // Cancel returns 2 and neither notifies the views nor recomputes the glasses.
    EXPECT_EQ(RunWavelengthCommand(&mainWindow, [&] { ++notified; }), 2);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(current.nMid, 0.0f) << "Cancel recomputes nothing";

    WhenShown<TableWavSelector>([](TableWavSelector* d) {
        TestAccess::Parts(*d).cmbWaveBands->SetListIndex(1);
        TestAccess::Parts(*d).comWaveOK->click();
    });
    // OK returns 1 and calls the notify callback exactly once. The current glass's Mid index is
    // then recomputed at the new Mid line, here the e line.
    EXPECT_EQ(RunWavelengthCommand(&mainWindow, [&] { ++notified; }), 1);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(TheCatalogueState().lineFlags.IsELineSet);
    EXPECT_FLOAT_EQ(current.nMid, static_cast<float>(RefractiveIndex(TheCatalogueState().analysis.Mid, current)));
    EXPECT_NEAR(current.nMid, 1.51872, 2e-5) << "N-BK7 at the e line";
    EXPECT_FALSE(WavelengthDialogOpen());
}

}  // namespace
