// The Scales dialog on screen (offscreen): the boxes it opens on, typed values that are refused,
// Defaults, OK and Cancel, the short layout, the keys, and the result of every way it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ViewsFixture.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiState.h"
#include "services/ui/DialogPlacement.h"
#include "views/widgets/ScalesDialog.h"
#include "views/plot/ScalesRules.h"
#include "tests/support/TextFitCheck.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

// Fixture for the Scales dialog: numbers use the invariant locale during each test, and the user
// locale kept in m_locale is put back afterwards.
class ScalesDialogTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // The invariant locale fixes the decimal point, so box texts such as "2.1" compare as
        // written.
        UserNumberLocale() = NumberLocale::Invariant();
    }
    void TearDown() override {
        // Deferred deletes of closed dialogs run while the test locale is still in place.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserNumberLocale() = m_locale;
        ViewsTest::TearDown();
    }

    // A dialog on a plot type, shown without blocking so a test can type into it.
    static std::unique_ptr<FrmScales> Open(int plotType) {
        // The plot type is set first, and the dialog built next opens on that type's values.
        SetScalesPlotType(static_cast<short>(plotType));
        auto d = std::make_unique<FrmScales>();
        // The unique_ptr deletes the dialog, so the dialog is kept from destroying itself on
        // unload.
        d->SetDestroyOnUnload(false);
        d->ShowModeless();
        return d;
    }
    // Gives the texts of the y boxes, then the x boxes, each column in the order top or left,
    // bottom or right, then grid spacing, joined with single spaces.
    static QString Boxes(const FrmScales& d) {
        QStringList texts;
        for (TextBox* b : TestAccess::Parts(d).txtY) texts << b->Text();
        for (TextBox* b : TestAccess::Parts(d).txtX) texts << b->Text();
        return texts.join(' ');
    }
    static void Type(TextBox* box, const QString& text, Qt::Key key = Qt::Key_Return) {
        // Selecting all first makes the typed text replace the box's value; the closing key,
        // Return unless another is given, commits it.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, key);
    }
    static const QWidget* NextTabStop(const QWidget* w) {
        // Follows the focus chain, skipping widgets that take no Tab focus, and gives null after a
        // full circle with no other tab stop.
        for (const QWidget* n = w->nextInFocusChain(); n != w; n = n->nextInFocusChain())
            if (n->focusPolicy() & Qt::TabFocus) return n;
        return nullptr;
    }
    // Runs action on the shown modal dialog once its event loop runs.
    static void WhenShown(std::function<void(FrmScales*)> action) {
        // RunScalesDialog blocks in the dialog's event loop, so the action is queued on a zero
        // timer and runs once that loop starts. It acts on the first visible Scales dialog among
        // the top-level windows and records a failure if there is none.
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<FrmScales*>(w); d && d->isVisible()) {
                    action(d);
                    return;
                }
            }
            ADD_FAILURE() << "no Scales dialog shown";
        });
    }

    QWidget mainWindow;
    // Initialised when the fixture is built, before SetUp switches to the invariant locale, so it
    // holds the user's locale.
    NumberLocale m_locale = UserNumberLocale();
};

TEST_F(ScalesDialogTest, OpensOnTheFactoryViewOfTypeOne) {
    // The range note shows the x values of the selected glasses, 20.5 to 95.0, from low to high.
    ThePlotFrameworkState().plotDataRange = {95.0f, 20.5f, 2.003f, 1.457f};
    auto d = Open(plottype::NdVd);
    EXPECT_EQ(d->Caption(), "Scales");
    // Top, bottom, y grid, then left, right, x grid.
    EXPECT_EQ(Boxes(*d), "2.1 1.4 0.05 95.0 20.0 5.0");
    const AxisNames names = PlotTypeAxisNames(plottype::NdVd);
    EXPECT_EQ(TestAccess::Parts(*d).frmX->title().toStdString(), names.X);
    EXPECT_EQ(TestAccess::Parts(*d).frmY->title().toStdString(), names.Y);
    EXPECT_EQ(TestAccess::Parts(*d).lblY[2]->Caption(), "Grid spacing:");
    EXPECT_EQ(TestAccess::Parts(*d).lblX[0]->Caption(), "Left:");
    EXPECT_TRUE(TestAccess::Parts(*d).lblRange->isVisible());
    EXPECT_TRUE(TestAccess::Parts(*d).lblRange->Caption().startsWith("Range of values for selected glasses\n"));
    EXPECT_TRUE(TestAccess::Parts(*d).lblRange->Caption().endsWith(": 20.5 -> 95.0"));
    EXPECT_EQ(TestAccess::Parts(*d).com[0]->text(), "&OK");
    EXPECT_EQ(TestAccess::Parts(*d).com[1]->text(), "&Defaults");
    EXPECT_EQ(TestAccess::Parts(*d).com[2]->text(), "&Cancel");
    // No button is default or auto-default, so Return in a box never clicks OK.
    for (QPushButton* b : TestAccess::Parts(*d).com) {
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
    // The y frame stands left of the x frame, the buttons below the range note.
    EXPECT_LT(TestAccess::Parts(*d).frmY->x(), TestAccess::Parts(*d).frmX->x());
    EXPECT_GT(TestAccess::Parts(*d).com[0]->y(), TestAccess::Parts(*d).lblRange->y());
    // The focus starts in the top box and Tab runs down the y column, then the x column, then
    // the buttons.
    EXPECT_EQ(d->focusWidget(), TestAccess::Parts(*d).txtY[0]);
    const QWidget* order[] = {
        TestAccess::Parts(*d).txtY[0], TestAccess::Parts(*d).txtY[1], TestAccess::Parts(*d).txtY[2],
        TestAccess::Parts(*d).txtX[0], TestAccess::Parts(*d).txtX[1], TestAccess::Parts(*d).txtX[2],
        TestAccess::Parts(*d).com[0],  TestAccess::Parts(*d).com[1],  TestAccess::Parts(*d).com[2]};
    // Checks the eight steps between the nine stops.
    for (int i = 0; i + 1 < 9; ++i) EXPECT_EQ(NextTabStop(order[i]), order[i + 1]) << i;
}

TEST_F(ScalesDialogTest, EveryBoxSelectsItsTextOnTakingTheFocusTheFirstIncluded) {
    auto d = Open(plottype::NdVd);
    // The box focused with the window: typing replaces its value rather than appending to it.
    ASSERT_EQ(d->focusWidget(), TestAccess::Parts(*d).txtY[0]);
    // The top box has the focus with its whole text selected, so typing "1.9" replaces "2.1".
    EXPECT_EQ(TestAccess::Parts(*d).txtY[0]->selectedText(), TestAccess::Parts(*d).txtY[0]->Text());
    QTest::keyClicks(TestAccess::Parts(*d).txtY[0], "1.9");
    EXPECT_EQ(TestAccess::Parts(*d).txtY[0]->Text(), "1.9");
    // The others by Tab, in the active window.
    d->activateWindow();
    QApplication::processEvents();
    for (TextBox* box : {TestAccess::Parts(*d).txtY[1], TestAccess::Parts(*d).txtY[2], TestAccess::Parts(*d).txtX[0]}) {
        QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(d->focusWidget(), box);
        EXPECT_EQ(box->selectedText(), box->Text());
    }
}

TEST_F(ScalesDialogTest, IsAFixedDialogWithoutMinimiseOrMaximise) {
    auto d = Open(plottype::NdVd);
    const Qt::WindowFlags f = d->windowFlags();
    // The close box hint is what tells the window manager the window allows nothing more.
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes make the dialog a fixed size.
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
}

TEST_F(ScalesDialogTest, RefusedEntriesLeaveTheValueAsItWas) {
    struct Case {
        const char* what;
        bool x;
        int index;
        const char* text;
    };
    // Every case is refused. Left 15 or right 100 reverses the axis, and left 20 equals the right
    // edge. Left 6000 is out of bounds, while 5000 is accepted in a later test. An x grid of 75
    // equals the whole span, and top 1.4 equals the bottom. Bottom 0.5 is out of bounds, the y
    // grid is zero, "abc" is not a number, and 1e39 is beyond float's largest value.
    const Case cases[] = {
        {"left reverses the axis", true, 0, "15"},
        {"left equals the right edge", true, 0, "20"},
        {"left out of bounds", true, 0, "6000"},
        {"right reverses the axis", true, 1, "100"},
        {"x grid equal to the span", true, 2, "75"},
        {"top equals the bottom", false, 0, "1.4"},
        {"bottom out of bounds", false, 1, "0.5"},
        {"y grid zero", false, 2, "0"},
        {"not a number", true, 0, "abc"},
        {"beyond the float range", true, 0, "1e39"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh dialog for each case, so one refusal cannot affect the next.
        auto d = Open(plottype::NdVd);
        Type(c.x ? TestAccess::Parts(*d).txtX[c.index] : TestAccess::Parts(*d).txtY[c.index], c.text);
        const ScalesWork& w = TestAccess::Parts(*d).Editor->Work();
        EXPECT_FLOAT_EQ(w.Left, 95);
        EXPECT_FLOAT_EQ(w.Right, 20);
        EXPECT_FLOAT_EQ(w.GridX, 5);
        EXPECT_FLOAT_EQ(w.Top, 2.1f);
        EXPECT_FLOAT_EQ(w.Bottom, 1.4f);
        EXPECT_FLOAT_EQ(w.GridY, 0.05f);
        // The working values keep the factory view and the editor stays unedited.
        EXPECT_FALSE(TestAccess::Parts(*d).Editor->Edited());
        // The box holding the non-number is not checked.
        if (QString(c.text) != "abc") {
            EXPECT_EQ(Boxes(*d), "2.1 1.4 0.05 95.0 20.0 5.0");
        }
        EXPECT_TRUE(d->isVisible()) << "Enter does not close the dialog";
    }
}

TEST_F(ScalesDialogTest, EnterAppliesAValueAndEscCancels) {
    const PlotScaleTable before = PlotScales();
    WhenShown([](FrmScales* d) {
        // 5000 is accepted and shown with one decimal as "5000.0", and Return leaves the dialog
        // open.
        Type(TestAccess::Parts(*d).txtX[0], "5000");
        EXPECT_EQ(TestAccess::Parts(*d).txtX[0]->Text(), "5000.0");
        EXPECT_FLOAT_EQ(TestAccess::Parts(*d).Editor->Work().Left, 5000);
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(TestAccess::Parts(*d).txtX[1], Qt::Key_Escape);
    });
    // Cancel, here by Esc, returns 2 and leaves the whole scale table unchanged.
    EXPECT_EQ(RunScalesDialog(&mainWindow, plottype::NdVd), 2);
    EXPECT_EQ(PlotScales(), before);
}

TEST_F(ScalesDialogTest, DefaultsThenOkRestoresTheFactoryView) {
    PlotScaleRec& rec = PlotScalesOf(plottype::PgFVd);
    // A user default in set 2 of this type is what the boxes show on opening.
    rec.UserDefault = true;
    rec.Sets[2] = View(80, 30, 0.7f, 0.5f);
    rec.Sets[2].GridX = 10;
    rec.Sets[2].GridY = 0.02f;
    WhenShown([](FrmScales* d) {
        EXPECT_EQ(Boxes(*d), "0.7 0.5 0.02 80.0 30.0 10.0");
        // Defaults loads the factory view without closing the dialog. OK then clears the user
        // default and stores set 1.
        TestAccess::Parts(*d).com[1]->click();
        EXPECT_EQ(Boxes(*d), "0.65 0.51 0.01 95.0 20.0 5.0");
        EXPECT_TRUE(d->isVisible());
        TestAccess::Parts(*d).com[0]->click();
    });
    EXPECT_EQ(RunScalesDialog(&mainWindow, plottype::PgFVd), 1);
    EXPECT_FALSE(rec.UserDefault);
    EXPECT_EQ(StoredSetNumber(plottype::PgFVd), 1);
}

TEST_F(ScalesDialogTest, OkStoresAnEditAndCancelStoresNothing) {
    const PlotScaleTable before = PlotScales();
    WhenShown([](FrmScales* d) {
        Type(TestAccess::Parts(*d).txtY[0], "2.5");
        // Cancel after a typed change returns 2 and stores nothing.
        TestAccess::Parts(*d).com[2]->click();
    });
    EXPECT_EQ(RunScalesDialog(&mainWindow, plottype::NdVd), 2);
    EXPECT_EQ(PlotScales(), before);

    WhenShown([](FrmScales* d) {
        Type(TestAccess::Parts(*d).txtY[0], "2.5", Qt::Key_Tab);  // leaving the box applies it too
        // The lost-focus handler for the first y box is called directly, as when OK takes the
        // focus.
        d->TextLostFocus(false, 0);
        TestAccess::Parts(*d).com[0]->click();
    });
    // OK after the edit returns 1, marks the user default and writes set 2 with the new top and
    // the remaining factory values, Left 95 among them.
    EXPECT_EQ(RunScalesDialog(&mainWindow, plottype::NdVd), 1);
    EXPECT_TRUE(PlotScalesOf(plottype::NdVd).UserDefault);
    EXPECT_FLOAT_EQ(PlotScalesOf(plottype::NdVd).Sets[2].Top, 2.5f);
    EXPECT_FLOAT_EQ(PlotScalesOf(plottype::NdVd).Sets[2].Left, 95);
}

TEST_F(ScalesDialogTest, TypesWithoutARangeNoteHaveTheShortLayout) {
    // NdDensity has a range note, so it gives the full layout to compare against.
    auto full = Open(plottype::NdDensity);
    for (int type : {0, 11, 12, 13, 14, 15}) {
        SCOPED_TRACE(type);
        auto d = Open(type);
        EXPECT_FALSE(TestAccess::Parts(*d).lblRange->isVisible());
        // Without the note the dialog is shorter and its buttons sit higher, though still below
        // the x frame and inside the window; only type 0 gives the x frame a title.
        EXPECT_LT(d->height(), full->height());
        EXPECT_LT(TestAccess::Parts(*d).com[0]->y(), TestAccess::Parts(*full).com[0]->y());
        // The buttons sit under the frames and inside the window.
        EXPECT_GT(TestAccess::Parts(*d).com[0]->y(), TestAccess::Parts(*d).frmX->geometry().bottom());
        EXPECT_LE(TestAccess::Parts(*d).com[2]->geometry().bottom(), d->height());
        EXPECT_EQ(TestAccess::Parts(*d).frmX->title().isEmpty(), type != 0);
    }
}

TEST_F(ScalesDialogTest, RangeNoteIsEmptyWhenNoGlassQualified) {
    // Start() holds no range, as when no glass qualified, so the label stays visible with empty
    // text.
    ThePlotFrameworkState().plotDataRange = PlotDataRange::Start();
    auto d = Open(plottype::NdVd);
    EXPECT_TRUE(TestAccess::Parts(*d).lblRange->isVisible());
    EXPECT_EQ(TestAccess::Parts(*d).lblRange->Caption(), "");
}

TEST_F(ScalesDialogTest, ELineOkWithoutAnEditLeavesSetTwoAlone) {
    PlotScaleRec& rec = PlotScalesOf(plottype::PdCVd);
    rec.UserDefault = true;
    rec.Sets[2] = View(90, 25, 0.36f, 0.24f);
    rec.Sets[2].GridX = 10;
    rec.Sets[2].GridY = 0.02f;
    const PlotScaleRec before = rec;
    // On the e-line system the boxes show that system's factory y range, 0.52..0.45, rather than
    // the user's set 2.
    UseELineSystem();
    WhenShown([](FrmScales* d) {
        EXPECT_EQ(Boxes(*d), "0.52 0.45 0.01 95.0 20.0 5.0");
        d->TextLostFocus(false, 0);  // the top box gives up the focus to OK
        TestAccess::Parts(*d).com[0]->click();
    });
    // OK without an edit returns 1 and leaves the whole record, user default and set 2 included,
    // unchanged.
    EXPECT_EQ(RunScalesDialog(&mainWindow, plottype::PdCVd), 1);
    EXPECT_EQ(rec, before);
}

TEST_F(ScalesDialogTest, ACloseThroughTheWindowFrameCountsAsCancel) {
    // Closing through the window frame returns 2 and overwrites the earlier result of 1; the typed
    // right edge is discarded.
    SetDialogResult(1);  // an earlier OK
    const PlotScaleTable before = PlotScales();
    WhenShown([](FrmScales* d) {
        Type(TestAccess::Parts(*d).txtX[1], "30");
        d->close();
    });
    EXPECT_EQ(RunScalesDialog(&mainWindow, plottype::NdVd), 2);
    EXPECT_EQ(DialogResult(), 2);
    EXPECT_EQ(PlotScales(), before);
}

// Every text fits its control at the design's font and at 1.25 times its size, with the longest
// axis names (a partial-dispersion map at wavelengths off the named lines) and a wide range note.
class ScalesDialogTexts : public ScalesDialogTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        ScalesDialogTest::SetUp();
        // The font scale comes from the parameter, 1.0 or 1.25, and TearDown sets it back to 1.0.
        TheUiState().fontScale = GetParam();
    }
    void TearDown() override {
        TheUiState().fontScale = 1.0;
        ScalesDialogTest::TearDown();
    }
};

TEST_P(ScalesDialogTexts, FitTheirControls) {
    // Moving wavelength 0 to 1000 gives the longest axis names, and these range values give the
    // widest note.
    MoveOne(0, 1000.0f);
    ThePlotFrameworkState().plotDataRange = {4999.999f, 0.001f, 99.999f, 0.001f};
    for (int type : {plottype::DoubletFocal, plottype::PCsVd, plottype::NdDensity}) {
        SCOPED_TRACE(type);
        auto d = Open(type);
        std::string misfits;
        // Every text that does not fit is gathered on its own line, so a failure lists all of
        // them.
        for (const std::string& line : TextsThatDoNotFit(d.get())) misfits += line + "\n";
        EXPECT_EQ(misfits, "");
        // The buttons stay inside the dialog at each font scale.
        for (QPushButton* b : TestAccess::Parts(*d).com) EXPECT_LE(b->geometry().bottom(), d->height());
    }
}

INSTANTIATE_TEST_SUITE_P(FontScales, ScalesDialogTexts, ::testing::Values(1.0, 1.25));

}  // namespace
}  // namespace orv::test
