// The what's-new notes: shown from the lent timer's tick after their delay, never on top of an
// open modal box, silenced for good by No, one box for two requests within the delay. The tests
// fire the timer's tick themselves rather than wait for it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowTestSupport.h"
#include "platform/settings/UserSettings.h"
#include "shell/mainwindow/CNewMsg.h"
#include "services/ui/CSApplication.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;

namespace {

// Settings section that holds the notes' flags; the tests show note 0 under the key NewMsgOVIntro
// and note 1 under NewMsgOVCloneFix, and a No stored there as "-1".
const char* kSection = "CNM_NewUserMsg";

QString NoteTitle(int item) { return QString::fromStdString(WhatsNewNoteItem(item)->title); }

// The timer's tick, through its connection, as the event loop would deliver it.
void Tick(QTimer& timer) {
    // ASSERT_TRUE in a void helper returns only from Tick, so the calling test goes on after this
    // failure.
    ASSERT_TRUE(timer.isActive()) << "no tick is due";
    // Emits the timeout signal by name and runs its connected slots at once, before this call
    // returns.
    QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
}

class NewMsgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh settings folder per test means no note starts out silenced.
        SetUserSettingsFolder(fixtures::FreshTempDir() / "user");
        // The timer is lent before any Display call, so the delayed requests in each test have a
        // timer to start.
        notes.UseThisTimer(&timer);
    }
    void TearDown() override { SetUserSettingsFolder({}); }

    // "<missing>" is returned when the key was never written, which tells an absent flag apart
    // from a stored empty string.
    std::string Stored(const char* key) const { return GetSetting(kApplicationTitle, kSection, key, "<missing>"); }

    QTimer timer;
    CNewMsg notes;
    // Records every box the notes ask for and answers it with the scripted reply instead of
    // opening a real box.
    ScriptedBoxes boxes;
};

TEST_F(NewMsgTest, NoteComesAfterItsDelayAndNoSilencesIt) {
    notes.Display(0, true, 250);
    EXPECT_EQ(timer.interval(), 250);
    // Display with a delay only starts the timer; the box comes from the tick.
    EXPECT_TRUE(boxes.Shown().empty()) << "not inside the load that asks for it";
    boxes.Answer(mb::No);
    Tick(timer);
    EXPECT_FALSE(timer.isActive());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const BoxRequest& box = boxes.Shown()[0];
    EXPECT_EQ(box.title, "New: Orvane - improved find and compare tools");
    EXPECT_EQ(box.style, mb::YesNo);
    EXPECT_TRUE(box.text.startsWith("Orvane - improved find and compare tools\r\n\r\nGraphs & Tables"));
    EXPECT_TRUE(box.text.endsWith("or many other properties.\r\n\r\nDo you want to see this message again?"));
    // After the tick the timer is left at 100 ms, the same interval the modal-wait test sees
    // between retries.
    EXPECT_EQ(timer.interval(), 100);
    EXPECT_EQ(Stored("NewMsgOVIntro"), "-1");
    EXPECT_EQ(Stored("NewMsgOVCloneFix"), "<missing>");

    // Once note 0 is silenced, neither a delayed nor an immediate request shows it.
    notes.Display(0, true, 250);
    Tick(timer);
    notes.Display(0, false, 0);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    // The other note is not silenced by it.
    notes.Display(1, false, 0);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].title, "New: Clone and Lock Graphs/Tables");
    EXPECT_TRUE(
        boxes.Shown()[1].text.startsWith("Orvane - Clone and Lock\r\n\r\nRight click this graph/table to:\r\n\t"));
}

TEST_F(NewMsgTest, YesStoresNothingAndTheNoteComesAgain) {
    boxes.Answer(mb::Yes);
    notes.Display(1, false, 0);
    notes.Display(1, false, 0);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(Stored("NewMsgOVCloneFix"), "<missing>");
}

TEST_F(NewMsgTest, StoredValueDecidesWhetherTheNoteIsShown) {
    struct Case {
        const char* stored;
        bool shown;
    };
    // Per the expectations, "-1", "1" and "True" keep the note hidden, while "0", " 0", text that
    // is not a flag, and an empty value all let it show.
    for (const Case c : {Case{" 0", true}, Case{"0", true}, Case{"-1", false}, Case{"1", false}, Case{"True", false},
                         Case{"not a flag", true}, Case{"", true}}) {
        SCOPED_TRACE(c.stored);
        SaveSetting(kApplicationTitle, kSection, "NewMsgOVCloneFix", c.stored);
        // Clearing the record between cases lets each case count only its own box.
        boxes.Clear();
        notes.Display(1, false, 0);
        EXPECT_EQ(boxes.Shown().size(), c.shown ? 1u : 0u);
    }
}

TEST_F(NewMsgTest, TwoRequestsWithinTheDelayGiveOneBoxOfTheLaterNote) {
    // The second request, made before any tick, replaces the first, so only note 0 appears.
    notes.Display(1, true, 250);
    notes.Display(0, true, 250);
    Tick(timer);
    EXPECT_FALSE(timer.isActive()) << "nothing is left pending";
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, NoteTitle(0));
}

TEST_F(NewMsgTest, DelayIsRoundedToWholeMillisecondsAndZeroKeepsTheInterval) {
    struct Case {
        float delay;
        int interval;
    };
    timer.setInterval(1000);
    // Halves round to the even neighbour: 250.5 gives 250 and 251.5 gives 252. A zero delay leaves
    // the previous 252 in place, and the interval of 1000 set above shows the value really was
    // overwritten.
    for (const Case c : {Case{250.5f, 250}, Case{251.5f, 252}, Case{0.0f, 252}, Case{40.2f, 40}}) {
        SCOPED_TRACE(c.delay);
        notes.Display(0, true, c.delay);
        EXPECT_EQ(timer.interval(), c.interval);
        EXPECT_TRUE(timer.isActive());
        // Stopping the timer lets the next case check that Display starts it again.
        timer.stop();
    }
    // Without a lent timer a delayed note is never shown.
    CNewMsg alone;
    // With no timer lent, nothing can tick, so the request stays unshown.
    alone.Display(0, true, 1);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(NewMsgTest, NoteWaitsUntilNoModalBoxIsOpen) {
    auto box = std::make_unique<QDialog>();
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    notes.Display(0, true, 250);
    // While the application-modal dialog is open, each tick keeps the note pending and re-arms the
    // timer at 100 ms.
    Tick(timer);
    Tick(timer);
    EXPECT_TRUE(boxes.Shown().empty()) << "shown on top of a modal box";
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 100);

    // Destroying the dialog leaves no modal widget, so the next tick shows the note.
    box.reset();
    Tick(timer);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, NoteTitle(0));
    EXPECT_FALSE(timer.isActive());
}

TEST_F(NewMsgTest, TickAfterTheNotesOwnerIsGoneReachesNothing) {
    QTimer lent;
    {
        CNewMsg shortLived;
        shortLived.UseThisTimer(&lent);
        shortLived.Display(0, true, 250);
    }
    // The lent timer outlives its CNewMsg, and its tick must not call into the destroyed object.
    Tick(lent);
    EXPECT_TRUE(boxes.Shown().empty());
}

// A real box (no hook), acted on once it is up.
void WhenBoxShown(std::function<void(QMessageBox*)> act) {
    // Heap-allocated because it must live on after this function returns, until the box appears
    // inside the blocking call.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stopped before act runs, so the action is taken once, and freed with deleteLater
            // because it is still inside its own timeout slot.
            poll->stop();
            poll->deleteLater();
            act(box);
        }
    });
    poll->start();
}

// No ScriptedBoxes here, so Display opens a real QMessageBox and blocks until the poll answers it.
TEST(NewMsgRealBox, OnlyTheAnswerNoSilencesTheNote) {
    SetUserSettingsFolder(fixtures::FreshTempDir() / "user");
    QTimer timer;
    CNewMsg notes;
    notes.UseThisTimer(&timer);
    const auto stored = [] { return GetSetting(kApplicationTitle, kSection, "NewMsgOVIntro", "<missing>"); };
    struct Case {
        const char* what;
        std::function<void(QMessageBox*)> act;
        std::string stored;
    };
    const Case cases[] = {
        {"Esc", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, "<missing>"},
        {"close box", [](QMessageBox* b) { b->close(); }, "<missing>"},
        {"Yes", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, "<missing>"},
        {"No", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, "-1"},
    };
    // No comes last, because after it the note is silenced and a later case would find no box.
    for (const Case& c : cases) {
        bool shown = false;
        WhenBoxShown([&](QMessageBox* box) {
            shown = true;
            c.act(box);
        });
        notes.Display(0, false, 0);
        EXPECT_TRUE(shown) << c.what << ": the note was silenced before";
        EXPECT_EQ(stored(), c.stored) << c.what;
    }
    SetUserSettingsFolder({});
}

class NewMsgStartTest : public MainWindowTest {
protected:
    NewMsgStartTest() { startUpNoteComes = true; }
};

TEST_F(NewMsgStartTest, NoteSilencedByNoStaysSilentAfterRestart) {
    InstallCatalogue(SmallCatalogue());
    // Answers are given in the order the boxes appear: the disclaimer first, then the note.
    boxes->Answer(mb::Yes);  // the disclaimer
    boxes->Answer(mb::No);   // the what's-new note
    ASSERT_TRUE(Start());
    // During start the note is only pending, on the window's timer at 250 ms.
    EXPECT_TRUE(BoxesTitled(NoteTitle(0)).empty());
    EXPECT_EQ(TestAccess::Parts(*window).tmrNewMsg->interval(), 250);
    Tick(*TestAccess::Parts(*window).tmrNewMsg);
    EXPECT_EQ(BoxesTitled(NoteTitle(0)).size(), 1u);
    EXPECT_EQ(GetSetting(kApplicationTitle, kSection, "NewMsgOVIntro"), "-1");

    ASSERT_TRUE(Restart());
    Tick(*TestAccess::Parts(*window).tmrNewMsg);
    // After the restart the tick adds no second note box, while the disclaimer is shown again,
    // once per start.
    EXPECT_EQ(BoxesTitled(NoteTitle(0)).size(), 1u);
    EXPECT_EQ(BoxesTitled("Initial Message").size(), 2u);
}

}  // namespace
