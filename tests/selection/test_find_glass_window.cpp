// The Find a Glass dialog over a running main window: its first opening, rows that appear while
// typing, the property change, Cancel and Esc, picks from both lists by click and by key, the
// find types handed back, the Search menu's paths, reopening, and the lock entry points.
#include <QCheckBox>
#include <QHeaderView>
#include <QTreeView>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QFocusEvent>
#include <QTest>
#include <QTimer>
#include <functional>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "catalogue/TransmissionSpline.h"
#include "history/HistoryState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "selection/FindGlassWindow.h"
#include "selection/SelectionMenuWindows.h"
#include "selection/SelectionService.h"
#include "selection/QuickFinder.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/MenuServices.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

// Each test runs against a started main window over a small catalogue, with the finder state reset
// before and after.
class FindGlassDialogTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The reset comes before the catalogue is installed, so picks and typed text from an
        // earlier test are gone.
        ResetFinder();
        // The lock entry points open the dialog put in the finder's state.
        TheFinderState().display = FindGlassWindow::Display;
        InstallCatalogue(SmallCatalogue());
        // A failed start ends the test here, before any dialog is opened.
        ASSERT_TRUE(Start());
    }
    void TearDown() override {
        ResetFinder();
        // The finder state is reset first, while the main window still exists.
        MainWindowTest::TearDown();
    }

    // Runs action on the dialog once it is shown; the action must close it. Checks that it ran.
    void WhenShown(std::function<void(FindGlassWindow&)> action) {
        // ran is cleared so that a timer which never fires leaves it false and the caller's check
        // fails.
        ran = false;
        // A zero-time single shot fires once an event loop runs. That is the dialog's own modal
        // loop when the caller opens the dialog right after this call.
        QTimer::singleShot(0, [this, action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<FindGlassWindow*>(w); d && d->isVisible()) {
                    ran = true;
                    action(*d);
                    // If the action left the dialog open, com1 is clicked so the modal loop ends.
                    // The cases with an empty action show that this picks nothing.
                    if (d->isVisible()) TestAccess::Parts(*d).com1->click();
                    return;
                }
            // Reached when no dialog was visible when the timer fired.
            ADD_FAILURE() << "no Find a Glass dialog shown";
        });
    }

    // Opens the dialog through the selection's interface.
    bool Open(std::int32_t& id, std::int32_t& type, std::function<void(FindGlassWindow&)> action) {
        WhenShown(std::move(action));
        // The name starts non-empty: a pick must empty it and no pick must leave it, so its
        // emptiness equals the result.
        std::string szGlass = "unchanged";
        const bool picked = Selection().FindGlass(szGlass, id, type);
        // ran is false when the action never ran against the dialog.
        EXPECT_TRUE(ran);
        EXPECT_EQ(szGlass.empty(), picked);
        return picked;
    }

    // Whether row i's controls are shown.
    static bool RowShown(FindGlassWindow& d, int row) { return !TestAccess::Parts(d).txtSearchValue[row]->isHidden(); }
    static void Type(FindGlassWindow& d, int row, const QString& text) {
        // Focus is set first so the keys go to that row's box. keyClicks sends them one at a time
        // as real key events, so the matches update after each key.
        TestAccess::Parts(d).txtSearchValue[row]->setFocus();
        QTest::keyClicks(TestAccess::Parts(d).txtSearchValue[row], text);
    }
    static QStringList Lines(FindGlassWindow& d) {
        QStringList lines;
        // Only column 0's display text of each row is read.
        for (int r = 0; r < TestAccess::Parts(d).MatchModel->rowCount(); ++r)
            lines << TestAccess::Parts(d).MatchModel->data(TestAccess::Parts(d).MatchModel->index(r), Qt::DisplayRole).toString();
        return lines;
    }
    static void ClickMatch(FindGlassWindow& d, int row) {
        // Clicks at the centre of the row's rectangle in the viewport, as the mouse would.
        const QRect r = TestAccess::Parts(d).lstGlassesMatching->visualRect(TestAccess::Parts(d).MatchModel->index(row));
        QTest::mouseClick(TestAccess::Parts(d).lstGlassesMatching->viewport(), Qt::LeftButton, {}, r.center());
    }
    static Qt::CheckState Tick(QListWidget* list, int row) { return list->item(row)->checkState(); }
    // The list's heading row carries the column headings over its own columns; every column, the
    // status last, shows whole inside the list, and the count above it is not cut.
    static void ExpectColumnsWhole(FindGlassWindow& d, const QStringList& headings) {
        // Pending events are processed first so the list's header and columns have their final
        // sizes.
        QApplication::processEvents();
        QTreeView* list = TestAccess::Parts(d).lstGlassesMatching;
        const QHeaderView* header = list->header();
        ASSERT_FALSE(header->isHidden());
        ASSERT_EQ(TestAccess::Parts(d).MatchModel->columnCount(), headings.size());
        const QFontMetrics cells(list->font());
        for (int c = 0; c < headings.size(); ++c) {
            SCOPED_TRACE(headings[c].toStdString());
            EXPECT_EQ(TestAccess::Parts(d).MatchModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headings[c]);
            // A heading's left edge must be the left edge of its column's first cell.
            EXPECT_EQ(header->sectionViewportPosition(c), list->visualRect(TestAccess::Parts(d).MatchModel->index(0, c)).left())
                << "heading and column start together";
            // Each section must end inside the viewport, the last one, the status column,
            // included.
            EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), list->viewport()->width())
                << "column beyond the right edge";
            // Every cell's text, measured in the list's font, must fit its section width.
            for (int r = 0; r < TestAccess::Parts(d).MatchModel->rowCount(); ++r)
                EXPECT_LE(cells.horizontalAdvance(TestAccess::Parts(d).MatchModel->index(r, c).data().toString()),
                          header->sectionSize(c))
                    << "row " << r << " cut";
        }
        // The count label's caption must fit inside the label.
        EXPECT_LE(TestAccess::Parts(d).lblGlassMatching->fontMetrics().horizontalAdvance(
                      TestAccess::Parts(d).lblGlassMatching->Caption()),
                  TestAccess::Parts(d).lblGlassMatching->width());
    }

    bool ran = false;
};

TEST_F(FindGlassDialogTest, FirstOpeningAndCancel) {
    // id and type start at values no pick could give here, so cancelling is seen to leave them
    // alone.
    std::int32_t id = 77;
    std::int32_t type = 5;
    const bool picked = Open(id, type, [](FindGlassWindow& d) {
        EXPECT_EQ(d.Caption(), "Find a Glass");
        EXPECT_TRUE(RowShown(d, 0));
        EXPECT_FALSE(RowShown(d, 1));
        EXPECT_FALSE(RowShown(d, 2));
        // Hidden rows also start on Glass Name with "=".
        for (int i = 0; i < kFinderRows; ++i) {
            EXPECT_EQ(TestAccess::Parts(d).cmbSearchType[i]->Text(), "Glass Name");
            EXPECT_EQ(TestAccess::Parts(d).cmbSearchCompare[i]->Text(), "=");
            EXPECT_EQ(TestAccess::Parts(d).lblSearchType[i]->Caption(), "Enter name of glass");
        }
        ASSERT_EQ(TestAccess::Parts(d).lstIncGlassTypes17->count(), 4);
        EXPECT_EQ(TestAccess::Parts(d).lstIncGlassTypes17->item(0)->text(), "Recommended");
        EXPECT_EQ(TestAccess::Parts(d).lstIncGlassTypes17->item(3)->text(), "Specials/User Defined");
        // Only Recommended is ticked among the types, while the ECO and Mould lists start with
        // both items ticked.
        EXPECT_EQ(Tick(TestAccess::Parts(d).lstIncGlassTypes17, 0), Qt::Checked);
        for (int r = 1; r < 4; ++r) EXPECT_EQ(Tick(TestAccess::Parts(d).lstIncGlassTypes17, r), Qt::Unchecked) << r;
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(Tick(TestAccess::Parts(d).lstStatusIncECO, r), Qt::Checked);
            EXPECT_EQ(Tick(TestAccess::Parts(d).lstStatusIncMould, r), Qt::Checked);
        }
        // Every check line shows whole: the item delegate lays out the tick box and the text,
        // each with a focus-frame margin on both sides, across the list's viewport.
        for (QListWidget* list : {TestAccess::Parts(d).lstIncGlassTypes17, TestAccess::Parts(d).lstStatusIncECO,
                                  TestAccess::Parts(d).lstStatusIncMould}) {
            const int tick = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
            const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            for (int r = 0; r < list->count(); ++r)
                EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(r)->text()) + tick + 4 * margin,
                          list->viewport()->width())
                    << list->item(r)->text().toStdString();
        }
        // The list starts empty, under the plain caption.
        EXPECT_EQ(TestAccess::Parts(d).MatchModel->rowCount(), 0);
        EXPECT_EQ(TestAccess::Parts(d).lblGlassMatching->Caption(), "matching glasses:");
        // The box stays hidden while no doublet power is set.
        EXPECT_TRUE(TestAccess::Parts(d).chkDubGlass->isHidden()) << "no doublet power";
    });
    EXPECT_FALSE(picked);
    EXPECT_EQ(id, 77);
    EXPECT_EQ(type, 5);

    // Esc answers like Cancel.
    EXPECT_FALSE(Open(id, type, [](FindGlassWindow& d) { QTest::keyClick(&d, Qt::Key_Escape); }));
    EXPECT_EQ(id, 77);
}

TEST_F(FindGlassDialogTest, RowsAppearWhileTypingAndAPropertyChangeEmptiesTheRow) {
    // A marker value, so the test can see when the finder text changes and when it does not.
    TheFinderState().finderText = "EARLIER";
    std::int32_t id = 0;
    std::int32_t type = 0;
    Open(id, type, [](FindGlassWindow& d) {
        // Typing into a row shows only the next row, so row 2 stays hidden until row 1 has text.
        Type(d, 0, QStringLiteral("n"));
        EXPECT_TRUE(RowShown(d, 1));
        EXPECT_FALSE(RowShown(d, 2));
        EXPECT_EQ(Lines(d).size(), 1) << "N-BK7";
        EXPECT_EQ(TestAccess::Parts(d).lblGlassMatching->Caption(), "1 glass matching");
        EXPECT_EQ(TestAccess::Parts(d).lblGlassMatchingDesc->Caption(), "Glass  Maker   Nd   Vd   PdC   Status/Type");
        ExpectColumnsWhole(d, {"Glass", "Maker", "Nd", "Vd", "PdC", "Status/Type"});
        // "nx" matches nothing, and the column line's caption is emptied too.
        Type(d, 0, QStringLiteral("x"));
        EXPECT_EQ(TestAccess::Parts(d).lblGlassMatching->Caption(), "no glasses matching");
        EXPECT_EQ(TestAccess::Parts(d).lblGlassMatchingDesc->Caption(), "");
        // Emptying row 0 hides row 1 again, because row 1 is empty.
        TestAccess::Parts(d).txtSearchValue[0]->SetText(QString());
        EXPECT_EQ(TestAccess::Parts(d).lblGlassMatching->Caption(), "matching glasses:");
        EXPECT_FALSE(RowShown(d, 1));

        Type(d, 0, QStringLiteral("S"));
        // Two rows narrow together: a glass shown must pass both.
        Type(d, 1, QStringLiteral("S-"));
        EXPECT_TRUE(RowShown(d, 2));
        EXPECT_EQ(Lines(d).size(), 1) << "S-BSL7 passes both rows";
        // Row 1 keeps its text, so rows 1 and 2 stay shown when row 0 is emptied.
        TestAccess::Parts(d).txtSearchValue[0]->SetText(QString());
        EXPECT_TRUE(RowShown(d, 1)) << "a row with text stays";
        EXPECT_TRUE(RowShown(d, 2));

        // Choosing the same property changes nothing; another one empties the row and FinderText.
        TestAccess::Parts(d).cmbSearchType[1]->SetListIndex(0);
        EXPECT_EQ(FinderRowText(1), "S-");
        EXPECT_EQ(TheFinderState().finderText, "EARLIER");
        // Index 2 is finder::Nd. The change empties the row, its box and the finder text, and
        // hides row 2 because row 1 is now empty.
        TestAccess::Parts(d).cmbSearchType[1]->SetListIndex(2);
        EXPECT_EQ(FinderRowProperty(1), finder::Nd);
        EXPECT_EQ(FinderRowText(1), "");
        EXPECT_EQ(TestAccess::Parts(d).txtSearchValue[1]->Text(), "");
        EXPECT_EQ(TheFinderState().finderText, "");
        EXPECT_EQ(TestAccess::Parts(d).lblSearchType[1]->Caption(), "Enter refractive index");
        EXPECT_EQ(TestAccess::Parts(d).txtSearchValue[1]->toolTip(), "Finding refractive index value, e.g. 1.56");
        EXPECT_FALSE(RowShown(d, 2));
    });
    // The emptied text stays after the dialog closes.
    EXPECT_EQ(TheFinderState().finderText, "") << "the emptied text reaches the shell";
}

TEST_F(FindGlassDialogTest, PicksHandBackTheFindType) {
    TheHistoryState().glassLog = {{5, "S-BSL7", "OHARA"}, {3, "N-BK7", "SCHOTT"}};
    // The tagged entry has the same name, maker and id as the second logged glass, so that line
    // gets "[Tagged]".
    TheCatalogueState().taggedGlasses[0].GlassName = "N-BK7";
    TheCatalogueState().taggedGlasses[0].Source = "SCHOTT";  // tagged: the same name and maker
    TheCatalogueState().taggedGlasses[0].GlassID = 3;
    std::int32_t id = 0;
    std::int32_t type = 0;
    EXPECT_TRUE(Open(id, type, [](FindGlassWindow& d) {
        // The typed "n-b" is kept as "N-B" in the finder text.
        Type(d, 0, QStringLiteral("n-b"));
        ClickMatch(d, 0);
    }));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(type, 1) << "0 coming in counts as 1";
    EXPECT_EQ(TheFinderState().finderText, "N-B");
    EXPECT_FALSE(TheFinderState().finderSecondGlass);

    // A nonzero type coming in comes back unchanged on a pick from the matches.
    type = 4;
    EXPECT_TRUE(Open(id, type, [](FindGlassWindow& d) {
        EXPECT_EQ(TestAccess::Parts(d).txtSearchValue[0]->Text(), "N-B") << "the row is kept";
        // Tabbing into the list picks nothing; moving with the keys picks as a click does.
        TestAccess::Parts(d).txtSearchValue[0]->SetText(QStringLiteral("S"));
        EXPECT_EQ(TestAccess::Parts(d).MatchModel->rowCount(), 1);
        for (QWidget* list : {static_cast<QWidget*>(TestAccess::Parts(d).lstGlassesMatching),
                              static_cast<QWidget*>(TestAccess::Parts(d).lstGlassesPrevious)}) {
            QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
            // A focus-in with the tab reason is sent to both lists, and the dialog must stay open.
            QApplication::sendEvent(list, &tabbedIn);
            EXPECT_TRUE(d.isVisible()) << "taking the focus picks nothing";
        }
        // Down moves to the single row and picks it as a click would, closing the dialog with id
        // 5.
        QTest::keyClick(TestAccess::Parts(d).lstGlassesMatching, Qt::Key_Down);
    }));
    EXPECT_EQ(id, 5);
    EXPECT_EQ(type, 4);

    // A pick from the earlier glasses keeps the finder text, which this marker shows.
    TheFinderState().finderText = "KEPT";
    EXPECT_TRUE(Open(id, type, [](FindGlassWindow& d) {
        ASSERT_EQ(TestAccess::Parts(d).lstGlassesPrevious->count(), 2);
        EXPECT_EQ(TestAccess::Parts(d).lstGlassesPrevious->item(0)->text(), "S-BSL7 - OHARA");
        EXPECT_EQ(TestAccess::Parts(d).lstGlassesPrevious->item(1)->text(), "N-BK7 - SCHOTT [Tagged]");
        // The second earlier glass is picked, giving id 3 and type 0.
        TestAccess::Parts(d).lstGlassesPrevious->itemClicked(TestAccess::Parts(d).lstGlassesPrevious->item(1));
    }));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(type, 0) << "from the earlier glasses";
    EXPECT_EQ(TheFinderState().finderText, "KEPT");
}

TEST_F(FindGlassDialogTest, FiltersStayAndRecommendedComesBack) {
    std::int32_t id = 0;
    std::int32_t type = 0;
    Open(id, type, [](FindGlassWindow& d) {
        Type(d, 0, QStringLiteral("N"));
        // The compare box is set after typing, on the same row.
        TestAccess::Parts(d).cmbSearchCompare[0]->SetListIndex(finder::GreaterOrEqual);
        EXPECT_EQ(Lines(d).size(), 2) << "N-BK7 and S-BSL7 start at or above N";
        // Unticking an ECO item writes the finder state at once.
        TestAccess::Parts(d).lstStatusIncECO->item(0)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(FinderEco(0));
        // With Recommended unticked, no type is left ticked and nothing matches.
        TestAccess::Parts(d).lstIncGlassTypes17->item(0)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(TestAccess::Parts(d).lblGlassMatching->Caption(), "no glasses matching");
    });
    Open(id, type, [](FindGlassWindow& d) {
        // On reopening, Recommended is ticked again, while the ECO choice, the compare and the
        // text are kept.
        EXPECT_EQ(Tick(TestAccess::Parts(d).lstIncGlassTypes17, 0), Qt::Checked) << "Recommended is ticked again";
        EXPECT_EQ(Tick(TestAccess::Parts(d).lstStatusIncECO, 0), Qt::Unchecked) << "the ECO choice stays";
        EXPECT_EQ(TestAccess::Parts(d).cmbSearchCompare[0]->Text(), ">=");
        EXPECT_EQ(TestAccess::Parts(d).txtSearchValue[0]->Text(), "N");
    });
}

TEST_F(FindGlassDialogTest, SearchMenuSetsTheSecondGlassOrWarns) {
    const std::string current = TheCatalogueState().currentGlass.GlassName;
    // A doublet power and a filled other-glass combo make the second-glass box appear.
    TheCatalogueState().doubletPower = 1.0f;
    window->FillOtherGlassCombo(window->Data().GetRecordset());
    WhenShown([](FindGlassWindow& d) {
        EXPECT_FALSE(TestAccess::Parts(d).chkDubGlass->isHidden());
        // With the box ticked, the pick becomes the other glass and the current glass stays.
        TestAccess::Parts(d).chkDubGlass->setChecked(true);
        Type(d, 0, QStringLiteral("s-b"));
        ClickMatch(d, 0);
    });
    // The Search menu item opens the dialog through the main window.
    window->Menu(MainMenu::Search).Trigger(searchitem::FindGlass);
    EXPECT_TRUE(ran);
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "S-BSL7");
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, current);
    EXPECT_TRUE(TheFinderState().finderSecondGlass);

    // A logged glass that the selection no longer holds: the warning names the last typed text.
    TheHistoryState().glassLog = {{99, "GONE", "NOWHERE"}};
    WhenShown([](FindGlassWindow& d) {
        TestAccess::Parts(d).lstGlassesPrevious->itemClicked(TestAccess::Parts(d).lstGlassesPrevious->item(0));
    });
    // Fresh message boxes, so the single warning can be counted.
    NewBoxes();
    window->Menu(MainMenu::Search).Trigger(searchitem::FindGlass);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    // The warning names the typed text as the finder keeps it, "S-B", not the logged name.
    EXPECT_EQ(boxes->Shown()[0].text, "S-B is not in the current selection of glasses from the database.");
    EXPECT_EQ(boxes->Shown()[0].title, "MODERN NAME");
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, current);
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassName, "S-BSL7");

    // Without the box ticked the pick becomes the current glass.
    WhenShown([](FindGlassWindow& d) {
        EXPECT_FALSE(TestAccess::Parts(d).chkDubGlass->isChecked()) << "each opening starts unticked";
        // SetText updates the matches as typing does.
        TestAccess::Parts(d).txtSearchValue[0]->SetText(QStringLiteral("h"));
        ClickMatch(d, 0);
    });
    window->Menu(MainMenu::Search).Trigger(searchitem::FindGlass);
    // Unticked, the pick replaces the current glass and clears finderSecondGlass.
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "H-K9L");
    EXPECT_FALSE(TheFinderState().finderSecondGlass);
}

TEST_F(FindGlassDialogTest, LockEntryPointsReadThePickOrLeaveTheRecord) {
    GlassRecord mine = TheCatalogueState().currentGlass;
    const GlassRecord before = mine;
    // An action that does nothing leaves the dialog to be closed by com1, so there is no pick and
    // the record is untouched.
    WhenShown([](FindGlassWindow&) {});  // cancelled
    EXPECT_FALSE(FindGlassForLock(mine));
    EXPECT_EQ(mine, before);

    WhenShown([](FindGlassWindow& d) {
        Type(d, 0, QStringLiteral("S-BSL"));
        ClickMatch(d, 0);
    });
    EXPECT_TRUE(FindGlassForLock(mine));
    EXPECT_EQ(mine.GlassName, "S-BSL7");
    // The lock pick from the matches stores find type 1 in slot 0 of lockFindTypes.
    EXPECT_EQ(TheFinderState().lockFindTypes[0], 1);

    TransmissionCurve curve;
    SplineState spline;
    WhenShown([](FindGlassWindow& d) {
        TestAccess::Parts(d).txtSearchValue[0]->SetText(QStringLiteral("N-BK"));
        ClickMatch(d, 0);
    });
    // The transmission entry point fills the record and also reads the glass's transmission curve,
    // which ends up with points.
    EXPECT_TRUE(FindGlassForLockTrans(mine, curve, spline));
    EXPECT_EQ(mine.GlassName, "N-BK7");
    EXPECT_GT(curve.Count(), 0);

    // A logged glass outside the selection: nothing is read.
    TheHistoryState().glassLog = {{99, "GONE", "NOWHERE"}};
    const GlassRecord held = mine;
    const TransmissionCurve heldCurve = curve;
    WhenShown([](FindGlassWindow& d) {
        TestAccess::Parts(d).lstGlassesPrevious->itemClicked(TestAccess::Parts(d).lstGlassesPrevious->item(0));
    });
    // The pick is a glass outside the selection, so false comes back with the record and the curve
    // as they were.
    EXPECT_FALSE(FindGlassForLockTrans(mine, curve, spline));
    EXPECT_EQ(mine, held);
    EXPECT_EQ(curve, heldCurve);
    EXPECT_EQ(TheFinderState().lockFindTypes[1], 0) << "the pick from the earlier glasses set its find type";
}

}  // namespace
}  // namespace orv::test
